#include "tools/layouts/jigsaw_region.h"

#include <algorithm>

bool InJigsawRegion(int x, int y) {
    if (x < 0 || y < 0 || x >= kJigsawColumns || y >= kJigsawRows)
        return false;
    // Each corner is cut by a small triangle of three cells, so the board reads as a tablet
    // rather than a plain box.
    int fromLeft = x;
    int fromRight = kJigsawColumns - 1 - x;
    int fromTop = y;
    int fromBottom = kJigsawRows - 1 - y;
    return std::min(fromLeft, fromRight) + std::min(fromTop, fromBottom) >= 2;
}

LayoutGrid JigsawRegion() {
    LayoutGrid region;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (InJigsawRegion(x, y))
                region.Set(x, y, kLetter);
    return region;
}
