#pragma once
// The small menu shown over a solved puzzle: next puzzle, restart, back to the level screen.

#include <memory>

class TMenu;
class TGameImage;

class QLEndLevelMenu {
public:
    // What the player chose in the last frame.
    enum Choice { None = 0, NextPuzzle = 1, Restart = 2, BackToMenu = 3 };

    std::shared_ptr<TMenu> Menu;
    int X = 512, Y = 384;     // centre of the backdrop
    int orgX = -1, orgY = -1; // requested position; -1 centres the menu on the screen
    int Selected = None;
    bool Show = false;
    std::shared_ptr<TGameImage> Backdrop; // "endlevelback"

    // Builds the menu at (x, y), or centred when x < 0, and shows it.
    int Init(int x, int y);
    int PositionMenu();
    int Logic(bool nextOn, bool restartOn, bool backOn);
    int Draw(bool nextOn, bool restartOn, bool backOn);

private:
    // Takes the buttons that are switched off out of the menu and lays the rest out again.
    void DropDisabledButtons(bool nextOn, bool restartOn, bool backOn);
};
