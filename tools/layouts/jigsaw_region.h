#pragma once
// The one shape R that every Jigsaw level fills and every template cuts. A piece may only be put
// down where each of its cells lands on a letter cell or block, so a piece holding an empty cell
// could never reach its own place: templates and Jigsaw levels must therefore cover the same
// cells. R keeps clear of the in-game button column (grid columns 1 to 12 only) and of the help
// box under the grid (grid rows 1 to 14).

#include "tools/layouts/layout_grid.h"

constexpr int kJigsawColumns = 12; // file columns 0 to 11 (grid columns 1 to 12)
constexpr int kJigsawRows = 14;    // file rows 0 to 13 (grid rows 1 to 14)

bool InJigsawRegion(int x, int y);
// R as a layout: letter cells on R, empty elsewhere.
LayoutGrid JigsawRegion();
