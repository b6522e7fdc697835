/*
 * Builds pak archives byte by byte in both layouts and checks what the shell code does with them.
 * TPakFile must read valid archives, and must reject damaged or cut ones with TPakDamaged or
 * another std::runtime_error. TPakFileManager must merge the archives and loose files of a folder
 * into one case-insensitive map. The helpers at the top write little-endian integers, fixed-width
 * names and zlib streams. StoredItem and Prepare let a test state false sizes or supply its own
 * stream, so a forged archive has a single damaged field. TempFolder gives each manager test a
 * private folder that is removed on destruction.
 */
#include "platform/audio.h"
#include "platform/pixmap.h"
#include "platform/render.h"
#include "shell/pak_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Writes four bytes, lowest first, so 0x04030201 becomes 01 02 03 04. The cast to unsigned keeps
// the shifts defined for negative values, so -1 becomes four 0xFF bytes.
void PutInt(Bytes& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(bits >> shift));
    }
}

// Always writes exactly field bytes. A shorter name is followed by pad bytes, and a longer one is
// cut at field. A 52-character name in a 52-byte field therefore has no terminator.
void PutName(Bytes& out, const std::string& name, size_t field, uint8_t pad = 0) {
    Bytes bytes(field, pad);
    std::copy_n(name.begin(), std::min(name.size(), field), bytes.begin());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

Bytes Compress(const Bytes& data) {
    // compressBound gives the worst-case output size. compress2 at level 9 then overwrites size
    // with the bytes actually used, and the resize trims the buffer to that.
    uLongf size = compressBound(data.size());
    Bytes out(size);
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    EXPECT_EQ(compress2(out.data(), &size, data.data(), data.size(), 9), Z_OK);
    out.resize(size);
    return out;
}

// One item as the test wants it stored; the sizes may be falsified to make damaged archives.
constexpr int64_t kAuto = INT64_MIN; // "the true size"

// Only name and data are required, and the defaults describe a valid item. A test overrides
// varType, stream or one of the stated sizes to damage just that field.
struct StoredItem {
    StoredItem(std::string name_, Bytes data_, int varType_ = 0, Bytes stream_ = {},
               int64_t compressed_ = kAuto, int64_t real_ = kAuto)
        : name(std::move(name_)), data(std::move(data_)), varType(varType_),
          stream(std::move(stream_)), compressed(compressed_), real(real_) {}
    std::string name;
    Bytes data;
    // Written unchanged as the item's kind field in both layouts.
    int varType;
    Bytes stream;       // compressed data; made from data when empty
    int64_t compressed; // stated compressed size
    int64_t real;       // stated real size
};

// Fills the defaults in place. An empty stream becomes the zlib form of data, and each kAuto size
// becomes the true length. An item given real = 301 over 300 bytes of data keeps 301, while its
// compressed size is still measured.
void Prepare(StoredItem& item) {
    if (item.stream.empty()) {
        item.stream = Compress(item.data);
    }
    if (item.compressed == kAuto) {
        item.compressed = static_cast<int64_t>(item.stream.size());
    }
    if (item.real == kAuto) {
        item.real = static_cast<int64_t>(item.data.size());
    }
}

// Four bytes of magic, then four bytes of version; both layouts start this way.
Bytes Header(int32_t version) {
    Bytes out;
    PutInt(out, TPakFile::MAGIC);
    PutInt(out, version);
    return out;
}

// Layout 1: header, item count, then for each item a 52-byte name, kind, stated compressed size
// and stated real size, with its stream right after. Items are taken by value because Prepare
// changes them, and sizes are narrowed to 32 bits when written.
Bytes Version1(std::vector<StoredItem> items) {
    Bytes out = Header(TPakFile::VERSION_1);
    PutInt(out, static_cast<int32_t>(items.size()));
    for (auto& item : items) {
        Prepare(item);
        PutName(out, item.name, 52);
        PutInt(out, item.varType);
        PutInt(out, static_cast<int32_t>(item.compressed));
        PutInt(out, static_cast<int32_t>(item.real));
        out.insert(out.end(), item.stream.begin(), item.stream.end());
    }
    return out;
}

// Layout 2 keeps all item fields in one table of 272-byte entries (four integers and a 256-byte
// name). That table is compressed and preceded by the count, the packed size and the unpacked
// size. The streams follow in table order. A non-negative statedCount replaces the true count, so
// an archive can claim more items than its table holds.
Bytes Version2(std::vector<StoredItem> items, int32_t statedCount = -1) {
    Bytes table;
    for (auto& item : items) {
        Prepare(item);
        PutInt(table, static_cast<int32_t>(item.compressed));
        PutInt(table, 0);
        PutInt(table, static_cast<int32_t>(item.real));
        PutInt(table, item.varType);
        PutName(table, item.name, 256);
    }
    Bytes packedTable = Compress(table);
    Bytes out = Header(TPakFile::VERSION_2);
    PutInt(out, statedCount >= 0 ? statedCount : static_cast<int32_t>(items.size()));
    PutInt(out, static_cast<int32_t>(packedTable.size()));
    PutInt(out, static_cast<int32_t>(table.size()));
    out.insert(out.end(), packedTable.begin(), packedTable.end());
    for (auto& item : items) {
        out.insert(out.end(), item.stream.begin(), item.stream.end());
    }
    return out;
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
        // writable buffer, which std::string::data gives since C++17.
        std::string pattern = (fs::temp_directory_path() / "lm-pak-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code overload keeps the destructor from throwing when removal fails.
        fs::remove_all(path_, error);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& Path() const { return path_; }

    void Write(const std::string& name, const Bytes& bytes) const {
        // Creates missing parent folders, so names such as sub/deeper/Note.TXT can be written
        // directly.
        fs::create_directories((path_ / name).parent_path());
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path path_;
};

// Parses bytes held in memory; any exception from ReadFromStream reaches the caller.
std::shared_ptr<TPakFile> ReadArchive(const Bytes& bytes) {
    auto pak = std::make_shared<TPakFile>();
    TPakStream stream(bytes);
    pak->ReadFromStream(stream);
    return pak;
}

// Gives the what() text of a std::runtime_error thrown while reading, or an empty string when the
// archive reads. Other exception types pass through.
std::string ErrorOf(const Bytes& bytes) {
    try {
        ReadArchive(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(PakFile, BothVersionsReadNamesKindsAndData) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "version 0x10001" : "version 1");
        // The third item has no data, yet its zlib stream still holds a header and checksum, so
        // the reader must produce an empty Data from a non-empty stream.
        std::vector<StoredItem> items = {{"calibri.ttf", ToBytes("font bytes"), 3},
                                         {"titlescreen.jpg", Bytes(5000, 7), 2},
                                         {"empty.dat", {}, 0}};
        auto pak = ReadArchive(second ? Version2(items) : Version1(items));
        ASSERT_EQ(pak->Items.size(), 3u);
        EXPECT_EQ(pak->Items[0]->Name, "calibri.ttf");
        EXPECT_EQ(pak->Items[0]->VarType, 3);
        EXPECT_EQ(pak->Items[0]->GetString(), "font bytes");
        EXPECT_EQ(pak->Items[1]->Data, Bytes(5000, 7));
        EXPECT_TRUE(pak->Items[2]->Data.empty());
    }
}

TEST(PakFile, StoredNamesLoseTheirPadding) {
    std::string full52(52, 'n');
    // Leading spaces of a stored name are dropped, and a name exactly as long as the field must be
    // read without running past it.
    std::vector<StoredItem> items = {{"  spaced.png", ToBytes("a")}, {full52, ToBytes("b")}};
    auto pak = ReadArchive(Version1(items));
    EXPECT_EQ(pak->Items[0]->Name, "spaced.png");
    EXPECT_EQ(pak->Items[1]->Name, full52); // a name filling its field needs no terminator

    // Bytes left behind the terminator by a careless packer are not part of the name.
    Bytes out = Header(TPakFile::VERSION_1);
    // Built by hand so the name field can hold a terminator followed by more text, padded with
    // spaces instead of zeros.
    PutInt(out, 1);
    Bytes name = ToBytes(std::string("real.txt") + '\0' + "leftover");
    name.resize(52, ' ');
    out.insert(out.end(), name.begin(), name.end());
    Bytes packed = Compress(ToBytes("x"));
    // Kind, then the compressed size, then a real size of 1 for the single byte x.
    PutInt(out, 1);
    PutInt(out, static_cast<int32_t>(packed.size()));
    PutInt(out, 1);
    out.insert(out.end(), packed.begin(), packed.end());
    EXPECT_EQ(ReadArchive(out)->Items[0]->Name, "real.txt");
}

TEST(PakFile, VersionAndMagicErrors) {
    // The unsupported version prints as low 16 bits, then high 16 bits. 0x20001 gives 1.2, 2 gives
    // 2.0, and -1, with all bits set, gives 65535.65535.
    EXPECT_EQ(ErrorOf(Header(0x20001)), "TPakFile::Unsupported pakfile version 1.2");
    EXPECT_EQ(ErrorOf(Header(2)), "TPakFile::Unsupported pakfile version 2.0");
    EXPECT_EQ(ErrorOf(Header(-1)), "TPakFile::Unsupported pakfile version 65535.65535");
    // A changed first magic byte, an empty input and a two-byte input are all reported as invalid,
    // not as truncated.
    Bytes wrongMagic = Header(1);
    wrongMagic[0] = 'P';
    EXPECT_EQ(ErrorOf(wrongMagic), "TPakFile::Invalid pak file");
    EXPECT_EQ(ErrorOf({}), "TPakFile::Invalid pak file");
    EXPECT_EQ(ErrorOf({0x21, 0x50}), "TPakFile::Invalid pak file");
}

TEST(PakFile, DamagedArchivesAreReportedNotTrusted) {
    const Bytes text = ToBytes(std::string(300, 'q'));
    auto v1 = [&](StoredItem item) { return Version1({item}); };
    auto v2 = [&](StoredItem item) { return Version2({item}); };
    // Flipping two adjacent middle bytes of a valid stream is expected to make inflation fail or
    // yield the wrong length, which falls under the stated-size check.
    Bytes corrupt = Compress(text);
    corrupt[corrupt.size() / 2] ^= 0x55;
    corrupt[corrupt.size() / 2 + 1] ^= 0x55;

    struct Case {
        const char* what;
        Bytes archive;
        const char* expected;
    };
    // Each case gives an archive with one bad field and a fragment that the TPakDamaged message
    // must contain. For example, a count of 0x7FFFFFFF with no bytes after it must fail as unable
    // to fit rather than attempt the items. Real sizes of 301 or 299 over 300 real bytes must both
    // fail the stated-size check.
    std::vector<Case> cases = {
        {"magic only",
         [] {
             Bytes b;
             PutInt(b, TPakFile::MAGIC);
             return b;
         }(),
         "truncated"},
        {"no count", Header(1), "truncated"},
        {"negative count v1",
         [] {
             Bytes b = Header(1);
             PutInt(b, -3);
             return b;
         }(),
         "negative"},
        {"negative count v2",
         [] {
             Bytes b = Header(0x10001);
             PutInt(b, -3);
             PutInt(b, 0);
             PutInt(b, 0);
             return b;
         }(),
         "negative"},
        {"huge count, no items",
         [] {
             Bytes b = Header(1);
             PutInt(b, 0x7FFFFFFF);
             return b;
         }(),
         "cannot fit"},
        {"negative compressed size", v1({"a", text, 0, {}, -5}), "negative size"},
        {"negative real size", v1({"a", text, 0, {}, kAuto, -9}), "negative size"},
        {"compressed size past the end", v1({"a", text, 0, {}, 1 << 30}), "truncated"},
        {"huge real size", v1({"a", text, 0, {}, kAuto, 0x7FFFFFFF}), "larger than"},
        {"real size too large", v1({"a", text, 0, {}, kAuto, 301}), "stated size"},
        {"real size too small", v1({"a", text, 0, {}, kAuto, 299}), "stated size"},
        {"corrupt stream", v1({"a", text, 0, corrupt}), "stated size"},
        {"not a zlib stream", v1({"a", text, 0, ToBytes("plain bytes")}), "stated size"},
        {"v2 huge item size", v2({"a", text, 0, {}, 0x7FFFFFFF}), "truncated"},
        {"v2 negative real size", v2({"a", text, 0, {}, kAuto, -1}), "negative size"},
        {"v2 wrong real size", v2({"a", text, 0, {}, kAuto, 1000}), "stated size"},
        {"v2 table shorter than count", Version2({{"a", text}}, 2), "too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the
        // TPakDamaged. An exception of any other type skips the message check and fails the
        // expectation.
        EXPECT_THROW(
            {
                try {
                    ReadArchive(c.archive);
                } catch (const TPakDamaged& error) {
                    EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                        << error.what();
                    throw;
                }
            },
            TPakDamaged);
    }
}

TEST(PakFile, EveryTruncationAndRandomDamageFailsCleanly) {
    std::vector<StoredItem> items = {{"one.txt", ToBytes("first item text")},
                                     {"two.bin", Bytes(700, 3)}};
    for (const Bytes& whole : {Version1(items), Version2(items)}) {
        // Every strict prefix, from zero bytes up to one short of the whole, must throw; no prefix
        // may pass as a shorter valid archive.
        for (size_t length = 0; length < whole.size(); ++length) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(ReadArchive(cut), std::runtime_error) << "length " << length;
        }
        // A fixed seed makes the same damage on every run, so a failure can be reproduced.
        std::mt19937 random(1234);
        for (int round = 0; round < 300; ++round) {
            Bytes damaged = whole;
            for (int flips = 0; flips < 3; ++flips) {
                // 1 + random() % 255 lies in 1..255, so each XOR changes the chosen byte, though
                // two flips may land on the same byte.
                damaged[random() % damaged.size()] ^= static_cast<uint8_t>(1 + random() % 255);
            }
            try {
                ReadArchive(damaged); // may still read (a name byte changed); must not crash
            } catch (const std::runtime_error&) {
            }
        }
    }
}

TEST(PakFile, CreateGivesNoneForWhatCannotBeOpenedAndNamesTheDamagedFile) {
    TempFolder folder;
    // A missing path and a folder both give nullptr rather than an exception.
    EXPECT_EQ(TPakFile::Create(folder / "missing.pak"), nullptr);
    fs::create_directory(folder / "folder.pak");
    EXPECT_EQ(TPakFile::Create(folder / "folder.pak"), nullptr);
    // A stated real size of 4 over the 3 bytes of abc makes the archive damaged; Create must
    // throw, and its message must carry the file name.
    folder.Write("bad.pak", Version1({{"a", ToBytes("abc"), 0, {}, kAuto, 4}}));
    try {
        TPakFile::Create(folder / "bad.pak");
        FAIL() << "a damaged archive was accepted";
    } catch (const TPakDamaged& error) {
        EXPECT_NE(std::string(error.what()).find("bad.pak"), std::string::npos);
    }
}

TEST(PakStream, ReadsLittleEndianAndRefusesToReadPastTheEnd) {
    // 01 02 03 04 reads as 0x04030201, and FE FF as a signed short is -2. ReadLine drops the CR
    // LF, and the last line ends at the end of data without a newline.
    TPakStream stream(Bytes{0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 'h', 'i', '\r', '\n', 'x'});
    EXPECT_EQ(stream.ReadInt(), 0x04030201);
    EXPECT_EQ(stream.ReadShort(), -2);
    EXPECT_EQ(stream.ReadLine(), "hi");
    EXPECT_EQ(stream.ReadLine(), "x");
    EXPECT_TRUE(stream.Eof());
    EXPECT_THROW(stream.ReadByte(), std::runtime_error);
    // Position 8 leaves three bytes, one short of an int. The read throws and Pos stays 8, so a
    // failed read does not advance the stream.
    stream.Seek(8);
    EXPECT_THROW(stream.ReadInt(), std::runtime_error);
    EXPECT_EQ(stream.Pos(), 8u);
}

class PakManagerTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(PakManagerTest, MergesArchivesAndLooseFilesWithOverrides) {
    folder.Write("a.pak", Version1({{"Calibri.ttf", ToBytes("font"), 3},
                                    {"shared.dat", ToBytes("from a")},
                                    {"titlescreen.jpg", ToBytes("archived")}}));
    folder.Write("b.pak",
                 Version2({{"shared.dat", ToBytes("from b")}, {"only-b.txt", ToBytes("b")}}));
    folder.Write("titlescreen.jpg", ToBytes("loose"));
    folder.Write("sub/deeper/Note.TXT", ToBytes("nested"));
    folder.Write("sub/ignored.pak", ToBytes("not an archive, not a loose file"));

    // Lookups ignore case. Here b.pak overrides a.pak for a shared name, and a loose file
    // overrides an archived one of the same name.
    auto manager = TPakFileManager::Create(folder.Path().string(), ".pak");
    EXPECT_EQ(manager->GetString("calibri.TTF"), "font");
    EXPECT_EQ(manager->GetString("CALIBRI.TTF"), "font");
    EXPECT_EQ(manager->GetString("shared.dat"), "from b"); // the archive listed last wins
    EXPECT_EQ(manager->GetString("only-b.txt"), "b");
    EXPECT_EQ(manager->GetString("titlescreen.jpg"), "loose");
    // A loose file in a subfolder is keyed by its path relative to the folder. Its stored Name
    // keeps the original case, and its kind comes from the extension.
    auto nested = manager->GetItem("sub/deeper/note.txt");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Name, "sub/deeper/Note.TXT");
    EXPECT_EQ(nested->VarType, PakKind::Text);
    // sub/ignored.pak is not opened as an archive, since its bytes would make Create throw. It is
    // not served as a loose file either.
    EXPECT_EQ(manager->GetItem("sub/ignored.pak"), nullptr);
    EXPECT_EQ(manager->GetItem("titlescreen.jpg")->VarType, PakKind::Image);

    // A file dropped in later takes over after Reload.
    folder.Write("calibri.ttf", ToBytes("new font"));
    // The map is built once, so the new loose file is seen only after Reload rebuilds it.
    EXPECT_EQ(manager->GetString("calibri.ttf"), "font");
    manager->Reload();
    EXPECT_EQ(manager->GetString("Calibri.ttf"), "new font");
}

TEST_F(PakManagerTest, EmptyOrMissingFolderGivesEmptyResults) {
    // An existing empty folder and a missing one both give a manager with an empty map. Every
    // getter then returns an empty value or nullptr.
    for (const std::string& path : {folder.Path().string(), folder / "missing"}) {
        auto manager = TPakFileManager::Create(path, ".pak");
        EXPECT_TRUE(manager->Map.empty());
        EXPECT_TRUE(manager->GetBinary("x").empty());
        EXPECT_TRUE(manager->GetBank("x").empty());
        EXPECT_EQ(manager->GetString("x"), "");
        EXPECT_EQ(manager->GetText("x"), "");
        EXPECT_EQ(manager->GetStream("x"), nullptr);
        EXPECT_EQ(manager->GetPixmap("x"), nullptr);
        EXPECT_EQ(manager->GetImage("x", -1), nullptr);
        EXPECT_EQ(manager->GetImageFont("x", 16, 4), nullptr);
        EXPECT_EQ(manager->GetSound("x", 0), nullptr);
    }
}

TEST_F(PakManagerTest, DamagedArchiveStopsCreation) {
    // An archive with an unsupported version makes creation throw instead of being skipped.
    folder.Write("data.pak", Header(0x20001));
    EXPECT_THROW(TPakFileManager::Create(folder.Path().string(), ".pak"), std::runtime_error);
}

TEST_F(PakManagerTest, LinkedFolderLoopsAreWalkedOnce) {
    folder.Write("sub/file.dat", ToBytes("x"));
    // sub/back points at the root, making a cycle. Create must still finish, and the file is found
    // under its plain path.
    fs::create_directory_symlink(folder.Path(), folder.Path() / "sub" / "back");
    auto manager = TPakFileManager::Create(folder.Path().string(), ".pak");
    EXPECT_EQ(manager->GetString("sub/file.dat"), "x");
}

TEST_F(PakManagerTest, GettersBuildOverTheItemBytes) {
    platform::Pixmap pixels(3, 2);
    pixels.Pixel(2, 1)[0] = 200;
    // The PNG comes from Pixmap and is read back into bytes. The loose copy is then removed, so
    // only the archived item can answer lookups.
    ASSERT_TRUE(pixels.SavePng(folder / "picture.png"));
    std::ifstream in(folder / "picture.png", std::ios::binary);
    Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(folder / "picture.png");
    // A UTF-8 byte order mark before the five letters.
    Bytes bom = {0xEF, 0xBB, 0xBF, 'h', 'e', 'l', 'l', 'o'};
    folder.Write("data.pak", Version2({{"picture.png", png, 2},
                                       {"hello.txt", bom, 1},
                                       {"numbers.bin", {1, 0, 0, 0, 2, 0, 0, 0}}}));
    auto manager = TPakFileManager::Create(folder.Path().string(), ".pak");

    auto image = manager->GetImage("PICTURE.PNG", -1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 3);
    auto cells = manager->GetAnimImage("picture.png", 1, 1, 0, 6, 0);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->Frames(), 6);
    // A text item gives no image rather than an error.
    EXPECT_EQ(manager->GetImage("hello.txt", -1), nullptr);

    auto pixmap = manager->GetPixmap("Picture.png");
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(pixmap->Width(), 3);
    EXPECT_EQ(pixmap->Height(), 2);
    EXPECT_EQ(pixmap->Pixel(2, 1)[0], 200);
    EXPECT_EQ(manager->GetPixmap("hello.txt"), nullptr); // not a picture

    // GetText drops the byte order mark, while GetString returns all 8 stored bytes.
    EXPECT_EQ(manager->GetText("hello.txt"), "hello");
    EXPECT_EQ(manager->GetString("hello.txt").size(), 8u);
    EXPECT_EQ(manager->GetItem("hello.txt")->ToString(), "hello.txt");

    auto stream = manager->GetStream("numbers.bin");
    manager.reset(); // the stream keeps its item alive
    // The item bytes read as little-endian ints, 1 then 2, after which the stream is at its end.
    EXPECT_EQ(stream->ReadInt(), 1);
    EXPECT_EQ(stream->ReadInt(), 2);
    EXPECT_TRUE(stream->Eof());
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A mono 16-bit WAV of a few samples.
Bytes TinyWave() {
    // The RIFF size counts everything after its own 8-byte header: 36 bytes of WAVE tag, fmt chunk
    // and data header, plus 8 bytes of samples.
    Bytes out = ToBytes("RIFF");
    PutInt(out, 36 + 8);
    for (char c : std::string("WAVEfmt ")) {
        out.push_back(static_cast<uint8_t>(c));
    }
    PutInt(out, 16);
    // PCM format, one channel.
    out.insert(out.end(), {1, 0, 1, 0});
    PutInt(out, 22050);
    // 22050 samples per second at two bytes each gives 44100 bytes per second.
    PutInt(out, 44100);
    // Block align of 2 bytes, 16 bits per sample.
    out.insert(out.end(), {2, 0, 16, 0});
    for (char c : std::string("data")) {
        out.push_back(static_cast<uint8_t>(c));
    }
    PutInt(out, 8);
    // Eight data bytes, four 16-bit samples.
    out.insert(out.end(), {0, 0, 0, 10, 0, 20, 0, 10});
    return out;
}

TEST_F(PakManagerTest, FontsAndSoundsFromArchivedBytes) {
    const std::string fontPath = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";
    // The test reads a real font from the system and is skipped where it is absent.
    if (!fs::exists(fontPath)) {
        GTEST_SKIP() << "needs the Carlito font (fonts-crosextra-carlito)";
    }
    folder.Write("data.pak", Version1({{"calibri.ttf", ReadFile(fontPath), 3},
                                       {"click.wav", TinyWave(), 4},
                                       {"broken.ttf", ToBytes("not a font"), 3}}));
    auto manager = TPakFileManager::Create(folder.Path().string(), ".pak");
    for (int size : {16, 18, 20, 25, 34}) {
        auto font = manager->GetImageFont("Calibri.TTF", size, 4);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Size(), size);
        EXPECT_EQ(font->Style(), 4);
        EXPECT_GT(font->Height(), 0);
    }
    // A size of 0 gives no font, and bytes that are not a font also give nullptr instead of
    // throwing.
    EXPECT_EQ(manager->GetImageFont("calibri.ttf", 0, 4), nullptr);
    EXPECT_EQ(manager->GetImageFont("broken.ttf", 16, 4), nullptr);
    EXPECT_NE(manager->GetSound("CLICK.wav", 0), nullptr);
    EXPECT_NE(manager->GetAudioSample("click.wav"), nullptr);
    EXPECT_EQ(manager->GetSound("broken.ttf", 0), nullptr);
}

// The archive the build makes for the game holds what start-up takes from it.
TEST(PakShipped, GameArchiveHoldsTheFontAndTheLargeImages) {
    // The path is relative to the working folder the tests run in.
    if (!fs::exists("data/resources/data.pak")) {
        GTEST_SKIP() << "data/resources/data.pak is not in the working folder";
    }
    auto manager = TPakFileManager::Create("data/resources/", ".pak");
    EXPECT_NE(manager->GetImageFont("calibri.ttf", 16, 4), nullptr);
    for (const char* name : {"gamescreen1.jpg", "gamescreen2.jpg", "gamescreen3.jpg",
                             "gamescreen4.jpg", "gamescreen5.jpg", "playscreen.jpg",
                             "titlescreen.jpg", "particle1.png", "particle2.png"}) {
        EXPECT_NE(manager->GetPixmap(name), nullptr) << name;
    }
}

TEST_F(PakManagerTest, StreamFactoryServesItsProtocolReadOnly) {
    folder.Write("data.pak", Version1({{"words.txt", ToBytes("ABC")}}));
    auto manager = TPakFileManager::Create(folder.Path().string(), ".pak");
    TPakFileStreamFactory factory;
    factory.PakMan = manager;
    factory.Protocoll = "pak";
    // The protocol must match exactly, including case, while the item name matches in any case. A
    // nonzero last argument or an unknown item gives nullptr.
    EXPECT_NE(factory.CreateStream("pak::WORDS.TXT", "pak", "WORDS.TXT", 1, 0), nullptr);
    EXPECT_EQ(factory.CreateStream("pak::words.txt", "PAK", "words.txt", 1, 0), nullptr);
    EXPECT_EQ(factory.CreateStream("pak::words.txt", "pak", "words.txt", 1, 1), nullptr);
    EXPECT_EQ(factory.CreateStream("pak::other", "pak", "other", 1, 0), nullptr);

    // A factory registered without a manager yields no stream, so OpenPakUrl must reach the pak
    // factory to find words.txt. A URL with another protocol or none gives nullptr.
    RegisterPakStreamFactory(nullptr, "none");
    RegisterPakStreamFactory(manager, "pak");
    auto stream = OpenPakUrl("pak::words.txt");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->ReadString(3), "ABC");
    EXPECT_EQ(OpenPakUrl("file::words.txt"), nullptr);
    EXPECT_EQ(OpenPakUrl("words.txt"), nullptr);
    // The chain is shared by the whole process, so it is emptied to keep later tests from meeting
    // these factories.
    TPakFileStreamFactory::Chain().clear();
}

TEST(PakKind, FromTheExtensionInAnyCase) {
    EXPECT_EQ(PakKindOfFileName("a.TXT"), PakKind::Text);
    // Only the extension of the file name counts, in any case, so a dot in a folder name is
    // ignored and a name without a dot is Binary.
    EXPECT_EQ(PakKindOfFileName("dir.x/a.Png"), PakKind::Image);
    EXPECT_EQ(PakKindOfFileName("b.jpg"), PakKind::Image);
    EXPECT_EQ(PakKindOfFileName("c.tga"), PakKind::Image);
    EXPECT_EQ(PakKindOfFileName("c.bmp"), PakKind::Image);
    EXPECT_EQ(PakKindOfFileName("calibri.ttf"), PakKind::Font);
    EXPECT_EQ(PakKindOfFileName("x.ogg"), PakKind::Sound);
    EXPECT_EQ(PakKindOfFileName("x.WAV"), PakKind::Sound);
    EXPECT_EQ(PakKindOfFileName("x.dat"), PakKind::Binary);
    EXPECT_EQ(PakKindOfFileName("noextension"), PakKind::Binary);
}
