/*
 * Builds and draws the filled rectangle behind list boxes; a box without a colour draws nothing,
 * and Kill drops the colour to stop its drawing.
 */
#include "toolkit/geometry.h"

#include "platform/render.h"
#include "toolkit/color.h"

std::shared_ptr<TBox> TBox::Create(float x, float y, float w, float h,
                                   std::shared_ptr<TColor> color) {
    auto box = std::make_shared<TBox>();
    box->Init(x, y, w, h, std::move(color));
    return box;
}

void TBox::Init(float x, float y, float w, float h, std::shared_ptr<TColor> color) {
    X = x;
    Y = y;
    W = w;
    H = h;
    Color = std::move(color);
}

void TBox::Draw() const {
    if (!Color) {
        return;
    }
    Color->Apply();
    platform::DrawRect(X, Y, W, H);
    TColor::Restore();
}
