/*
 * Drives a mode through logic frames the way a real pointer does. Each frame writes the position
 * and button state into the game's pointer, recomputes its totals, lets the click helper update,
 * then runs the caller's frame. A click is two frames, one pressed and one released. The
 * destructor clears the buttons and puts back the position saved at construction.
 */
#include "scripted_pointer.h"

#include "shell/game.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <utility>

// The pointer and click helper are made only when absent, so a pointer a test has already
// installed is reused rather than replaced.
TScriptedPointer::TScriptedPointer(std::function<void()> frame) : RunFrame(std::move(frame)) {
    if (!Game.Mouse)
        Game.Mouse = std::make_shared<TMousePointer>();
    if (!ClickMouse)
        ClickMouse = std::make_shared<QLMouse>();
    SavedX = Game.Mouse->x;
    SavedY = Game.Mouse->y;
}

TScriptedPointer::~TScriptedPointer() {
    Game.Mouse->ClearButtons();
    Game.Mouse->x = SavedX;
    Game.Mouse->y = SavedY;
    ClickMouse->UpdateMouseClicks();
}

void TScriptedPointer::Frame(int x, int y, bool left, bool right) {
    TMousePointer& pointer = *Game.Mouse;
    pointer.x = x;
    pointer.y = y;
    pointer.b1 = left ? 1 : 0;
    pointer.b2 = right ? 1 : 0;
    pointer.CalcButtonTotals();
    ClickMouse->UpdateMouseClicks();
    if (RunFrame)
        RunFrame();
}

void TScriptedPointer::Click(int x, int y) {
    Frame(x, y, true);
    Frame(x, y, false);
}

void TScriptedPointer::ClickAndType(int x, int y, char typed) {
    CharQueue.Push(static_cast<unsigned char>(typed));
    Click(x, y);
}

void TScriptedPointer::RightClick(int x, int y) {
    Frame(x, y, false, true);
    Frame(x, y, false, false);
}
