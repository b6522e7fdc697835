#pragma once
// The puzzle in progress a player left without solving it ("Quit to Menu", the window's close,
// logout): one file per player and mode in the profile folder, in the saved-game format, which
// the mode's level screen offers to continue. Solving, restarting or starting another level
// drops it.

#include <string>

// The kept puzzle's file of a player in a mode (Fill-in, Jigsaw, Cipher); "" for the editor or
// a name that cannot be part of a file name.
std::string KeptPuzzlePath(const std::string& playerName, int gameType);
bool HasKeptPuzzle(const std::string& playerName, int gameType);
// Writes the puzzle being played, unless it is solved, the editor's or not there; true when a
// file was written. A failed write is logged, never shown: this runs on the way out.
bool KeepPuzzleInProgress();
// Removes the current player's kept puzzle of the mode being played.
void DropKeptPuzzle();
