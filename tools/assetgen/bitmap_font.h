// Bitmap fonts: a white anti-aliased glyph texture and its text description, in the layout the
// game's font reader takes (fixed-width values after each key).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

class Canvas;

struct BitmapFont {
    std::vector<uint8_t> png;
    std::string description;
    std::shared_ptr<Canvas> texture;
};

// The font of the given pixel size: regular body face for 13 and 16, bold label face above.
const BitmapFont& MakeBitmapFont(int size);

} // namespace assetgen
