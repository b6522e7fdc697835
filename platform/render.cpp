// The window, the renderer, the drawing state and the shapes. Images and fonts live in image.cpp
// and image_font.cpp; they draw through detail::DrawTexture below.

#include "platform/render.h"

#include "platform/clock.h"

#include "platform/display_internal.h"
#include "platform/render_damage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// Process-wide window and renderer, shared by every function below. It is filled by OpenDisplay
// and emptied by CloseDisplay; both handles are null while no display is open.
struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Starts at 1 and goes up on each OpenDisplay and each CloseDisplay, so a caller that stored
    // an earlier value from RendererGeneration sees a different one after any renderer change.
    uint64_t generation = 1;
    int logicalWidth = 1024;
    int logicalHeight = 768;
    bool vsync = false;
    // Kept after SetWindowIcon so that ApplyIcon can give the icon again to a window made by a
    // later OpenDisplay.
    std::shared_ptr<Pixmap> icon;
    // Remembered so that OpenDisplay applies the last ShowSystemPointer choice to a new window.
    bool pointerShown = true;
};

// The immediate-mode state read by every draw call. It persists across frames until a setter or
// ResetDrawState changes it.
struct DrawState {
    Blend blend = Blend::Alpha;
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
    // Cached by SetRotation so that ToScreen does not call cos and sin for every point; they must
    // always be set together with rotation.
    float cosine = 1.0f, sine = 0.0f;
    float originX = 0.0f, originY = 0.0f;
    // In logical coordinates. Until SetViewport is called (viewportSet false), OpenDisplay resizes
    // the viewport to the new logical screen.
    int viewX = 0, viewY = 0, viewW = 1024, viewH = 768;
    bool viewportSet = false;
    // Clear colour used by Cls, kept apart from the draw colour so that drawing never changes what
    // Cls paints.
    int clsR = 0, clsG = 0, clsB = 0;
};

Display display;
DrawState state;

constexpr float kPi = 3.14159265358979323846f;

