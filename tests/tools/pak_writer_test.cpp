// The archive writer produces exactly the byte layout the game's reader takes.
#include "tools/pak/pak_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

namespace {

// Builds the value from the highest byte down, giving a little-endian read; at() throws on a short
// buffer.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | bytes.at(at + static_cast<size_t>(i));
    }
    return static_cast<int32_t>(v);
}

std::vector<uint8_t> Inflate(const uint8_t* data, size_t size, size_t expected) {
    // The buffer is larger than the expected size, so a stream that inflates to too many bytes
    // still succeeds and then shows up as a size mismatch in the comparison.
    std::vector<uint8_t> out(expected + expected / 2 + 12);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, data, static_cast<uLong>(size)), Z_OK);
    out.resize(length);
    return out;
}

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::vector<lmpak::PakItem> SampleItems() {
    // A short text, 5000 repeated bytes that compress well, and an empty item that covers
    // zero-length data.
    return {{"calibri.ttf", lmpak::kFont, Bytes("font bytes")},
            {"titlescreen.jpg", lmpak::kImage, std::vector<uint8_t>(5000, 7)},
            {"empty.dat", lmpak::kBinary, {}}};
}

TEST(PakWriter, Version0x10001HasCompressedTableThenItemStreamsInOrder) {
    const auto items = SampleItems();
    const std::vector<uint8_t> pak = lmpak::BuildPak(items, lmpak::kVersion2);
    ASSERT_EQ(std::memcmp(pak.data(), "!PAK", 4), 0);
    EXPECT_EQ(Int32At(pak, 4), 0x10001);
    EXPECT_EQ(Int32At(pak, 8), 3);
    const int32_t tableCompressed = Int32At(pak, 12);
    const int32_t tableReal = Int32At(pak, 16);
    ASSERT_EQ(tableReal, 3 * 272);
    const std::vector<uint8_t> table =
        Inflate(&pak[20], static_cast<size_t>(tableCompressed), static_cast<size_t>(tableReal));
    ASSERT_EQ(table.size(), 3u * 272);
    size_t at = 20 + static_cast<size_t>(tableCompressed);
    int32_t offset = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t entry = i * 272;
        const int32_t size = Int32At(table, entry);
        // The word at 4 is the item's offset within the stream area: 0 for the first item, then
        // the sum of the earlier compressed sizes.
        EXPECT_EQ(Int32At(table, entry + 4), offset);
        EXPECT_EQ(Int32At(table, entry + 8), static_cast<int32_t>(items[i].data.size()));
        EXPECT_EQ(Int32At(table, entry + 12), items[i].varType);
        const std::string name(reinterpret_cast<const char*>(&table[entry + 16]));
        EXPECT_EQ(name, items[i].name);
        // The name is padded with NULs to the full field.
        for (size_t k = entry + 16 + name.size(); k < entry + 272; ++k) {
            ASSERT_EQ(table[k], 0) << "padding of " << name;
        }
        EXPECT_EQ(Inflate(&pak[at], static_cast<size_t>(size), items[i].data.size()),
                  items[i].data);
        at += static_cast<size_t>(size);
        offset += size;
    }
    EXPECT_EQ(at, pak.size());
}

TEST(PakWriter, Version1StoresEachItemWithItsFixedNameField) {
    const auto items = SampleItems();
    // After a 12-byte header holding magic, version and count, each item is a 52-byte name field,
    // then kind, compressed size and real size, then its stream; this version has no table.
    const std::vector<uint8_t> pak = lmpak::BuildPak(items, lmpak::kVersion1);
    EXPECT_EQ(Int32At(pak, 4), 1);
    EXPECT_EQ(Int32At(pak, 8), 3);
    size_t at = 12;
    for (const auto& item : items) {
        const std::string name(reinterpret_cast<const char*>(&pak[at]));
        EXPECT_EQ(name, item.name);
        at += 52;
        EXPECT_EQ(Int32At(pak, at), item.varType);
        const int32_t compressed = Int32At(pak, at + 4);
        EXPECT_EQ(Int32At(pak, at + 8), static_cast<int32_t>(item.data.size()));
        at += 12;
        EXPECT_EQ(Inflate(&pak[at], static_cast<size_t>(compressed), item.data.size()), item.data);
        at += static_cast<size_t>(compressed);
    }
    EXPECT_EQ(at, pak.size());
}

TEST(PakWriter, RefusesNamesThatDoNotFitAndUnknownVersions) {
    // A 52-character name leaves no room for a NUL in the 52-byte field, yet it fits the 256-byte
    // field; 256 characters fill that field too, and an empty name is refused in either version.
    const lmpak::PakItem longV1{std::string(52, 'a'), 0, {}};
    EXPECT_THROW(lmpak::BuildPak({longV1}, lmpak::kVersion1), std::invalid_argument);
    EXPECT_NO_THROW(lmpak::BuildPak({longV1}, lmpak::kVersion2));
    const lmpak::PakItem longV2{std::string(256, 'a'), 0, {}};
    EXPECT_THROW(lmpak::BuildPak({longV2}, lmpak::kVersion2), std::invalid_argument);
    EXPECT_THROW(lmpak::BuildPak({{"", 0, {}}}, lmpak::kVersion2), std::invalid_argument);
    // An empty item list with version value 2 must also throw.
    EXPECT_THROW(lmpak::BuildPak({}, 2), std::invalid_argument);
}

TEST(PakWriter, KindFollowsTheExtensionIgnoringCase) {
    struct Case {
        const char* name;
        int32_t kind;
    };
    // Case is ignored in the extension, and a name with no extension counts as binary.
    const Case cases[] = {{"a.TXT", lmpak::kText},   {"b.png", lmpak::kImage},
                          {"c.Jpg", lmpak::kImage},  {"d.ttf", lmpak::kFont},
                          {"e.ogg", lmpak::kSound},  {"f.wav", lmpak::kSound},
                          {"g.dat", lmpak::kBinary}, {"noextension", lmpak::kBinary}};
    for (const Case& c : cases) {
        EXPECT_EQ(lmpak::VarTypeForName(c.name), c.kind) << c.name;
    }
}

} // namespace
