// The built game folder holds every generated asset of the manifest, in a form the game can load.
// Runs in the game folder (LM_GAME_DIR), after the build has made the assets.
#include "tools/assetgen/asset_manifest.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using assetgen::AssetManifest;
using assetgen::AssetSpec;

// Uses LM_GAME_DIR when it is set, else the working directory.
fs::path GameDir() {
    const char* dir = std::getenv("LM_GAME_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

// A missing file gives an empty vector; the callers' size and signature checks then fail on it.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian word from four bytes; at() throws std::out_of_range on a short buffer, so a
// truncated file fails the test instead of reading past its end.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b.at(at)) | (static_cast<uint32_t>(b.at(at + 1)) << 8) |
           (static_cast<uint32_t>(b.at(at + 2)) << 16) |
           (static_cast<uint32_t>(b.at(at + 3)) << 24);
}
// Big-endian word, the byte order of PNG headers and TrueType files.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (static_cast<uint32_t>(b.at(at)) << 24) | (static_cast<uint32_t>(b.at(at + 1)) << 16) |
           (static_cast<uint32_t>(b.at(at + 2)) << 8) | static_cast<uint32_t>(b.at(at + 3));
}

// The comparison is case-sensitive, so ".PNG" is not taken as a PNG here.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct PngSize {
    uint32_t width = 0, height = 0;
};

// In a PNG, the 8-byte signature is followed by the IHDR chunk's length and type, so width sits at
// byte 16 and height at 20; a file under 24 bytes or with a wrong signature yields 0x0, which
// every caller treats as a failure.
PngSize PngDimensions(const std::vector<uint8_t>& png) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 24 || std::memcmp(png.data(), signature, 8) != 0) {
        return {};
    }
    return {Be32(png, 16), Be32(png, 20)};
}

// Checks the first bytes of a file against what its extension promises.
void ExpectFormat(const std::string& name, const std::vector<uint8_t>& bytes) {
    // An ASSERT in a void helper returns only from the helper; the floor guards the 4- and 8-byte
    // magic comparisons below.
    ASSERT_GT(bytes.size(), 16u) << name;
    if (EndsWith(name, ".png")) {
        const PngSize size = PngDimensions(bytes);
        EXPECT_GT(size.width, 0u) << name << " is not a PNG";
        EXPECT_GT(size.height, 0u) << name;
    } else if (EndsWith(name, ".jpg")) {
        // Every JPEG begins with the start-of-image marker FF D8.
        EXPECT_TRUE(bytes[0] == 0xFF && bytes[1] == 0xD8) << name << " is not a JPEG";
    } else if (EndsWith(name, ".ogg")) {
        EXPECT_EQ(std::memcmp(bytes.data(), "OggS", 4), 0) << name;
    } else if (EndsWith(name, ".wav")) {
        // In a canonical RIFF WAVE header, "WAVEfmt " sits at byte 8, the sample rate at 24 and
        // the bits per sample at 34.
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0) << name;
        EXPECT_EQ(std::memcmp(&bytes[8], "WAVEfmt ", 8), 0) << name;
        EXPECT_EQ(Le32(bytes, 24), 44100u) << name << " sample rate";
        EXPECT_EQ(bytes[34], 16) << name << " bits per sample";
    } else if (EndsWith(name, ".ttf")) {
        EXPECT_EQ(Be32(bytes, 0), 0x00010000u) << name << " is not a TrueType font";
    }
}

// An archived file's kind value and its inflated bytes.
struct ArchiveItem {
    int32_t varType;
    std::vector<uint8_t> data;
};

