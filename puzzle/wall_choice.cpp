/*
 * Picks an empty cell's wall by walking a fixed table in order of preference and taking the first
 * row whose required side and corner flags are all set in the mask. The result's row number is the
 * table index plus one. A row with a shape also names a decoration image. For example, a mask of
 * L|R|T fails the first three rows for want of B and matches row 4, giving "wall-topleftright"
 * with the decoration "wall-topleftrightdecoration".
 */
#include "puzzle/wall_choice.h"

#include <array>

namespace wallchoice {

namespace {
// Needs holds the flags that a mask must all contain. Wall is the image name. Shape is
// NoDecoration when the wall takes no decoration.
struct Row {
    unsigned Needs;
    const char* Wall;
    Decoration Shape;
};

// The wall table, in order of preference.
constexpr std::array<Row, 47> Table{{
    {L | R | T | B, "wall-full", Full},
    {L | T | B, "wall-lefttopbottom", LeftTopBottom},
    {R | T | B, "wall-righttopbottom", RightTopBottom},
    {L | R | T, "wall-topleftright", TopLeftRight},
    {L | R | B, "wall-bottomleftright", BottomLeftRight},
    {L | R, "wall-leftright", NoDecoration},
    {T | B, "wall-topbottom", NoDecoration},
    {T | L | SE, "wall-topleftse", NoDecoration},
    {T | L, "wall-topleft", TopLeft},
    {T | R | SW, "wall-toprightsw", NoDecoration},
    {T | R, "wall-topright", TopRight},
    {B | L | NE, "wall-bottomleftne", NoDecoration},
    {B | L, "wall-bottomleft", BottomLeft},
    {B | R | NW, "wall-bottomrightnw", NoDecoration},
    {B | R, "wall-bottomright", BottomRight},
    {B | NW | NE, "wall-bottomnwne", NoDecoration},
    {B | NW, "wall-bottomnw", NoDecoration},
    {B | NE, "wall-bottomne", NoDecoration},
    {T | SW | SE, "wall-topswse", NoDecoration},
    {T | SW, "wall-topsw", NoDecoration},
    {T | SE, "wall-topse", NoDecoration},
    {L | NE | SE, "wall-leftnese", NoDecoration},
    {L | NE, "wall-leftne", NoDecoration},
    {L | SE, "wall-leftse", NoDecoration},
    {R | NW | SW, "wall-rightnwsw", NoDecoration},
    {R | NW, "wall-rightnw", NoDecoration},
    {R | SW, "wall-rightsw", NoDecoration},
    {NW | NE | SW | SE, "wall-nwneswse", NoDecoration},
    {NE | SW | SE, "wall-neswse", NoDecoration},
    {NW | NE | SE, "wall-nwnese", NoDecoration},
    {NW | NE | SW, "wall-nwnesw", NoDecoration},
    {NW | SW | SE, "wall-nwswse", NoDecoration},
    {NE | SE, "wall-nese", NoDecoration},
    {NE | SW, "wall-nesw", NoDecoration},
    {NW | NE, "wall-nwne", NoDecoration},
    {NW | SE, "wall-nwse", NoDecoration},
    {NW | SW, "wall-nwsw", NoDecoration},
    {SW | SE, "wall-swse", NoDecoration},
    {NW, "wall-corner-outside-nw", NoDecoration},
    {NE, "wall-corner-outside-ne", NoDecoration},
    {SW, "wall-corner-outside-sw", NoDecoration},
    {SE, "wall-corner-outside-se", NoDecoration},
    {L, "wall-left", NoDecoration},
    {R, "wall-right", NoDecoration},
    {T, "wall-top", NoDecoration},
    {B, "wall-bottom", NoDecoration},
    {0, "", NoDecoration},
}};

// The decoration image is the wall name with "decoration" appended, so "wall-full" gives
// "wall-fulldecoration"; a row without a shape gets an empty name.
std::string DecorationName(const Row& row) {
    return row.Shape == NoDecoration ? std::string() : std::string(row.Wall) + "decoration";
}
} // namespace

Choice Choose(unsigned sides) {
    for (size_t i = 0; i < Table.size(); ++i) {
        const Row& row = Table[i];
        // Flags in sides beyond a row's needs never stop a match, so order alone decides: sides
        // L|NW fails every row that needs anything else, and reaches the lone NW row (row 39,
        // "wall-corner-outside-nw") before the lone L row.
        if ((sides & row.Needs) == row.Needs)
            return {static_cast<int>(i) + 1, row.Wall, DecorationName(row), row.Shape};
    }
    return {47, "", "", NoDecoration}; // not reached: the last row needs nothing
}

} // namespace wallchoice
