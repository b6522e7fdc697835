#pragma once
// What the script harness asks the running game: where a button is, and solving the puzzle.

#include <optional>
#include <string>

struct ButtonTarget {
    int x = 0, y = 0; // centre, logical coordinates
};

// The visible, active button named upperName (compared in upper case) in the current screen's
// menus, the in-game columns and menu, the end-of-puzzle menu or the open dialog.
std::optional<ButtonTarget> FindPressableButton(const std::string& upperName, std::string& error);

// Applies the current mode's hint until the puzzle reports finished, at most maxHints times.
bool SolveCurrentPuzzle(int maxHints, std::string& error);
