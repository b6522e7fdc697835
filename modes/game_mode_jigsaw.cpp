#include "modes/game_mode_jigsaw.h"

#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/crossword.h"
#include "puzzle/jigsaw_rules.h"
#include "puzzle/level_image.h"
#include "puzzle/puzzle_generation.h"
#include "toolkit/random.h"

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
