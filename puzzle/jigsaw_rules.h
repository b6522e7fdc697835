#pragma once
// The Jigsaw rules over the grid, apart from the play mode that runs them: picking a piece up,
// carrying it, putting it down on a free fitting place, and the pieces the hint and the check look
// at.

#include "puzzle/grid_types.h"

#include <functional>
#include <vector>

// What the Jigsaw click rules ask of the play around the grid. The Jigsaw mode installs its own for
// the length of its frame logic; without one the puzzle is open and no undo steps or help-box
// changes are made.
struct TJigsawPlay {
    std::function<bool()> Finished;
    std::function<void()> AddUndo;
    std::function<void()> StopHelpMessage;
};

extern TJigsawPlay JigsawPlay;

// Installs a TJigsawPlay for the life of the scope and puts back the one before.
class TJigsawPlayScope {
public:
    explicit TJigsawPlayScope(TJigsawPlay play);
    ~TJigsawPlayScope();
    TJigsawPlayScope(const TJigsawPlayScope&) = delete;
    TJigsawPlayScope& operator=(const TJigsawPlayScope&) = delete;

private:
    TJigsawPlay Previous;
};

namespace jigsaw {
// One cell of a piece and the grid cell it would cover.
struct TPlacement {
    CellPtr PieceCell;
    CellPtr Target;
};

// Where the piece's cells land when its offset [0,0] is laid on the grid cell (column, row).
// False, with no placements, when any of them would be outside the grid or on an empty square.
bool FitPiece(const TCrossword& grid, const TJigsawPiece& piece, int column, int row,
              std::vector<TPlacement>& placements);

// Some cell of the puzzle, other than the carried piece's own, already lies on a target square.
bool IsPlaceTaken(const TCrossword& grid, const TJigsawPiece& carried,
                  const std::vector<TPlacement>& placements);

// The piece lies in the tray again: its cells at its tray place, marked as in the tray.
void ReturnToTray(TJigsawPiece& piece);

// Ends the carry of the piece being carried (if any) without a trace: back to the tray, flashes
// dropped, nothing carried.
void DropCarriedPiece(TCrossword& grid);

// Every cell of the piece is drawn on its own square (blocks included).
bool IsPieceInPlace(const TJigsawPiece& piece);

// The pieces a hint may put in place: not on the grid, or with a cell off its own square.
std::vector<PiecePtr> PiecesOutOfPlace(const TCrossword& grid);

// Lays the piece on its own squares, sending every other piece in the way back to the tray.
void PutPieceInPlace(TCrossword& grid, const PiecePtr& piece);

// Flashes every piece on the grid that covers a square with a cell that does not belong there.
void FlashMisplacedPieces(TCrossword& grid);

void StartPieceIncorrectAnimation(const TJigsawPiece& piece);
} // namespace jigsaw
