/*
 * Loads resource archives and loose files into one case-insensitive name map. An archive starts
 * with a magic number and a version. The items follow as zlib blocks, either inline (version 1) or
 * after a compressed item table (version 2), and each must inflate to exactly its stated size.
 * TPakFileManager inserts archive items in sorted file order and then loose files, so a later
 * source replaces an earlier item of the same name. Items convert their bytes to strings, streams,
 * images, fonts or sounds. Registered stream factories open "protocol::path" URLs from a manager.
 * Damaged data throws TPakDamaged, and a wrong magic or version throws runtime_error.
 */
#include "shell/pak_file.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "shell/game_text.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

std::shared_ptr<TPakFileManager> PakManager;

// ---------------------------------------------------------------------------------------------
// TPakStream

TPakStream::TPakStream(std::vector<uint8_t> bytes) {
    // The vector sits behind a shared pointer, and its buffer never moves again, so the span stays
    // valid while owner_ lives.
    auto owned = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    bytes_ = std::span<const uint8_t>(owned->data(), owned->size());
    owner_ = owned;
}

TPakStream::TPakStream(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes)
    : owner_(std::move(owner)), bytes_(bytes) {}

void TPakStream::Need(size_t count) const {
    // Every fixed-size read calls this first, so a short buffer throws instead of reading past the
    // end.
    if (count > Remaining()) {
        throw std::runtime_error("Read past the end of the stream");
    }
}

void TPakStream::Seek(size_t pos) {
    // The position is clamped, so Seek(1000) on a 10-byte stream goes to 10.
    pos_ = std::min(pos, bytes_.size());
}

uint8_t TPakStream::ReadByte() {
    Need(1);
    return bytes_[pos_++];
}

int16_t TPakStream::ReadShort() {
    Need(2);
    // Little-endian: bytes 34 12 (hex) give 0x1234, and FF FF gives -1.
    uint16_t value = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<int16_t>(value);
}

int32_t TPakStream::ReadInt() {
    Need(4);
    uint32_t value = static_cast<uint32_t>(bytes_[pos_]) |
                     (static_cast<uint32_t>(bytes_[pos_ + 1]) << 8) |
                     (static_cast<uint32_t>(bytes_[pos_ + 2]) << 16) |
                     (static_cast<uint32_t>(bytes_[pos_ + 3]) << 24);
    pos_ += 4;
    return static_cast<int32_t>(value);
}

float TPakStream::ReadFloat() {
    uint32_t bits = static_cast<uint32_t>(ReadInt());
    float value;
    // Copies the bits of the little-endian int into the float unchanged.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::span<const uint8_t> TPakStream::ReadBytes(size_t count) {
    Need(count);
    // The result views the stream's own bytes, so it stays valid only while the stream's owner
    // lives.
    auto view = bytes_.subspan(pos_, count);
    pos_ += count;
    return view;
}

std::string TPakStream::ReadString(size_t count) {
    auto view = ReadBytes(count);
    return std::string(view.begin(), view.end());
}

std::string TPakStream::ReadLine() {
    size_t start = pos_;
    size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\n') {
        ++end;
    }
    // Skips past the newline when one was found. On "ab\r\ncd", the first call gives "ab" and the
    // second gives "cd" and stops at the end. It never throws, and at the end it returns "".
    pos_ = end < bytes_.size() ? end + 1 : end;
    size_t stop = end;
    if (stop > start && bytes_[stop - 1] == '\r') {
        --stop;
    }
    return std::string(bytes_.begin() + start, bytes_.begin() + stop);
}

// ---------------------------------------------------------------------------------------------
// Item kinds and names

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Stored names are fixed-size fields; a packer may leave NUL or space padding (or, after a NUL
// terminator, leftover bytes) behind the name.
std::string TrimStoredName(std::string name) {
    // For example, "abc\0xyz" keeps "abc", and "  a.png  " becomes "a.png". Every byte below 33
    // counts as padding.
    size_t nul = name.find('\0');
    if (nul != std::string::npos) {
        name.resize(nul);
    }
    auto isPadding = [](char c) { return static_cast<unsigned char>(c) < 33; };
    size_t first = 0;
    while (first < name.size() && isPadding(name[first])) {
        ++first;
    }
    size_t last = name.size();
    while (last > first && isPadding(name[last - 1])) {
        --last;
    }
    return name.substr(first, last - first);
}

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    // weakly_canonical resolves the existing part of the path. If it fails, absolute is tried. If
    // both fail, the input comes back unchanged. An empty path means the current folder.
    fs::path resolved = fs::weakly_canonical(fs::path(path.empty() ? "." : path), error);
    if (error) {
        resolved = fs::absolute(fs::path(path.empty() ? "." : path), error);
        if (error) {
            return path;
        }
    }
    return resolved.generic_string();
}

