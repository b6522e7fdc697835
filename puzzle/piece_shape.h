#pragma once
// The shape of a jigsaw piece as its cells make it: its outline and the rows and columns it takes.
// A piece may be irregular or holed and may keep no cell in its first row or column.

#include "puzzle/grid_types.h"

#include <vector>

namespace pieceshape {

enum class Side { Top, Bottom, Left, Right };
struct Edge {
    int i, j; // the cell's offset in the piece
    Side side;
    bool operator==(const Edge&) const = default;
};
// Every edge of one of the piece's cells that no other cell of the piece touches (columns outer,
// rows inner; top, bottom, left, right).
std::vector<Edge> OuterEdges(const TJigsawPiece& piece);

// The offsets the piece's cells really take; all 0 for a piece without cells.
struct Extent {
    int left = 0, top = 0, columns = 0, rows = 0;
};
Extent ExtentOf(const TJigsawPiece& piece);

} // namespace pieceshape