SDL_BlendMode SdlBlend(Blend blend) {
    switch (blend) {
    case Blend::Solid:
        return SDL_BLENDMODE_NONE;
    case Blend::Light:
        return SDL_BLENDMODE_ADD;
    case Blend::Shade:
        return SDL_BLENDMODE_MOD;
    case Blend::Mask: // no alpha test in SDL's renderer: plain blending is the closest
    case Blend::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

uint8_t AlphaByte() {
    return static_cast<uint8_t>(std::lround(std::clamp(state.alpha, 0.0f, 1.0f) * 255.0f));
}

// When the texture cannot be queried, this returns true, so TextureBlend keeps blending rather
// than copying.
bool HasAlphaChannel(SDL_Texture* texture) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
           SDL_ISPIXELFORMAT_ALPHA(format);
}

// Blending an opaque texture at full alpha gives the texture itself: a plain copy is the same
// picture at a fraction of the cost.
SDL_BlendMode TextureBlend(SDL_Texture* texture, uint8_t alpha) {
    // Solid, Light and Shade keep their own modes; only the two alpha-style blends can be reduced
    // to a copy.
    bool blends = state.blend == Blend::Alpha || state.blend == Blend::Mask;
    if (blends && alpha == 255 && !HasAlphaChannel(texture)) {
        return SDL_BLENDMODE_NONE;
    }
    return SdlBlend(state.blend);
}

// A blend at alpha 0, or light added in black, leaves every pixel as it was: such draws are
// skipped (sprites fading in or out and glows at rest spend most of their time there).
bool LeavesScreenUnchanged() {
    // Solid overwrites and Shade multiplies, so both always count as changing the screen.
    switch (state.blend) {
    case Blend::Alpha:
    case Blend::Mask:
        return AlphaByte() == 0;
    case Blend::Light:
        return AlphaByte() == 0 || (state.r == 0 && state.g == 0 && state.b == 0);
    case Blend::Solid:
    case Blend::Shade:
        break;
    }
    return false;
}

SDL_Color StateColor() {
    return SDL_Color{static_cast<uint8_t>(state.r), static_cast<uint8_t>(state.g),
                     static_cast<uint8_t>(state.b), AlphaByte()};
}

// The clip of the current viewport, when it cuts anything off the screen.
bool ViewportClip(SDL_Rect& clip) {
    // The viewport covers the whole screen when it starts at or before 0 and reaches the logical
    // width and height; for example (0,0,1024,768) on a 1024 x 768 screen gives no clip.
    bool whole = state.viewX <= 0 && state.viewY <= 0 &&
                 state.viewX + state.viewW >= display.logicalWidth &&
                 state.viewY + state.viewH >= display.logicalHeight;
    // A negative width or height turns into an empty clip, so a draw with such a viewport is
    // clipped to nothing.
    clip = SDL_Rect{state.viewX, state.viewY, std::max(state.viewW, 0), std::max(state.viewH, 0)};
    return !whole;
}

// Each recorded draw takes the viewport clip that holds when it is made, so changing the viewport
// later does not move earlier draws.
detail::ScreenDraw NewDraw(detail::ScreenDraw::Kind kind) {
    detail::ScreenDraw draw;
    draw.kind = kind;
    draw.hasClip = ViewportClip(draw.clip);
    return draw;
}

// A filled rectangle or line in the state's colour.
detail::ScreenDraw ColourDraw(detail::ScreenDraw::Kind kind) {
    detail::ScreenDraw draw = NewDraw(kind);
    draw.colour = StateColor();
    // At full alpha a blend is the colour itself, which SDL writes without reading the screen.
    bool opaque =
        draw.colour.a == 255 && (state.blend == Blend::Alpha || state.blend == Blend::Mask);
    draw.blend = opaque ? SDL_BLENDMODE_NONE : SdlBlend(state.blend);
    return draw;
}

// Scale alone keeps rectangles axis-aligned, so only a rotation forces shapes through FillPolygon.
bool Transformed() {
    return state.rotation != 0.0f;
}

// Local (unscaled, unrotated) point relative to an anchor -> logical screen position.
SDL_FPoint ToScreen(float lx, float ly, float ax, float ay) {
    // Scale is applied before rotation, and both act about the anchor. With rotation 90 and scale
    // 1, local (10,0) at anchor (100,50) lands near (100,60).
    float x = lx * state.scaleX;
    float y = ly * state.scaleY;
    return SDL_FPoint{ax + state.originX + x * state.cosine - y * state.sine,
                      ay + state.originY + x * state.sine + y * state.cosine};
}

// The polygon is drawn as a triangle fan from point 0, which fills convex outlines correctly; four
// corners give indices 0,1,2 and 0,2,3. Fewer than three points draw nothing.
void FillPolygon(const SDL_FPoint* points, int count) {
    if (count < 3) {
        return;
    }
    SDL_Color color = StateColor();
    // Every vertex has the same state colour and texture coordinate (0,0), so the shape is
    // flat-coloured.
    std::vector<SDL_Vertex> vertices(count);
    for (int i = 0; i < count; ++i) {
        vertices[i] = SDL_Vertex{points[i], color, SDL_FPoint{0, 0}};
    }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(count - 2) * 3);
    for (int i = 1; i + 1 < count; ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    detail::ScreenDraw draw = NewDraw(detail::ScreenDraw::Kind::Shape);
    // Unlike ColourDraw, polygons keep the state blend even at full alpha.
    draw.blend = SdlBlend(state.blend);
    detail::SubmitDraw(draw, vertices.data(), count, indices.data(),
                       static_cast<int>(indices.size()));
}

// This sets the renderer's own clip for draws that go straight to SDL; with no renderer yet,
// OpenDisplay applies the viewport later.
void ApplyViewport() {
    if (!display.renderer) {
        return;
    }
    SDL_Rect clip{};
    // Null removes the clip when the viewport covers the whole screen.
    SDL_RenderSetClipRect(display.renderer, ViewportClip(clip) ? &clip : nullptr);
}

void ApplyIcon() {
    if (!display.window || !display.icon || display.icon->Width() <= 0) {
        return;
    }
    // The surface borrows the pixmap's bytes as RGBA32 with a pitch of four bytes per pixel;
    // display.icon keeps those bytes alive for the call.
    Pixmap& icon = *display.icon;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Bytes().data(), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(display.window, surface);
        SDL_FreeSurface(surface);
    }
}