// The names in a folder, sorted so that every machine loads archives in the same order; empty
// when the folder cannot be listed.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return names;
    }
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    // Byte-wise sort, so "B.pak" comes before "a.pak".
    std::sort(names.begin(), names.end());
    return names;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The whole file, or false when it is not a readable regular file of at most maxSize bytes.
bool ReadWholeFile(const std::string& path, int64_t maxSize, std::vector<uint8_t>& bytes) {
    if (!IsRegularFile(path)) {
        return false;
    }
    std::error_code error;
    // The size is checked before any allocation, so an oversized file costs no memory.
    auto size = fs::file_size(path, error);
    if (error || static_cast<int64_t>(size) > maxSize) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    if (size > 0 &&
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return false;
    }
    return true;
}

[[noreturn]] void Damaged(const std::string& what) {
    // Every message gets the same prefix; Create adds the path after it.
    throw TPakDamaged("TPakFile::Damaged pak file: " + what);
}

// Inflates one zlib stream that must come out at exactly realSize bytes. The output grows with
// what the stream really produces, so a false size in a damaged table costs no memory.
std::vector<uint8_t> InflateExact(std::span<const uint8_t> input, int64_t realSize,
                                  const std::string& what) {
    // An empty item with no input is returned without starting zlib.
    if (realSize == 0 && input.empty()) {
        return {};
    }
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        Damaged("cannot start decompression for " + what);
    }
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(input.size());
    // For example, with realSize 1,000,000 and 10,000 input bytes, the buffer starts at 65,536
    // (the larger of 64K and four times the input) and doubles up to 1,000,001. Output that
    // reaches that last byte stops the loop, and the size check below then rejects it.
    const size_t limit = static_cast<size_t>(realSize) + 1; // one spare byte detects overlong data
    std::vector<uint8_t> out(std::min(limit, std::max<size_t>(64 * 1024, input.size() * 4)));
    size_t produced = 0;
    bool ended = false;
    while (true) {
        if (produced == out.size()) {
            if (out.size() >= limit) {
                break;
            }
            out.resize(std::min(limit, out.size() * 2));
        }
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(out.size() - produced);
        int rc = inflate(&zs, Z_NO_FLUSH);
        produced = out.size() - zs.avail_out;
        if (rc == Z_STREAM_END) {
            ended = true;
            break;
        }
        // A buffer error with no output room left only means the buffer must grow. Any other error
        // ends the loop, and the size check reports it.
        if (rc == Z_BUF_ERROR && zs.avail_out == 0) {
            continue; // only out of room
        }
        if (rc != Z_OK) {
            break;
        }
    }
    inflateEnd(&zs);
    if (!ended || produced != static_cast<size_t>(realSize)) {
        Damaged(what + " does not decompress to its stated size");
    }
    out.resize(produced);
    return out;
}

void CheckSizes(int64_t compressed, int64_t real, const TPakStream& stream, int64_t& total,
                const std::string& what) {
    if (compressed < 0 || real < 0) {
        Damaged("negative size for " + what);
    }
    // The compressed block must fit in what is left of the stream before ReadBytes is asked for
    // it.
    if (compressed > static_cast<int64_t>(stream.Remaining())) {
        Damaged("truncated at " + what);
    }
    if (real > TPakFile::MAX_ITEM_SIZE) {
        Damaged(what + " is larger than " + std::to_string(TPakFile::MAX_ITEM_SIZE) + " bytes");
    }
    // total is a running sum of real sizes across one archive, capped at MAX_TOTAL_SIZE.
    total += real;
    if (total > TPakFile::MAX_TOTAL_SIZE) {
        Damaged("contents larger than " + std::to_string(TPakFile::MAX_TOTAL_SIZE) + " bytes");
    }
}

