// Proof pictures for the contact sheet: each bitmap font set in sample text, and letter tiles
// with clue numbers and every letter colour, placed exactly as the game places them. The fonts
// are read back from their descriptions by the same fixed-width rules as the game's reader.
#pragma once

#include "tools/assetgen/gfx.h"

#include <map>
#include <string>

namespace assetgen {

struct FntGlyph {
    int x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
};

// Parses a font description the way the game does; throws when it finds no characters.
std::map<int, FntGlyph> ParseFontDescription(const std::string& text);

Canvas MakeFontProof(int size);
Canvas MakeTileProof();
// Whole screens put together from the generated pieces at the places the game draws them.
Canvas MakeGameScreenMock();
Canvas MakeTitleScreenMock();
Canvas MakeLevelScreenMock();

} // namespace assetgen