// A small independent reader of the 0x10001 archive layout.
std::map<std::string, ArchiveItem> ReadArchive(const std::vector<uint8_t>& pak) {
    std::map<std::string, ArchiveItem> items;
    // The header is five little-endian words: magic, version, item count, compressed table size
    // and inflated table size; the zlib table starts at byte 20.
    if (pak.size() < 20 || Le32(pak, 0) != 0x4B415021u || Le32(pak, 4) != 0x10001u) {
        ADD_FAILURE() << "not a version 0x10001 archive";
        return items;
    }
    const uint32_t count = Le32(pak, 8), tableSize = Le32(pak, 12), tableReal = Le32(pak, 16);
    std::vector<uint8_t> table(tableReal);
    uLongf length = tableReal;
    EXPECT_EQ(uncompress(table.data(), &length, &pak[20], tableSize), Z_OK);
    // Each table entry is 272 bytes: compressed size at 0, inflated size at 8, kind at 12 and a
    // NUL-padded name field of 256 bytes at 16; the word at 4 is not read here.
    EXPECT_EQ(length, count * 272u);
    // Item streams follow the table back to back, in table order.
    size_t at = 20 + tableSize;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = i * 272;
        const uint32_t size = Le32(table, entry), real = Le32(table, entry + 8);
        std::string name(reinterpret_cast<const char*>(&table[entry + 16]),
                         strnlen(reinterpret_cast<const char*>(&table[entry + 16]), 256));
        ArchiveItem item{static_cast<int32_t>(Le32(table, entry + 12)), std::vector<uint8_t>(real)};
        uLongf itemLength = real;
        EXPECT_EQ(uncompress(item.data.data(), &itemLength, &pak.at(at), size), Z_OK) << name;
        EXPECT_EQ(itemLength, real) << name;
        at += size;
        items[name] = std::move(item);
    }
    // The last stream must end exactly at the end of the file: no trailing bytes and no overlap.
    EXPECT_EQ(at, pak.size()) << "bytes after the last item";
    return items;
}

TEST(GameAssets, EveryManifestFileIsInTheGameFolderInItsFormat) {
    std::set<std::string> paths;
    for (const AssetSpec& item : AssetManifest()) {
        // insert().second is false when the path was already seen, which catches duplicate
        // manifest entries.
        EXPECT_TRUE(paths.insert(item.Path()).second) << "listed twice: " << item.Path();
        // Packed items live only inside the archive and are checked by
        // ArchiveHoldsExactlyItsManifestItems.
        if (item.packed) {
            continue;
        }
        const fs::path path = GameDir() / item.folder / item.file;
        ASSERT_TRUE(fs::is_regular_file(path)) << "missing " << path;
        ExpectFormat(item.file, ReadBytes(path));
    }
}

TEST(GameAssets, GridPiecesAreExactly32PixelsSquare) {
    int checked = 0;
    for (const AssetSpec& item : AssetManifest()) {
        // Grid pieces are wall and decoration recipes plus three named images; only those in the
        // graphics folder are measured.
        const bool gridPiece =
            item.recipe == assetgen::Recipe::Wall || item.recipe == assetgen::Recipe::Decoration ||
            item.file == "cell.png" || item.file == "block.png" || item.file == "cellcipher.png";
        if (!gridPiece || item.folder != assetgen::kGraphics) {
            continue;
        }
        const PngSize size = PngDimensions(ReadBytes(GameDir() / item.folder / item.file));
        EXPECT_EQ(size.width, 32u) << item.file;
        EXPECT_EQ(size.height, 32u) << item.file;
        ++checked;
    }
    // A fixed total: adding or removing a grid piece in the manifest means updating it, and it
    // also fails if the filter above matches nothing.
    EXPECT_EQ(checked, 46 + 9 + 3);
}

