/*
 * A TSprite with a track image and a knob: Value 0..100 maps linearly onto the track between the
 * borders. SetValue places the knob from a value and ValueAt inverts that mapping for a pointer x.
 * Manage, called each tick, tracks hover over a grab area larger than the track and sets the value
 * while any button is held there. Draw paints the track, then the knob, with alpha blending.
 */
#include "toolkit/slider.h"

#include "platform/render.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/game_image.h"
#include "toolkit/game_services.h"
#include "toolkit/mouse_pointer.h"

#include <algorithm>

std::shared_ptr<TSlider> TSlider::CreateSpecial(const std::string& image,
                                                const std::string& dotImage, float x, float y,
                                                int border, const std::string& name, int borderY) {
    auto slider = std::make_shared<TSlider>();
    // SetImage copies the track's w and h, which SetValue needs below.
    slider->SetImage(TGameImage::Create(GameServices().ImagePath + image + ".png", -1, 0));
    slider->DotImage = TGameImage::Create(GameServices().ImagePath + dotImage + ".png", -1, 0);
    slider->x = x;
    slider->y = y;
    slider->Border = border;
    slider->BorderY = borderY;
    slider->SetName(name);
    // Must follow both image loads, since the knob position uses the track width and the knob's
    // half-width.
    slider->SetValue(50);
    slider->DotY = static_cast<int>(y);
    slider->active = 1;
    return slider;
}

void TSlider::SetValue(int v) {
    Value = std::clamp(v, 0, 100);
    const float knobHalf = DotImage ? DotImage->w2 : 0;
    const float track = static_cast<float>(w - 2 * Border);
    // DotX is the knob's left edge, placed so its centre sits on the value. With x 100, w 220,
    // Border 10, Value 50 and half-width 8: 100 + 10 + 0.5 * 200 - 8 = 202.
    DotX = static_cast<int>(x + static_cast<float>(Border) +
                            static_cast<float>(Value) / 100.0f * track - knobHalf);
}

int TSlider::ValueAt(int pointerX) const {
    const auto px = static_cast<float>(pointerX);
    // Pointers on or past either border clamp to 0 or 100. With x 100, w 220 and Border 10, a
    // pointer at 210 gives (210 - 110) / 200 * 100 = 50.
    if (px <= x + static_cast<float>(Border)) {
        return 0;
    }
    if (px >= x + static_cast<float>(w - Border)) {
        return 100;
    }
    const float track = static_cast<float>(w - 2 * Border);
    return RoundToInt((px - x - static_cast<float>(Border)) / track * 100.0f);
}

int TSlider::Manage() {
    if (!active || !GameServices().Mouse) {
        return 0;
    }
    const auto px = static_cast<float>(GameServices().Mouse->x);
    const auto py = static_cast<float>(GameServices().Mouse->y);
    // The grab area reaches 10 pixels past each end and BorderY above and below; left and top
    // edges are inclusive.
    const bool inside = x - 10 <= px && px < x + static_cast<float>(w) + 10 &&
                        y - static_cast<float>(BorderY) <= py &&
                        py < y + static_cast<float>(h + BorderY);
    if (!inside) {
        MouseOver = 0;
        return 0;
    }
    MouseOver = 1;
    // Any button counts, and the knob jumps straight to the pointer rather than being dragged by
    // an offset.
    if (GameServices().Mouse->GetMb() != 0) {
        SetValue(ValueAt(GameServices().Mouse->x));
    }
    return 1;
}

int TSlider::Draw() {
    if (!active) {
        return 0;
    }
    platform::SetBlend(platform::Blend::Alpha);
    if (image && image->image) {
        platform::DrawImage(*image->image, x, y, 0);
    }
    if (DotImage && DotImage->image) {
        platform::DrawImage(*DotImage->image, static_cast<float>(DotX), static_cast<float>(DotY),
                            0);
    }
    return 1;
}
