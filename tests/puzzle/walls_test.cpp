/*
 * Checks how walls are chosen for empty cells from the letter cells around them. Choose takes a
 * bit set of the four sides (L, R, T, B) and four diagonals (NW, NE, SW, SE) and returns the first
 * matching row of its table, with wall image, decoration image and decoration shape. Grids built
 * with GridOf show the choice applied to each cell, and a checkerboard shows the limit on
 * decorations per grid.
 */
#include "grid_fixtures.h"
#include "puzzle/wall_choice.h"

#include <gtest/gtest.h>

namespace {

using namespace wallchoice;

TEST(WallChoice, FirstMatchingRowOfTheTableWins) {
    struct Case {
        unsigned sides;
        int row;
        const char* wall;
        const char* decoration;
    } cases[] = {
        {L | R | T | B, 1, "wall-full", "wall-fulldecoration"},
        {L | R | T | B | NW | SE, 1, "wall-full", "wall-fulldecoration"},
        {L | T | B, 2, "wall-lefttopbottom", "wall-lefttopbottomdecoration"},
        {R | T | B, 3, "wall-righttopbottom", "wall-righttopbottomdecoration"},
        {L | R | T, 4, "wall-topleftright", "wall-topleftrightdecoration"},
        {L | R | B, 5, "wall-bottomleftright", "wall-bottomleftrightdecoration"},
        {L | R, 6, "wall-leftright", ""},
        {T | B | NE, 7, "wall-topbottom", ""},
        {T | L | SE, 8, "wall-topleftse", ""},
        {T | L, 9, "wall-topleft", "wall-topleftdecoration"},
        {T | R | SW, 10, "wall-toprightsw", ""},
        {T | R, 11, "wall-topright", "wall-toprightdecoration"},
        {B | L | NE, 12, "wall-bottomleftne", ""},
        {B | L, 13, "wall-bottomleft", "wall-bottomleftdecoration"},
        {B | R | NW, 14, "wall-bottomrightnw", ""},
        {B | R, 15, "wall-bottomright", "wall-bottomrightdecoration"},
        {B | NW | NE, 16, "wall-bottomnwne", ""},
        {B | NE, 18, "wall-bottomne", ""},
        {T | SW | SE, 19, "wall-topswse", ""},
        {L | NE | SE, 22, "wall-leftnese", ""},
        {R | SW, 27, "wall-rightsw", ""},
        {NW | NE | SW | SE, 28, "wall-nwneswse", ""},
        {NE | SW | SE, 29, "wall-neswse", ""},
        {NW | SW | SE, 32, "wall-nwswse", ""},
        {NE | SW, 34, "wall-nesw", ""},
        {SW | SE, 38, "wall-swse", ""},
        {NE, 40, "wall-corner-outside-ne", ""},
        {SE, 42, "wall-corner-outside-se", ""},
        {L, 43, "wall-left", ""},
        {B, 46, "wall-bottom", ""},
        {0, 47, "", ""},
    };
    for (const Case& c : cases) {
        Choice choice = Choose(c.sides);
        SCOPED_TRACE(c.wall);
        EXPECT_EQ(choice.Row, c.row);
        EXPECT_EQ(choice.Wall, c.wall);
        EXPECT_EQ(choice.DecorationImage, c.decoration);
        // The shape is NoDecoration exactly when no decoration image is named.
        EXPECT_EQ(choice.Shape == NoDecoration, std::string(c.decoration).empty());
    }
}

TEST(Walls, EmptyCellsTakeTheirWallFromTheNeighbours) {
    // Four letter cells around the empty cell (3,3).
    auto grid = GridOf({".....", ".. ..", ". . .", ".. ..", "....."});
    auto wall = [&](int x, int y) { return grid->Cells[x][y]->WallImageName; };
    EXPECT_EQ(wall(3, 3), "wall-full");              // letter cells on all four sides
    // (2,2) has letter cells at (3,2) to its right and (2,3) below it.
    EXPECT_EQ(wall(2, 2), "wall-bottomright");       // right and below
    EXPECT_EQ(wall(2, 1), "wall-corner-outside-se"); // only the diagonal (3,2)
    EXPECT_EQ(wall(1, 3), "wall-right");
    // Frame cells are judged by their neighbours as well; (1,3) is empty, so (0,3) gets no wall.
    EXPECT_EQ(wall(0, 3), "");   // the frame: its neighbour (1,3) is empty
    EXPECT_EQ(wall(12, 12), ""); // far from the puzzle
    EXPECT_EQ(wall(3, 2), "");   // letter cells get no wall
    EXPECT_TRUE(grid->Cells[3][3]->WallCornerInsideNW);
    // The corner flags are set per cell along with the wall: (3,3) has the inside NW flag, while
    // (2,1), touched only at its SE corner, has only the outside SE flag.
    EXPECT_FALSE(grid->Cells[2][1]->WallCornerInsideNW);
    EXPECT_TRUE(grid->Cells[2][1]->WallCornerOutsideSE);
}

TEST(Walls, AtMostOneDecorationOfEachShapePerGrid) {
    // A checkerboard of letter cells: many empty cells are closed on all four sides.
    std::initializer_list<std::string> rows = {
        " . . . . . . . . ", ". . . . . . . . .", " . . . . . . . . ", ". . . . . . . . .",
        " . . . . . . . . ", ". . . . . . . . .", " . . . . . . . . ", ". . . . . . . . .",
        " . . . . . . . . ", ". . . . . . . . .", " . . . . . . . . ", ". . . . . . . . .",
        " . . . . . . . . ", ". . . . . . . . .", " . . . . . . . . ", ". . . . . . . . .",
        " . . . . . . . . "};
    // Twenty fresh grids, each of which must keep the rule by itself.
    for (int round = 0; round < 20; ++round) {
        auto grid = GridOf(rows);
        int full = 0, decorated = 0;
        for (const auto& column : grid->Cells)
            for (const auto& cell : column) {
                full += cell->WallImageName == "wall-full";
                decorated += cell->DecorationImageName == "wall-fulldecoration";
                if (!cell->DecorationImageName.empty()) {
                    // A decoration always belongs to the cell's own wall: its name is the wall
                    // name plus "decoration".
                    EXPECT_EQ(cell->DecorationImageName, cell->WallImageName + "decoration");
                }
            }
        // More than fifty full walls give many cells that could take the full decoration, yet at
        // most one may, and DecorationFull tells whether one did.
        ASSERT_GT(full, 50);
        EXPECT_LE(decorated, 1);
        EXPECT_EQ(decorated == 1, grid->DecorationFull);
    }
}

} // namespace
