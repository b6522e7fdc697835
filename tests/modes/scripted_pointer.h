#pragma once
// Plays logic frames of a mode with a pointer and keys the script decides, for the scripted
// solvers: the same path a real press takes (pointer state, click helper, the mode's frame).

#include <functional>

class TScriptedPointer {
public:
    // frame runs one logic frame of the mode. The game's pointer and click helper are made when
    // missing; the pointer's place and buttons are put back at the end.
    explicit TScriptedPointer(std::function<void()> frame);
    ~TScriptedPointer();
    TScriptedPointer(const TScriptedPointer&) = delete;
    TScriptedPointer& operator=(const TScriptedPointer&) = delete;

    // One frame with the pointer at (x, y) and the buttons held as given.
    void Frame(int x, int y, bool left, bool right = false);
    // A left click: a frame with the button down, then one with it up.
    void Click(int x, int y);
    // The same with a typed character waiting in the press frame.
    void ClickAndType(int x, int y, char typed);
    // A right click.
    void RightClick(int x, int y);

private:
    std::function<void()> RunFrame;
    int SavedX = 0, SavedY = 0;
};
