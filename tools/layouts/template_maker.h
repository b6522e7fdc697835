#pragma once
// Cuts the jigsaw region into pieces. The first free cell in reading order always becomes the
// origin of the next piece, and a piece takes cells only from the 3 x 3 box to the right of and
// below its origin, so every cut keeps the template rules by construction.

#include <random>

#include "tools/layouts/layout_grid.h"

struct TemplateStyle {
    int preferredSize = 7;   // pieces near this many cells are tried first
    double squareness = 0.0; // preference for pieces that fill their box (0 none, 1 strong)
};

// A template, or false when no cut within the tray budget was found.
bool MakeTemplate(const TemplateStyle& style, std::mt19937& random, LayoutGrid& cut);
