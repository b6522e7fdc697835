/*
 * Keeps one SDL texture per pixmap as a cache that Get rebuilds on demand. Get drops a texture
 * whose renderer generation is stale, calls Upload when the pixmap changed or no texture exists,
 * then applies the scale mode. Upload picks a format from the renderer's list and the pixmap's
 * opacity; RGBA32 goes up in one call, and any other format is converted band by band. The
 * detail::TextureMade, TextureChanging and TextureGoing calls bracket every texture's creation,
 * update and destruction.
 */
#include "platform/texture_cache.h"

#include "platform/display_internal.h"
#include "platform/render_damage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Example: a 1280-pixel-wide pixmap has a pitch of 5120, so a band holds 262144 / 5120 = 51 rows.
constexpr int ConvertBandBytes = 256 * 1024; // stays in the processor's cache

// False also when the renderer info cannot be read, which sends TextureFormat to its RGBA32
// fallback.
bool RendererTakes(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return false;
    }
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == format) {
            return true;
        }
    }
    return false;
}

// 32-bit formats in the renderer's own channel order, so that drawing copies or blends pixels
// without a per-pixel conversion; byte-order RGBA only when the renderer knows nothing better.
Uint32 TextureFormat(SDL_Renderer* renderer, bool opaque) {
    if (opaque && RendererTakes(renderer, SDL_PIXELFORMAT_RGB888)) {
        return SDL_PIXELFORMAT_RGB888;
    }
    if (RendererTakes(renderer, SDL_PIXELFORMAT_ARGB8888)) {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

} // namespace

// Reads every fourth byte from index 3, the alpha byte of the RGBA byte-order pixels that
// UploadConverted also assumes. An empty pixmap counts as opaque.
bool FullyOpaque(const Pixmap& pixmap) {
    const std::vector<uint8_t>& bytes = pixmap.Bytes();
    for (size_t i = 3; i < bytes.size(); i += 4) {
        if (bytes[i] != 255) {
            return false;
        }
    }
    return true;
}

// The source is left with a null texture, so its destructor frees nothing.
CachedTexture::CachedTexture(CachedTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), format_(other.format_),
      generation_(other.generation_), changed_(other.changed_), filtered_(other.filtered_) {}

// Frees this object's own texture first, then takes over the other's. The self-check keeps a
// self-move from freeing the texture it would then keep.
CachedTexture& CachedTexture::operator=(CachedTexture&& other) noexcept {
    if (this != &other) {
        Release();
        texture_ = std::exchange(other.texture_, nullptr);
        format_ = other.format_;
        generation_ = other.generation_;
        changed_ = other.changed_;
        filtered_ = other.filtered_;
    }
    return *this;
}

CachedTexture::~CachedTexture() {
    Release();
}

void CachedTexture::Destroy() {
    // A texture of a renderer that no longer exists was freed with that renderer.
    if (texture_ && generation_ == detail::RendererGeneration() && detail::ActiveRenderer()) {
        detail::TextureGoing(texture_);
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
}

void CachedTexture::Release() {
    Destroy();
    changed_ = true;
}

bool CachedTexture::Upload(const Pixmap& pixmap) {
    SDL_Renderer* renderer = detail::ActiveRenderer();
    Uint32 format = TextureFormat(renderer, FullyOpaque(pixmap));
    // A texture in the wrong format cannot be refilled, so it is destroyed and made again below.
    if (texture_ && format != format_) {
        Destroy(); // the pixmap was edited and gained or lost transparency
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, pixmap.Width(),
                                     pixmap.Height());
        if (!texture_) {
            return false;
        }
        detail::TextureMade(texture_);
        format_ = format;
        // Recorded so that Get and Destroy can tell a texture from an earlier renderer.
        generation_ = detail::RendererGeneration();
    }
    // Called before the pixels are replaced, and again in Get before the scale mode changes.
    detail::TextureChanging(texture_);
    const int pitch = pixmap.Width() * 4;
    // Only the RGBA32 fallback matches the pixmap's own byte layout, so only it skips conversion.
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture_, nullptr, pixmap.Bytes().data(), pitch);
        return true;
    }
    UploadConverted(pixmap, format);
    return true;
}

// Converted a band of rows at a time: a whole-screen picture would otherwise need a second
// picture-sized buffer, cleared and faulted in anew for every upload.
void CachedTexture::UploadConverted(const Pixmap& pixmap, uint32_t format) {
    const int pitch = pixmap.Width() * 4;
    const int bandRows = std::max(1, ConvertBandBytes / pitch);
    // Sized for at most the whole height, so a short pixmap does not allocate a full band.
    std::vector<uint8_t> band(static_cast<size_t>(std::min(bandRows, pixmap.Height())) * pitch);
    for (int top = 0; top < pixmap.Height(); top += bandRows) {
        // The last band may be shorter. With a height of 720 and 51-row bands, 14 bands cover 714
        // rows and the last one holds 6.
        const int rows = std::min(bandRows, pixmap.Height() - top);
        SDL_ConvertPixels(pixmap.Width(), rows, SDL_PIXELFORMAT_RGBA32,
                          pixmap.Bytes().data() + static_cast<size_t>(top) * pitch, pitch, format,
                          band.data(), pitch);
        const SDL_Rect area{0, top, pixmap.Width(), rows};
        SDL_UpdateTexture(texture_, &area, band.data(), pitch);
    }
}

SDL_Texture* CachedTexture::Get(const Pixmap& pixmap, bool filtered) {
    SDL_Renderer* renderer = detail::ActiveRenderer();
    if (!renderer || pixmap.Width() <= 0 || pixmap.Height() <= 0) {
        return nullptr;
    }
    // The pointer is dropped without SDL_DestroyTexture, because that texture was freed with its
    // renderer.
    if (texture_ && generation_ != detail::RendererGeneration()) {
        texture_ = nullptr; // went with the old renderer
        changed_ = true;
    }
    if (!texture_ || changed_ || filtered_ != filtered) {
        // A change of filtering alone does not re-upload the pixels; it only resets the scale
        // mode.
        if (changed_ || !texture_) {
            if (!Upload(pixmap)) {
                return nullptr;
            }
        }
        if (filtered_ != filtered) {
            detail::TextureChanging(texture_);
        }
        SDL_SetTextureScaleMode(texture_, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        changed_ = false;
        filtered_ = filtered;
    }
    return texture_;
}

} // namespace platform
