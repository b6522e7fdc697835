#include "modes/game_mode_jigsaw.h"

#include "modes/game_play.h"
#include "modes/scripted_pointer.h"
#include "modes/state.h"
#include "puzzle/crossword.h"
#include "puzzle/jigsaw_rules.h"
#include "puzzle/level_image.h"
#include "puzzle/puzzle_generation.h"
#include "shell/random.h"

#include <filesystem>

namespace {
// The finished shape shown beside the tray, at the larger preview scale.
ImagePtr MakePreview(const std::string& levelPath) {
    JigsawPreviewScale = true;
    int cellCount = 0;
    ImagePtr image = CreateLevelImage(levelPath, cellCount);
    JigsawPreviewScale = false;
    return image;
}
} // namespace

std::shared_ptr<TCrosswordHighScoreList> TGameModeJigsaw::GetHighscoreList() {
    return GamePlay.HighscoreListJigsaw;
}

void TGameModeJigsaw::TakeNewLevel(const std::string& levelPath) {
    GamePlay.PuzzleImage = MakePreview(levelPath);
}

// A saved game names its layout; the preview shows that shape, or nothing when the layout is no
// longer there (play itself does not need the file).
int TGameModeJigsaw::LoadGame(const std::string& path) {
    int result = TPlayMode::LoadGame(path);
    std::error_code error;
    bool layoutThere = std::filesystem::is_regular_file(GamePlay.CurrentLevel, error);
    GamePlay.PuzzleImage = layoutThere ? MakePreview(GamePlay.CurrentLevel) : nullptr;
    return result;
}

// The cut runs with the rest of generation, on the worker.
ModePartsBuilder TGameModeJigsaw::ModeParts() const {
    return [folder = generate::JigsawTemplateFolder()](TCrossword& grid, std::mt19937& random,
                                                       std::string& unreadable) {
        return generate::Jigsaw(grid, random, folder, unreadable);
    };
}

int TGameModeJigsaw::IsGameFinished() {
    return Crossword && !Crossword->MovingPiece && Crossword->IsJigsawFinished() ? 1 : 0;
}

// The grid's click rules reach this mode (undo, help box) only while its frame runs.
int TGameModeJigsaw::Logic() {
    TJigsawPlay play;
    play.Finished = [] { return State.stateFinished; };
    play.AddUndo = [this] { AddUndo(); };
    play.StopHelpMessage = [this] { StopHelpMessage(); };
    TJigsawPlayScope scope(std::move(play));
    return TPlayMode::Logic();
}

// Flashes every piece on the grid that covers a square with a letter of another square, or a
// block where the solution has something else. Pieces in the tray are left alone.
int TGameModeJigsaw::Check() {
    if (Crossword)
        jigsaw::FlashMisplacedPieces(*Crossword);
    return 0;
}

// One piece that is not yet exactly in place goes there, chosen evenly among those pieces; pieces
// in its way go back to the tray. A carried piece is let go first. When every piece is already in
// place there is nothing to give, and no undo step is made.
int TGameModeJigsaw::ResetHintTimer(int /*value*/) {
    if (!Crossword)
        return 0;
    std::vector<PiecePtr> candidates = jigsaw::PiecesOutOfPlace(*Crossword);
    if (candidates.empty())
        return 0;
    const PiecePtr chosen = candidates[Rand(0, static_cast<int>(candidates.size()) - 1)];
    jigsaw::DropCarriedPiece(*Crossword);
    AddUndo();
    jigsaw::PutPieceInPlace(*Crossword, chosen);
    StopHelpMessage();
    return 0;
}

namespace {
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
