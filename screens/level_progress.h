#pragma once
// The per-player level-completion marks: one settings-format file per player and mode kind in the
// profile folder, one key per completed level (its file name without folder and extension).

#include <string>

// "fs", "js", "cs" for the levels of the lists; "fc", "jc", "cc" for the player's own layouts;
// "" for a game type that keeps no marks (the editor).
std::string LevelCompletionSuffix(int gameType, bool customLevel);

// The completion file without folder and ".ini": player name + suffix.
std::string LevelCompletionFileName(const std::string& playerName, int gameType, bool customLevel);

// The key a level is stored under: its file name without folder and extension.
std::string LevelCompletionKey(const std::string& levelPath);

// The current player's name ("" before one was chosen).
std::string CurrentPlayerName();

// Marks the level at levelPath completed for the current player in the file of that game type.
// A key that already holds "1" leaves the file untouched. Nothing happens for the editor or
// without a player.
void MarkLevelCompleted(const std::string& levelPath, int gameType, bool customLevel);

// Whether the completion file profileFolder + completionFile + ".ini" marks levelPath completed.
bool IsLevelMarkedCompleted(const std::string& profileFolder, const std::string& completionFile,
                            const std::string& levelPath);
