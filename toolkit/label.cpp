/*
 * Measures and draws a label's text in its own font. CalcWidth, CalcHeight and PreCalcWordWrap
 * store unscaled sizes in W and H, and Draw applies Scale through the platform scale. With
 * wrapping on, Draw only draws the stored TextArray, so PreCalcWordWrap must run again after Text,
 * WordWrap or the font changes. Draw sets scale, colour and alpha, draws through DrawTextLine,
 * then restores each.
 */
#include "toolkit/label.h"

#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/color.h"
#include "toolkit/text_helpers.h"

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y,
                                              int alignment, int wordWrap, int centreVertically) {
    auto label = std::make_shared<TLabel>();
    label->Text = text;
    label->X = x;
    label->Y = y;
    label->Alignment = alignment;
    label->WordWrap = wordWrap;
    label->CentreVertically = centreVertically;
    label->Color = TColor::Create(255, 255, 255, 1);
    return label;
}

float TLabel::CalcWidth() {
    W = TextWidthInFont(Text);
    return W * Scale;
}

float TLabel::CalcHeight() {
    // Wrapped labels are TotalLines times LineGap high, so 3 lines at a gap of 20 give 60 before
    // Scale.
    H = WordWrap > 0 ? static_cast<float>(TotalLines * LineGap) : FontHeight();
    return H * Scale;
}

void TLabel::CalcSize() {
    CalcWidth();
    CalcHeight();
}

void TLabel::CalcWordWrappedHeight() {
    H = static_cast<float>(TotalLines * LineGap);
}

void TLabel::AutoScale(float maxWidth) {
    CalcWidth();
    if (W > maxWidth) {
        // Shrinks but never enlarges: a text 300 wide given 240 gets Scale 0.8, while a narrower
        // text keeps its current Scale.
        Scale = maxWidth / W;
    }
}

void TLabel::PreCalcWordWrap() {
    // TrueType widths are measured in the current platform font: make it this label's for the
    // measuring.
    auto previousFont = platform::GetImageFont();
    SelectFont();
    TextArray = WrapLines(SplitLines(Text), static_cast<float>(WordWrap), BitmapFont, Scale);
    platform::SetImageFont(previousFont);
    TotalLines = static_cast<int>(TextArray.size());
    // A gap set earlier through SetLineGap is kept; otherwise the bitmap font's test string height
    // or the TrueType font height is used.
    if (LineGap == 0) {
        LineGap = BitmapFont ? static_cast<int>(BitmapFont->StringHeight(BitmapFont->TestString))
                             : static_cast<int>(FontHeight());
    }
    CalcWordWrappedHeight();
}

void TLabel::SetLineGap(int gap) {
    LineGap = gap;
    CalcWordWrappedHeight();
}

int TLabel::Draw(float x, float y, int useColor) {
    if (Visible == 0) {
        return 0;
    }
    float oldScaleX = 1, oldScaleY = 1;
    platform::GetScale(oldScaleX, oldScaleY);
    if (Scale != 1) {
        platform::SetScale(oldScaleX * Scale, oldScaleY * Scale);
    }
    SelectFont();
    float alpha = Alpha;
    if (useColor != 0 && Color) {
        Color->Apply();
        alpha *= Color->Alpha;
    }
    // The label's Alpha is multiplied by the colour's, so 0.5 times 0.8 draws at 0.4; at exactly 1
    // the platform alpha is not touched.
    if (alpha != 1) {
        platform::SetAlpha(alpha);
    }
    if (WordWrap > 0) {
        for (size_t i = 0; i < TextArray.size(); ++i) {
            DrawTextLine(TextArray[i], x + X,
                         y + Y + static_cast<float>(i) * static_cast<float>(LineGap) * Scale,
                         useColor);
        }
    } else if (CentreVertically != 0) {
        float offset = 0;
        if (BitmapFont) {
            CalcHeight();
            float sx = 1, sy = 1;
            platform::GetScale(sx, sy);
            // For bitmap fonts, the height is recomputed and multiplied by the current platform
            // scale, which already includes Scale. The text is then lifted by half its drawn
            // height.
            offset = H / 2 * sy;
        } else {
            offset = H / 2;
        }
        DrawTextLine(Text, x + X, y + Y - offset, useColor);
    } else {
        DrawTextLine(Text, x + X, y + Y, useColor);
    }
    if (Scale != 1) {
        platform::SetScale(oldScaleX, oldScaleY);
    }
    TColor::Restore();
    if (alpha != 1) {
        platform::SetAlpha(1);
    }
    return 1;
}

void TLabel::DrawTextLine(const std::string& text, float x, float y, int useColor) {
    // RoundCoords 1 rounds both axes; otherwise the per-axis flags decide.
    int roundX = RoundCoords == 1 ? 1 : RoundXCoord;
    int roundY = RoundCoords == 1 ? 1 : RoundYCoord;
    if (!Shadow) {
        if (BitmapFont) {
            BitmapFont->DrawAligned(text, x, y, Alignment, roundX, roundY, 0);
        } else {
            DrawTextAligned(text, x, y, 0, Alignment, RoundCoords);
        }
        return;
    }
    Shadow->ApplyToText();
    if (useColor != 0 && Color) {
        TextAlpha = Color->Alpha;
    }
    if (BitmapFont) {
        BitmapFont->DrawAlignedWithShadow(text, x, y, Alignment, roundX, roundY);
    } else {
        DrawTextAligned(text, x, y, 1, Alignment, RoundCoords);
    }
}
