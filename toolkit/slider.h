#pragma once
// The horizontal 0-100 slider of the options screen: a track image and a knob that follows the
// pointer while a mouse button is held over the track.

#include "toolkit/sprite.h"

#include <memory>
#include <string>

class TGameImage;

class TSlider : public TSprite {
public:
    std::shared_ptr<TGameImage> DotImage; // the knob
    int DotX = 0, DotY = 0;
    int MouseOver = 0;
    int Value = 0;   // 0 .. 100
    int Border = 0;  // pixels at each end of the track that the knob centre cannot enter
    int BorderY = 5; // extra height of the grab area above and below the track

    static std::shared_ptr<TSlider> CreateSpecial(const std::string& image,
                                                  const std::string& dotImage, float x, float y,
                                                  int border, const std::string& name, int borderY);
    void SetValue(int v);
    // 1 while the pointer is over the grab area (the owner then applies Value).
    int Manage();
    int Draw() override;

    // The value for a pointer at screen x: 0 and 100 at the ends, linear in between.
    int ValueAt(int pointerX) const;
};
