/*
 * Draws TrueType text left, centred, right or screen-centred, optionally rounded to whole pixels
 * and with a black drop shadow, and draws multi-line text in TrueType or bitmap fonts. The shadow
 * settings and TextAlpha are globals that DrawTextShadowed reads at draw time, so callers set them
 * before drawing. The aligned helpers all end in DrawTextLeft, which rounds the final position and
 * picks plain or shadowed drawing. SplitLines feeds both multi-line drawers and WrapLines, which
 * greedily packs words into a pixel width.
 */
#include "toolkit/text_helpers.h"

#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/globals.h"

#include <cmath>

// Defaults: the shadow sits one pixel right and one pixel down at half opacity, and the main text
// is fully opaque.
float TextShadowX = 1, TextShadowY = 1, TextShadowAlpha = 0.5f;
float TextAlpha = 1;

namespace {
// Every multi-line drawer steps 25 pixels per line, whatever the font size or line height.
constexpr float LineSpacing = 25;

// Halves round upward: 2.5 becomes 3 and -2.5 becomes -2.
float Rounded(float value) {
    return std::floor(value + 0.5f);
}

// Shadowed text goes through DrawTextShadowed uncentred, because every caller has already placed
// x.
void DrawPlainOrShadowed(const std::string& text, float x, float y, int shadow) {
    if (shadow != 0) {
        DrawTextShadowed(x, y, text, 0);
    } else {
        platform::DrawText(text, x, y);
    }
}

// Moves y so that text drawn at a y-scale other than 1 stays centred on the unscaled line.
float CorrectForYScale(const std::string& text, float y) {
    // Example: text 20 pixels high at y-scale 2 draws 40 pixels high, so y moves up by (40 - 20) /
    // 2 = 10.
    float sx = 1, sy = 1;
    platform::GetScale(sx, sy);
    if (sy != 1) {
        float height = static_cast<float>(platform::TextHeight(text));
        y -= (height * sy - height) / 2;
    }
    return y;
}
} // namespace

void SetTextShadow(float x, float y, float alpha) {
    TextShadowX = x;
    TextShadowY = y;
    TextShadowAlpha = alpha;
}

// Draws a black copy at the shadow offset with alpha TextShadowAlpha * TextAlpha, then the text in
// the caller's colour at TextAlpha; the blend mode and colour are restored, while the alpha is
// left at TextAlpha.
void DrawTextShadowed(float x, float y, const std::string& text, int centre) {
    if (centre != 0) {
        // Centring here uses the unscaled text width, unlike DrawTextCentred.
        x -= static_cast<float>(platform::TextWidth(text)) / 2;
    }
    platform::Blend previous = platform::GetBlend();
    platform::SetBlend(platform::Blend::Alpha);
    int r = 255, g = 255, b = 255;
    platform::GetColor(r, g, b);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(TextShadowAlpha * TextAlpha);
    platform::DrawText(text, x + TextShadowX, y + TextShadowY);
    platform::SetColor(r, g, b);
    platform::SetAlpha(TextAlpha);
    platform::DrawText(text, x, y);
    platform::SetBlend(previous);
}

void DrawTextLeft(const std::string& text, float x, float y, int shadow, int round) {
    if (round != 0) {
        x = Rounded(x);
        y = Rounded(y);
    }
    DrawPlainOrShadowed(text, x, y, shadow);
}

// Centring uses the scaled width: text 100 pixels wide at x-scale 2 moves x left by 100. Rounding
// happens afterwards in DrawTextLeft, so it applies to the centred position.
void DrawTextCentred(const std::string& text, float x, float y, int shadow, int round) {
    float sx = 1, sy = 1;
    platform::GetScale(sx, sy);
    x -= static_cast<float>(platform::TextWidth(text)) * sx / 2;
    y = CorrectForYScale(text, y);
    DrawTextLeft(text, x, y, shadow, round);
}

void DrawTextRight(const std::string& text, float x, float y, int shadow, int round) {
    // Rounding comes before subtracting the width, so the text's right edge sits on the rounded x;
    // the width used is unscaled.
    if (round != 0) {
        x = Rounded(x);
        y = Rounded(y);
    }
    x -= static_cast<float>(platform::TextWidth(text));
    DrawPlainOrShadowed(text, x, y, shadow);
}

void DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment,
                     int round) {
    // Alignment 0 is left, 1 centred and 2 right; any other value draws nothing.
    switch (alignment) {
    case 0:
        DrawTextLeft(text, x, y, shadow, round);
        break;
    case 1:
        DrawTextCentred(text, x, y, shadow, round);
        break;
    case 2:
        DrawTextRight(text, x, y, shadow, round);
        break;
    default:
        break;
    }
}

void DrawTextScreenCentred(const std::string& text, float y, int shadow, int round) {
    float sx = 1, sy = 1;
    platform::GetScale(sx, sy);
    // Example: screen 800 wide, text 200 wide at scale 1, so x = (800 - 200) / 2 = 300.
    float x = (ScreenWidth - static_cast<float>(platform::TextWidth(text)) * sx) / 2;
    y = CorrectForYScale(text, y);
    DrawTextLeft(text, x, y, shadow, round);
}

