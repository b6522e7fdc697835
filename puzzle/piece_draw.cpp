#include "puzzle/piece_draw.h"

#include "platform/render.h"
#include "puzzle/cell.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/piece_shape.h"

namespace piecedraw {
namespace {

constexpr float Half = grid::CellSize / 2.0f;

struct Look {
    float shadowX, shadowY, shadowAlpha; // no shadow when the alpha is 0
    int r, g, b;
    float rimAlpha, rimWidth;
};

// Brass in the tray, where the pieces lie on the dark panel; bulb light on the carried piece;
// a dark seam between pieces lying in the board.
Look LookOf(Lift lift) {
    switch (lift) {
    case Lift::Flat:
        return {0, 0, 0, 7, 10, 28, 0.85f, 2};
    case Lift::Resting:
        return {3, 4, 0.55f, 222, 172, 76, 1, 2};
    case Lift::Lifted:
        return {8, 11, 0.45f, 255, 215, 128, 1, 2};
    }
    return {};
}

template <typename Visit> void ForEachCell(const TJigsawPiece& piece, Visit visit) {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (CellPtr cell = piece.CellAt(i, j))
                visit(i, j, *cell);
}

// The band of one edge, straddling the cell's border and reaching over the corners, so the
// bands of a corner meet.
void DrawEdge(const TCell& cell, pieceshape::Side side, float width) {
    const float left = cell.JigsawX - Half, top = cell.JigsawY - Half;
    const float size = static_cast<float>(grid::CellSize), half = width / 2;
    switch (side) {
    case pieceshape::Side::Top:
        platform::DrawRect(left - half, top - half, size + width, width);
        break;
    case pieceshape::Side::Bottom:
        platform::DrawRect(left - half, top + size - half, size + width, width);
        break;
    case pieceshape::Side::Left:
        platform::DrawRect(left - half, top - half, width, size + width);
        break;
    case pieceshape::Side::Right:
        platform::DrawRect(left + size - half, top - half, width, size + width);
        break;
    }
}

} // namespace

Lift LiftOf(const TJigsawPiece& piece) {
    switch (piece.Location) {
    case TJigsawPiece::Carried:
        return Lift::Lifted;
    case TJigsawPiece::OnGrid:
        return Lift::Flat;
    default:
        return Lift::Resting;
    }
}

void Shadow(const TJigsawPiece& piece, Lift lift) {
    const Look look = LookOf(lift);
    if (look.shadowAlpha <= 0)
        return;
    // The cells' squares moved down and right; the piece's own cells cover all but the rim of it,
    // and squares of one piece never overlap, so the shadow has one even depth.
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(look.shadowAlpha);
    const float size = static_cast<float>(grid::CellSize);
    ForEachCell(piece, [&](int, int, const TCell& cell) {
        platform::DrawRect(cell.JigsawX - Half + look.shadowX, cell.JigsawY - Half + look.shadowY,
                           size, size);
    });
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
}

void Rim(const TJigsawPiece& piece, Lift lift) {
    const Look look = LookOf(lift);
    platform::SetColor(look.r, look.g, look.b);
    platform::SetAlpha(look.rimAlpha);
    for (const pieceshape::Edge& edge : pieceshape::OuterEdges(piece))
        if (CellPtr cell = piece.CellAt(edge.i, edge.j))
            DrawEdge(*cell, edge.side, look.rimWidth);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
}

} // namespace piecedraw
