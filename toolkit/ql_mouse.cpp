/*
 * Turns the pointer's button state, read once per tick by UpdateMouseClicks, into held-tick
 * counters, a one-tick double-click flag and a drag start point. Drag relies on MBL and the x, y
 * copied by that update, so it belongs after the update in the same tick. MouseInRect tests the
 * position held by the global ClickMouse helper.
 */
#include "toolkit/ql_mouse.h"

#include "platform/clock.h"
#include "toolkit/game_services.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/toolkit_globals.h"

#include <cstdlib>

namespace {
constexpr int LongestCountedStall = 1000; // ms; a longer gap does not expire a double click
} // namespace

void QLMouse::UpdateMouseClicks() {
    const TMousePointer* pointer = GameServices().Mouse.get();
    int left = pointer ? pointer->b1 : 0;
    int right = pointer ? pointer->b2 : 0;
    if (pointer) {
        x = pointer->x;
        y = pointer->y;
    }
    int now = platform::MilliSecs();
    int elapsed = now - _milliCounter;
    _milliCounter = now;
    bool ctrl = GameKeyDown(VK::LCtrl) != 0 || GameKeyDown(VK::RCtrl) != 0;

    // Ctrl with the left button counts as a right press. Either kind held adds one tick, and a
    // release resets the count to 0.
    MBR = (right != 0 || (left != 0 && ctrl)) ? MBR + 1 : 0;

    // Releasing the left button, or holding Ctrl, also forgets the drag start, so the next press
    // begins a fresh drag.
    if (left != 0 && !ctrl) {
        ++MBL;
    } else {
        MBL = 0;
        DragStartX = -1;
        DragStartY = -1;
        IsDragging = 0;
    }

    // Only a press's first tick can be a double click, and only if the last press's window is open
    // and the pointer is under DoubleClickSquare away on each axis: 29 pixels passes, 30 fails.
    // Each press then opens a new window.
    if (MBL == 1) {
        MBLDC = 0;
        if (DoubleClickCounter > 0 && std::abs(x - DoubleClickX) < DoubleClickSquare &&
            std::abs(y - DoubleClickY) < DoubleClickSquare) {
            MBLDC = 1;
            DoubleClickCounter = 0;
        }
        DoubleClickX = x;
        DoubleClickY = y;
        DoubleClickCounter = DoubleClickTime;
    } else {
        MBLDC = 0;
    }

    if (DoubleClickCounter > 0) {
        // A negative gap, or one over LongestCountedStall, counts as 0, so a hitch does not use up
        // the window.
        if (elapsed < 0 || elapsed > LongestCountedStall) {
            elapsed = 0;
        }
        DoubleClickCounter -= static_cast<float>(elapsed);
    }
}

// Reports a drag from the second held tick on, once the distance summed over both axes passes
// DraggingPixels (3 + 2 = 5 > 4). It stays 1 until a release clears IsDragging.
int QLMouse::Drag() {
    if (IsDragging == 1) {
        return 1;
    }
    if (MBL > 0 && DragStartX == -1 && DragStartY == -1) {
        DragStartX = x;
        DragStartY = y;
    }
    if (MBL > 1 && std::abs(DragStartX - x) + std::abs(DragStartY - y) > DraggingPixels) {
        IsDragging = 1;
        return 1;
    }
    return 0;
}

int MouseInRect(int x1, int y1, int x2, int y2) {
    if (!ClickMouse) {
        return 0;
    }
    int px = ClickMouse->x;
    int py = ClickMouse->y;
    return x1 <= px && px <= x2 && y1 <= py && py <= y2 ? 1 : 0;
}
