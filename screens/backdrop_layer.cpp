#include "screens/backdrop_layer.h"

#include "platform/render.h"
#include "platform/texture_cache.h"

#include <algorithm>
#include <cmath>

namespace {
bool Whole(float value) {
    return std::floor(value) == value;
}

void BlendOver(uint8_t* destination, const uint8_t* source) {
    const int alpha = source[3];
    for (int channel = 0; channel < 3; ++channel) {
        destination[channel] = static_cast<uint8_t>(
            (source[channel] * alpha + destination[channel] * (255 - alpha) + 127) / 255);
    }
}

void BlendPanel(platform::Pixmap& target, const platform::Pixmap& panel, int left, int top) {
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(target.Width(), left + panel.Width());
    const int y1 = std::min(target.Height(), top + panel.Height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            BlendOver(target.Pixel(x, y), panel.Pixel(x - left, y - top));
        }
    }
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
            BlendPanel(*composed, *pixels, panel.left, panel.top);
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
    offered_.clear();
    const auto& picture = layer_ ? layer_ : background_;
    if (picture) {
        platform::DrawImage(*picture, x, y);
    }
}

void TBackdropLayer::SkipFrame() {
    drawing_ = false;
    offered_.clear();
}

bool TBackdropLayer::PlainDrawState() const {
    int r = 0, g = 0, b = 0;
    platform::GetColor(r, g, b);
    float sx = 0, sy = 0;
    platform::GetScale(sx, sy);
    float ox = 0, oy = 0;
    platform::GetOrigin(ox, oy);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    platform::GetViewport(vx, vy, vw, vh);
    const bool fullView =
        vx == 0 && vy == 0 && vw >= platform::LogicalWidth() && vh >= platform::LogicalHeight();
    return r == 255 && g == 255 && b == 255 && platform::GetAlpha() == 1.0f && sx == 1.0f &&
           sy == 1.0f && platform::GetRotation() == 0.0f && ox == 0.0f && oy == 0.0f &&
           platform::GetBlend() == platform::Blend::Alpha && fullView;
}

bool TBackdropLayer::Offer(const std::shared_ptr<platform::Image>& panel, float left, float top) {
    // Only a panel drawn as it is, on whole pixels, looks the same composed in advance.
    if (!drawing_ || refused_ || !panel || !Whole(left) || !Whole(top) || !PlainDrawState()) {
        return false;
    }
    Panel offer{panel, static_cast<int>(left), static_cast<int>(top)};
    offered_.push_back(offer);
    // Kept panels are skipped only while every panel before them is kept too, so that the
    // order they are blended in stays the order they are drawn in.
    const size_t at = offered_.size() - 1;
    return layer_ && at < kept_.size() && kept_[at] == offer;
}

void TBackdropLayer::EndFrame() {
    if (drawing_ && offered_ != kept_) {
        kept_ = offered_;
        Rebuild();
    }
    drawing_ = false;
    offered_.clear();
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
    }
}

void TBackdropLayer::Clear() {
    background_.reset();
    layer_.reset();
    kept_.clear();
    offered_.clear();
    drawing_ = false;
    refused_ = false;
}