TEST(GameAssets, MenuImagesMatchTheirMouseOverImages) {
    for (const AssetSpec& item : AssetManifest()) {
        if (item.folder != assetgen::kMenus || (item.b & assetgen::kMouseOver) == 0) {
            continue;
        }
        std::string normal = item.file;
        // For "xxxMO.png", size 9, erasing 2 characters at position 3 removes "MO"; the code
        // assumes "MO" sits right before ".png".
        normal.erase(normal.size() - 6, 2); // "xxxMO.png" -> "xxx.png"
        const PngSize over = PngDimensions(ReadBytes(GameDir() / item.folder / item.file));
        // A missing normal image reads as 0x0 and fails the comparison.
        const PngSize plain = PngDimensions(ReadBytes(GameDir() / item.folder / normal));
        EXPECT_EQ(over.width, plain.width) << item.file;
        EXPECT_EQ(over.height, plain.height) << item.file;
    }
}

TEST(GameAssets, ArchiveHoldsExactlyItsManifestItems) {
    const auto archive = ReadArchive(ReadBytes(GameDir() / assetgen::kArchive));
    std::set<std::string> expected;
    for (const AssetSpec& item : AssetManifest()) {
        if (!item.packed) {
            continue;
        }
        expected.insert(item.file);
        auto it = archive.find(item.file);
        ASSERT_NE(it, archive.end()) << "archive lacks " << item.file;
        ExpectFormat(item.file, it->second.data);
    }
    // Every expected name was found above, so equal counts mean the archive holds nothing outside
    // the manifest.
    EXPECT_EQ(archive.size(), expected.size());
    ASSERT_TRUE(archive.count("calibri.ttf"));
    EXPECT_EQ(archive.at("calibri.ttf").varType, 3);
    EXPECT_EQ(archive.at("titlescreen.jpg").varType, 2);
}

// Reads a font description with the fixed-width rule of the game's reader.
int Field(const std::string& line, const std::string& key, size_t width) {
    const size_t at = line.find(key);
    return at == std::string::npos ? 0 : std::atoi(line.substr(at + key.size(), width).c_str());
}

TEST(GameAssets, BitmapFontsDescribeLatin1GlyphsInsideTheirTexture) {
    for (int size : {13, 16, 20, 25, 45}) {
        const std::string name = "font" + std::to_string(size);
        const fs::path folder = GameDir() / assetgen::kResources;
        const PngSize texture = PngDimensions(ReadBytes(folder / (name + ".png")));
        std::ifstream in(folder / (name + ".fnt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        // Four header lines (info, the line with the texture size, page, chars) plus at least one
        // glyph line.
        ASSERT_GE(lines.size(), 5u) << name;
        EXPECT_EQ(lines[0].rfind("info", 0), 0u) << name;
        // The texture size stated in the description must match the PNG's real size.
        EXPECT_EQ(static_cast<uint32_t>(Field(lines[1], "scaleW=", 4)), texture.width) << name;
        EXPECT_EQ(static_cast<uint32_t>(Field(lines[1], "scaleH=", 4)), texture.height) << name;
        EXPECT_EQ(lines[2].rfind("page", 0), 0u) << name;
        EXPECT_EQ(lines[3].rfind("chars", 0), 0u) << name;
        std::set<int> ids;
        for (size_t i = 4; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            const int id = Field(l, "id=", 5);
            ids.insert(id);
            const int x = Field(l, "x=", 4), y = Field(l, "y=", 4);
            const int w = Field(l, "width=", 3), h = Field(l, "height=", 3);
            // Each glyph rectangle must lie inside the texture; a negative sum turns into a huge
            // unsigned value and fails too.
            EXPECT_LE(static_cast<uint32_t>(x + w), texture.width) << name << " char " << id;
            EXPECT_LE(static_cast<uint32_t>(y + h), texture.height) << name << " char " << id;
            EXPECT_GT(Field(l, "xadvance=", 3), 0) << name << " char " << id;
        }
        // Printable ASCII, then the upper Latin-1 range 160 to 255.
        for (int code = 32; code <= 126; ++code) {
            EXPECT_TRUE(ids.count(code)) << name << " lacks " << code;
        }
        for (int code = 160; code <= 255; ++code) {
            EXPECT_TRUE(ids.count(code)) << name << " lacks " << code;
        }
    }
}

} // namespace
