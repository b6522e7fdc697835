#pragma once
// Small value types for positions and rectangles, and the coloured box that frames list boxes.

#include <memory>

class TColor;

struct TPoint {
    int X = 0, Y = 0;
    void Set(int x, int y) {
        X = x;
        Y = y;
    }
};

struct TRect {
    int L = 0, T = 0, R = 0, B = 0;
};

struct TAccuratePoint {
    float X = 0, Y = 0;
    void Set(float x, float y) {
        X = x;
        Y = y;
    }
};

class TBox {
public:
    int Active = 1;
    std::shared_ptr<TColor> Color;
    float X = 0, Y = 0, W = 0, H = 0;

    static std::shared_ptr<TBox> Create(float x, float y, float w, float h,
                                        std::shared_ptr<TColor> color);
    void Init(float x, float y, float w, float h, std::shared_ptr<TColor> color);
    void Draw() const; // a filled rectangle, only when a colour is set
    void Kill() { Color.reset(); }
};
