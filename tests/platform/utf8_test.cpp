// The game's one set of UTF-8 helpers: on good text every view agrees; on broken text each keeps
// the handling its users rely on (drawing: one U+FFFD per bad byte; the line editor: one per
// broken sequence; the grid: the bytes as they are, grouped after their lead byte).
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace platform::utf8;
constexpr char32_t R = kReplacement;

struct Case {
    const char* name;
    std::string text;
    std::vector<uint32_t> drawn;        // Decode
    std::u32string edited;              // Utf8ToCodePoints, and Utf8Length its size
    std::vector<std::string> gridUnits; // SplitCharacters, and CountCharacters its size
};

TEST(Utf8, EveryViewOfGoodAndBrokenText) {
    const Case cases[] = {
        {"good",
         "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
         {'a', 0xE9, 0x65E5, 0x1F600},
         U"a\u00E9\u65E5\U0001F600",
         {"a", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"}},
        {"cut short", "\xC3", {R}, {R}, {"\xC3"}},
        {"overlong", "\xC0\x80", {R, R}, {R}, {"\xC0\x80"}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}, {R}, {"\xED\xA0\x80"}},
        {"broken before a letter",
         "\xE2\x82"
         "A",
         {R, R, 'A'},
         {R, 'A'},
         {"\xE2\x82", "A"}},
        {"stray continuation", "A\x80", {'A', R}, {'A', R}, {"A\x80"}},
        {"bad lead",
         "\xFF"
         "A",
         {R, 'A'},
         {R, 'A'},
         {"\xFF", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode(c.text), c.drawn);
        EXPECT_EQ(Utf8ToCodePoints(c.text), c.edited);
        EXPECT_EQ(Utf8Length(c.text), static_cast<int>(c.edited.size()));
        EXPECT_EQ(SplitCharacters(c.text), c.gridUnits);
        EXPECT_EQ(CountCharacters(c.text), c.gridUnits.size());
    }
}

TEST(Utf8, EncodingRefusesWhatIsNotAScalarValue) {
    EXPECT_EQ(Encode(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(Encode(0xD800), "");
    EXPECT_EQ(Encode(0x110000), "");
    EXPECT_EQ(CodePointToUtf8(0xD800), "\xEF\xBF\xBD") << "the editor writes U+FFFD instead";
    EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints("a\xC3\xA9\xF0\x9F\x98\x80")),
              "a\xC3\xA9\xF0\x9F\x98\x80");
}
} // namespace
