#pragma once
// Which wall image (and which decoration shape) an empty cell gets from the puzzle cells around it.
// The first matching row of the table wins; a row matches when all of its sides are set.

#include <string>

namespace wallchoice {

enum Side : unsigned {
    L = 1u << 0,
    R = 1u << 1,
    T = 1u << 2,
    B = 1u << 3,
    NW = 1u << 4,
    NE = 1u << 5,
    SW = 1u << 6,
    SE = 1u << 7,
};

// The nine wall shapes that may carry one decoration per grid.
enum Decoration {
    NoDecoration = -1,
    Full,
    TopLeftRight,
    BottomLeftRight,
    LeftTopBottom,
    RightTopBottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

struct Choice {
    int Row;          // 1..47
    std::string Wall; // "" for row 47 (no wall)
    std::string DecorationImage;
    Decoration Shape;
};

// sides: the L/R/T/B side flags and the NW/NE/SW/SE outside-corner flags.
Choice Choose(unsigned sides);

} // namespace wallchoice
