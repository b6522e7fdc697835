#pragma once
// Decoded pictures of small image files, kept between uses. Screens build their buttons anew each
// time they start (the in-game menu alone is fourteen pictures per puzzle), and decoding the same
// PNGs again every time is a visible part of that frame. Only small files are kept, within a fixed
// budget, the least recently used going first; large pictures (backgrounds) are decoded each time
// so that they never sit in memory twice.
//
// Each load hands out a pixmap of the caller's own: the kept copy is never given away, so a loaded
// picture may be edited freely. A file changed on disk (other size or time) is decoded again.

#include "platform/pixmap.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {

class PixmapFileCache {
public:
    // Pictures of at most largestBytes decoded bytes are kept, together at most budgetBytes.
    PixmapFileCache(std::size_t budgetBytes, std::size_t largestBytes);

    // The picture in the file, as Pixmap::LoadFile gives it; null when unreadable.
    std::shared_ptr<Pixmap> Load(const std::string& path);

    std::size_t KeptBytes() const;
    void Clear();

    // The one the image loaders use.
    static PixmapFileCache& Shared();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t time = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const Pixmap> pixmap;
        std::list<std::string>::iterator use; // place in recent_
    };

    static bool ReadStamp(const std::string& path, Stamp& stamp);
    static std::size_t BytesOf(const Pixmap& pixmap);
    std::shared_ptr<Pixmap> FindCopy(const std::string& path, const Stamp& stamp);
    void Keep(const std::string& path, const Stamp& stamp, const Pixmap& pixmap);
    void Forget(std::unordered_map<std::string, Entry>::iterator it);

    const std::size_t budget_;
    const std::size_t largest_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> recent_; // most recently used first
    std::size_t keptBytes_ = 0;
};

} // namespace platform
