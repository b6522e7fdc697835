/*
 * Maps a game type and the custom-layout flag to a two-letter suffix, and names a player's
 * completion file as the player name plus that suffix in the profile folder. Levels are keyed by
 * their file name without folder and extension, and only the value "1" counts as completed.
 * MarkLevelCompleted writes a mark for the current player, and IsLevelMarkedCompleted reads one
 * from a given file.
 */
#include "screens/level_progress.h"

#include "modes/game_mode.h"
#include "shell/game.h"
#include "shell/ini_file.h"
#include "shell/profile.h"
#include "toolkit/game_image.h"

std::string LevelCompletionSuffix(int gameType, bool customLevel) {
    const char* kind = nullptr;
    switch (gameType) {
    case gametype::Fillin:
        kind = "f";
        break;
    case gametype::Jigsaw:
        kind = "j";
        break;
    case gametype::Cipher:
        kind = "c";
        break;
    default:
        return "";
    }
    // Cipher with a custom layout gives "cc"; Jigsaw from a level list gives "js".
    return std::string(kind) + (customLevel ? "c" : "s");
}

std::string LevelCompletionFileName(const std::string& playerName, int gameType, bool customLevel) {
    return playerName + LevelCompletionSuffix(gameType, customLevel);
}

std::string LevelCompletionKey(const std::string& levelPath) {
    return StripFolderAndExtension(levelPath);
}

std::string CurrentPlayerName() {
    // A profile with a name wins; otherwise the game's profile name is used.
    if (PlayerProfile && !PlayerProfile->Name.empty()) {
        return PlayerProfile->Name;
    }
    return Game.ProfileName;
}

void MarkLevelCompleted(const std::string& levelPath, int gameType, bool customLevel) {
    const std::string player = CurrentPlayerName();
    const std::string suffix = LevelCompletionSuffix(gameType, customLevel);
    if (player.empty() || suffix.empty() || LevelCompletionKey(levelPath).empty()) {
        return;
    }
    const std::string file = Game.ProfilePath + player + suffix;
    if (IniFileReadValue(file + ".ini", LevelCompletionKey(levelPath)) == "1") {
        return; // already marked: the file stays as it is
    }
    IniFileSetValue(file, levelPath, "1");
}

bool IsLevelMarkedCompleted(const std::string& profileFolder, const std::string& completionFile,
                            const std::string& levelPath) {
    // Any value other than "1", a missing key included, reads as not completed.
    return IniFileReadValue(profileFolder + completionFile + ".ini",
                            LevelCompletionKey(levelPath)) == "1";
}
