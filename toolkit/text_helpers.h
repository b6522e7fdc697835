#pragma once
// Module-level text helpers: aligned and shadowed TrueType text, multi-line text in either kind of
// font, line splitting and word wrapping.

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageFont;
}
class TBitmapFont;

// Shadow offset and opacity of shadowed text (set by TShadow::ApplyToText), and the alpha at which
// shadowed text is drawn.
extern float TextShadowX, TextShadowY, TextShadowAlpha;
extern float TextAlpha;

void SetTextShadow(float x, float y, float alpha);
void DrawTextShadowed(float x, float y, const std::string& text, int centre);
void DrawTextLeft(const std::string& text, float x, float y, int shadow, int round);
void DrawTextCentred(const std::string& text, float x, float y, int shadow, int round);
void DrawTextRight(const std::string& text, float x, float y, int shadow, int round);
void DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment,
                     int round);
void DrawTextScreenCentred(const std::string& text, float y, int shadow, int round);

// Splits at "\n", dropping a "\r" directly before it; a final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);
// Word wrapping to width pixels, measured in the bitmap font or, without one, the current
// TrueType font; scale multiplies the measured widths.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, float width,
                                   const std::shared_ptr<TBitmapFont>& bitmapFont, float scale);
std::string TextBefore(const std::string& text, const std::string& separator);
std::string TextAfter(const std::string& text, const std::string& separator);

// Lines 25 pixels apart, shadowed; x = -1 centres every line on the screen.
void DrawTextLines(const std::string& text, float x, float y,
                   const std::shared_ptr<platform::ImageFont>& font, int white, int fromBottom,
                   int round, int alignment);
void DrawBitmapText(const std::string& text, float x, float y, TBitmapFont& font, int centre,
                    int right, int shadow, int centreOnX);
void DrawBitmapTextLines(const std::string& text, float x, float y, TBitmapFont& font, int ignored,
                         int fromBottom, int centreOnX, int shadow, int lineHeight);
