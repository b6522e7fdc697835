#include "screens/backdrop_layer.h"

#include "platform/image_memory.h"
#include "platform/render.h"
#include "platform/texture_cache.h"

#include <algorithm>
#include <cmath>

namespace {
bool Whole(float value) {
    return std::floor(value) == value;
}

using Panel = TBackdropLayer::Panel;

bool Modulated(const Panel& panel) {
    return panel.red != 255 || panel.green != 255 || panel.blue != 255 || panel.alpha != 255;
}

// x / 255 for 0 <= x <= 255 * 255, without a division.
int DivideBy255(int x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Both blends follow the software renderer's own arithmetic, so the composed picture is the drawn
// one to the unit: a plain draw weighs source and screen separately and truncates each; a tinted
// or faded one scales colour and alpha first and truncates at every step.
void BlendRow(uint8_t* destination, const uint8_t* source, int pixels) {
    for (int i = 0; i < pixels; ++i, destination += 4, source += 4) {
        const int alpha = source[3];
        if (alpha == 255) {
            std::copy(source, source + 3, destination);
            continue;
        }
        for (int channel = 0; channel < 3 && alpha != 0; ++channel) {
            destination[channel] = static_cast<uint8_t>(
                ((source[channel] * alpha) >> 8) + ((destination[channel] * (255 - alpha)) >> 8));
        }
    }
}

void BlendRowModulated(uint8_t* destination, const uint8_t* source, int pixels,
                       const Panel& panel) {
    const int tint[3] = {panel.red, panel.green, panel.blue};
    for (int i = 0; i < pixels; ++i, destination += 4, source += 4) {
        const int alpha = DivideBy255(source[3] * panel.alpha);
        for (int channel = 0; channel < 3; ++channel) {
            int colour = DivideBy255(source[channel] * tint[channel]);
            if (alpha < 255) {
                colour = DivideBy255(colour * alpha);
            }
            destination[channel] =
                static_cast<uint8_t>(colour + DivideBy255((255 - alpha) * destination[channel]));
        }
    }
}

void BlendPanel(platform::Pixmap& target, const platform::Pixmap& pixels, const Panel& panel) {
    const int left = panel.left, top = panel.top;
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(target.Width(), left + pixels.Width());
    const int y1 = std::min(target.Height(), top + pixels.Height());
    if (x1 <= x0) {
        return;
    }
    const bool modulated = Modulated(panel);
    for (int y = y0; y < y1; ++y) {
        uint8_t* destination = target.Pixel(x0, y);
        const uint8_t* source = pixels.Pixel(x0 - left, y - top);
        if (modulated) {
            BlendRowModulated(destination, source, x1 - x0, panel);
        } else {
            BlendRow(destination, source, x1 - x0);
        }
    }
}

uint8_t Byte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}
} // namespace

std::shared_ptr<platform::Pixmap> TBackdropLayer::Compose(const platform::Pixmap& background,
                                                          const std::vector<Panel>& panels) {
    if (!platform::FullyOpaque(background)) {
        return nullptr;
    }
    auto composed = std::make_shared<platform::Pixmap>(background);
    for (const Panel& panel : panels) {
        auto pixels = panel.image ? panel.image->FramePixmap(0) : nullptr;
        if (pixels) {
            BlendPanel(*composed, *pixels, panel);
        }
    }
    composed->SetHasAlpha(false);
    return composed;
}

void TBackdropLayer::DrawBackground(const std::shared_ptr<platform::Image>& background, float x,
                                    float y) {
    if (background != background_) {
        Clear();
        background_ = background;
    }
    drawing_ = background_ != nullptr;
    layerShown_ = layer_ != nullptr;
    skipped_ = 0;
    offered_.clear();
    const auto& picture = layer_ ? layer_ : background_;
    if (picture) {
        platform::DrawImage(*picture, x, y);
    }
}

void TBackdropLayer::SkipFrame() {
    drawing_ = false;
    layerShown_ = false;
    skipped_ = 0;
    offered_.clear();
}

bool TBackdropLayer::ComposableDrawState() const {
    float sx = 0, sy = 0;
    platform::GetScale(sx, sy);
    float ox = 0, oy = 0;
    platform::GetOrigin(ox, oy);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    platform::GetViewport(vx, vy, vw, vh);
    const bool fullView =
        vx == 0 && vy == 0 && vw >= platform::LogicalWidth() && vh >= platform::LogicalHeight();
    return sx == 1.0f && sy == 1.0f && platform::GetRotation() == 0.0f && ox == 0.0f &&
           oy == 0.0f && platform::GetBlend() == platform::Blend::Alpha && fullView;
}

bool TBackdropLayer::Offer(const std::shared_ptr<platform::Image>& panel, float left, float top) {
    // Only a panel drawn unscaled and unturned, on whole pixels, looks the same composed in
    // advance.
    if (!drawing_ || refused_ || !panel || !Whole(left) || !Whole(top) || !ComposableDrawState()) {
        return false;
    }
    int r = 255, g = 255, b = 255;
    platform::GetColor(r, g, b);
    // The renderer's own rounding of the fade to a byte.
    const int alpha = static_cast<int>(std::lround(platform::GetAlpha() * 255.0f));
    Panel offer{
        panel,      static_cast<int>(left), static_cast<int>(top), Byte(r), Byte(g), Byte(b),
        Byte(alpha)};
    offered_.push_back(offer);
    // Kept panels are skipped only while every panel before them is kept too, so that the
    // order they are blended in stays the order they are drawn in.
    const size_t at = offered_.size() - 1;
    if (layerShown_ && skipped_ == at && at < kept_.size() && kept_[at] == offer) {
        ++skipped_;
        return true;
    }
    return false;
}

bool TBackdropLayer::EndFrame() {
    bool stale = false;
    if (drawing_) {
        // Panels offered after the kept ones were drawn over the picture, as they should be; a
        // kept panel the frame did not skip is on the picture where the frame has none.
        stale = layerShown_ && skipped_ < kept_.size();
        if (offered_ != kept_) {
            kept_ = offered_;
            Rebuild();
        }
    }
    drawing_ = false;
    layerShown_ = false;
    skipped_ = 0;
    offered_.clear();
    return stale;
}

void TBackdropLayer::Rebuild() {
    layer_.reset();
    auto pixels = background_ ? background_->FramePixmap(0) : nullptr;
    if (kept_.empty() || !pixels) {
        return;
    }
    auto composed = Compose(*pixels, kept_);
    if (!composed) {
        refused_ = true;
        kept_.clear();
        return;
    }
    layer_ = platform::Image::FromPixmap(composed, background_->Flags() & ~platform::MASKEDIMAGE);
    if (layer_) {
        layer_->SetHandle(background_->HandleX(), background_->HandleY());
        // The picture stands in for the background, whose texture is only needed again when the
        // picture goes (a cross-fade, a frame without panels).
        platform::ReleaseTextures(*background_);
    }
}

void TBackdropLayer::Clear() {
    background_.reset();
    layer_.reset();
    kept_.clear();
    offered_.clear();
    drawing_ = false;
    layerShown_ = false;
    skipped_ = 0;
    refused_ = false;
}
