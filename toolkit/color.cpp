/*
 * Stores colours and drop shadows and pushes them onto the renderer's global colour and alpha
 * state. Restore puts back white at full alpha, which callers need after drawing tinted or
 * shadowed content, since the state persists between draws.
 */
#include "toolkit/color.h"

#include "platform/render.h"
#include "toolkit/text_helpers.h"

std::shared_ptr<TColor> TColor::Create(int r, int g, int b, float alpha) {
    auto color = std::make_shared<TColor>();
    color->Set(r, g, b, alpha);
    return color;
}

void TColor::Set(int r, int g, int b, float alpha) {
    R = r;
    G = g;
    B = b;
    Alpha = alpha;
}

// Copies the values through Set, so later changes to other don't affect this colour.
void TColor::Copy(const TColor& other) {
    Set(other.R, other.G, other.B, other.Alpha);
}

void TColor::Get(int& r, int& g, int& b) const {
    r = R;
    g = G;
    b = B;
}

void TColor::GetFull(int& r, int& g, int& b, float& alpha) const {
    Get(r, g, b);
    alpha = Alpha;
}

void TColor::Apply() const {
    platform::SetColor(R, G, B);
    platform::SetAlpha(Alpha);
}

void TColor::ApplyNoAlpha() const {
    platform::SetColor(R, G, B);
}

void TColor::Restore() {
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1);
}

std::shared_ptr<TShadow> TShadow::Create(float x, float y, float alpha) {
    auto shadow = std::make_shared<TShadow>();
    shadow->Init(x, y, alpha);
    return shadow;
}

void TShadow::Init(float x, float y, float alpha) {
    X = x;
    Y = y;
    Alpha = alpha;
}

void TShadow::Copy(const TShadow& other) {
    Init(other.X, other.Y, other.Alpha);
}

void TShadow::Apply() const {
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(Alpha);
}

void TShadow::Restore() {
    TColor::Restore();
}

void TShadow::ApplyToText() const {
    // Text shadows go through the shared text helpers, not the renderer colour state.
    SetTextShadow(X, Y, Alpha);
}
