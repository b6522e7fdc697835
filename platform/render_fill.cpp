// Translucent rectangles for the software renderer. SDL fills them by blending pixel by pixel;
// blitting a texture of the same colour with an alpha modulation takes SDL's fast surface-alpha
// path and gives the same picture (within one step of rounding) in about a third of the time.
// Only large rectangles are worth a texture: veils over the whole screen, dimmed backdrops. The
// texture is one tile, repeated over the rectangle: a screen-sized texture per colour would cost
// megabytes for a picture that is the same everywhere.

#include "platform/display_internal.h"
#include "platform/render_damage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::detail {

namespace {

constexpr int kMinimumArea = 128 * 128;
constexpr size_t kMaximumColours = 4;
constexpr int kTile = 128;

struct ColourTexture {
    uint32_t rgb = 0;
    SDL_Texture* texture = nullptr;
    uint64_t generation = 0;
    uint64_t lastUse = 0;
};

std::vector<ColourTexture> textures;
uint64_t useCounter = 0;

void Forget(ColourTexture& entry) {
    if (entry.texture && entry.generation == RendererGeneration() && ActiveRenderer()) {
        TextureGoing(entry.texture);
        SDL_DestroyTexture(entry.texture);
    }
    entry.texture = nullptr;
}

SDL_Texture* MakeColourTexture(SDL_Renderer* renderer, uint32_t rgb, int w, int h) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        return nullptr;
    }
    TextureMade(texture);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, rgb);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// A tile of the colour, kept for the few colours used lately.
SDL_Texture* TextureOfColour(SDL_Renderer* renderer, uint32_t rgb) {
    std::erase_if(textures, [](const ColourTexture& entry) {
        return entry.generation != RendererGeneration(); // went with an old renderer
    });
    ++useCounter;
    for (ColourTexture& entry : textures) {
        if (entry.rgb == rgb) {
            entry.lastUse = useCounter;
            return entry.texture;
        }
    }
    if (textures.size() >= kMaximumColours) {
        auto oldest = std::min_element(
            textures.begin(), textures.end(),
            [](const ColourTexture& a, const ColourTexture& b) { return a.lastUse < b.lastUse; });
        Forget(*oldest);
        textures.erase(oldest);
    }
    SDL_Texture* texture = MakeColourTexture(renderer, rgb, kTile, kTile);
    if (texture) {
        textures.push_back(ColourTexture{rgb, texture, RendererGeneration(), useCounter});
    }
    return texture;
}

bool SoftwareAtUnitScale(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        return false;
    }
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx == 1.0f && sy == 1.0f;
}

} // namespace

bool FillTranslucentRect(const SDL_FRect& rect, SDL_Color colour, int screenW, int screenH) {
    SDL_Renderer* renderer = ActiveRenderer();
    if (!renderer || colour.a == 0 || colour.a == 255 || screenW <= 0 || screenH <= 0) {
        return false;
    }
    // The pixels SDL's own fill would cover, cut to the screen.
    int left = static_cast<int>(rect.x), top = static_cast<int>(rect.y);
    int right = left + std::max(static_cast<int>(rect.w), 1);
    int bottom = top + std::max(static_cast<int>(rect.h), 1);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, screenW);
    bottom = std::min(bottom, screenH);
    if (right <= left || bottom <= top) {
        return true; // nothing of it is on the screen
    }
    if ((right - left) * (bottom - top) < kMinimumArea || !SoftwareAtUnitScale(renderer)) {
        return false;
    }
    uint32_t rgb = (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
    SDL_Texture* texture = TextureOfColour(renderer, rgb);
    if (!texture) {
        return false;
    }
    ScreenDraw draw;
    draw.colour = SDL_Color{255, 255, 255, colour.a};
    draw.blend = SDL_BLENDMODE_BLEND;
    draw.hasSource = true;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    GetViewport(clipX, clipY, clipW, clipH);
    draw.clip = SDL_Rect{clipX, clipY, std::max(clipW, 0), std::max(clipH, 0)};
    draw.hasClip = clipX > 0 || clipY > 0 || clipX + clipW < screenW || clipY + clipH < screenH;
    draw.texture = texture;
    for (int y = top; y < bottom; y += kTile) {
        for (int x = left; x < right; x += kTile) {
            SDL_Rect area{x, y, std::min(kTile, right - x), std::min(kTile, bottom - y)};
            draw.source = SDL_Rect{0, 0, area.w, area.h};
            draw.target = SDL_FRect{static_cast<float>(area.x), static_cast<float>(area.y),
                                    static_cast<float>(area.w), static_cast<float>(area.h)};
            SubmitDraw(draw);
        }
    }
    return true;
}

} // namespace platform::detail
