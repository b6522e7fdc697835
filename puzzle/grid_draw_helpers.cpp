/*
 * Thin wrappers over the platform renderer that draw nothing for a missing image, font or text.
 * The panel hook lives in a function-local static, so it exists on first use whatever the static
 * initialisation order. Panel and PanelTopLeft both offer the hook a top-left position first and
 * draw only when it declines. Tints map to fixed RGB triples; alpha is left to the caller.
 */
#include "puzzle/grid_draw_helpers.h"

#include "platform/render.h"
#include "shell/game_text.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/game_image.h"

namespace griddraw {

namespace {
// A function-local static, built on first use, so SetPanelHook works even during static
// initialisation.
PanelHook& Hook() {
    static PanelHook hook;
    return hook;
}
} // namespace

void SetColor(Tint tint) {
    switch (tint) {
    case White:
        platform::SetColor(255, 255, 255);
        break;
    case Yellow:
        platform::SetColor(255, 255, 0);
        break;
    case Red:
        platform::SetColor(255, 0, 0);
        break;
    case Blue:
        platform::SetColor(0, 0, 255);
        break;
    case Green:
        platform::SetColor(0, 255, 0);
        break;
    case Cyan:
        platform::SetColor(0, 255, 255);
        break;
    case Grey90:
        platform::SetColor(90, 90, 90);
        break;
    case Grey120:
        platform::SetColor(120, 120, 120);
        break;
    }
}

void Image(const ImagePtr& image, float x, float y) {
    if (image && image->image)
        platform::DrawImage(*image->image, x, y);
}

// The handle is added so the corner lands on x, y: a handle of 20, 15 drawn at 0, 0 is placed at
// 20, 15.
void ImageTopLeft(const ImagePtr& image, float x, float y) {
    if (image && image->image)
        platform::DrawImage(*image->image, x + image->image->HandleX(),
                            y + image->image->HandleY());
}

void SetPanelHook(PanelHook hook) {
    Hook() = std::move(hook);
}

void PanelTopLeft(const ImagePtr& image, float x, float y) {
    if (!image || !image->image)
        return;
    // A hook answering true means the panel is part of the backdrop, so nothing is drawn.
    if (Hook() && Hook()(image->image, x, y))
        return; // already on the screen's backdrop
    ImageTopLeft(image, x, y);
}

void Panel(const ImagePtr& image, float x, float y) {
    if (!image || !image->image)
        return;
    // Converted to the top-left corner so the hook gets the same kind of position from Panel and
    // PanelTopLeft.
    const float left = x - image->image->HandleX(), top = y - image->image->HandleY();
    if (Hook() && Hook()(image->image, left, top))
        return;
    platform::DrawImage(*image->image, x, y);
}

void Text(const std::shared_ptr<TBitmapFont>& font, const std::string& text, float x, float y,
          Align align, bool shadow) {
    if (!font || text.empty())
        return;
    // A shadowed text is the font's shadow pass followed by the text itself.
    if (shadow)
        font->Draw(text, x, y, align == Centre, align == Right, 1, 1, 1, 0);
    font->Draw(text, x, y, align == Centre, align == Right, 1, 1, 0, 0);
}

float TextWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text) {
    // With no font the width is 0.
    return font ? static_cast<float>(font->StringWidth(text)) : 0.0f;
}

std::string GameString(const std::string& key) {
    return GameText ? GameText->FindString(key) : "";
}

} // namespace griddraw