// Examples: "" gives one empty line, "a\n" gives ["a"], "\n" gives [""] and "a\n\nb" gives ["a",
// "", "b"], so the result is never empty.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // Text after the last break is added only if non-empty, except that text without any
            // break still yields one line.
            if (start < text.size() || lines.empty()) {
                lines.push_back(text.substr(start));
            }
            break;
        }
        size_t length = end - start;
        // Only a "\r" directly before a "\n" is dropped; a trailing "\r" with no "\n" after it
        // stays in the line.
        if (length > 0 && text[end - 1] == '\r') {
            --length;
        }
        lines.push_back(text.substr(start, length));
        start = end + 1;
    }
    return lines;
}

namespace {
// A set bitmap font takes priority; otherwise the width comes from the current TrueType font.
float MeasuredWidth(const std::string& text, const std::shared_ptr<TBitmapFont>& bitmapFont) {
    if (bitmapFont) {
        return static_cast<float>(bitmapFont->StringWidth(text));
    }
    return static_cast<float>(platform::TextWidth(text));
}

// A single pass halves runs of blanks rather than merging them: three blanks become two and four
// become two.
std::string CollapseDoubleBlanks(const std::string& line) {
    std::string collapsed;
    collapsed.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        collapsed += line[i];
        if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
            ++i; // one pass: a pair of blanks becomes one
        }
    }
    return collapsed;
}

// Every blank splits, so leading or adjacent blanks give empty words; the result always holds at
// least one word, which WrapLines relies on when it reads front().
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        size_t blank = line.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(line.substr(start));
            return words;
        }
        words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}
} // namespace

// Greedy wrapping: each word joins the current line while the scaled width stays within width; a
// single word wider than width stays unbroken on its own line, and empty input lines stay empty
// lines.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, float width,
                                   const std::shared_ptr<TBitmapFont>& bitmapFont, float scale) {
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        if (line.empty()) {
            wrapped.emplace_back();
            continue;
        }
        std::vector<std::string> words = SplitWords(CollapseDoubleBlanks(line));
        std::string current = words.front();
        for (size_t i = 1; i < words.size(); ++i) {
            std::string candidate = current + " " + words[i];
            // The comparison is strict, so a line exactly width pixels wide still fits.
            if (MeasuredWidth(candidate, bitmapFont) * scale > width) {
                wrapped.push_back(current);
                current = words[i];
            } else {
                current = std::move(candidate);
            }
        }
        wrapped.push_back(current);
    }
    return wrapped;
}

// Splits at the first occurrence of separator; without a match the whole text is returned, and an
// empty separator matches at position 0 and gives "".
std::string TextBefore(const std::string& text, const std::string& separator) {
    size_t at = text.find(separator);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string TextAfter(const std::string& text, const std::string& separator) {
    size_t at = text.find(separator);
    // Without a match the result is empty, while an empty separator returns the whole text.
    return at == std::string::npos ? "" : text.substr(at + separator.size());
}

void DrawTextLines(const std::string& text, float x, float y,
                   const std::shared_ptr<platform::ImageFont>& font, int white, int fromBottom,
                   int round, int alignment) {
    // Empty text returns before the colour or font is touched; otherwise the font change persists
    // after the call.
    if (text.empty()) {
        return;
    }
    if (white != 0) {
        platform::SetColor(255, 255, 255);
    }
    platform::SetImageFont(font);
    std::vector<std::string> lines = SplitLines(text);
    if (fromBottom != 0) {
        // From the bottom, the block moves up by (n - 1) lines so that the last line sits at y:
        // three lines move y up by 50.
        y -= static_cast<float>(lines.size()) * LineSpacing - LineSpacing;
    }
    for (const std::string& line : lines) {
        // The exact value -1 is the screen-centre sentinel; every line here is drawn shadowed.
        if (x == -1) {
            DrawTextScreenCentred(line, y, 1, round);
        } else {
            DrawTextAligned(line, x, y, 1, alignment, round);
        }
        y += LineSpacing;
    }
}

void DrawBitmapText(const std::string& text, float x, float y, TBitmapFont& font, int centre,
                    int right, int shadow, int centreOnX) {
    if (centreOnX != 0) {
        x -= static_cast<float>(font.StringWidth(text)) / 2;
    }
    // With shadow set, an extra pass differing in one flag is drawn first, so the normal pass
    // lands on top of it.
    if (shadow != 0) {
        font.Draw(text, x, y, centre, right, 1, 1, 1, 0);
    }
    font.Draw(text, x, y, centre, right, 1, 1, 0, 0);
}

void DrawBitmapTextLines(const std::string& text, float x, float y, TBitmapFont& font, int,
                         int fromBottom, int centreOnX, int shadow, int lineHeight) {
    if (text.empty()) {
        return;
    }
    std::vector<std::string> lines = SplitLines(text);
    float count = static_cast<float>(lines.size());
    if (fromBottom != 0) {
        // fromBottom takes precedence; otherwise a lineHeight centres the block on y, e.g. three
        // lines with lineHeight 20 move y up by 20, while the step between lines stays 25.
        y -= count * LineSpacing - LineSpacing;
    } else if (lineHeight != 0) {
        y -= static_cast<float>(lineHeight) * (count - 1) / 2;
    }
    for (const std::string& line : lines) {
        if (x == -1) {
            // Screen centring here uses the font's unscaled string width.
            float lineX = (ScreenWidth - static_cast<float>(font.StringWidth(line))) / 2;
            DrawBitmapText(line, lineX, y, font, 0, 0, shadow, 0);
        } else {
            DrawBitmapText(line, x, y, font, 0, 0, shadow, centreOnX);
        }
        y += LineSpacing;
    }
}