TPakItemPtr MakeItem(std::string name, int varType, std::vector<uint8_t> data) {
    auto item = std::make_shared<TPakItem>();
    item->Name = std::move(name);
    item->VarType = varType;
    item->Data = std::move(data);
    return item;
}

int32_t ReadCount(TPakStream& stream, size_t minimumBytesEach) {
    if (stream.Remaining() < 4) {
        Damaged("truncated before the item count");
    }
    int32_t count = stream.ReadInt();
    if (count < 0) {
        Damaged("negative item count");
    }
    // This bounds the count by the bytes left before any reserve. For example, 100 bytes remaining
    // at 40 bytes each allows at most 2 items.
    if (minimumBytesEach > 0 &&
        static_cast<size_t>(count) > stream.Remaining() / minimumBytesEach) {
        Damaged("truncated: " + std::to_string(count) + " items cannot fit");
    }
    return count;
}

void ReadVersion1(TPakStream& stream, std::vector<TPakItemPtr>& items) {
    // Each version 1 item holds a fixed-size name, then three 4-byte ints (type, compressed size,
    // real size), then its compressed data inline.
    constexpr size_t headerBytes = TPakFile::NAME_SIZE_1 + 12;
    int32_t count = ReadCount(stream, headerBytes);
    items.reserve(static_cast<size_t>(count));
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        std::string what = "item " + std::to_string(i + 1);
        if (stream.Remaining() < headerBytes) {
            Damaged("truncated at " + what);
        }
        // The fields are read in header order, and each header was checked above to fit.
        std::string name = TrimStoredName(stream.ReadString(TPakFile::NAME_SIZE_1));
        int32_t varType = stream.ReadInt();
        int32_t compressed = stream.ReadInt();
        int32_t real = stream.ReadInt();
        what = "item '" + name + "'";
        CheckSizes(compressed, real, stream, total, what);
        auto data = InflateExact(stream.ReadBytes(static_cast<size_t>(compressed)), real, what);
        items.push_back(MakeItem(std::move(name), varType, std::move(data)));
    }
}

void ReadVersion2(TPakStream& stream, std::vector<TPakItemPtr>& items) {
    // The minimum is 0 because the entries live in the compressed table; the check below against
    // tableReal bounds the count instead.
    int32_t count = ReadCount(stream, 0);
    if (stream.Remaining() < 8) {
        Damaged("truncated before the item table");
    }
    int32_t tableCompressed = stream.ReadInt();
    int32_t tableReal = stream.ReadInt();
    int64_t total = 0;
    CheckSizes(tableCompressed, tableReal, stream, total, "the item table");
    // This keeps the table reads below within the inflated table; otherwise ReadInt would throw a
    // plain runtime_error.
    if (static_cast<int64_t>(count) * TTableItem::ITEM_SIZE > tableReal) {
        Damaged("the item table is too short for " + std::to_string(count) + " items");
    }
    auto table = InflateExact(stream.ReadBytes(static_cast<size_t>(tableCompressed)), tableReal,
                              "the item table");
    TPakStream tableStream(std::move(table));
    std::vector<TTableItem> entries(static_cast<size_t>(count));
    for (auto& entry : entries) {
        entry.Size = tableStream.ReadInt();
        entry.Offset = tableStream.ReadInt();
        entry.RealSize = tableStream.ReadInt();
        entry.VarType = tableStream.ReadInt();
        entry.Name = TrimStoredName(tableStream.ReadString(TTableItem::NAME_SIZE));
    }
    // The table's own size is dropped, so the total counts only item contents.
    total = 0;
    items.reserve(entries.size());
    // The data blocks follow the table back to back and are taken in table order.
    for (auto& entry : entries) {
        std::string what = "item '" + entry.Name + "'";
        CheckSizes(entry.Size, entry.RealSize, stream, total, what);
        auto data =
            InflateExact(stream.ReadBytes(static_cast<size_t>(entry.Size)), entry.RealSize, what);
        items.push_back(MakeItem(std::move(entry.Name), entry.VarType, std::move(data)));
    }
}

} // namespace

