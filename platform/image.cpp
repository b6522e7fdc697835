// Images: frames of pixels with a handle, drawn through textures made on demand.

#include "platform/render.h"

#include "platform/display_internal.h"
#include "platform/image_memory.h"
#include "platform/pixmap_file_cache.h"
#include "platform/texture_cache.h"

#include <cmath>

namespace platform {

namespace {

// Process-wide load settings. Prepare reads the mask colour and MakeImage reads autoMidHandle only
// when an image is made, so changing either affects later images only.
struct LoadOptions {
    int maskR = 0, maskG = 0, maskB = 0;
    bool autoMidHandle = false;
};

LoadOptions options;

bool HasFlag(int flags, int flag) {
    return (flags & flag) != 0;
}

// A masked image without its own alpha gets alpha 0 wherever a pixel has exactly the mask colour.
// Freshly decoded pixels that nobody else holds are masked where they are rather than copied:
// a screen-sized picture would otherwise be in memory twice while it loads.
std::shared_ptr<Pixmap> Prepare(std::shared_ptr<Pixmap> pixmap, int flags) {
    // A pixmap that already carries alpha is returned unchanged even with MASKEDIMAGE, so its own
    // alpha wins over the mask colour.
    if (!HasFlag(flags, MASKEDIMAGE) || pixmap->HasAlpha()) {
        return pixmap;
    }
    // A use count of 1 means only this parameter holds the pixmap. A pixmap also held elsewhere,
    // such as one the file cache keeps, is copied so that holder keeps its unmasked pixels.
    auto masked = pixmap.use_count() == 1 ? std::move(pixmap) : std::make_shared<Pixmap>(*pixmap);
    for (int y = 0; y < masked->Height(); ++y) {
        for (int x = 0; x < masked->Width(); ++x) {
            uint8_t* p = masked->Pixel(x, y);
            // Only an exact match on all three channels is masked. Every pixel's alpha is
            // rewritten to 0 or 255, replacing whatever was there.
            bool isMask = p[0] == options.maskR && p[1] == options.maskG && p[2] == options.maskB;
            p[3] = isMask ? 0 : 255;
        }
    }
    masked->SetHasAlpha(true);
    return masked;
}

} // namespace

// Shared state behind an Image. Frames hold the pixels and a per-frame texture; width and height
// are those of the first frame, and the handle is the point placed at the draw position.
struct Image::Impl {
    struct Frame {
        std::shared_ptr<Pixmap> pixmap;
        CachedTexture texture;
        bool borrowed = false; // pixmap is the file cache's own copy: copy it before any edit
    };
    std::vector<Frame> frames;
    int width = 0;
    int height = 0;
    int flags = 0;
    float handleX = 0;
    float handleY = 0;

