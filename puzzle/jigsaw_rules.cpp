// Jigsaw: picking a piece up from the tray or the grid, carrying it with the pointer and putting it
// down on a free place its shape fits.
#include "puzzle/jigsaw_rules.h"

#include "puzzle/crossword.h"
#include "puzzle/grid_draw_context.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <utility>

TJigsawPlay JigsawPlay;

TJigsawPlayScope::TJigsawPlayScope(TJigsawPlay play) : Previous(std::move(JigsawPlay)) {
    JigsawPlay = std::move(play);
}

TJigsawPlayScope::~TJigsawPlayScope() {
    JigsawPlay = std::move(Previous);
}

namespace {
bool PuzzleFinished() {
    return JigsawPlay.Finished && JigsawPlay.Finished();
}
void Call(const std::function<void()>& action) {
    if (action)
        action();
}

// The frame in which the left button went down (Ctrl + left counts as a right click instead).
bool LeftClick() {
    return ClickMouse && ClickMouse->LeftClick() == 1;
}
// Any frame of a left press.
bool LeftButtonDown() {
    return ClickMouse && ClickMouse->LeftClick() > 0;
}
// Any frame in which the right button, or Ctrl + left, is held.
bool RightButtonDown() {
    return ClickMouse && ClickMouse->RightClick() > 0;
}

// The press that picked a piece up or put it down is used up: neither this frame's later rules
// nor the next frame see it again, and the button has to be pressed anew.
void ConsumeClick() {
    FlushKeysAndMouse();
    if (ClickMouse)
        ClickMouse->UpdateMouseClicks();
}

template <typename Action> void ForEachCell(const TJigsawPiece& piece, Action action) {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (CellPtr cell = piece.CellAt(i, j))
                action(i, j, cell);
}

void PickUp(TCrossword& grid, const PiecePtr& piece) {
    grid.SetBackMovingPiece();
    piece->PreviousLocation = piece->Location;
    piece->Location = TJigsawPiece::Carried;
    grid.MovingPiece = piece;
    if (piece->PreviousLocation == TJigsawPiece::OnGrid)
        piece->StopIncorrectAnimation();
    ConsumeClick();
}

// The carried piece hangs from the pointer by its offset [0,0]; a press that no cell took as a
// put-down, or the right button, drops it back into the tray.
void Carry(TCrossword& grid, const PiecePtr& piece, int mx, int my) {
    if (piece != grid.MovingPiece) {
        // Marked as carried but not held (a game saved in the middle of a carry): it could
        // never be put down, so it goes back to the tray.
        jigsaw::ReturnToTray(*piece);
        return;
    }
    piece->MoveCellsTo(static_cast<float>(mx), static_cast<float>(my));
    if ((LeftButtonDown() && !grid.JigsawClickedOnCell) || RightButtonDown())
        grid.SetBackMovingPiece();
}

void PutDown(TCrossword& grid, TJigsawPiece& piece,
             const std::vector<jigsaw::TPlacement>& placements) {
    // The undo step shows the piece in the tray, also when it was taken from the grid.
    jigsaw::ReturnToTray(piece);
    piece.StopIncorrectAnimation();
    Call(JigsawPlay.AddUndo);
    for (const jigsaw::TPlacement& placement : placements) {
        placement.PieceCell->JigsawX = placement.Target->X;
        placement.PieceCell->JigsawY = placement.Target->Y;
    }
    piece.PreviousLocation = piece.Location;
    piece.Location = TJigsawPiece::OnGrid;
    grid.MovingPiece = nullptr;
    Call(JigsawPlay.StopHelpMessage);
}
} // namespace

