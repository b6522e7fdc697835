#pragma once
// Small drawing aids shared by the grid's drawing code. Everything tolerates missing art and fonts
// (tools and tests draw without them) by drawing nothing.

#include "puzzle/grid_assets.h"

#include <memory>
#include <string>

class TBitmapFont;

namespace griddraw {

enum Align { Left, Centre, Right };
enum Tint { White, Yellow, Red, Blue, Green, Cyan, Grey90, Grey120 };

void SetColor(Tint tint);
void Image(const ImagePtr& image, float x, float y);        // at the image's handle
void ImageTopLeft(const ImagePtr& image, float x, float y); // top-left corner at x, y
// Text with its top at y, aligned on x; shadowed text gets the font's drop shadow.
void Text(const std::shared_ptr<TBitmapFont>& font, const std::string& text, float x, float y,
          Align align, bool shadow);
float TextWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text);
std::string GameString(const std::string& key); // "" when no text table is loaded

} // namespace griddraw
