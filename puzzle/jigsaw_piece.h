#pragma once
// A jigsaw piece: up to 3 by 3 cells of the grid that move together between tray and grid.

#include "puzzle/grid_types.h"

#include <array>
#include <string>

class TJigsawPiece {
public:
    enum Place { InTray = 0, Carried = 1, OnGrid = 2 };

    // Indexed [column offset][row offset]; only 0..2 are used.
    std::array<std::array<std::weak_ptr<TCell>, 4>, 4> Cells;
    int Location = InTray;
    int PreviousLocation = InTray;
    std::string id;
    float OriginalX = 0, OriginalY = 0; // tray place of offset [0,0]; 0,0 = none yet

    void Clear();                       // keeps PreviousLocation
    CellPtr CellAt(int i, int j) const; // none outside 0..2 or where the piece has no cell
    void SetCell(int i, int j, const CellPtr& cell); // ignored outside 0..2
    PiecePtr Clone(TCrossword* grid) const;
    bool IsCellPartOfPiece(const TCell* cell) const;
    bool IsMouseOverAnyCell(int mx, int my) const;
    bool IsMouseOverAnyCell() const; // at the game's pointer
    int GetCellsHeight() const;
    void StopIncorrectAnimation();
    void MoveCellsTo(float x, float y); // offset [i,j] drawn at (x + 32 i, y + 32 j)
};
