/*
 * Holds the single play controller and runs it. Init clears the play flags, records the selected
 * type, points grid drawing at the live state and swaps in a new mode object. Logic and Draw pass
 * each frame to whatever mode is active. LivePlayContext is reached through the installed
 * provider, so drawing and the cell rules read GamePlay, State and GameMenu as they are at that
 * moment, not as they were at Init. The option helpers copy flags between the settings store,
 * which keeps ints, and the controller, which keeps bools; only writing back saves the file.
 */
#include "modes/game_play.h"

#include "modes/game_menu.h"
#include "modes/game_mode_cipher.h"
#include "modes/game_mode_editor.h"
#include "modes/game_mode_fillin.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/highscore_list.h"
#include "modes/state.h"
#include "puzzle/grid_draw_context.h"
#include "shell/game_settings.h"
#include "shell/ini_file.h"

TGamePlay GamePlay;

namespace {
// Maps a game type to a fresh mode object. Any other value gives null, and Init then stops after
// clearing the state and recording the type, leaving the previous mode object in place.
std::shared_ptr<TGameMode> NewMode(int gameType) {
    switch (gameType) {
    case gametype::Editor:
        return std::make_shared<TGameModeEditor>();
    case gametype::Fillin:
        return std::make_shared<TGameModeFillin>();
    case gametype::Jigsaw:
        return std::make_shared<TGameModeJigsaw>();
    case gametype::Cipher:
        return std::make_shared<TGameModeCipher>();
    default:
        return nullptr;
    }
}

// What grid drawing and the cell rules read of the running game.
TGridDrawContext LivePlayContext() {
    // Built again on every call, so each read sees the current flags. The help flag reads false
    // while no mode exists.
    TGridDrawContext context;
    context.GameType = GamePlay.SelectedGameMode;
    context.ShowClue = GamePlay.ShowClue;
    context.FillinHighlight = GamePlay.FillinHighlight;
    context.JigsawHighlight = GamePlay.JigsawHighlight;
    context.ClearMode = GamePlay.ClearMode;
    context.Finished = State.stateFinished;
    context.MenuOpen = GameMenu.Active;
    context.HelpMessageShowing = GamePlay.GameMode && GamePlay.GameMode->ShowHelpMessage;
    context.PuzzleImage = GamePlay.PuzzleImage;
    return context;
}
} // namespace

TGamePlay::TGamePlay()
    : HighscoreListFillin(std::make_shared<TCrosswordHighScoreList>()),
      HighscoreListJigsaw(std::make_shared<TCrosswordHighScoreList>()),
      HighscoreListCipher(std::make_shared<TCrosswordHighScoreList>()) {}

int TGamePlay::Init(int gameType) {
    State.Clear();
    SelectedGameMode = gameType;
    // Installed here rather than at start-up: the first Init comes before any grid is drawn.
    InstallPlayContext();
    std::shared_ptr<TGameMode> mode = NewMode(gameType);
    if (!mode) {
        return 0;
    }
    GameMode = mode;
    // Only the editor marks the state as custom. StartCustom clears the other flags again, which
    // State.Clear above has already done.
    if (gameType == gametype::Editor) {
        State.StartCustom();
    }
    // The mode's type is set only here, after construction; KeptPuzzlePath reads it from the mode
    // to name the file.
    GameMode->GameType = gameType;
    return 0;
}

int TGamePlay::Logic() {
    if (GameMode) {
        GameMode->Logic();
    }
    return 0;
}

int TGamePlay::Draw() {
    if (GameMode) {
        GameMode->Draw();
    }
    return 0;
}

CrosswordPtr TGamePlay::ActiveCrossword() const {
    // The editor derives from TGameMode, not TPlayMode, so the cast fails for it and the result is
    // null, the same as when no mode exists.
    auto* mode = dynamic_cast<TPlayMode*>(GameMode.get());
    return mode ? mode->Crossword : nullptr;
}

void InstallPlayContext() {
    GridDrawContextProvider = LivePlayContext;
}

void GamePlayOptionsFromSettings() {
    // The settings keep ints: any nonzero value counts as on, and writing back stores exactly 1 or
    // 0.
    GamePlay.ShowTimer = GameSettings.ShowTimer != 0;
    GamePlay.FirstRun = GameSettings.FirstRun != 0;
    GamePlay.BackgroundType = GameSettings.BackgroundType;
    GamePlay.FillinHighlight = GameSettings.FillinHighlight != 0;
    GamePlay.JigsawHighlight = GameSettings.JigsawHighlight != 0;
}

void GamePlayOptionsToSettings() {
    GameSettings.ShowTimer = GamePlay.ShowTimer ? 1 : 0;
    GameSettings.FirstRun = GamePlay.FirstRun ? 1 : 0;
    GameSettings.BackgroundType = GamePlay.BackgroundType;
    GameSettings.FillinHighlight = GamePlay.FillinHighlight ? 1 : 0;
    GameSettings.JigsawHighlight = GamePlay.JigsawHighlight ? 1 : 0;
    // Before start-up has named the file there is nothing to write to.
    if (GameConfig && !GameConfig->FileName.empty()) {
        GameSettingsSave();
    }
}
