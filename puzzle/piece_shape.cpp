/*
 * Finds a piece's outline and the rows and columns it takes by scanning every offset of its
 * PieceSpan square. For the outline, neighbour offsets are asked for too, and at the square's
 * border these lie one step outside it.
 */
#include "puzzle/piece_shape.h"

#include "puzzle/jigsaw_piece.h"

#include <algorithm>

namespace pieceshape {

std::vector<Edge> OuterEdges(const TJigsawPiece& piece) {
    std::vector<Edge> edges;
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j) {
            if (!piece.CellAt(i, j))
                continue;
            if (!piece.CellAt(i, j - 1))
                edges.push_back({i, j, Side::Top});
            if (!piece.CellAt(i, j + 1))
                edges.push_back({i, j, Side::Bottom});
            if (!piece.CellAt(i - 1, j))
                edges.push_back({i, j, Side::Left});
            if (!piece.CellAt(i + 1, j))
                edges.push_back({i, j, Side::Right});
        }
    return edges;
}

Extent ExtentOf(const TJigsawPiece& piece) {
    // The start values lie past every offset, so the first cell found sets all four bounds, and
    // right stays -1 only when there is no cell. For example, cells at (1,0) and (2,1) give left
    // 1, top 0, 2 columns and 2 rows.
    int left = grid::PieceSpan, top = grid::PieceSpan, right = -1, bottom = -1;
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (piece.CellAt(i, j)) {
                left = std::min(left, i);
                right = std::max(right, i);
                top = std::min(top, j);
                bottom = std::max(bottom, j);
            }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace pieceshape