    // An out-of-range frame gives null, which is handed on to DrawTexture. Otherwise the frame's
    // CachedTexture supplies a texture for its pixmap, filtered when FILTEREDIMAGE is set.
    SDL_Texture* Texture(int frame) {
        if (frame < 0 || frame >= static_cast<int>(frames.size())) {
            return nullptr;
        }
        Frame& f = frames[frame];
        return f.texture.Get(*f.pixmap, HasFlag(flags, FILTEREDIMAGE));
    }
};

namespace {

// Width and height come from the first pixmap only. Each frame starts with a default CachedTexture
// and borrowed false; Load sets borrowed afterwards.
std::shared_ptr<Image> MakeImage(std::vector<std::shared_ptr<Pixmap>> pixmaps, int flags) {
    if (pixmaps.empty()) {
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->impl = std::make_shared<Image::Impl>();
    image->impl->width = pixmaps.front()->Width();
    image->impl->height = pixmaps.front()->Height();
    image->impl->flags = flags;
    for (auto& pixmap : pixmaps) {
        image->impl->frames.push_back(Image::Impl::Frame{std::move(pixmap), CachedTexture()});
    }
    if (options.autoMidHandle) {
        image->MidHandle();
    }
    return image;
}

} // namespace

void SetMaskColor(int r, int g, int b) {
    options.maskR = r;
    options.maskG = g;
    options.maskB = b;
}

void GetMaskColor(int& r, int& g, int& b) {
    r = options.maskR;
    g = options.maskG;
    b = options.maskB;
}

void AutoMidHandle(bool on) {
    options.autoMidHandle = on;
}

std::shared_ptr<Image> Image::FromPixmap(std::shared_ptr<Pixmap> pixmap, int flags) {
    // Null or empty pixmaps are rejected before Prepare, so Prepare never sees them.
    if (!pixmap || pixmap->Width() <= 0 || pixmap->Height() <= 0) {
        return nullptr;
    }
    return MakeImage({Prepare(std::move(pixmap), flags)}, flags);
}

std::shared_ptr<Image> Image::FromPixmapAnim(std::shared_ptr<Pixmap> pixmap, int cellW, int cellH,
                                             int firstCell, int cellCount, int flags) {
    if (!pixmap || cellW <= 0 || cellH <= 0 || firstCell < 0 || cellCount < 1) {
        return nullptr;
    }
    int across = pixmap->Width() / cellW;
    int down = pixmap->Height() / cellH;
    // long long keeps firstCell + cellCount and across * down from overflowing. For example, a
    // 256×64 sheet with 32×32 cells has 8 × 2 = 16 cells: firstCell 10 with 6 cells passes, but 7
    // cells is rejected. Part-cells at the right or bottom edge are not counted.
    if (static_cast<long long>(firstCell) + cellCount > static_cast<long long>(across) * down) {
        return nullptr;
    }
    // The whole sheet is masked once, before the cells are cut out.
    auto prepared = Prepare(std::move(pixmap), flags);
    std::vector<std::shared_ptr<Pixmap>> cells;
    for (int cell = firstCell; cell < firstCell + cellCount; ++cell) {
        // Cells run left to right, then top to bottom: with 8 across, cell 10 is column 2, row 1,
        // so it is cut at (64, 32).
        cells.push_back(
            prepared->Window((cell % across) * cellW, (cell / across) * cellH, cellW, cellH));
    }
    return MakeImage(std::move(cells), flags);
}

std::shared_ptr<Image> Image::Load(const std::string& path, int flags) {
    auto loaded = PixmapFileCache::Shared().Load(path);
    // Kept only to compare pointers below: it tells whether the frame ended up sharing the cache's
    // own pixels.
    const Pixmap* kept = loaded.kept ? loaded.pixmap.get() : nullptr;
    auto image = FromPixmap(std::move(loaded.pixmap), flags);
    // Masking works on a copy; an unmasked picture is drawn from the kept pixels themselves.
    if (image && kept && image->impl->frames.front().pixmap.get() == kept) {
        image->impl->frames.front().borrowed = true;
    }
    return image;
}

std::shared_ptr<Image> Image::LoadMemory(const std::vector<uint8_t>& data, int flags) {
    return FromPixmap(Pixmap::LoadMemory(data.data(), data.size()), flags);
}

std::shared_ptr<Image> Image::LoadAnim(const std::string& path, int cellW, int cellH, int firstCell,
                                       int cellCount, int flags) {
    // The cells are cut out as copies, and a kept picture is masked on a copy: nothing is borrowed.
    return FromPixmapAnim(PixmapFileCache::Shared().Load(path).pixmap, cellW, cellH, firstCell,
                          cellCount, flags);
}

std::shared_ptr<Image> Image::Create(int w, int h, int frames, int flags) {
    if (w <= 0 || h <= 0 || frames < 1) {
        return nullptr;
    }
    std::vector<std::shared_ptr<Pixmap>> pixmaps;
    for (int i = 0; i < frames; ++i) {
        // Every frame gets its own pixmap of the same size.
        pixmaps.push_back(std::make_shared<Pixmap>(w, h));
    }
    return MakeImage(std::move(pixmaps), flags);
}

int Image::Width() const {
    return impl ? impl->width : 0;
}
int Image::Height() const {
    return impl ? impl->height : 0;
}
int Image::Frames() const {
    return impl ? static_cast<int>(impl->frames.size()) : 0;
}
int Image::Flags() const {
    return impl ? impl->flags : 0;
}
float Image::HandleX() const {
    return impl ? impl->handleX : 0;
}
float Image::HandleY() const {
    return impl ? impl->handleY : 0;
}

void Image::SetHandle(float x, float y) {
    if (impl) {
        impl->handleX = x;
        impl->handleY = y;
    }
}

void Image::MidHandle() {
    if (impl) {
        // For example, a 64×48 image gets the handle (32, 24).
        SetHandle(static_cast<float>(impl->width) * 0.5f, static_cast<float>(impl->height) * 0.5f);
    }
}

// Copy-on-write for borrowed frames: the first call swaps in a private copy, so edits never reach
// the file cache. Edits reach the texture only after Changed calls MarkChanged on that frame's
// cached texture.
std::shared_ptr<Pixmap> Image::FramePixmap(int frame) const {
    if (!impl || frame < 0 || frame >= Frames()) {
        return nullptr;
    }
    Impl::Frame& f = impl->frames[frame];
    if (f.borrowed) { // the caller may edit what it gets
        f.pixmap = std::make_shared<Pixmap>(*f.pixmap);
        f.borrowed = false;
    }
    return f.pixmap;
}

void Image::Changed(int frame) {
    if (impl && frame >= 0 && frame < Frames()) {
        impl->frames[frame].texture.MarkChanged();
    }
}

void Image::Precache() {
    if (!impl) {
        return;
    }
    // Asks Impl::Texture for each frame's texture ahead of the first draw.
    for (int frame = 0; frame < Frames(); ++frame) {
        impl->Texture(frame);
    }
}

void ReleaseTextures(const Image& image) {
    if (!image.impl) {
        return;
    }
    // Pixmaps stay in place; only each frame's cached texture is released.
    for (Image::Impl::Frame& frame : image.impl->frames) {
        frame.texture.Release();
    }
}

// ---- drawing ----

void DrawImage(const Image& image, float x, float y, int frame) {
    if (!image.impl) {
        return;
    }
    Image::Impl& impl = *image.impl;
    // The quad is the image shifted by minus the handle, so the handle lands on (x, y). For
    // example, handle (32, 24) on a 64×48 image spans (-32, -24) to (32, 24) about the anchor.
    float left = -impl.handleX, top = -impl.handleY;
    detail::DrawTexture(impl.Texture(frame), nullptr, left, top,
                        left + static_cast<float>(impl.width),
                        top + static_cast<float>(impl.height), x, y);
}

void DrawImageRect(const Image& image, float x, float y, float w, float h, int frame) {
    if (!image.impl || image.impl->width <= 0 || image.impl->height <= 0) {
        return;
    }
    Image::Impl& impl = *image.impl;
    // The handle scales with the drawn size: handle x 32 on a 64-wide image drawn 128 wide gives
    // left -64.
    float left = -impl.handleX * w / static_cast<float>(impl.width);
    float top = -impl.handleY * h / static_cast<float>(impl.height);
    detail::DrawTexture(impl.Texture(frame), nullptr, left, top, left + w, top + h, x, y);
}

void DrawSubImageRect(const Image& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, float hx, float hy, int frame) {
    if (!image.impl || sw <= 0 || sh <= 0) {
        return;
    }
    Image::Impl& impl = *image.impl;
    // unitX and unitY are destination units per source pixel, and the handle (hx, hy) is given in
    // source pixels.
    float unitX = w / sw, unitY = h / sh;
    float left = -hx * unitX, top = -hy * unitY;
    float right = left + w, bottom = top + h;
    // Cut the source to the frame and the destination with it, so nothing is stretched.
    float srcRight = std::min(sx + sw, static_cast<float>(impl.width));
    float srcBottom = std::min(sy + sh, static_cast<float>(impl.height));
    if (sx < 0) {
        left -= sx * unitX;
        sx = 0;
    }
    if (sy < 0) {
        top -= sy * unitY;
        sy = 0;
    }
    // For example, with frame width 100, sx 80, sw 40 and w 80: unitX is 2, srcRight is 100, and
    // right shrinks by 20 × 2 = 40. The 20 source pixels from 80 to 100 therefore fill 40 units.
    right -= (sx + sw > srcRight) ? (sx + sw - srcRight) * unitX : 0;
    bottom -= (sy + sh > srcBottom) ? (sy + sh - srcBottom) * unitY : 0;
    // Nothing is drawn when the source lies wholly outside the frame.
    if (srcRight <= sx || srcBottom <= sy) {
        return;
    }
    SDL_Rect src{static_cast<int>(sx), static_cast<int>(sy),
                 static_cast<int>(std::lround(srcRight - sx)),
                 static_cast<int>(std::lround(srcBottom - sy))};
    detail::DrawTexture(impl.Texture(frame), &src, left, top, right, bottom, x, y);
}

// Covers the whole viewport with copies through SDL_RenderCopyF directly rather than DrawTexture.
// Scale and rotation do not apply; only the origin and the handle shift the grid.
void TileImage(const Image& image, float x, float y, int frame) {
    SDL_Renderer* renderer = detail::ActiveRenderer();
    if (!image.impl || !renderer) {
        return;
    }
    Image::Impl& impl = *image.impl;
    SDL_Texture* texture = impl.Texture(frame);
    if (!texture) {
        return;
    }
    float originX = 0, originY = 0;
    detail::GetOrigin(originX, originY);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    detail::GetViewport(vx, vy, vw, vh);
    float w = static_cast<float>(impl.width), h = static_cast<float>(impl.height);
    // First tile at or left of / above the viewport's corner, in step with (x, y).
    float startX = x + originX - impl.handleX;
    float startY = y + originY - impl.handleY;
    // Steps back whole tiles. For example, startX 70 with vx 0 and w 32 gives ceil(70/32) = 3, so
    // the grid starts at 70 - 96 = -26 and still lines up with 70. A start of -40 gives
    // ceil(-1.25) = -1, so it moves to -8.
    startX -= std::ceil((startX - static_cast<float>(vx)) / w) * w;
    startY -= std::ceil((startY - static_cast<float>(vy)) / h) * h;
    // Colour, alpha and blend mode are set once for all tiles.
    detail::ApplyStateToTexture(texture);
    for (float ty = startY; ty < static_cast<float>(vy + vh); ty += h) {
        for (float tx = startX; tx < static_cast<float>(vx + vw); tx += w) {
            SDL_FRect dst{tx, ty, w, h};
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        }
    }
}

} // namespace platform
