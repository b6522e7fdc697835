#include "platform/pixmap_file_cache.h"

#include <filesystem>

namespace platform {

namespace {
// The largest button pictures are about 56 KB decoded; a puzzle's menu is about 750 KB of them.
// Screen-sized pictures stay out of the cache.
constexpr std::size_t SharedBudgetBytes = 2 * 1024 * 1024;
constexpr std::size_t SharedLargestBytes = 64 * 1024;
} // namespace

PixmapFileCache::PixmapFileCache(std::size_t budgetBytes, std::size_t largestBytes)
    : budget_(budgetBytes), largest_(largestBytes) {}

PixmapFileCache& PixmapFileCache::Shared() {
    static PixmapFileCache cache(SharedBudgetBytes, SharedLargestBytes);
    return cache;
}

bool PixmapFileCache::ReadStamp(const std::string& path, Stamp& stamp) {
    std::error_code error;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) {
        return false;
    }
    auto time = std::filesystem::last_write_time(path, error);
    if (error) {
        return false;
    }
    stamp.time = static_cast<std::int64_t>(time.time_since_epoch().count());
    return true;
}

std::size_t PixmapFileCache::BytesOf(const Pixmap& pixmap) {
    return pixmap.Bytes().size();
}

std::shared_ptr<Pixmap> PixmapFileCache::Load(const std::string& path) {
    Stamp stamp;
    if (!ReadStamp(path, stamp)) {
        return Pixmap::LoadFile(path); // let the decoder find out what is wrong
    }
    if (auto copy = FindCopy(path, stamp)) {
        return copy;
    }
    auto decoded = Pixmap::LoadFile(path);
    if (decoded && BytesOf(*decoded) <= largest_) {
        Keep(path, stamp, *decoded);
    }
    return decoded;
}

std::shared_ptr<Pixmap> PixmapFileCache::FindCopy(const std::string& path, const Stamp& stamp) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        return nullptr;
    }
    if (!(it->second.stamp == stamp)) {
        Forget(it);
        return nullptr;
    }
    recent_.splice(recent_.begin(), recent_, it->second.use);
    return std::make_shared<Pixmap>(*it->second.pixmap);
}

void PixmapFileCache::Keep(const std::string& path, const Stamp& stamp, const Pixmap& pixmap) {
    const std::size_t bytes = BytesOf(pixmap);
    if (bytes > budget_) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(path); it != entries_.end()) {
        Forget(it); // another thread decoded it meanwhile
    }
    while (keptBytes_ + bytes > budget_ && !recent_.empty()) {
        Forget(entries_.find(recent_.back()));
    }
    recent_.push_front(path);
    entries_[path] = Entry{stamp, std::make_shared<const Pixmap>(pixmap), recent_.begin()};
    keptBytes_ += bytes;
}

void PixmapFileCache::Forget(std::unordered_map<std::string, Entry>::iterator it) {
    keptBytes_ -= BytesOf(*it->second.pixmap);
    recent_.erase(it->second.use);
    entries_.erase(it);
}

std::size_t PixmapFileCache::KeptBytes() const {
    std::lock_guard lock(mutex_);
    return keptBytes_;
}

void PixmapFileCache::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    recent_.clear();
    keptBytes_ = 0;
}

} // namespace platform
