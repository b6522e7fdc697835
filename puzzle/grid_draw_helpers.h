#pragma once
// Small drawing aids shared by the grid's drawing code. Everything tolerates missing art and fonts
// (tools and tests draw without them) by drawing nothing.

#include "puzzle/grid_assets.h"

#include <functional>
#include <memory>
#include <string>

class TBitmapFont;
namespace platform {
class Image;
}

namespace griddraw {

enum Align { Left, Centre, Right };
enum Tint { White, Yellow, Red, Blue, Green, Cyan, Grey90, Grey120 };

void SetColor(Tint tint);
void Image(const ImagePtr& image, float x, float y);        // at the image's handle
void ImageTopLeft(const ImagePtr& image, float x, float y); // top-left corner at x, y
// A large fixed art panel (a word box), top-left corner at x, y. The screen may keep such panels
// composed with its background: the hook, when set, is asked first and the panel is drawn only
// when the hook answers false.
using PanelHook =
    std::function<bool(const std::shared_ptr<platform::Image>& image, float left, float top)>;
void SetPanelHook(PanelHook hook);
void PanelTopLeft(const ImagePtr& image, float x, float y);
// Art that stays put from frame to frame (board walls, the faint cells of a Jigsaw board), drawn
// at its handle in the current colour and alpha, offered to the hook like a panel.
void Panel(const ImagePtr& image, float x, float y);
// Text with its top at y, aligned on x; shadowed text gets the font's drop shadow.
void Text(const std::shared_ptr<TBitmapFont>& font, const std::string& text, float x, float y,
          Align align, bool shadow);
float TextWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text);
std::string GameString(const std::string& key); // "" when no text table is loaded

} // namespace griddraw
