#include "puzzle/jigsaw_cut.h"

#include "puzzle/cell.h"
#include "puzzle/crossword.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
bool InReadingOrder(const CellPtr& a, const CellPtr& b) {
    return a->ArrayY != b->ArrayY ? a->ArrayY < b->ArrayY : a->ArrayX < b->ArrayX;
}

bool AreNeighbours(const TCell& a, const TCell& b) {
    return std::abs(a.ArrayX - b.ArrayX) + std::abs(a.ArrayY - b.ArrayY) == 1;
}

// The piece's cells of the puzzle's shape, in reading order.
std::vector<CellPtr> ShapeCells(const TJigsawPiece& piece) {
    std::vector<CellPtr> cells;
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (CellPtr cell = piece.CellAt(i, j); cell && cell->Contents != grid::Empty)
                cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), InReadingOrder);
    return cells;
}

// The cells split into groups of side-by-side neighbours, each in reading order.
std::vector<std::vector<CellPtr>> Groups(const std::vector<CellPtr>& cells) {
    std::vector<std::vector<CellPtr>> groups;
    std::vector<bool> taken(cells.size(), false);
    for (size_t first = 0; first < cells.size(); ++first) {
        if (taken[first])
            continue;
        std::vector<CellPtr> group = {cells[first]};
        taken[first] = true;
        for (size_t reached = 0; reached < group.size(); ++reached)
            for (size_t k = 0; k < cells.size(); ++k)
                if (!taken[k] && AreNeighbours(*group[reached], *cells[k])) {
                    taken[k] = true;
                    group.push_back(cells[k]);
                }
        std::sort(group.begin(), group.end(), InReadingOrder);
        groups.push_back(group);
    }
    return groups;
}

PiecePtr NewPiece(const TJigsawPiece& from, const CellPtr& origin) {
    auto piece = std::make_shared<TJigsawPiece>();
    piece->Clear();
    piece->id = from.id;
    piece->Location = from.Location;
    piece->PreviousLocation = from.PreviousLocation;
    piece->SetCell(0, 0, origin);
    return piece;
}

bool CanHold(const TCell& origin, const TCell& cell) {
    int i = cell.ArrayX - origin.ArrayX;
    int j = cell.ArrayY - origin.ArrayY;
    return i >= 0 && i < grid::PieceSpan && j >= 0 && j < grid::PieceSpan;
}

// One group of neighbours as pieces. The first cell left (in reading order) is a piece's origin;
// the piece takes every cell it reaches from there through neighbours it can hold (right of and
// below the origin, within the 3 by 3 box), so each piece hangs together. Usually that is the
// whole group; a group that reaches left of its first cell leaves the rest to further pieces.
std::vector<PiecePtr> PiecesOfGroup(const TJigsawPiece& from, std::vector<CellPtr> left) {
    std::vector<PiecePtr> pieces;
    while (!left.empty()) {
        const CellPtr origin = left.front();
        PiecePtr piece = NewPiece(from, origin);
        std::vector<CellPtr> reached = {origin};
        left.erase(left.begin());
        for (size_t k = 0; k < reached.size(); ++k)
            for (auto cell = left.begin(); cell != left.end();) {
                if (!AreNeighbours(*reached[k], **cell) || !CanHold(*origin, **cell)) {
                    ++cell;
                    continue;
                }
                piece->SetCell((*cell)->ArrayX - origin->ArrayX, (*cell)->ArrayY - origin->ArrayY,
                               *cell);
                reached.push_back(*cell);
                cell = left.erase(cell);
            }
        pieces.push_back(piece);
    }
    return pieces;
}
} // namespace

namespace jigsaw {
void CutToPuzzleShape(TCrossword& grid) {
    std::vector<PiecePtr> pieces;
    for (const PiecePtr& piece : grid.JigsawList)
        for (const std::vector<CellPtr>& group : Groups(ShapeCells(*piece)))
            for (const PiecePtr& part : PiecesOfGroup(*piece, group))
                pieces.push_back(part);
    grid.JigsawList = pieces;
}
} // namespace jigsaw