// SDL falls back to an invisible off-screen driver when there is no display; a player would see
// nothing, so that only counts when it was asked for (headless runs name their driver).
bool InvisibleDriverNotAsked() {
    // This function is only meaningful after video has been initialised; with no current driver it
    // reports false.
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) {
        return false;
    }
    std::string_view driver = current;
    if (driver != "offscreen" && driver != "dummy") {
        return false;
    }
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) {
        asked = SDL_getenv("SDL_VIDEODRIVER");
    }
    // The driver counts as asked for when the hint, or failing that the environment variable,
    // contains its name.
    return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}

bool EnsureVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return true;
    }
    // Ctrl+C and friends arrive as a close request through the event queue.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display is available (") + SDL_GetError() + ").";
        return false;
    }
    // Video is shut down again here, so the next EnsureVideo call tries a full initialisation once
    // more.
    if (InvisibleDriverNotAsked()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "No display is available (set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=dummy "
                "for a run without one).";
        return false;
    }
    return true;
}

// Returns -1 when no driver of that name is compiled into SDL, and TryRenderer then reports
// failure without creating anything.
int RenderDriverIndex(std::string_view name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) {
            return i;
        }
    }
    return -1;
}

SDL_Renderer* TryRenderer(SDL_Window* window, std::string_view name, bool vsync) {
    // The software path below does not pass this flag, so the software renderer is created without
    // vsync.
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (name == "software") {
        int index = RenderDriverIndex("software");
        return index < 0 ? nullptr : SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
    }
    // The empty name lets SDL choose its first accelerated driver itself.
    if (name.empty()) {
        return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    }
    int index = RenderDriverIndex(name);
    return index < 0 ? nullptr : SDL_CreateRenderer(window, index, flags);
}

// Driver 0 tries SDL's preferred accelerated renderer first, driver 1 OpenGL first; the software
// renderer is the last resort, so the game runs on any machine (and is all a headless run has).
SDL_Renderer* CreateRenderer(SDL_Window* window, int driver, bool vsync) {
    std::vector<std::string_view> order;
    // Under the dummy video driver, only the software renderer is tried.
    if (!detail::DummyVideo()) {
        order = driver == 1 ? std::vector<std::string_view>{"opengl", ""}
                            : std::vector<std::string_view>{"", "opengl"};
    }
    order.push_back("software");
    for (std::string_view name : order) {
        if (SDL_Renderer* renderer = TryRenderer(window, name, vsync)) {
            return renderer;
        }
    }
    return nullptr;
}

void SetHints() {
    // Scale quality is read by SDL when textures are created, which is why the hints are set
    // before the renderer and any texture exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The game decides what a close request means; SDL must not turn it into a quit as well.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that brings the window back also reaches the game (it resumes on it).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

} // namespace

// ---- internal interface ----

namespace detail {

// Internal accessors for image.cpp and image_font.cpp. Both return null while no display is open.
SDL_Window* ActiveWindow() {
    return display.window;
}
SDL_Renderer* ActiveRenderer() {
    return display.renderer;
}
uint64_t RendererGeneration() {
    return display.generation;
}

// Before video is initialised there is no current driver, so the environment variable decides. The
// comparison ignores case.
bool DummyVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) {
        driver = SDL_getenv("SDL_VIDEODRIVER");
    }
    return driver && SDL_strcasecmp(driver, "dummy") == 0;
}

// Sets colour, alpha and blend on the texture itself. A straight draw may become an opaque copy
// through TextureBlend, while any other draw keeps the state blend.
void ApplyStateToTexture(SDL_Texture* texture, bool straight) {
    // The caller draws the texture itself, past the recorder.
    DrawsPastTheRecorder();
    SDL_SetTextureColorMod(texture, static_cast<uint8_t>(state.r), static_cast<uint8_t>(state.g),
                           static_cast<uint8_t>(state.b));
    uint8_t alpha = AlphaByte();
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture,
                            straight ? TextureBlend(texture, alpha) : SdlBlend(state.blend));
}

