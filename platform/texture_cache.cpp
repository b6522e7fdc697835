#include "platform/texture_cache.h"

#include "platform/display_internal.h"

#include <utility>

namespace platform {

CachedTexture::CachedTexture(CachedTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), generation_(other.generation_),
      changed_(other.changed_), filtered_(other.filtered_) {}

CachedTexture& CachedTexture::operator=(CachedTexture&& other) noexcept {
    if (this != &other) {
        Release();
        texture_ = std::exchange(other.texture_, nullptr);
        generation_ = other.generation_;
        changed_ = other.changed_;
        filtered_ = other.filtered_;
    }
    return *this;
}

CachedTexture::~CachedTexture() {
    Release();
}

void CachedTexture::Release() {
    // A texture of a renderer that no longer exists was freed with that renderer.
    if (texture_ && generation_ == detail::RendererGeneration() && detail::ActiveRenderer()) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
    changed_ = true;
}

SDL_Texture* CachedTexture::Get(const Pixmap& pixmap, bool filtered) {
    SDL_Renderer* renderer = detail::ActiveRenderer();
    if (!renderer || pixmap.Width() <= 0 || pixmap.Height() <= 0) {
        return nullptr;
    }
    if (texture_ && generation_ != detail::RendererGeneration()) {
        texture_ = nullptr; // went with the old renderer
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     pixmap.Width(), pixmap.Height());
        if (!texture_) {
            return nullptr;
        }
        generation_ = detail::RendererGeneration();
        changed_ = true;
    }
    if (changed_ || filtered_ != filtered) {
        SDL_UpdateTexture(texture_, nullptr, pixmap.Bytes().data(), pixmap.Width() * 4);
        SDL_SetTextureScaleMode(texture_, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        changed_ = false;
        filtered_ = filtered;
    }
    return texture_;
}

} // namespace platform