int PakKindOfFileName(const std::string& fileName) {
    std::string name = fs::path(fileName).filename().string();
    size_t dot = name.rfind('.');
    // Only the text after the last dot of the file-name part counts, in any case. "Data/Logo.PNG"
    // is an image, and "readme" is binary.
    std::string ext = dot == std::string::npos ? "" : LowerAscii(name.substr(dot + 1));
    if (ext == "txt") {
        return PakKind::Text;
    }
    if (ext == "png" || ext == "jpg" || ext == "tga" || ext == "bmp") {
        return PakKind::Image;
    }
    if (ext == "ttf") {
        return PakKind::Font;
    }
    if (ext == "wav" || ext == "ogg") {
        return PakKind::Sound;
    }
    return PakKind::Binary;
}

// ---------------------------------------------------------------------------------------------
// TPakItem

std::string TPakItem::GetString() const {
    return std::string(Data.begin(), Data.end());
}

std::shared_ptr<TPakStream> TPakItem::GetStream() const {
    // When the item is held by a shared_ptr, the stream views Data and keeps the item alive.
    if (auto self = weak_from_this().lock()) {
        return std::make_shared<TPakStream>(self, std::span<const uint8_t>(Data));
    }
    return std::make_shared<TPakStream>(Data); // not shared: the stream keeps its own copy
}

std::string TPakItem::GetText() const {
    return DecodeTextBytes(Data);
}

std::shared_ptr<platform::Pixmap> TPakItem::GetPixmap() const {
    if (Data.empty()) {
        return nullptr;
    }
    return platform::Pixmap::LoadMemory(Data.data(), Data.size());
}

std::shared_ptr<platform::Image> TPakItem::GetImage(int flags) const {
    if (Data.empty()) {
        return nullptr;
    }
    return platform::Image::LoadMemory(Data, flags);
}

std::shared_ptr<platform::Image> TPakItem::GetAnimImage(int cellWidth, int cellHeight,
                                                        int firstCell, int cellCount,
                                                        int flags) const {
    auto pixmap = GetPixmap();
    if (!pixmap) {
        return nullptr;
    }
    return platform::Image::FromPixmapAnim(pixmap, cellWidth, cellHeight, firstCell, cellCount,
                                           flags);
}

std::shared_ptr<platform::ImageFont> TPakItem::GetImageFont(int size, int style) const {
    // A zero or negative size yields null without reading the bytes.
    if (Data.empty() || size <= 0) {
        return nullptr;
    }
    // The font keeps its own copy of the bytes for as long as it lives.
    return platform::ImageFont::FromMemory(Data, size, style);
}

std::shared_ptr<platform::AudioSample> TPakItem::GetSound(int flags) const {
    if (Data.empty()) {
        return nullptr;
    }
    return platform::LoadSoundFromMemory(Data, flags);
}

std::shared_ptr<platform::AudioSample> TPakItem::GetAudioSample() const {
    return GetSound(0);
}

// ---------------------------------------------------------------------------------------------
// TPakFile

std::string TPakFile::VersionText(int32_t version) {
    uint32_t bits = static_cast<uint32_t>(version);
    // The low 16 bits come first: 0x00020001 reads "1.2".
    return std::to_string(bits & 0xFFFF) + "." + std::to_string(bits >> 16);
}

std::shared_ptr<TPakFile> TPakFile::Create(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!IsRegularFile(path)) {
        return nullptr;
    }
    // A missing file or a read failure gives null, but an oversized file throws so it is not
    // silently skipped.
    if (!ReadWholeFile(path, MAX_TOTAL_SIZE, bytes)) {
        std::error_code error;
        auto size = fs::file_size(path, error);
        if (!error && static_cast<int64_t>(size) > MAX_TOTAL_SIZE) {
            throw TPakDamaged("TPakFile::Damaged pak file: larger than " +
                              std::to_string(MAX_TOTAL_SIZE) + " bytes (" + path + ")");
        }
        return nullptr;
    }
    auto pak = std::make_shared<TPakFile>();
    TPakStream stream(std::move(bytes));
    try {
        pak->ReadFromStream(stream);
    } catch (const TPakDamaged& damage) {
        // Only TPakDamaged gets the path appended. A bad magic or version escapes as runtime_error
        // without it.
        throw TPakDamaged(std::string(damage.what()) + " (" + path + ")");
    }
    return pak;
}

