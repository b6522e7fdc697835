#pragma once
// The window and the 2D renderer. One window with a 1024 x 768 logical screen, scaled and
// letterboxed; an immediate-mode drawing state (colour, alpha, scale, rotation, blend, origin,
// viewport) that every draw call uses; images with frames and a handle; TrueType image fonts.

#include "platform/pixmap.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Image flags (combinable; -1 means all of them).
constexpr int FILTEREDIMAGE = 1;
constexpr int MIPMAPPEDIMAGE = 2;
constexpr int MASKEDIMAGE = 4;
constexpr int DYNAMICIMAGE = 8;

enum class Blend { Solid, Mask, Alpha, Light, Shade };

// ---- window ----
struct DisplaySettings {
    int width = 1024;
    int height = 768;
    bool fullScreen = false;
    int driver = 0; // 0 the preferred accelerated renderer, 1 OpenGL; software as the last resort
    bool vsync = true;
    std::string title = "Lattice Marquee";
};

// Initialises video (once) and creates the window and renderer. False with a reason on failure
// (for example no display at all).
bool OpenDisplay(const DisplaySettings& settings, std::string& error);
void CloseDisplay();
void ShutdownVideo(); // CloseDisplay and shut SDL video down (at exit; OpenDisplay starts it again)
bool DisplayIsOpen();
bool SetFullScreen(bool on); // desktop full screen; false when it could not be switched
bool IsFullScreen();
int LogicalWidth(); // the logical screen (1024 x 768 unless the settings say otherwise)
int LogicalHeight();
// The window pixel that SDL maps back to the logical point (x, y).
void LogicalToWindow(int x, int y, int& wx, int& wy);
std::string RendererName(); // "opengl", "software", ...
bool WindowHasFocus();
void WindowPosition(int& x, int& y);
void DesktopSize(int& w, int& h);
int DesktopRefreshRate(); // 60 when unknown
void SetWindowIcon(const Pixmap& icon);
void ShowSystemPointer(bool show);
void MovePointer(int x, int y); // logical coordinates
void MinimiseWindow();
void Flip(int sync); // present the back buffer; sync 1 waits for the vertical blank

// ---- drawing state ----
void SetBlend(Blend blend);
Blend GetBlend();
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int w, int h); // a clip rectangle in logical coordinates
void GetViewport(int& x, int& y, int& w, int& h);
void SetClsColor(int r, int g, int b);
void Cls();
void ResetDrawState(); // alpha blend, colour white, alpha 1, scale 1, rotation 0, origin 0

// Mask colour for MASKEDIMAGE images without their own alpha, and automatic centring of handles
// of newly loaded images.
void SetMaskColor(int r, int g, int b); // default black; applied when an image is made
void GetMaskColor(int& r, int& g, int& b);
void AutoMidHandle(bool on);

// ---- shapes (transformed by scale and rotation like images) ----
void DrawRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawOval(float x, float y, float w, float h);

// ---- images ----
class Image {
public:
    // Frames cut from a pixmap: cellW x cellH cells, left to right, top to bottom.
    static std::shared_ptr<Image> FromPixmap(std::shared_ptr<Pixmap> pixmap, int flags);
    static std::shared_ptr<Image> FromPixmapAnim(std::shared_ptr<Pixmap> pixmap, int cellW,
                                                 int cellH, int firstCell, int cellCount,
                                                 int flags);
    static std::shared_ptr<Image> Load(const std::string& path, int flags);
    static std::shared_ptr<Image> LoadMemory(const std::vector<uint8_t>& data, int flags);
    static std::shared_ptr<Image> LoadAnim(const std::string& path, int cellW, int cellH,
                                           int firstCell, int cellCount, int flags);
    static std::shared_ptr<Image> Create(int w, int h, int frames, int flags); // blank

    int Width() const;
    int Height() const;
    int Frames() const;
    int Flags() const;
    float HandleX() const;
    float HandleY() const;
    void SetHandle(float x, float y);
    void MidHandle();
    std::shared_ptr<Pixmap> FramePixmap(int frame) const; // the pixels (shared, may be edited)
    void Changed(int frame);                              // call after editing a frame's pixels
    void Precache();                                      // upload now rather than at first draw

    struct Impl;
    std::shared_ptr<Impl> impl;
};

void DrawImage(const Image& image, float x, float y, int frame = 0);
void DrawImageRect(const Image& image, float x, float y, float w, float h, int frame = 0);
void DrawSubImageRect(const Image& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, float hx = 0, float hy = 0, int frame = 0);
void TileImage(const Image& image, float x, float y, int frame = 0);

// Back buffer read-back (logical coordinates).
std::shared_ptr<Pixmap> GrabPixmap(int x, int y, int w, int h);
std::shared_ptr<Image> GrabImage(int x, int y, int w, int h, int flags = 0);

// ---- TrueType image fonts ----
class ImageFont {
public:
    // A font of pixel height size from TrueType bytes (kept alive by the font). When the face
    // refuses the size, smaller sizes are tried; none when nothing works.
    static std::shared_ptr<ImageFont> FromMemory(std::vector<uint8_t> ttf, int size, int style);
    static std::shared_ptr<ImageFont> Load(const std::string& path, int size, int style);

    int Size() const;
    int Ascend() const;
    int Descend() const;
    int Height() const;
    int Style() const;
    int TextWidth(const std::string& utf8) const;

    struct Impl;
    std::shared_ptr<Impl> impl;
};

// Current font for DrawText (none = a small built-in default font).
void SetImageFont(std::shared_ptr<ImageFont> font);
std::shared_ptr<ImageFont> GetImageFont();
void DrawText(const std::string& utf8, float x, float y);
int TextWidth(const std::string& utf8);
int TextHeight(const std::string& utf8);

} // namespace platform