namespace jigsaw {
bool FitPiece(const TCrossword& grid, const TJigsawPiece& piece, int column, int row,
              std::vector<TPlacement>& placements) {
    placements.clear();
    bool fits = true;
    ForEachCell(piece, [&](int i, int j, const CellPtr& cell) {
        int x = column + i, y = row + j;
        const CellPtr target = grid::InArray(x, y) ? grid.Cells[x][y] : nullptr;
        if (!target || target->Contents == grid::Empty)
            fits = false;
        else
            placements.push_back({cell, target});
    });
    if (!fits)
        placements.clear();
    return fits;
}

bool IsPlaceTaken(const TCrossword& grid, const TJigsawPiece& carried,
                  const std::vector<TPlacement>& placements) {
    for (const TPlacement& placement : placements)
        for (const auto& column : grid.Cells)
            for (const CellPtr& cell : column)
                if (cell && cell->Contents != grid::Empty && cell->JigsawX == placement.Target->X &&
                    cell->JigsawY == placement.Target->Y && !carried.IsCellPartOfPiece(cell.get()))
                    return true;
    return false;
}

void ReturnToTray(TJigsawPiece& piece) {
    piece.Location = TJigsawPiece::InTray;
    piece.MoveCellsTo(piece.OriginalX, piece.OriginalY);
}

void DropCarriedPiece(TCrossword& grid) {
    if (!grid.MovingPiece)
        return;
    ReturnToTray(*grid.MovingPiece);
    grid.MovingPiece->StopIncorrectAnimation();
    grid.MovingPiece = nullptr;
}

bool IsPieceInPlace(const TJigsawPiece& piece) {
    bool inPlace = true;
    ForEachCell(piece, [&](int, int, const CellPtr& cell) {
        if (cell->JigsawX != cell->X || cell->JigsawY != cell->Y)
            inPlace = false;
    });
    return inPlace;
}

std::vector<PiecePtr> PiecesOutOfPlace(const TCrossword& grid) {
    std::vector<PiecePtr> pieces;
    for (const PiecePtr& piece : grid.JigsawList)
        if (piece->Location != TJigsawPiece::OnGrid || !IsPieceInPlace(*piece))
            pieces.push_back(piece);
    return pieces;
}

void PutPieceInPlace(TCrossword& grid, const PiecePtr& piece) {
    piece->Location = TJigsawPiece::OnGrid;
    ForEachCell(*piece, [&](int, int, const CellPtr& cell) {
        int column = 0, row = 0;
        PiecePtr inTheWay = grid.FindCellAndPiece(cell->X, cell->Y, column, row);
        if (inTheWay && inTheWay != piece)
            ReturnToTray(*inTheWay);
        cell->JigsawX = cell->X;
        cell->JigsawY = cell->Y;
    });
}

void FlashMisplacedPieces(TCrossword& grid) {
    for (const auto& squares : grid.Cells)
        for (const CellPtr& square : squares) {
            if (!square)
                continue;
            int column = 0, row = 0;
            PiecePtr piece = grid.FindCellAndPiece(square->X, square->Y, column, row);
            if (!piece)
                continue;
            CellPtr lying = piece->CellAt(column, row);
            bool wrongLetter = lying->Contents == grid::Letter && lying != square;
            bool wrongBlock =
                lying->Contents == grid::Block && (square->Contents != lying->Contents ||
                                                   square->CorrectLetter != lying->CorrectLetter);
            if (wrongLetter || wrongBlock)
                StartPieceIncorrectAnimation(*piece);
        }
}

void StartPieceIncorrectAnimation(const TJigsawPiece& piece) {
    ForEachCell(piece, [](int, int, const CellPtr& cell) { cell->StartIncorrectAnimation(); });
}
} // namespace jigsaw

// Picking up and carrying: a click on a piece in the tray or on the grid takes it; the carried
// piece follows the pointer.
int TCrossword::LogicJigsaw() {
    if (PuzzleFinished())
        return 0;
    int mx = 0, my = 0;
    GridPointer(mx, my);
    // Picking up may change which piece is carried, so walk a copy of the list's handles.
    const std::vector<PiecePtr> pieces = JigsawList;
    for (const PiecePtr& piece : pieces) {
        if (piece->Location == TJigsawPiece::Carried)
            Carry(*this, piece, mx, my);
        else if (LeftClick() && piece->IsMouseOverAnyCell(mx, my))
            PickUp(*this, piece);
    }
    return 0;
}

// Putting down: with a piece carried and the pointer over this square, the piece is laid with its
// offset [0,0] here when its shape fits; the squares it would cover light up, and a click puts it
// down unless another piece already lies there.
int TCell::LogicJigsaw() {
    if (!Crossword || Contents == grid::Empty)
        return 0;
    TCrossword& grid = *Crossword;
    PiecePtr piece = grid.MovingPiece;
    int mx = 0, my = 0;
    GridPointer(mx, my);
    if (!piece || !IsMouseOver(mx, my))
        return 0;
    std::vector<jigsaw::TPlacement> placements;
    if (!jigsaw::FitPiece(grid, *piece, ArrayX, ArrayY, placements))
        return 0;
    for (const jigsaw::TPlacement& placement : placements)
        placement.Target->JigsawHighlight = true;
    if (!LeftClick())
        return 0;
    grid.JigsawClickedOnCell = true;
    if (jigsaw::IsPlaceTaken(grid, *piece, placements)) {
        ForEachCell(*piece,
                    [](int, int, const CellPtr& cell) { cell->StartCannotPlaceAnimation(); });
        ConsumeClick();
        return 0;
    }
    PutDown(grid, *piece, placements);
    ConsumeClick();
    return 0;
}
