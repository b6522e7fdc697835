#pragma once
// Drawing only what changed, on SDL's software renderer.
//
// The software renderer draws into the window's own picture, which keeps the last frame. When the
// window shows the logical screen one to one, the draws of a frame are kept rather than run at
// once. At the flip they are compared, tile by tile, with the draws of the frame before, and only
// the tiles whose draws changed are drawn again, every draw cut to them. A menu where a few lights
// drift then costs a fraction of a whole frame, and the picture stays the same pixel for pixel: a
// one-to-one copy or a filled rectangle cut to a rectangle puts the same pixels inside it. Draws
// that scale, turn or mirror a texture, lines and shapes are never cut: wherever one of them meets
// a tile drawn again, every tile under it is drawn again too.
//
// The screen is read back, and textures change, only after the draws kept so far have run.
// Other renderers (which keep nothing from frame to frame) draw everything at once.
// Shared by the platform's drawing code only.

#include <SDL.h>

#include <cstdint>

namespace platform::detail {

struct ScreenDraw {
    enum class Kind : uint8_t { Copy, CopyTurned, Fill, Line, Shape };
    Kind kind = Kind::Copy;
    bool hasSource = false;
    bool hasClip = false;
    uint8_t flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255}; // texture tint and alpha, or the fill colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    float angle = 0; // degrees, about centre
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // a shape keeps its first vertex, vertex count, first index, index count
    SDL_FRect target{}; // a line runs from (x, y) to (w, h)
    SDL_FPoint centre{};
    SDL_Rect clip{};
};

// Draws to the screen now or keeps the draw for the flip. A shape passes its triangles.
void SubmitDraw(const ScreenDraw& draw, const SDL_Vertex* vertices = nullptr, int vertexCount = 0,
                const int* indices = nullptr, int indexCount = 0);

// True when this frame's draws are kept for the flip.
bool KeepingDraws();

// Runs the draws kept so far; the rest of the frame is drawn as it comes.
void FlushDraws();

// At the flip: draws what changed since the last frame.
void FinishFrame();

// The next frame is drawn whole (a new renderer or window, a changed window size).
void ForgetLastFrame();

// Something is about to draw to the screen without the recorder: the kept draws run first,
// and the next frame is drawn whole.
void DrawsPastTheRecorder();

// Before the renderer is destroyed: its textures go with it.
void RendererClosing();

// Textures: made, about to change (pixels or scale mode) and about to be destroyed. A texture
// that a kept draw uses makes the kept draws run first.
void TextureMade(SDL_Texture* texture);
void TextureChanging(SDL_Texture* texture);
void TextureGoing(SDL_Texture* texture);

// Off: every draw runs at once (for comparisons in tests).
void SetDrawOnlyChanges(bool on);

// Tiles drawn again at the last flip, of all tiles (tests and measurements).
struct DamageCount {
    int drawn = 0;
    int total = 0;
};
DamageCount LastFrameDamage();

} // namespace platform::detail
