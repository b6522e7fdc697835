#pragma once
// The game's click helper: turns the pointer's button state into left clicks, right clicks
// (Ctrl + left click included), double clicks and drags for the puzzle grid.

class QLMouse {
public:
    int MBL = 0;   // ticks the left button has been held without Ctrl; 0 when up
    int MBR = 0;   // the same for a right click
    int MBLDC = 0; // 1 in the tick of a double click
    int x = 0, y = 0;
    float DoubleClickTime = 500;  // milliseconds
    float DoubleClickCounter = 0; // milliseconds left for a second press
    int DoubleClickX = -1, DoubleClickY = -1;
    int DoubleClickSquare = 30; // half-size of the box the second press must land in
    int _milliCounter = 0;      // clock at the last update
    int DraggingPixels = 4;
    int DragStartX = -1, DragStartY = -1;
    int IsDragging = 0;

    virtual ~QLMouse() = default;

    virtual int LeftClick() const { return MBL; }
    virtual int RightClick() const { return MBR; }
    virtual int DoubleClick() const { return MBLDC; }
    virtual int Drag();
    virtual void UpdateMouseClicks();
};

// 1 when the click helper's pointer position lies in the rectangle, edges included.
int MouseInRect(int x1, int y1, int x2, int y2);
