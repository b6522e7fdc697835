// The outline and extent of jigsaw pieces of every shape a cut can make: full, irregular, holed,
// and pieces that keep no cell in their first row or column.
#include "grid_fixtures.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/piece_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using pieceshape::Edge;
using pieceshape::Side;

// A piece from three rows of "#" (a cell) and "." over the cells of a plain grid.
PiecePtr PieceOf(TCrossword& grid, std::vector<std::string> rows) {
    auto piece = std::make_shared<TJigsawPiece>();
    for (int j = 0; j < static_cast<int>(rows.size()); ++j)
        for (int i = 0; i < static_cast<int>(rows[j].size()); ++i)
            if (rows[j][i] == '#')
                piece->SetCell(i, j, grid.Cells[1 + i][1 + j]);
    return piece;
}

int Count(const std::vector<Edge>& edges, Side side) {
    return static_cast<int>(std::count_if(edges.begin(), edges.end(),
                                          [side](const Edge& e) { return e.side == side; }));
}

struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    int top, bottom, left, right; // outline edges per side
    pieceshape::Extent extent;
};

TEST(PieceShape, OutlineAndExtentOfEveryKindOfPiece) {
    auto grid = GridOf({"   ", "   ", "   "});
    const ShapeCase cases[] = {
        {"one cell", {"#"}, 1, 1, 1, 1, {0, 0, 1, 1}},
        {"full 3 x 3", {"###", "###", "###"}, 3, 3, 3, 3, {0, 0, 3, 3}},
        {"L", {"#..", "#..", "##."}, 2, 2, 3, 3, {0, 0, 2, 3}},
        // The hole is outlined too: four edges around the empty centre.
        {"ring", {"###", "#.#", "###"}, 4, 4, 4, 4, {0, 0, 3, 3}},
        // Cells that only touch at a corner are outlined each on their own.
        {"diagonal", {"#..", ".#.", "..#"}, 3, 3, 3, 3, {0, 0, 3, 3}},
        {"no first row or column", {"...", ".##", ".#."}, 2, 2, 2, 2, {1, 1, 2, 2}},
        {"rows 0 and 2 only", {"##.", "...", ".##"}, 4, 4, 2, 2, {0, 0, 3, 3}},
        {"no cell", {"...", "...", "..."}, 0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const ShapeCase& shape : cases) {
        PiecePtr piece = PieceOf(*grid, shape.rows);
        const auto edges = pieceshape::OuterEdges(*piece);
        EXPECT_EQ(Count(edges, Side::Top), shape.top) << shape.name;
        EXPECT_EQ(Count(edges, Side::Bottom), shape.bottom) << shape.name;
        EXPECT_EQ(Count(edges, Side::Left), shape.left) << shape.name;
        EXPECT_EQ(Count(edges, Side::Right), shape.right) << shape.name;
        const auto extent = pieceshape::ExtentOf(*piece);
        EXPECT_EQ(extent.left, shape.extent.left) << shape.name;
        EXPECT_EQ(extent.top, shape.extent.top) << shape.name;
        EXPECT_EQ(extent.columns, shape.extent.columns) << shape.name;
        EXPECT_EQ(extent.rows, shape.extent.rows) << shape.name;
    }
}

TEST(PieceShape, AnEdgeBetweenTwoCellsOfThePieceIsNoOutline) {
    auto grid = GridOf({"   ", "   ", "   "});
    PiecePtr piece = PieceOf(*grid, {"##", ".#"});
    const auto edges = pieceshape::OuterEdges(*piece);
    // (0,0) and (1,0) touch: no right edge on the first, no left edge on the second.
    EXPECT_EQ(std::count(edges.begin(), edges.end(), Edge{0, 0, Side::Right}), 0);
    EXPECT_EQ(std::count(edges.begin(), edges.end(), Edge{1, 0, Side::Left}), 0);
    EXPECT_EQ(std::count(edges.begin(), edges.end(), Edge{1, 0, Side::Bottom}), 0);
    // (0,0) has nothing below it: the inside corner of the L is outlined.
    EXPECT_EQ(std::count(edges.begin(), edges.end(), Edge{0, 0, Side::Bottom}), 1);
    EXPECT_EQ(std::count(edges.begin(), edges.end(), Edge{1, 1, Side::Left}), 1);
    EXPECT_EQ(edges.size(), 8u);
}

} // namespace
