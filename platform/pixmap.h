#pragma once
// Pixels in memory: 8-bit RGBA, row by row. Decoding PNG/JPEG and writing PNG.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height); // transparent black
    // Takes over width x height RGBA bytes (padded or cut to that size).
    Pixmap(int width, int height, std::vector<uint8_t> rgba, bool hasAlpha);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasAlpha() const { return hasAlpha_; } // false for JPEG and RGB PNG sources
    void SetHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }
    uint8_t* Pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    }
    std::vector<uint8_t>& Bytes() { return pixels_; }
    const std::vector<uint8_t>& Bytes() const { return pixels_; }

    // A copy of the rectangle (clipped to the pixmap).
    std::shared_ptr<Pixmap> Window(int x, int y, int w, int h) const;

    // PNG or JPEG, recognised by content. None when the data cannot be decoded.
    static std::shared_ptr<Pixmap> LoadFile(const std::string& path);
    static std::shared_ptr<Pixmap> LoadMemory(const uint8_t* data, size_t size);

    bool SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = true;
    std::vector<uint8_t> pixels_;
};

} // namespace platform
