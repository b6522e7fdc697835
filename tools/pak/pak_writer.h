// Writer for the game's resource archive ("!PAK", versions 1 and 0x10001).
//
// Header only, so that any test can build archives without linking an extra library (zlib comes
// with the platform layer). Byte order is little-endian throughout; every item and, in version
// 0x10001, the item table are separate zlib streams.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lmpak {

constexpr int32_t kMagic = 0x4B415021; // the bytes "!PAK"
constexpr int32_t kVersion1 = 1;
constexpr int32_t kVersion2 = 0x10001;
constexpr size_t kVersion1NameSize = 52;
constexpr size_t kTableNameSize = 256;
constexpr size_t kTableEntrySize = 272;

// Item kinds stored with every entry (informational for the reader).
enum VarType : int32_t { kBinary = 0, kText = 1, kImage = 2, kFont = 3, kSound = 4 };

struct PakItem {
    std::string name;
    int32_t varType = kBinary;
    std::vector<uint8_t> data;
};

// The kind the reader derives from a file extension, so archived and loose files agree.
inline int32_t VarTypeForName(const std::string& name) {
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return kBinary;
    }
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "txt") {
        return kText;
    }
    if (ext == "png" || ext == "jpg" || ext == "tga" || ext == "bmp") {
        return kImage;
    }
    if (ext == "ttf") {
        return kFont;
    }
    if (ext == "wav" || ext == "ogg") {
        return kSound;
    }
    return kBinary;
}

namespace detail {

inline void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>((u >> shift) & 0xFFu));
    }
}

inline void PutName(std::vector<uint8_t>& out, const std::string& name, size_t fieldSize) {
    if (name.empty() || name.size() >= fieldSize) {
        throw std::invalid_argument("archive item name must have 1 to " +
                                    std::to_string(fieldSize - 1) + " bytes: '" + name + "'");
    }
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), fieldSize - name.size(), 0);
}

inline std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    const int rc = compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()),
                             Z_BEST_COMPRESSION);
    if (rc != Z_OK) {
        throw std::runtime_error("zlib compression failed");
    }
    out.resize(size);
    return out;
}

inline int32_t CheckedSize(size_t size) {
    if (size > 0x7FFFFFFFu) {
        throw std::length_error("archive item too large");
    }
    return static_cast<int32_t>(size);
}

} // namespace detail

// The whole archive as bytes. Throws std::invalid_argument for an unknown version or a name that
// does not fit its field.
inline std::vector<uint8_t> BuildPak(const std::vector<PakItem>& items, int32_t version) {
    using namespace detail;
    if (version != kVersion1 && version != kVersion2) {
        throw std::invalid_argument("unsupported archive version");
    }
    std::vector<uint8_t> out;
    PutInt32(out, kMagic);
    PutInt32(out, version);
    PutInt32(out, CheckedSize(items.size()));
    if (version == kVersion1) {
        for (const PakItem& item : items) {
            const std::vector<uint8_t> packed = Deflate(item.data);
            PutName(out, item.name, kVersion1NameSize);
            PutInt32(out, item.varType);
            PutInt32(out, CheckedSize(packed.size()));
            PutInt32(out, CheckedSize(item.data.size()));
            out.insert(out.end(), packed.begin(), packed.end());
        }
        return out;
    }
    std::vector<std::vector<uint8_t>> streams;
    std::vector<uint8_t> table;
    int64_t offset = 0;
    for (const PakItem& item : items) {
        streams.push_back(Deflate(item.data));
        PutInt32(table, CheckedSize(streams.back().size()));
        PutInt32(table, CheckedSize(static_cast<size_t>(offset)));
        PutInt32(table, CheckedSize(item.data.size()));
        PutInt32(table, item.varType);
        PutName(table, item.name, kTableNameSize);
        offset += static_cast<int64_t>(streams.back().size());
    }
    const std::vector<uint8_t> packedTable = Deflate(table);
    PutInt32(out, CheckedSize(packedTable.size()));
    PutInt32(out, CheckedSize(table.size()));
    out.insert(out.end(), packedTable.begin(), packedTable.end());
    for (const auto& stream : streams) {
        out.insert(out.end(), stream.begin(), stream.end());
    }
    return out;
}

// An item read from a file on disk, stored under the file's base name.
inline PakItem ItemFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    PakItem item;
    item.name = path.filename().string();
    item.varType = VarTypeForName(item.name);
    item.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return item;
}

// Writes the archive next to its final place and renames it over, so a failed run never leaves
// half an archive behind.
inline void WritePak(const std::filesystem::path& path, const std::vector<PakItem>& items,
                     int32_t version = kVersion2) {
    const std::vector<uint8_t> bytes = BuildPak(items, version);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw std::runtime_error("cannot write " + temp.string());
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, path);
}

} // namespace lmpak
