#pragma once
// Module-level helpers of the toolkit: small maths used by the animated values, and drawing aids
// that leave the renderer in its neutral state.

#include <memory>

namespace platform {
class Image;
}
class TShadow;

// Smallest power of two, starting from 1, that is >= n.
int NextPowerOfTwo(int n);
// floor(x + 0.5) as an int.
int RoundToInt(double x);
// Frame of an animation clock: with countingUp the clock runs 0 -> length, else length -> 0; either
// way frames advance 0 .. frames - 1 while the animation plays forwards. Clamped to that range.
int AnimFrameFromCounter(float counter, float length, int frames, int countingUp);
// Ease-in-out from 0 to 1 over ratio 0 .. 1.
float Sine180(float ratio);
// sin and cos of an angle in degrees.
float SinDeg(float degrees);
float CosDeg(float degrees);

void PrecacheImage(const std::shared_ptr<platform::Image>& image);
void DrawImagePart(const platform::Image& image, float x, float y, float srcX, float srcY, float w,
                   float h, int frame);
void DimScreen(float alpha);
void DrawImageShadowed(const platform::Image& image, float x, float y,
                       const std::shared_ptr<TShadow>& shadow);
void DrawRectShadowed(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow);
void DrawRectOutline(float x, float y, float w, float h);
