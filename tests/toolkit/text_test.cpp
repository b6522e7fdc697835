/*
 * Tests the text helpers that split and wrap lines by pixel width, the helpers that split text at
 * a separator, and a label's height, line-gap and auto-scale arithmetic. Every measurement uses a
 * hand-built font whose sizes make pixel widths easy to predict: wrapping adds the font's xAdvance
 * for each character and multiplies by a scale, while label heights build on the font's height
 * entries.
 */
#include "toolkit/bitmap_font.h"
#include "toolkit/color.h"
#include "toolkit/label.h"
#include "toolkit/text_helpers.h"
#include "toolkit_fixtures.h"

#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A font in which "a" and the blank are 10 pixels wide and "ABCXYZ" 12 pixels high.
std::shared_ptr<TBitmapFont> TenPixelFont() {
    auto font = std::make_shared<TBitmapFont>();
    font->xAdvance['a'] = 10;
    font->xAdvance[' '] = 10;
    // The capitals give the font its 12-pixel height, which the label height checks build on.
    for (char c : std::string("ABCXYZ")) {
        font->height[c] = 12;
        font->xAdvance[c] = 10;
    }
    return font;
}

TEST(SplitLines, CutsAtLineBreaks) {
    struct Case {
        std::string text;
        Lines expected;
    };
    // A \r\n pair counts as one break like \n, and an empty text or a lone break still gives one
    // empty line.
    const std::vector<Case> cases = {
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\n", {"a"}}, // a final break adds no empty line
        {"a\n\nb", {"a", "", "b"}},
        {"", {""}},
        {"\n", {""}},
        {"a\rb", {"a\rb"}}, // a lone carriage return stays
        {"\r\n\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.expected) << c.text;
    }
}

TEST(WrapLines, BreaksBetweenWordsAtTheWidth) {
    struct Case {
        Lines lines;
        float width, scale;
        Lines expected;
    };
    const std::string word = "aaaa"; // 40 pixels
    // At 10 pixels a letter or blank, "aaaa aaaa" is 90 pixels; a line up to the limit stays
    // whole, while at scale 2 each word is 80 pixels, so two no longer fit in 100.
    const std::vector<Case> cases = {
        {{"aaaa aaaa aaaa"}, 100, 1, {"aaaa aaaa", "aaaa"}},
        {{"aaaa aaaa"}, 90, 1, {"aaaa aaaa"}}, // exactly the width still fits
        {{"aaaa aaaa"}, 89, 1, {"aaaa", "aaaa"}},
        {{"aaaa aaaa"}, 100, 2, {"aaaa", "aaaa"}},   // widths are scaled
        {{"aaaa  aaaa"}, 100, 1, {"aaaa aaaa"}},     // a double blank counts as one
        {{"aaaaaaaaaaaa"}, 50, 1, {"aaaaaaaaaaaa"}}, // an over-long word is not broken
        {{"aaaa", "", "aaaa"}, 100, 1, {"aaaa", "", "aaaa"}},
        {{""}, 100, 1, {""}},
        {{"aaaaaaaaaaaa aa"}, 50, 1, {"aaaaaaaaaaaa", "aa"}},
    };
    auto font = TenPixelFont();
    for (const Case& c : cases) {
        EXPECT_EQ(WrapLines(c.lines, c.width, font, c.scale), c.expected)
            << c.lines.front() << " in " << c.width;
    }
}

TEST(TextBeforeAfter, SplitAtTheFirstSeparator) {
    EXPECT_EQ(TextBefore("key=value=x", "="), "key");
    EXPECT_EQ(TextAfter("key=value=x", "="), "value=x");
    EXPECT_EQ(TextBefore("none", "="), "none");
    EXPECT_EQ(TextAfter("none", "="), "");
    EXPECT_EQ(TextAfter("a::b", "::"), "b");
}

TEST(Label, WordWrappedLabelCountsLinesAndHeight) {
    // Two wrapped lines at the 14-pixel gap make H 28; SetLineGap(20) raises it to 40, and a Scale
    // of 0.5 halves CalcHeight to 20.
    auto label = TLabel::CreateSpecial("aaaa aaaa aaaa", 5, 6, 0, 100, 0);
    EXPECT_EQ(label->Color->R, 255);
    EXPECT_EQ(label->Color->Alpha, 1);
    label->BitmapFont = TenPixelFont();
    label->PreCalcWordWrap();
    EXPECT_EQ(label->TotalLines, 2);
    EXPECT_EQ(label->LineGap, 14); // truncate(6/5 x 12)
    EXPECT_EQ(label->H, 28);
    EXPECT_EQ(label->CalcHeight(), 28);
    label->SetLineGap(20);
    EXPECT_EQ(label->H, 40);
    label->Scale = 0.5f;
    EXPECT_EQ(label->CalcHeight(), 20);
}

TEST(Label, AutoScaleShrinksOnlyWideTexts) {
    auto label = TLabel::CreateSpecial("aaaa aaaa aaaa", 0, 0, 1, 0, 0);
    label->BitmapFont = TenPixelFont();
    // The 14-character text is 140 pixels, so AutoScale sets Scale to 70 / 140 = 0.5; a text
    // already narrower than the limit keeps its own scale, even 1.5.
    label->AutoScale(70);
    EXPECT_EQ(label->W, 140);
    EXPECT_FLOAT_EQ(label->Scale, 0.5f);
    EXPECT_FLOAT_EQ(label->CalcWidth(), 70); // fits exactly

    auto narrow = TLabel::CreateSpecial("aa", 0, 0, 1, 0, 0);
    narrow->BitmapFont = TenPixelFont();
    narrow->Scale = 1.5f;
    narrow->AutoScale(70);
    EXPECT_FLOAT_EQ(narrow->Scale, 1.5f);
}

TEST(Label, UnwrappedHeightIsTheFontHeight) {
    auto label = TLabel::CreateSpecial("ABC", 0, 0, 0, 0, 1);
    label->BitmapFont = TenPixelFont();
    // Unwrapped, the height is 1.2 times the 12-pixel font height, 14.4 without truncation, and it
    // doubles with Scale 2.
    EXPECT_FLOAT_EQ(label->CalcHeight(), 14.4f);
    label->Scale = 2;
    EXPECT_FLOAT_EQ(label->CalcHeight(), 28.8f);
}

TEST(TextShadowState, ShadowAppliesToText) {
    // The text shadow settings are global, so the test sets the same values before and after
    // ApplyToText to keep them from leaking into other tests.
    SetTextShadow(1, 1, 0.5f);
    TShadow shadow;
    shadow.Init(3, 4, 0.25f);
    shadow.ApplyToText();
    EXPECT_EQ(TextShadowX, 3);
    EXPECT_EQ(TextShadowY, 4);
    EXPECT_EQ(TextShadowAlpha, 0.25f);
    SetTextShadow(1, 1, 0.5f);
}

} // namespace
