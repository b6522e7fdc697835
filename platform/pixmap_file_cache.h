#pragma once
// Decoded pictures of small image files, kept between uses. Screens build their buttons anew each
// time they start (the in-game menu alone is fourteen pictures per puzzle), and decoding the same
// PNGs again every time is a visible part of that frame. Only small files are kept, within a fixed
// budget, the least recently used going first; large pictures (backgrounds) are decoded each time
// so that they never sit in memory twice.
//
// A kept picture is handed out shared, marked as such: whoever wants to edit it copies it first
// (images do that when their pixels are asked for), so the kept copy never changes and a picture on
// screen costs no memory twice. A file changed on disk (other size or time) is decoded again.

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

    struct Loaded {
        std::shared_ptr<Pixmap> pixmap; // null when the file cannot be read or decoded
        bool kept = false;              // shared with the cache: copy it before editing
    };
    // The picture in the file, as Pixmap::LoadFile decodes it.
    Loaded Load(const std::string& path);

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
        std::shared_ptr<Pixmap> pixmap;       // never edited
        std::list<std::string>::iterator use; // place in recent_
    };

    static bool ReadStamp(const std::string& path, Stamp& stamp);
    static std::size_t BytesOf(const Pixmap& pixmap);
    std::shared_ptr<Pixmap> Find(const std::string& path, const Stamp& stamp);
    bool Keep(const std::string& path, const Stamp& stamp, const std::shared_ptr<Pixmap>& pixmap);
    void Forget(std::unordered_map<std::string, Entry>::iterator it);

    const std::size_t budget_;
    const std::size_t largest_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> recent_; // most recently used first
    std::size_t keptBytes_ = 0;
};

} // namespace platform