void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, float x0, float y0, float x1, float y1,
                 float ax, float ay) {
    if (!texture || !display.renderer) {
        return;
    }
    // A negative scale or reversed corners swap the edges and set a flip instead; for example
    // x0=0, x1=32 with scaleX -1 gives left -32, right 0 and a horizontal flip.
    float left = x0 * state.scaleX, right = x1 * state.scaleX;
    float top = y0 * state.scaleY, bottom = y1 * state.scaleY;
    int flip = SDL_FLIP_NONE;
    if (right < left) {
        std::swap(left, right);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (bottom < top) {
        std::swap(top, bottom);
        flip |= SDL_FLIP_VERTICAL;
    }
    // Draws of zero size, and draws that cannot change any pixel, are dropped before anything is
    // recorded.
    if (right - left <= 0.0f || bottom - top <= 0.0f || LeavesScreenUnchanged()) {
        return;
    }
    // The origin shifts the anchor but is not scaled; the scale applies only to the offsets around
    // the anchor.
    float x = ax + state.originX, y = ay + state.originY;
    SDL_FRect dst{x + left, y + top, right - left, bottom - top};
    // Turned or mirrored quads go through an intermediate picture with transparent corners,
    // which must be blended even when the texture itself is opaque.
    bool straight = state.rotation == 0.0f && flip == SDL_FLIP_NONE;
    ScreenDraw draw = NewDraw(straight ? ScreenDraw::Kind::Copy : ScreenDraw::Kind::CopyTurned);
    draw.texture = texture;
    draw.hasSource = src != nullptr;
    if (src) {
        draw.source = *src;
    }
    draw.target = dst;
    draw.colour = StateColor();
    draw.blend = straight ? TextureBlend(texture, draw.colour.a) : SdlBlend(state.blend);
    if (!straight) {
        // The quad turns about the anchor, which sits at (-left, -top) inside the drawn rectangle.
        draw.angle = state.rotation;
        // With a mid handle, x0 = -16 gives left -16, so the centre is at 16 inside the rectangle,
        // which is exactly the anchor.
        draw.centre = SDL_FPoint{-left, -top};
        draw.flip = static_cast<uint8_t>(flip);
    }
    SubmitDraw(draw);
}

// Shared by the public GetOrigin and by the image code, so all of them read the same state.
void GetOrigin(float& x, float& y) {
    x = state.originX;
    y = state.originY;
}

void GetViewport(int& x, int& y, int& w, int& h) {
    x = state.viewX;
    y = state.viewY;
    w = state.viewW;
    h = state.viewH;
}

} // namespace detail

// ---- window ----

bool OpenDisplay(const DisplaySettings& settings, std::string& error) {
    // A second open replaces the first: the old window and renderer are destroyed before the new
    // ones are made.
    CloseDisplay();
    SetHints();
    if (!EnsureVideo(error)) {
        return false;
    }
    // The desktop full-screen mode keeps the desktop resolution and lets the logical size
    // letterbox into it instead of changing the video mode.
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!window) {
        error = "Cannot create a window of " + std::to_string(settings.width) + "x" +
                std::to_string(settings.height) + " (" + SDL_GetError() + ").";
        return false;
    }
    SDL_Renderer* renderer = CreateRenderer(window, settings.driver, settings.vsync);
    if (!renderer) {
        error = std::string("No renderer could be created (") + SDL_GetError() + ").";
        // The window is destroyed on this failure so that display never holds a window without a
        // renderer.
        SDL_DestroyWindow(window);
        return false;
    }
    display.window = window;
    display.renderer = renderer;
    ++display.generation;
    display.logicalWidth = settings.width;
    display.logicalHeight = settings.height;
    SDL_RendererInfo info;
    // This reads back what the renderer actually gave rather than what was asked for, because a
    // driver may ignore the vsync request. Flip compares against this value.
    display.vsync =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Every draw is in logical coordinates from here on; SDL scales and letterboxes them into the
    // window.
    SDL_RenderSetLogicalSize(renderer, settings.width, settings.height);
    // The window cannot shrink below a quarter of the logical size, for example 256 x 192 for 1024
    // x 768.
    SDL_SetWindowMinimumSize(window, settings.width / 4, settings.height / 4);
    if (!state.viewportSet) {
        state.viewW = settings.width;
        state.viewH = settings.height;
    }
    ApplyViewport();
    ApplyIcon();
    SDL_ShowCursor(display.pointerShown ? SDL_ENABLE : SDL_DISABLE);
    SDL_RaiseWindow(window); // a new game window starts in front, with the keyboard
    SDL_StartTextInput();
    return true;
}

