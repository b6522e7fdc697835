#pragma once
// A texture made from a pixmap on first use and made again whenever the pixmap changed or the
// renderer was re-created (the pixmap is the lasting copy; the texture is only a cache).
//
// The texture is kept in a format the renderer draws without converting every pixel: a pixmap
// whose pixels are all opaque becomes a texture without alpha, which the drawing code then copies
// instead of blending.

#include "platform/pixmap.h"

#include <cstdint>

struct SDL_Texture;

namespace platform {

class CachedTexture {
public:
    CachedTexture() = default;
    CachedTexture(const CachedTexture&) = delete;
    CachedTexture& operator=(const CachedTexture&) = delete;
    CachedTexture(CachedTexture&& other) noexcept;
    CachedTexture& operator=(CachedTexture&& other) noexcept;
    ~CachedTexture();

    // The texture for pixmap, uploaded when needed; null without a renderer or on failure.
    SDL_Texture* Get(const Pixmap& pixmap, bool filtered);
    void MarkChanged() { changed_ = true; }
    void Release();

private:
    void Destroy();
    bool Upload(const Pixmap& pixmap);
    void UploadConverted(const Pixmap& pixmap, uint32_t format);

    SDL_Texture* texture_ = nullptr;
    uint32_t format_ = 0;
    uint64_t generation_ = 0;
    bool changed_ = true;
    bool filtered_ = false;
};

// True when every pixel of the pixmap has alpha 255.
bool FullyOpaque(const Pixmap& pixmap);

} // namespace platform