int TPakFile::ReadFromStream(TPakStream& stream) {
    // Items stays empty if reading throws; it is filled only after every item has inflated.
    Items.clear();
    if (stream.Remaining() < 4 || stream.ReadInt() != MAGIC) {
        throw std::runtime_error("TPakFile::Invalid pak file");
    }
    if (stream.Remaining() < 4) {
        Damaged("truncated after the magic");
    }
    int32_t version = stream.ReadInt();
    std::vector<TPakItemPtr> items;
    if (version == VERSION_1) {
        ReadVersion1(stream, items);
    } else if (version == VERSION_2) {
        ReadVersion2(stream, items);
    } else {
        throw std::runtime_error("TPakFile::Unsupported pakfile version " + VersionText(version));
    }
    Items = std::move(items);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// TPakFileManager

std::shared_ptr<TPakFileManager> TPakFileManager::Create(const std::string& path,
                                                         const std::string& ext) {
    auto manager = std::make_shared<TPakFileManager>();
    manager->Path = AbsolutePath(path);
    manager->Ext = ext;
    // Path is made absolute first, so every later load and every stored loose-file name is
    // relative to the same root.
    manager->Reload();
    return manager;
}

int TPakFileManager::Reload() {
    Map.clear();
    LoadPaks(Path, Ext);
    // Loose files are loaded after the archives, so a file on disk replaces an archive item of the
    // same name.
    LoadFiles(Path);
    return 0;
}

void TPakFileManager::Insert(const TPakItemPtr& item) {
    if (item) {
        // Keys are lower case, and a later insert replaces the earlier item. For example,
        // "Gfx/A.png" and "gfx/a.PNG" share one entry.
        Map[LowerAscii(item->Name)] = item;
    }
}

int TPakFileManager::LoadPaks(const std::string& path, const std::string& ext) {
    std::string folder = WithSlash(AbsolutePath(path));
    std::vector<std::shared_ptr<TPakFile>> paks;
    // Every matching archive is opened before any item is inserted. Create is not guarded here, so
    // a damaged archive throws out of LoadPaks and out of Reload.
    for (const auto& name : ListFolder(folder)) {
        if (EndsWith(name, ext)) {
            if (auto pak = TPakFile::Create(folder + name)) {
                paks.push_back(pak);
            }
        }
    }
    // Archives are merged in sorted name order, so if "a.pak" and "b.pak" both hold "x", b's item
    // wins.
    for (const auto& pak : paks) {
        for (const auto& item : pak->Items) {
            Insert(item);
        }
    }
    return 0;
}

int TPakFileManager::LoadPakFile(const std::string& path) {
    // Items from this archive go over existing entries of the same name.
    if (auto pak = TPakFile::Create(path)) {
        for (const auto& item : pak->Items) {
            Insert(item);
        }
    }
    return 0;
}

namespace {

// Depth first, in listing order. Folders reached twice (through a link back up the tree) are
// walked once; only regular files are taken, so a device or pipe can never block the start-up.
void CollectFiles(const std::string& folder, const std::string& ext, std::set<std::string>& visited,
                  std::vector<std::string>& files) {
    std::error_code error;
    auto canonical = fs::canonical(folder, error);
    if (error || !visited.insert(canonical.string()).second) {
        return;
    }
    for (const auto& name : ListFolder(folder)) {
        // Names ending in the archive extension are skipped, whether files or folders, so archives
        // are not loaded a second time as loose files.
        if (EndsWith(name, ext)) {
            continue;
        }
        std::string path = folder + name;
        // If the directory test fails, the path is still tried as a regular file.
        if (fs::is_directory(path, error)) {
            CollectFiles(path + "/", ext, visited, files);
        } else if (IsRegularFile(path)) {
            files.push_back(path);
        }
    }
}

} // namespace

int TPakFileManager::LoadFiles(const std::string& path) {
    std::string root = WithSlash(AbsolutePath(path));
    std::set<std::string> visited;
    std::vector<std::string> files;
    CollectFiles(root, Ext, visited, files);
    for (const auto& file : files) {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(file, TPakFile::MAX_ITEM_SIZE, bytes)) {
            continue; // unreadable or absurdly large: not a resource
        }
        // The name is the path below the root with '/' separators. For example, root "/game/data/"
        // and file "/game/data/gfx/a.png" give "gfx/a.png".
        std::string name = file.substr(root.size());
        Insert(MakeItem(name, PakKindOfFileName(name), std::move(bytes)));
    }
    return 0;
}

TPakItemPtr TPakFileManager::GetItem(const std::string& name) const {
    // Lookups lower-case the name the same way Insert does, so any case finds the item.
    auto it = Map.find(LowerAscii(name));
    return it == Map.end() ? nullptr : it->second;
}

