#pragma once
// What the grid model takes from the rest of the game: images by name and the game's random
// generator.

#include "puzzle/grid_types.h"

#include <string>

// The image of that name from the game's image bank (cells, word boxes) or wall bank (walls and
// decorations). While a bank holds no images at all (tools and tests without art) the answer is
// none; once art is loaded a missing name is the bank's fatal error.
ImagePtr FindGridImage(const std::string& name);
ImagePtr FindWallImage(const std::string& name);

// A uniform whole number from lo to hi (both included) from the game's random generator.
int GridRandom(int lo, int hi);
