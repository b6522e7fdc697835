#pragma once
// Shared between the display, image, font and event code of the platform layer only; the rest of
// the game never includes this.

#include <SDL.h>

#include <cstdint>

namespace platform::detail {

SDL_Window* ActiveWindow();
SDL_Renderer* ActiveRenderer();

// Changes whenever the renderer is created or destroyed; textures made under another value
// belong to a renderer that is gone and are made again from their pixmaps.
uint64_t RendererGeneration();

// True when SDL runs on the dummy video driver (headless runs).
bool DummyVideo();

// Draws (part of) a texture as the quad (x0, y0)-(x1, y1), given relative to the anchor (ax, ay)
// in unscaled units: the current scale and rotation turn the quad about the anchor, the origin
// moves it, and colour, alpha and blend mode tint it. src null means the whole texture.
void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, float x0, float y0, float x1, float y1,
                 float ax, float ay);

// Sets colour, alpha and blend mode of the drawing state on a texture. A straight draw (neither
// turned nor mirrored) of an opaque texture at full alpha is a copy rather than a blend.
void ApplyStateToTexture(SDL_Texture* texture, bool straight = true);

// Fills an unturned rectangle of a translucent colour the fast way where that pays (large
// rectangles on the software renderer); false when the caller should fill it itself.
bool FillTranslucentRect(const SDL_FRect& rect, SDL_Color colour, int screenW, int screenH);

// The drawing origin and the viewport (logical coordinates).
void GetOrigin(float& x, float& y);
void GetViewport(int& x, int& y, int& w, int& h);

} // namespace platform::detail
