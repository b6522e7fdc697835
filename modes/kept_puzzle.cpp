/*
 * Builds the file path of a player's kept puzzle for one mode, and writes, tests or removes that
 * file. The path comes from the mode letter and the player name. Any case it cannot be built for
 * yields an empty string, which every caller here treats as "no file". KeepPuzzleInProgress writes
 * the active play mode's saved-game record in one atomic write. DropKeptPuzzle removes the current
 * player's file for the selected mode.
 */
#include "modes/kept_puzzle.h"

#include "modes/game_gui.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "platform/system.h"
#include "shell/profile.h"
#include "toolkit/error_report.h"

#include <filesystem>

namespace {
// Same letters as the level-completion files: f, j, c.
const char* ModeLetter(int gameType) {
    switch (gameType) {
    case gametype::Fillin:
        return "f";
    case gametype::Jigsaw:
        return "j";
    case gametype::Cipher:
        return "c";
    default:
        return nullptr;
    }
}

// Empty while no player-name link is installed, which makes every path empty as well.
std::string CurrentPlayer() {
    return InGameLinks.PlayerName ? InGameLinks.PlayerName() : std::string();
}
} // namespace

std::string KeptPuzzlePath(const std::string& playerName, int gameType) {
    const char* letter = ModeLetter(gameType);
    if (!letter || playerName.empty() || !PlayerNameUsable(playerName)) {
        return {};
    }
    return PlayerKeptPuzzlePath(playerName, letter);
}

bool HasKeptPuzzle(const std::string& playerName, int gameType) {
    const std::string path = KeptPuzzlePath(playerName, gameType);
    std::error_code ec;
    // A file-system error counts as no kept puzzle.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool KeepPuzzleInProgress() {
    // Solved puzzles and the editor are never kept. A mode with no grid, or whose generation
    // failed, has nothing to write.
    if (State.stateFinished || GameGUI.IsEditor()) {
        return false;
    }
    auto* mode = dynamic_cast<TPlayMode*>(GamePlay.GameMode.get());
    if (!mode || !mode->Crossword || mode->GenerationFailed) {
        return false;
    }
    const std::string path = KeptPuzzlePath(CurrentPlayer(), mode->GameType);
    if (path.empty()) {
        return false;
    }
    if (!platform::WriteFileAtomic(path, mode->SavedGameRecord())) {
        ErrorLog("The puzzle in progress could not be kept in '" + path + "'");
        return false;
    }
    return true;
}

void DropKeptPuzzle() {
    const std::string path = KeptPuzzlePath(CurrentPlayer(), GamePlay.SelectedGameMode);
    if (!path.empty()) {
        std::error_code ec;
        // Errors from removal are ignored, including a file that was never there.
        std::filesystem::remove(path, ec);
    }
}
