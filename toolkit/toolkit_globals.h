#pragma once
// Process-wide toolkit objects: the image banks, the click helper and the game's fonts.

#include <memory>

namespace platform {
class ImageFont;
}
class TImageBank;
class QLMouse;
class TBitmapFont;

extern std::shared_ptr<TImageBank> ImageBank; // named images
extern std::shared_ptr<TImageBank> WallBank;  // the grid wall images
extern std::shared_ptr<QLMouse> ClickMouse;   // clicks, double clicks and drags

// Bitmap fonts, loaded at start-up from the resource folder.
extern std::shared_ptr<TBitmapFont> BitmapFont13, BitmapFont16, BitmapFont20, BitmapFont25,
    BitmapFont45;

// TrueType image fonts, rendered at start-up from the archive's font at fixed sizes.
extern std::shared_ptr<platform::ImageFont> TextFont16, TextFont18, TextFont20, TextFont25,
    TextFont34;