std::vector<uint8_t> TPakFileManager::GetBinary(const std::string& name) const {
    auto item = GetItem(name);
    // Returns a copy of the item's bytes, or an empty vector when no item has that name.
    return item ? item->Data : std::vector<uint8_t>{};
}

std::span<const uint8_t> TPakFileManager::GetBank(const std::string& name) const {
    auto item = GetItem(name);
    return item ? item->GetBank() : std::span<const uint8_t>{};
}

std::string TPakFileManager::GetString(const std::string& name) const {
    auto item = GetItem(name);
    return item ? item->GetString() : std::string();
}

std::shared_ptr<TPakStream> TPakFileManager::GetStream(const std::string& name) const {
    auto item = GetItem(name);
    return item ? item->GetStream() : nullptr;
}

std::string TPakFileManager::GetText(const std::string& name) const {
    auto item = GetItem(name);
    return item ? item->GetText() : std::string();
}

std::shared_ptr<platform::Pixmap> TPakFileManager::GetPixmap(const std::string& name) const {
    auto item = GetItem(name);
    return item ? item->GetPixmap() : nullptr;
}

std::shared_ptr<platform::Image> TPakFileManager::GetImage(const std::string& name,
                                                           int flags) const {
    auto item = GetItem(name);
    return item ? item->GetImage(flags) : nullptr;
}

std::shared_ptr<platform::Image> TPakFileManager::GetAnimImage(const std::string& name,
                                                               int cellWidth, int cellHeight,
                                                               int firstCell, int cellCount,
                                                               int flags) const {
    auto item = GetItem(name);
    return item ? item->GetAnimImage(cellWidth, cellHeight, firstCell, cellCount, flags) : nullptr;
}

std::shared_ptr<platform::ImageFont> TPakFileManager::GetImageFont(const std::string& name,
                                                                   int size, int style) const {
    auto item = GetItem(name);
    return item ? item->GetImageFont(size, style) : nullptr;
}

std::shared_ptr<platform::AudioSample> TPakFileManager::GetSound(const std::string& name,
                                                                 int flags) const {
    auto item = GetItem(name);
    return item ? item->GetSound(flags) : nullptr;
}

std::shared_ptr<platform::AudioSample>
TPakFileManager::GetAudioSample(const std::string& name) const {
    auto item = GetItem(name);
    return item ? item->GetAudioSample() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TPakFileStreamFactory

std::shared_ptr<TPakStream> TPakFileStreamFactory::CreateStream(const std::string& /*url*/,
                                                                const std::string& protocol,
                                                                const std::string& path,
                                                                int /*readable*/,
                                                                int writeable) const {
    // Only read-only requests for this factory's own protocol are served.
    if (protocol != Protocoll || writeable != 0 || !PakMan) {
        return nullptr;
    }
    auto item = PakMan->GetItem(path);
    return item ? item->GetStream() : nullptr;
}

std::vector<std::shared_ptr<TPakFileStreamFactory>>& TPakFileStreamFactory::Chain() {
    // A function-local static, built on first use and shared by every registration.
    static std::vector<std::shared_ptr<TPakFileStreamFactory>> chain;
    return chain;
}

void RegisterPakStreamFactory(const std::shared_ptr<TPakFileManager>& manager,
                              const std::string& protocol) {
    if (!manager) {
        return;
    }
    auto factory = std::make_shared<TPakFileStreamFactory>();
    factory->PakMan = manager;
    factory->Protocoll = protocol;
    // Factories are appended, so OpenPakUrl asks those registered earlier first.
    TPakFileStreamFactory::Chain().push_back(factory);
}

std::shared_ptr<TPakStream> OpenPakUrl(const std::string& url) {
    // "data::gfx/a.png" splits into protocol "data" and path "gfx/a.png". A URL without "::"
    // yields null.
    size_t split = url.find("::");
    if (split == std::string::npos) {
        return nullptr;
    }
    std::string protocol = url.substr(0, split);
    std::string path = url.substr(split + 2);
    for (const auto& factory : TPakFileStreamFactory::Chain()) {
        // The first factory that returns a stream wins, and each request is made read-only.
        if (auto stream = factory->CreateStream(url, protocol, path, 1, 0)) {
            return stream;
        }
    }
    return nullptr;
}
