/*
 * Wraps either a bitmap font or a platform image font together with its colours and shadow. Apply,
 * ApplyCustomColor and ApplyInverse set the render colour and make an image font current before
 * text is drawn. ApplyScale and RestoreScale are used as a pair around scaled drawing. Heights and
 * widths are measured from whichever font is present, falling back to the platform's current font.
 */
#include "toolkit/font.h"

#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/color.h"
#include "toolkit/text_helpers.h"

std::shared_ptr<TFont> TFont::Create(std::shared_ptr<platform::ImageFont> imageFont,
                                     std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                     int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont,
                                     std::shared_ptr<TColor> inverseColor,
                                     const std::string& name) {
    auto font = std::make_shared<TFont>();
    font->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth,
               std::move(bitmapFont), std::move(inverseColor), name);
    return font;
}

void TFont::Init(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                 std::shared_ptr<TShadow> shadow, int fixedWidth,
                 std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor,
                 const std::string& name) {
    ImageFont = std::move(imageFont);
    Color = std::move(color);
    Shadow = std::move(shadow);
    FixedWidth = fixedWidth;
    BitmapFont = std::move(bitmapFont);
    InverseColor = std::move(inverseColor);
    Name = name;
    // H is computed here so a new font has its height ready.
    CalcHeight();
}

void TFont::SelectFont() const {
    // Only the image font becomes the platform's current font; with a bitmap font the platform
    // font is left as it was.
    if (!BitmapFont) {
        platform::SetImageFont(ImageFont);
    }
}

void TFont::Apply() {
    ApplyCustomColor(Color);
}

void TFont::ApplyCustomColor(const std::shared_ptr<TColor>& color) {
    if (color) {
        color->Apply();
    }
    if (Shadow) {
        Shadow->ApplyToText();
        if (color) {
            // With a shadow, TextAlpha takes the colour's alpha after the shadow settings are
            // applied.
            TextAlpha = color->Alpha;
        }
    }
    SelectFont();
}

void TFont::ApplyInverse() {
    if (InverseColor) {
        InverseColor->Apply();
    }
    SelectFont();
}

void TFont::ApplyScale(double scale) {
    if (BitmapFont) {
        // The previous bitmap scale is saved so RestoreScale can put it back, which is why the two
        // calls must be paired one to one.
        OldScale = BitmapFont->ScaleFactor;
        BitmapFont->ScaleFactor = scale;
    } else {
        platform::SetScale(static_cast<float>(scale), static_cast<float>(scale));
    }
}

void TFont::RestoreScale() {
    if (BitmapFont) {
        BitmapFont->ScaleFactor = OldScale;
    } else {
        // The platform scale goes back to 1, not to any scale set before ApplyScale.
        platform::SetScale(1, 1);
    }
}

float TFont::FontHeight() const {
    if (BitmapFont) {
        return static_cast<float>(BitmapFont->StringHeight(BitmapFont->TestString));
    }
    if (ImageFont) {
        return static_cast<float>(ImageFont->Height());
    }
    // Without either font, the platform's current font is measured on a sample of capitals.
    return static_cast<float>(platform::TextHeight("ABCXYZ"));
}

float TFont::TextWidthInFont(const std::string& text) const {
    if (BitmapFont) {
        return static_cast<float>(BitmapFont->StringWidth(text));
    }
    if (ImageFont) {
        return static_cast<float>(ImageFont->TextWidth(text));
    }
    return static_cast<float>(platform::TextWidth(text));
}

float TFont::CalcHeight() {
    H = FontHeight();
    return H;
}

void TFont::Kill() {
    BitmapFont.reset();
    Color.reset();
    ImageFont.reset();
    InverseColor.reset();
    Shadow.reset();
}
