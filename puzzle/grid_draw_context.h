#pragma once
// What grid drawing needs to know about the game around it: the mode on screen, the player's
// options and whether play input is open. The play controller installs a provider that reads its
// live state; without one, drawing uses the defaults (Fill-in, options on, play open).

#include "puzzle/grid_types.h"

#include <functional>

struct TGridDrawContext {
    int GameType = 2; // 2 Fill-in, 3 Jigsaw, 4 Cipher (1 the layout editor)
    bool ShowClue = true;
    bool FillinHighlight = true;
    bool JigsawHighlight = true;
    bool ClearMode = false;          // the Cipher eraser
    bool Finished = false;           // the puzzle is solved
    bool MenuOpen = false;           // the in-game menu is showing
    bool HelpMessageShowing = false; // a help message fills the help box
    ImagePtr PuzzleImage;            // the level's thumbnail (Jigsaw preview)
};

extern std::function<TGridDrawContext()> GridDrawContextProvider;

TGridDrawContext CurrentGridDrawContext();

// Pointer position in logical screen coordinates (the game's pointer; far away when none).
void GridPointer(int& x, int& y);
