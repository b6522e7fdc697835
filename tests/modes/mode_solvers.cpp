#include "mode_solvers.h"

#include "modes/game_gui.h"
#include "modes/game_mode_cipher.h"
#include "modes/game_mode_fillin.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/game_play.h"
#include "puzzle/cipher_rules.h"
#include "puzzle/crossword.h"
#include "puzzle/fillin_rules.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/jigsaw_rules.h"
#include "scripted_pointer.h"

#include <utility>
#include <vector>

namespace {
CellPtr CellWithNumber(const TCrossword& grid, int number) {
    for (const auto& column : grid.Cells)
        for (const CellPtr& cell : column)
            if (cell && cell->Contents == grid::Letter && cipher::NumberOf(*cell) == number)
                return cell;
    return nullptr;
}

// The cell at offset [0,0]: the carried piece hangs from the pointer by it, and the square the
// pointer is over when it is put down is where that cell lands.
CellPtr AnchorCell(const TJigsawPiece& piece) {
    return piece.CellAt(0, 0);
}

CellPtr AnyCell(const TJigsawPiece& piece) {
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (CellPtr cell = piece.CellAt(i, j))
                return cell;
    return nullptr;
}

int Whole(float value) {
    return static_cast<int>(value);
}

// The piece whose anchor is the cell at the given grid place, in the mode's current grid.
PiecePtr PieceWithAnchorAt(const TCrossword& grid, int column, int row) {
    for (const PiecePtr& piece : grid.JigsawList)
        if (CellPtr anchor = AnchorCell(*piece);
            anchor && anchor->ArrayX == column && anchor->ArrayY == row)
            return piece;
    return nullptr;
}
} // namespace

void SolveCipher(TGameModeCipher& mode) {
    if (!mode.Crossword)
        return;
    if (GamePlay.ClearMode) {
        GamePlay.ClearMode = false;
        GameGUI.ReloadClearButton();
    }
    TScriptedPointer pointer([&mode] { mode.Logic(); });
    for (const cipher::TKeyEntry& entry : cipher::LettersNotGiven(*mode.Crossword)) {
        CellPtr cell = CellWithNumber(*mode.Crossword, entry.Number);
        if (!cell)
            continue;
        pointer.ClickAndType(static_cast<int>(cell->X), static_cast<int>(cell->Y),
                             static_cast<char>('A' + entry.Letter));
    }
}

void SolveJigsaw(TGameModeJigsaw& mode) {
    if (!mode.Crossword)
        return;
    TScriptedPointer pointer([&mode] { mode.Logic(); });
    if (CellPtr carried =
            mode.Crossword->MovingPiece ? AnyCell(*mode.Crossword->MovingPiece) : nullptr)
        pointer.RightClick(Whole(carried->JigsawX), Whole(carried->JigsawY));
    // Undo steps replace the grid, so pieces are named by their anchor's grid place.
    std::vector<std::pair<int, int>> anchors;
    for (const PiecePtr& piece : jigsaw::PiecesOutOfPlace(*mode.Crossword))
        if (CellPtr anchor = AnchorCell(*piece))
            anchors.emplace_back(anchor->ArrayX, anchor->ArrayY);
    // Pieces lying wrongly on the grid go back to the tray first, so every right place is free.
    for (const auto& [column, row] : anchors) {
        PiecePtr piece = PieceWithAnchorAt(*mode.Crossword, column, row);
        CellPtr cell = piece ? AnyCell(*piece) : nullptr;
        if (!cell || piece->Location != TJigsawPiece::OnGrid)
            continue;
        pointer.Click(Whole(cell->JigsawX), Whole(cell->JigsawY));
        pointer.RightClick(Whole(cell->JigsawX), Whole(cell->JigsawY));
    }
    for (const auto& [column, row] : anchors) {
        PiecePtr piece = PieceWithAnchorAt(*mode.Crossword, column, row);
        CellPtr anchor = piece ? AnchorCell(*piece) : nullptr;
        if (!anchor)
            continue;
        pointer.Click(Whole(anchor->JigsawX), Whole(anchor->JigsawY));
        pointer.Click(Whole(anchor->X), Whole(anchor->Y));
    }
}

void SolveFillin(TGameModeFillin& mode) {
    if (!mode.Crossword)
        return;
    TCrossword& grid = *mode.Crossword;
    grid.ClickedSolutionWord = nullptr;
    grid.PreviewSolutionWord = nullptr;
    // A word in its own slot keeps its letters whatever is placed later, so one pass is enough.
    for (const WordPtr& word : fillin::WordsOutOfPlace(grid)) {
        if (word->GetCellsCurrentString() == word->GetCellsCorrectString())
            continue;
        mode.AddUndo();
        fillin::PlaceWord(grid, *word, word->CorrectWord);
    }
}
