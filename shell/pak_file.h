#pragma once
// The resource archive: the "!PAK" file format (versions 1 and 0x10001), the items it holds, and
// the manager that merges every archive of a folder and every loose file below it into one table
// keyed by lower-case file name. Everything is read into memory at creation; later look-ups never
// touch the disk.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class AudioSample;
class Image;
class ImageFont;
class Pixmap;
} // namespace platform

// A little-endian read stream over bytes in memory. Reads past the end raise a runtime error
// instead of returning garbage. The stream keeps its bytes alive (shared with their owner).
class TPakStream {
public:
    TPakStream() = default;
    explicit TPakStream(std::vector<uint8_t> bytes);
    TPakStream(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes);

    size_t Size() const { return bytes_.size(); }
    size_t Pos() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    bool Eof() const { return pos_ >= bytes_.size(); }
    void Seek(size_t pos);

    uint8_t ReadByte();
    int16_t ReadShort();
    int32_t ReadInt();
    float ReadFloat();
    std::span<const uint8_t> ReadBytes(size_t count); // a view, valid while the stream lives
    std::string ReadString(size_t count);             // count bytes, one character per byte
    std::string ReadLine(); // up to "\n" (dropped, and a "\r" before it); "" at the end

private:
    void Need(size_t count) const;

    std::shared_ptr<const void> owner_;
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Item kinds as the archive stores them; loose files get theirs from the extension.
namespace PakKind {
constexpr int Binary = 0, Text = 1, Image = 2, Font = 3, Sound = 4;
}
int PakKindOfFileName(const std::string& fileName);

// One resource held in memory. Every getter builds a fresh object over `Data` (no cache).
class TPakItem : public std::enable_shared_from_this<TPakItem> {
public:
    std::string Name;
    int VarType = PakKind::Binary;
    std::vector<uint8_t> Data;

    const std::vector<uint8_t>& GetBinary() const { return Data; }
    std::span<const uint8_t> GetBank() const { return Data; }
    std::string GetString() const;
    std::shared_ptr<TPakStream> GetStream() const;
    std::string GetText() const; // byte-order mark honoured, UTF-8 result
    std::shared_ptr<platform::Pixmap> GetPixmap() const;
    std::shared_ptr<platform::Image> GetImage(int flags) const;
    std::shared_ptr<platform::Image> GetAnimImage(int cellWidth, int cellHeight, int firstCell,
                                                  int cellCount, int flags) const;
    std::shared_ptr<platform::ImageFont> GetImageFont(int size, int style) const;
    std::shared_ptr<platform::AudioSample> GetSound(int flags) const; // WAV or Ogg Vorbis
    std::shared_ptr<platform::AudioSample> GetAudioSample() const;
    std::string ToString() const { return Name; }
};
using TPakItemPtr = std::shared_ptr<TPakItem>;

// Raised for archives that are truncated or damaged beyond the magic and version checks.
class TPakDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One archive file.
class TPakFile {
public:
    static constexpr int32_t MAGIC = 0x4B415021; // "!PAK"
    static constexpr int32_t VERSION_1 = 1;
    static constexpr int32_t VERSION_2 = 0x10001;
    static constexpr int NAME_SIZE_1 = 52;
    // Limits that keep a damaged archive from asking for absurd amounts of memory.
    static constexpr int64_t MAX_ITEM_SIZE = 128LL << 20;
    static constexpr int64_t MAX_TOTAL_SIZE = 512LL << 20;

    std::vector<TPakItemPtr> Items;

    // None when path cannot be opened; otherwise the archive read whole. Raises
    // std::runtime_error for a bad magic, an unknown version or a damaged archive.
    static std::shared_ptr<TPakFile> Create(const std::string& path);
    int ReadFromStream(TPakStream& stream);

    static std::string VersionText(int32_t version); // "minor.major" as the error shows it
};

// One entry of the version-0x10001 item table.
struct TTableItem {
    static constexpr int NAME_SIZE = 256;
    static constexpr int ITEM_SIZE = 272;
    int32_t Size = 0;
    int32_t Offset = 0;
    int32_t RealSize = 0;
    int32_t VarType = 0;
    std::string Name;
};

// Every archive of a folder plus every loose file below it; loose files override archived items
// of the same name, and of two archives the one listed later wins.
class TPakFileManager {
public:
    std::string Path;
    std::string Ext;
    std::map<std::string, TPakItemPtr> Map;

    static std::shared_ptr<TPakFileManager> Create(const std::string& path, const std::string& ext);
    int Reload();
    int LoadPaks(const std::string& path, const std::string& ext);
    int LoadFiles(const std::string& path);
    int LoadPakFile(const std::string& path);
    void Insert(const TPakItemPtr& item);

    TPakItemPtr GetItem(const std::string& name) const;
    std::vector<uint8_t> GetBinary(const std::string& name) const;
    std::span<const uint8_t> GetBank(const std::string& name) const;
    std::string GetString(const std::string& name) const;
    std::shared_ptr<TPakStream> GetStream(const std::string& name) const;
    std::string GetText(const std::string& name) const;
    std::shared_ptr<platform::Pixmap> GetPixmap(const std::string& name) const;
    std::shared_ptr<platform::Image> GetImage(const std::string& name, int flags) const;
    std::shared_ptr<platform::Image> GetAnimImage(const std::string& name, int cellWidth,
                                                  int cellHeight, int firstCell, int cellCount,
                                                  int flags) const;
    std::shared_ptr<platform::ImageFont> GetImageFont(const std::string& name, int size,
                                                      int style) const;
    std::shared_ptr<platform::AudioSample> GetSound(const std::string& name, int flags) const;
    std::shared_ptr<platform::AudioSample> GetAudioSample(const std::string& name) const;
};

// Serves "protocol::path" URLs from a manager. The game asks its manager directly; this exists for
// code that opens streams by URL.
class TPakFileStreamFactory {
public:
    std::shared_ptr<TPakFileManager> PakMan;
    std::string Protocoll;

    std::shared_ptr<TPakStream> CreateStream(const std::string& url, const std::string& protocol,
                                             const std::string& path, int readable,
                                             int writeable) const;

    // Factories registered with RegisterPakStreamFactory, asked in turn by OpenPakUrl.
    static std::vector<std::shared_ptr<TPakFileStreamFactory>>& Chain();
};
void RegisterPakStreamFactory(const std::shared_ptr<TPakFileManager>& manager,
                              const std::string& protocol);
std::shared_ptr<TPakStream> OpenPakUrl(const std::string& url); // "protocol::path", read only

// The game's one manager over the resource folder (created at start-up).
extern std::shared_ptr<TPakFileManager> PakManager;
