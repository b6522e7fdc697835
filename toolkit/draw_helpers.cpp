/*
 * Small numeric helpers for sizes, rounding, animation frames and angles, plus drawing calls that
 * set colour, alpha or shadow for one draw and put them back afterwards.
 */
#include "toolkit/draw_helpers.h"

#include "platform/render.h"
#include "toolkit/color.h"
#include "toolkit/globals.h"

#include <cmath>
#include <numbers>

int NextPowerOfTwo(int n) {
    int power = 1;
    // An n of 0 or 1 gives 1, 100 gives 128 and 128 stays 128; stopping at 2^30 keeps the doubling
    // from overflowing.
    while (power < n && power < (1 << 30)) {
        power *= 2;
    }
    return power;
}

int RoundToInt(double x) {
    // Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(x + 0.5));
}

int AnimFrameFromCounter(float counter, float length, int frames, int countingUp) {
    // A clock of zero length (a very short animation truncated to no ticks) has no frames to show
    // but its first.
    if (frames <= 1 || !(length > 0)) {
        return 0;
    }
    double position = static_cast<double>(counter) / length;
    if (countingUp == 0) {
        position = 1.0 - position;
    }
    // With counter 3, length 10 and 4 frames, counting up 0.3*4 floors to frame 1, and counting
    // down (1-0.3)*4 floors to frame 2.
    double frame = std::floor(position * frames);
    // Negative positions and NaN both fail this test and give frame 0.
    if (!(frame >= 0)) {
        return 0;
    }
    if (frame > frames - 1) {
        // A counter at the full length gives position*frames == frames, one past the last frame.
        return frames - 1;
    }
    return static_cast<int>(frame);
}

float SinDeg(float degrees) {
    return static_cast<float>(std::sin(degrees * std::numbers::pi / 180));
}

float CosDeg(float degrees) {
    return static_cast<float>(std::cos(degrees * std::numbers::pi / 180));
}

float Sine180(float ratio) {
    // Ratio 0 gives sin(-90) and so 0, 0.5 gives 0.5, and 1 gives 1.
    return 0.5f + SinDeg((ratio - 0.5f) * 2 * 90) / 2;
}

void PrecacheImage(const std::shared_ptr<platform::Image>& image) {
    if (image) {
        image->Precache();
    }
}

void DrawImagePart(const platform::Image& image, float x, float y, float srcX, float srcY, float w,
                   float h, int frame) {
    // Source and destination rectangles have the same size, so the part is copied without scaling.
    platform::DrawSubImageRect(image, x, y, w, h, srcX, srcY, w, h, 0, 0, frame);
}

void DimScreen(float alpha) {
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(alpha);
    platform::DrawRect(0, 0, ScreenWidth, ScreenHeight);
    platform::SetColor(255, 255, 255);
    // The blend mode stays Alpha after the dim.
    platform::SetAlpha(1);
}

void DrawImageShadowed(const platform::Image& image, float x, float y,
                       const std::shared_ptr<TShadow>& shadow) {
    if (shadow) {
        shadow->Apply();
        platform::DrawImage(image, x + shadow->X, y + shadow->Y, 0);
        TShadow::Restore();
    }
    platform::DrawImage(image, x, y, 0);
}

void DrawRectShadowed(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow) {
    if (shadow) {
        int r = 255, g = 255, b = 255;
        platform::GetColor(r, g, b);
        shadow->Apply();
        platform::DrawRect(x + shadow->X, y + shadow->Y, w, h);
        // The colour is put back as it was read, but alpha is reset to 1 rather than to its
        // earlier value.
        platform::SetAlpha(1);
        platform::SetColor(r, g, b);
    }
    platform::DrawRect(x, y, w, h);
}

void DrawRectOutline(float x, float y, float w, float h) {
    // Subtracting 1 keeps the outline inside the w by h area: x 10 and w 5 draw edges at columns
    // 10 and 14.
    float right = x + w - 1;
    float bottom = y + h - 1;
    platform::DrawLine(x, y, right, y);
    platform::DrawLine(right, y, right, bottom);
    platform::DrawLine(right, bottom, x, bottom);
    platform::DrawLine(x, bottom, x, y);
}