void CloseDisplay() {
    // RendererClosing runs before the renderer is destroyed, while the renderer still exists.
    detail::RendererClosing();
    if (display.renderer) {
        SDL_DestroyRenderer(display.renderer);
        display.renderer = nullptr;
    }
    if (display.window) {
        SDL_DestroyWindow(display.window);
        display.window = nullptr;
    }
    // The generation also goes up when nothing was open, so every close gives a new value.
    ++display.generation;
}

void ShutdownVideo() {
    CloseDisplay();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DisplayIsOpen() {
    return display.renderer != nullptr;
}

int LogicalWidth() {
    return display.logicalWidth;
}
int LogicalHeight() {
    return display.logicalHeight;
}

// Returns false without a window, and also when SDL refuses the switch.
bool SetFullScreen(bool on) {
    if (!display.window) {
        return false;
    }
    detail::ForgetLastFrame();
    return SDL_SetWindowFullscreen(display.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool IsFullScreen() {
    return display.window &&
           (SDL_GetWindowFlags(display.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::string RendererName() {
    SDL_RendererInfo info;
    if (!display.renderer || SDL_GetRendererInfo(display.renderer, &info) != 0) {
        return "";
    }
    return info.name;
}

bool WindowHasFocus() {
    if (!display.window) {
        return false;
    }
    // Nothing can take the focus from a headless window, and nothing gives it either.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Under the dummy or offscreen driver, focus always counts as held, so code that pauses on
    // focus loss keeps running.
    if (detail::DummyVideo() || (driver && std::string_view(driver) == "offscreen")) {
        return true;
    }
    return (SDL_GetWindowFlags(display.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void WindowPosition(int& x, int& y) {
    x = y = 0;
    if (display.window) {
        SDL_GetWindowPosition(display.window, &x, &y);
    }
}

void DesktopSize(int& w, int& h) {
    // The logical size is the answer when video is down or SDL cannot report the desktop mode.
    w = display.logicalWidth;
    h = display.logicalHeight;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    // This uses the display the window is on, or display 0 when there is no window; a failed index
    // (-1) is clamped to 0.
    int index = display.window ? SDL_GetWindowDisplayIndex(display.window) : 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(std::max(index, 0), &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
}

int DesktopRefreshRate() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return 60;
    }
    int index = display.window ? SDL_GetWindowDisplayIndex(display.window) : 0;
    SDL_DisplayMode mode;
    // A reported rate of 0 means unknown, and 60 is returned as for any other failure.
    if (SDL_GetDesktopDisplayMode(std::max(index, 0), &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

void SetWindowIcon(const Pixmap& icon) {
    // The pixmap is copied, so later edits to the caller's pixmap do not reach the icon.
    display.icon = std::make_shared<Pixmap>(icon);
    ApplyIcon();
}

void ShowSystemPointer(bool show) {
    display.pointerShown = show;
    // Before video starts the choice is only stored; OpenDisplay applies it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }
}

void MovePointer(int x, int y) {
    if (!display.window || !display.renderer) {
        return;
    }
    int wx = 0, wy = 0;
    // Warping takes window pixels, so the logical point goes through the same mapping SDL uses for
    // mouse input.
    LogicalToWindow(x, y, wx, wy);
    SDL_WarpMouseInWindow(display.window, wx, wy);
}

void LogicalToWindow(int x, int y, int& wx, int& wy) {
    wx = x;
    wy = y;
    if (!display.renderer) {
        return;
    }
    // SDL maps window pixels back to logical ones by truncation; pick the window pixel that
    // comes back exactly as (x, y) where there is one.
    int ex = x, ey = y;
    SDL_RenderLogicalToWindow(display.renderer, static_cast<float>(x), static_cast<float>(y), &ex,
                              &ey);
    // The candidates are tried in the order estimate, +1, -1, +2, and the first that truncates
    // back to the wanted logical value wins. At scale 1.5, logical 3 maps to about 4.5; truncation
    // picks whichever of 4 or 5 comes back as 3, or keeps the estimate if none does.
    auto pick = [](int estimate, int wanted, auto toLogical) {
        for (int candidate : {estimate, estimate + 1, estimate - 1, estimate + 2}) {
            if (static_cast<int>(std::floor(toLogical(candidate))) == wanted) {
                return candidate;
            }
        }
        return estimate;
    };
    wx = pick(ex, x, [](int c) {
        float lx = 0, ly = 0;
        // Only the x result is used here; the y of 0 just fills the call.
        SDL_RenderWindowToLogical(display.renderer, c, 0, &lx, &ly);
        return lx;
    });
    wy = pick(ey, y, [](int c) {
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(display.renderer, 0, c, &lx, &ly);
        return ly;
    });
}

void MinimiseWindow() {
    if (display.window) {
        SDL_MinimizeWindow(display.window);
    }
}

void Flip(int sync) {
    NotifyFlip(); // a scripted run's clock moves with every presented frame
    if (!display.renderer) {
        return;
    }
    // A headless run has no vertical blank to wait for.
    bool wanted = sync == 1 && !detail::DummyVideo();
    // SDL is called only when the wanted mode differs; if the call fails, display.vsync is left as
    // it was, so the next Flip tries again.
    if (wanted != display.vsync && SDL_RenderSetVSync(display.renderer, wanted ? 1 : 0) == 0) {
        display.vsync = wanted;
    }
    // Recorded draws must be finished before presenting, or they would miss this frame.
    detail::FinishFrame();
    SDL_RenderPresent(display.renderer);
}

// ---- drawing state ----

void SetBlend(Blend blend) {
    state.blend = blend;
}
Blend GetBlend() {
    return state.blend;
}

// Colour is clamped when it is stored, for example 300 becomes 255 and -5 becomes 0, so StateColor
// can cast to bytes.
void SetColor(int r, int g, int b) {
    state.r = std::clamp(r, 0, 255);
    state.g = std::clamp(g, 0, 255);
    state.b = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
    r = state.r;
    g = state.g;
    b = state.b;
}

void SetAlpha(float alpha) {
    state.alpha = alpha;
}
float GetAlpha() {
    return state.alpha;
}

void SetScale(float sx, float sy) {
    state.scaleX = sx;
    state.scaleY = sy;
}

void GetScale(float& sx, float& sy) {
    sx = state.scaleX;
    sy = state.scaleY;
}

// The angle is kept in degrees for reads and for SDL's rotated copies; the cached cosine and sine
// use radians.
void SetRotation(float degrees) {
    state.rotation = degrees;
    state.cosine = std::cos(degrees * kPi / 180.0f);
    state.sine = std::sin(degrees * kPi / 180.0f);
}

float GetRotation() {
    return state.rotation;
}

void SetOrigin(float x, float y) {
    state.originX = x;
    state.originY = y;
}

void GetOrigin(float& x, float& y) {
    detail::GetOrigin(x, y);
}

// The viewport is not clamped here; a rectangle that reaches past the screen counts as covering it
// in ViewportClip, and a negative size clips everything.
void SetViewport(int x, int y, int w, int h) {
    state.viewX = x;
    state.viewY = y;
    state.viewW = w;
    state.viewH = h;
    state.viewportSet = true;
    ApplyViewport();
}

void GetViewport(int& x, int& y, int& w, int& h) {
    detail::GetViewport(x, y, w, h);
}

void SetClsColor(int r, int g, int b) {
    state.clsR = std::clamp(r, 0, 255);
    state.clsG = std::clamp(g, 0, 255);
    state.clsB = std::clamp(b, 0, 255);
}

// Cls ignores the viewport and the blend state; it always paints opaquely over the whole logical
// screen.
void Cls() {
    if (!display.renderer) {
        return;
    }
    // The whole logical screen in the clear colour. Where the window letterboxes the screen,
    // SDL's own clear also blanks the borders.
    if (!detail::KeepingDraws()) {
        SDL_SetRenderDrawColor(display.renderer, static_cast<uint8_t>(state.clsR),
                               static_cast<uint8_t>(state.clsG), static_cast<uint8_t>(state.clsB),
                               255);
        SDL_RenderClear(display.renderer);
        return;
    }
    // This draw is built directly, not through NewDraw, so the viewport clip is never worked out
    // for it.
    detail::ScreenDraw draw;
    draw.kind = detail::ScreenDraw::Kind::Fill;
    draw.target = SDL_FRect{0, 0, static_cast<float>(display.logicalWidth),
                            static_cast<float>(display.logicalHeight)};
    draw.colour = SDL_Color{static_cast<uint8_t>(state.clsR), static_cast<uint8_t>(state.clsG),
                            static_cast<uint8_t>(state.clsB), 255};
    draw.blend = SDL_BLENDMODE_NONE;
    detail::SubmitDraw(draw);
}

// The viewport and the clear colour are not reset; the setters are used so that the cached cosine
// and sine stay in step.
void ResetDrawState() {
    state.blend = Blend::Alpha;
    SetColor(255, 255, 255);
    state.alpha = 1.0f;
    SetScale(1.0f, 1.0f);
    SetRotation(0.0f);
    SetOrigin(0.0f, 0.0f);
}

// ---- shapes ----

void DrawRect(float x, float y, float w, float h) {
    if (!display.renderer || LeavesScreenUnchanged()) {
        return;
    }
    if (!Transformed()) {
        // On this path the origin is added without scaling, and a negative size flips the
        // rectangle back: left 100 with width -10 gives x 90 and width 10.
        float left = x + state.originX, top = y + state.originY;
        float width = w * state.scaleX, height = h * state.scaleY;
        SDL_FRect rect{width < 0 ? left + width : left, height < 0 ? top + height : top,
                       std::fabs(width), std::fabs(height)};
        bool blends = state.blend == Blend::Alpha || state.blend == Blend::Mask;
        // When FillTranslucentRect reports that it handled the rectangle, nothing more is
        // submitted for it.
        if (blends && detail::FillTranslucentRect(rect, StateColor(), display.logicalWidth,
                                                  display.logicalHeight)) {
            return;
        }
        detail::ScreenDraw draw = ColourDraw(detail::ScreenDraw::Kind::Fill);
        draw.target = rect;
        detail::SubmitDraw(draw);
        return;
    }
    // The corners are in local units, so ToScreen applies scale and rotation about (x, y).
    SDL_FPoint corners[4] = {ToScreen(0, 0, x, y), ToScreen(w, 0, x, y), ToScreen(w, h, x, y),
                             ToScreen(0, h, x, y)};
    FillPolygon(corners, 4);
}

void DrawLine(float x1, float y1, float x2, float y2) {
    if (!display.renderer) {
        return;
    }
    // The second end is taken relative to the first, so scale and rotation act about (x1, y1).
    SDL_FPoint a = ToScreen(0, 0, x1, y1);
    SDL_FPoint b = ToScreen(x2 - x1, y2 - y1, x1, y1);
    detail::ScreenDraw draw = ColourDraw(detail::ScreenDraw::Kind::Line);
    // The FRect fields carry both end points here: x and y are the start, and w and h hold the
    // end's x and y, not a size.
    draw.target = SDL_FRect{a.x, a.y, b.x, b.y};
    detail::SubmitDraw(draw);
}

void DrawOval(float x, float y, float w, float h) {
    if (!display.renderer) {
        return;
    }
    float rx = w / 2, ry = h / 2;
    // The segment count follows the scaled radii: a 40 x 40 oval at scale 1 gets 40 segments, a 4
    // x 4 oval gets the minimum 12, and a huge one is capped at 180.
    float extent = (std::fabs(rx * state.scaleX) + std::fabs(ry * state.scaleY));
    int segments = std::clamp(static_cast<int>(extent), 12, 180);
    std::vector<SDL_FPoint> points(segments);
    for (int i = 0; i < segments; ++i) {
        float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // The points run around the ellipse inscribed in the box from (0,0) to (w,h), relative to
        // (x, y).
        points[i] = ToScreen(rx + rx * std::cos(angle), ry + ry * std::sin(angle), x, y);
    }
    FillPolygon(points.data(), segments);
}

// ---- back buffer ----

namespace {

// Where logical pixels lie in the renderer's output (the window, scaled and letterboxed).
struct OutputMapping {
    float scaleX = 1, scaleY = 1;
    float offsetX = 0, offsetY = 0;

    // X and Y turn a logical pixel into the output pixel that holds its centre.
    int X(int logical) const { return Map(logical, offsetX, scaleX); }
    int Y(int logical) const { return Map(logical, offsetY, scaleY); }

private:
    static int Map(int logical, float offset, float scale) {
        // When there is no scale and no offset, the mapping is the identity, so values come back
        // unchanged.
        if (scale == 1.0f && offset == 0.0f) {
            return logical;
        }
        // The centre of the logical pixel picks the output pixel.
        return static_cast<int>(std::floor(offset + (static_cast<float>(logical) + 0.5f) * scale));
    }
};

OutputMapping CurrentMapping() {
    OutputMapping mapping;
    SDL_RenderGetScale(display.renderer, &mapping.scaleX, &mapping.scaleY);
    SDL_Rect view;
    SDL_RenderGetViewport(display.renderer, &view);
    // The viewport here is in logical units, so it is multiplied by the scale to give the
    // letterbox offset in output pixels.
    mapping.offsetX = static_cast<float>(view.x) * mapping.scaleX;
    mapping.offsetY = static_cast<float>(view.y) * mapping.scaleY;
    return mapping;
}

} // namespace

std::shared_ptr<Pixmap> GrabPixmap(int x, int y, int w, int h) {
    if (!display.renderer || w <= 0 || h <= 0) {
        return nullptr;
    }
    // Recorded draws are flushed first so that the read-back sees all of them.
    detail::FlushDraws(); // the screen as drawn so far
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(display.renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) {
        return nullptr;
    }
    auto pixmap = std::make_shared<Pixmap>(w, h);
    // The grab is marked as having no alpha, because only RGB is copied from the screen below.
    pixmap->SetHasAlpha(false);
    for (size_t i = 3; i < pixmap->Bytes().size(); i += 4) {
        pixmap->Bytes()[i] = 255; // opaque black where the rectangle leaves the screen
    }
    // Only the output pixels under the rectangle are read back.
    OutputMapping mapping = CurrentMapping();
    // Bounds come from the first and last logical pixel, clamped to the output; a rectangle wholly
    // off screen returns all-black.
    int left = std::clamp(mapping.X(x), 0, outW),
        right = std::clamp(mapping.X(x + w - 1) + 1, 0, outW);
    int top = std::clamp(mapping.Y(y), 0, outH),
        bottom = std::clamp(mapping.Y(y + h - 1) + 1, 0, outH);
    if (right <= left || bottom <= top) {
        return pixmap;
    }
    SDL_Rect area{left, top, right - left, bottom - top};
    std::vector<uint8_t> output(static_cast<size_t>(area.w) * area.h * 4, 0);
    if (SDL_RenderReadPixels(display.renderer, &area, SDL_PIXELFORMAT_RGBA32, output.data(),
                             area.w * 4) != 0) {
        return nullptr;
    }
    // Each logical pixel takes the output pixel under its centre; pixels outside the read area
    // stay opaque black.
    for (int row = 0; row < h; ++row) {
        int sy = mapping.Y(y + row) - top;
        for (int column = 0; column < w; ++column) {
            int sx = mapping.X(x + column) - left;
            if (sx >= 0 && sy >= 0 && sx < area.w && sy < area.h) {
                // Only three bytes are copied, so the alpha of 255 set above stays.
                std::memcpy(pixmap->Pixel(column, row),
                            &output[(static_cast<size_t>(sy) * area.w + sx) * 4], 3);
            }
        }
    }
    return pixmap;
}

std::shared_ptr<Image> GrabImage(int x, int y, int w, int h, int flags) {
    auto pixmap = GrabPixmap(x, y, w, h);
    // A failed grab gives null instead of an image.
    return pixmap ? Image::FromPixmap(pixmap, flags) : nullptr;
}

} // namespace platform
