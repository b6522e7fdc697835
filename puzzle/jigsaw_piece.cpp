/*
 * Implements TJigsawPiece over a 4 by 4 array of weak cell handles, of which only offsets 0..2 are
 * read or written, through CellAt and SetCell. Every other method walks those nine offsets and
 * skips slots with no live cell, so moving, pointer tests and cloning touch only the cells the
 * piece really holds.
 */
#include "puzzle/jigsaw_piece.h"

#include "puzzle/cell.h"
#include "puzzle/crossword.h"

namespace {
bool InSpan(int i, int j) {
    return i >= 0 && i < grid::PieceSpan && j >= 0 && j < grid::PieceSpan;
}
} // namespace

void TJigsawPiece::Clear() {
    Cells = {};
    Location = InTray;
    id.clear();
    OriginalX = OriginalY = 0;
}

CellPtr TJigsawPiece::CellAt(int i, int j) const {
    // lock() gives null once the cell is gone, so an expired handle reads the same as an empty
    // slot.
    return InSpan(i, j) ? Cells[i][j].lock() : nullptr;
}

void TJigsawPiece::SetCell(int i, int j, const CellPtr& cell) {
    if (InSpan(i, j))
        Cells[i][j] = cell;
}

// Cells are matched by ArrayX and ArrayY in the given grid, so the copy points at that grid's
// cells; with a null grid the copy has none.
PiecePtr TJigsawPiece::Clone(TCrossword* grid) const {
    auto copy = std::make_shared<TJigsawPiece>();
    copy->Location = Location;
    copy->PreviousLocation = PreviousLocation;
    copy->id = id;
    copy->OriginalX = OriginalX;
    copy->OriginalY = OriginalY;
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (auto cell = CellAt(i, j); cell && grid)
                copy->SetCell(i, j, grid->Cells[cell->ArrayX][cell->ArrayY]);
    return copy;
}

bool TJigsawPiece::IsCellPartOfPiece(const TCell* cell) const {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (auto own = CellAt(i, j); own && own.get() == cell)
                return true;
    return false;
}

bool TJigsawPiece::IsMouseOverAnyCell(int mx, int my) const {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (auto cell = CellAt(i, j); cell && cell->IsMouseOverJigsaw(mx, my))
                return true;
    return false;
}

// Counts rows holding at least one cell: cells at [0,0] and [1,2] give 2, though row 1 is empty.
int TJigsawPiece::GetCellsHeight() const {
    int height = 0;
    for (int j = 0; j < grid::PieceSpan; ++j)
        for (int i = 0; i < grid::PieceSpan; ++i)
            if (CellAt(i, j)) {
                ++height;
                break;
            }
    return height;
}

void TJigsawPiece::StopIncorrectAnimation() {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (auto cell = CellAt(i, j))
                cell->IncorrectAnimation.reset();
}

void TJigsawPiece::MoveCellsTo(float x, float y) {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (auto cell = CellAt(i, j)) {
                // With x = 100, offset i = 2 is drawn at 100 + 64 = 164.
                cell->JigsawX = x + grid::CellSize * i;
                cell->JigsawY = y + grid::CellSize * j;
            }
}
