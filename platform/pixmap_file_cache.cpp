/*
 * Load first reads the file's size and write time as a Stamp; Find returns a kept picture only
 * while the stamp still matches, dropping a stale one, and otherwise the file is decoded outside
 * the lock and offered to Keep. Keep evicts from the back of recent_ until the new picture fits.
 * Forget is the one place that removes an entry, keeping keptBytes_, recent_ and entries_ in step,
 * and takes no lock itself: each caller already holds mutex_.
 */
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
    // Built on first use; a function-local static is initialised once even when threads race.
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
    // A raw tick count, only ever compared for equality.
    stamp.time = static_cast<std::int64_t>(time.time_since_epoch().count());
    return true;
}

std::size_t PixmapFileCache::BytesOf(const Pixmap& pixmap) {
    return pixmap.Bytes().size();
}

PixmapFileCache::Loaded PixmapFileCache::Load(const std::string& path) {
    Stamp stamp;
    if (!ReadStamp(path, stamp)) {
        // Without a stamp the picture is decoded but never kept.
        return {Pixmap::LoadFile(path), false}; // let the decoder find out what is wrong
    }
    if (auto kept = Find(path, stamp)) {
        return {std::move(kept), true};
    }
    auto decoded = Pixmap::LoadFile(path);
    // Not kept when decoding failed, the picture exceeds largest_, or Keep refuses it.
    const bool kept = decoded && BytesOf(*decoded) <= largest_ && Keep(path, stamp, decoded);
    return {std::move(decoded), kept};
}

std::shared_ptr<Pixmap> PixmapFileCache::Find(const std::string& path, const Stamp& stamp) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        return nullptr;
    }
    if (!(it->second.stamp == stamp)) {
        Forget(it);
        return nullptr;
    }
    // Moves the entry to the front; splice keeps the stored iterator valid.
    recent_.splice(recent_.begin(), recent_, it->second.use);
    return it->second.pixmap;
}

bool PixmapFileCache::Keep(const std::string& path, const Stamp& stamp,
                           const std::shared_ptr<Pixmap>& pixmap) {
    const std::size_t bytes = BytesOf(*pixmap);
    if (bytes > budget_) {
        return false;
    }
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(path); it != entries_.end()) {
        Forget(it); // another thread decoded it meanwhile
    }
    // Evicts least recently used pictures until the new one fits or nothing is left.
    while (keptBytes_ + bytes > budget_ && !recent_.empty()) {
        Forget(entries_.find(recent_.back()));
    }
    recent_.push_front(path);
    entries_[path] = Entry{stamp, pixmap, recent_.begin()};
    keptBytes_ += bytes;
    return true;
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
    // Pictures already handed out stay alive through their shared pointers.
    entries_.clear();
    recent_.clear();
    keptBytes_ = 0;
}

} // namespace platform
