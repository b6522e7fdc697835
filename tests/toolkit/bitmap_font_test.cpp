/*
 * Tests TBitmapFont against text in the BMFont .fnt format: reading fixed-width numeric fields,
 * the optional scaleF line, character records, and extra characters above 255. It also covers
 * measuring and truncating strings and loading a texture plus description from disk. The
 * description is read from a stream until the first kerning line. Codes below 256 index the metric
 * arrays directly, and higher codes take slots from 256 upward, which FindChar looks up. Damaged
 * input must leave the arrays consistent. The last test reads the game's generated fonts when they
 * are present in the working folder.
 */
#include "platform/pixmap.h"
#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/error_report.h"
#include "toolkit_fixtures.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// chars count=3 in kHeaders is not relied on: the reader stops at kerning lines whatever the count
// says.
const char* const kInfo = "info face=\"Test\" size=16 bold=0 italic=0 charset=\"\" unicode=1\n";
const char* const kCommon = "common lineHeight=20 base=16 scaleW=256 scaleH=128 pages=1 packed=0\n";
const char* const kHeaders = "page id=0 file=\"test.png\"\nchars count=3\n";

// Fields are separated by runs of blanks, in the layout that FntReadValue's fixed-width reads
// expect.
std::string CharLine(int id, int x, int y, int w, int h, int xo, int yo, int adv) {
    std::ostringstream line;
    line << "char id=" << id << "   x=" << x << "    y=" << y << "    width=" << w
         << "    height=" << h << "    xoffset=" << xo << "    yoffset=" << yo
         << "    xadvance=" << adv << "    page=0  chnl=15\n";
    return line.str();
}

TBitmapFont Read(const std::string& text, double yAdjust = 0) {
    TBitmapFont font;
    std::istringstream in(text);
    font.ReadDescription(in, yAdjust);
    return font;
}

TEST(FntReadValue, FixedWidthFieldsAndMalformedNumbers) {
    struct Case {
        const char* line;
        const char* key;
        size_t count;
        double expected;
    };
    // count limits how many characters after the key are read, blanks included. "  7" fits in
    // three characters, but in "x=    7" the four blanks fill the field, so the number is never
    // reached.
    const std::vector<Case> cases = {
        {"char id=65   x=2", "id=", 5, 65},
        {"char id=123456", "id=", 5, 12345}, // five characters at most
        {"x=123456", "x=", 4, 1234},         // four for texture positions
        {"width=1234", "width=", 3, 123},    // three for sizes
        {"yoffset=-12 ", "yoffset=", 3, -12},
        {"xoffset=  7", "xoffset=", 3, 7}, // leading blanks skipped
        {"x=    7", "x=", 4, 0},           // the number lies beyond the field
        {"scaleF=0.50", "scaleF=", 4, 0.5},
        {"x=1.5z", "x=", 4, 1.5},
        {"x=abc", "x=", 4, 0}, // garbage reads as 0
        {"x=--3", "x=", 4, 0},
        {"width=3", "height=", 3, 0}, // a missing key reads as 0
        {"x=", "x=", 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FntReadValue(c.line, c.key, c.count), c.expected) << c.line;
    }
    std::string farKey = std::string(260, ' ') + "x=5";
    // The key starts after character 260, beyond the 255 that are searched, so it reads as 0.
    EXPECT_EQ(FntReadValue(farKey, "x=", 4), 0); // keys only count in the first 255 characters
}

TEST(BitmapFontReader, ReadsAFileWithoutScaleLine) {
    TBitmapFont font =
        Read(std::string(kInfo) + kCommon + kHeaders + CharLine(65, 2, 3, 10, 12, 1, 2, 11) +
             CharLine(66, 20, 3, 9, 12, 0, 2, 10) + "kerning first=65 second=66 amount=-1\n" +
             CharLine(67, 40, 3, 9, 12, 0, 2, 10));
    EXPECT_EQ(font.ScaleFactor, 1);
    EXPECT_EQ(font.TextureW, 256);
    EXPECT_EQ(font.TextureH, 128);
    // Reading stops at the kerning line, so only A and B count, despite the header's count of 3.
    EXPECT_EQ(font.NumChars, 2);
    EXPECT_EQ(font.ID['A'], 65);
    EXPECT_EQ(font.xPos['A'], 2);
    EXPECT_EQ(font.yPos['A'], 3);
    EXPECT_EQ(font.width['A'], 10);
    EXPECT_EQ(font.height['A'], 12);
    EXPECT_EQ(font.xOffset['A'], 1);
    EXPECT_EQ(font.yOffset['A'], 2);
    EXPECT_EQ(font.xAdvance['A'], 11);
    // xAdvance['C'] is still 0 because C comes after the kerning line.
    EXPECT_EQ(font.xAdvance['C'], 0); // listed after the kerning line: not read
}

TEST(BitmapFontReader, ScaleLineAndVerticalAdjustment) {
    TBitmapFont font = Read(std::string("scaleF=0.50\n") + kInfo + kCommon + kHeaders +
                                CharLine(65, 2, 3, 10, 12, 1, 2, 11),
                            3);
    EXPECT_EQ(font.ScaleFactor, 0.5);
    EXPECT_EQ(font.TextureW, 256);
    EXPECT_EQ(font.yOffset['A'], 5);
    // Measurements use the scale: A's advance of 11 * 0.5 = 5.5.
    EXPECT_DOUBLE_EQ(font.StringWidth("A"), 5.5); // every measured metric halves

    // The key is matched regardless of case.
    TBitmapFont capital = Read(std::string("ScaleF=0.75\n") + kInfo + kCommon);
    EXPECT_EQ(capital.ScaleFactor, 0.75);
}

TEST(BitmapFontReader, UnreadableScaleFallsBackToOne) {
    // Text, a negative value and a missing '=' all leave the factor at 1.
    for (const char* scaleLine : {"SCALEF=abcd\n", "scaleF=-2\n", "scalef\n"}) {
        TBitmapFont font = Read(std::string(scaleLine) + kInfo + kCommon);
        EXPECT_EQ(font.ScaleFactor, 1) << scaleLine;
    }
}

TEST(BitmapFontReader, ExtraCharactersGoToSlotsFrom256) {
    TBitmapFont font =
        Read(std::string(kInfo) + kCommon + kHeaders + CharLine(8364, 1, 1, 9, 9, 0, 0, 9) +
             CharLine(65, 2, 3, 10, 12, 1, 2, 11) + CharLine(937, 5, 5, 8, 8, 0, 0, 8));
    EXPECT_EQ(font.NumExtraChars, 2);
    // Extra characters take slots in the order they are read, not by code, and an unknown code
    // gives slot 0.
    EXPECT_EQ(font.FindChar(8364), 256);
    EXPECT_EQ(font.FindChar(937), 257);
    EXPECT_EQ(font.FindChar(1234), 0);
    EXPECT_EQ(font.xAdvance[256], 9);
    // The UTF-8 euro sign advances 9 from slot 256, and A adds 11, for 20.
    EXPECT_DOUBLE_EQ(font.StringWidth("\xE2\x82\xAC"
                                      "A"),
                     20); // the euro sign and "A"
}

TEST(BitmapFontReader, ArraysGrowByAHundredAtThe151stExtraCharacter) {
    std::string text = std::string(kInfo) + kCommon + kHeaders;
    for (int i = 0; i < 150; ++i) {
        text += CharLine(1000 + i, 0, 0, 5, 5, 0, 0, 5);
    }
    // 256 direct slots plus room for 150 extra characters give 406.
    EXPECT_EQ(Read(text).ArraySize, 406);
    text += CharLine(2000, 0, 0, 5, 5, 0, 0, 7);
    TBitmapFont font = Read(text);
    // The 151st extra character grows every array by 100 and is stored at slot 406.
    EXPECT_EQ(font.ArraySize, 506);
    EXPECT_EQ(font.width.size(), 506u);
    EXPECT_EQ(font.ID.size(), 506u);
    EXPECT_EQ(font.FindChar(2000), 406);
    EXPECT_EQ(font.xAdvance[406], 7);
}

TEST(BitmapFontReader, DamagedFilesNeverReadOutOfBounds) {
    const std::vector<std::string> files = {
        "",
        "info only\n",
        std::string(kInfo) + "common garbage\n",
        std::string(kInfo) + kCommon + kHeaders + "char id=abc x=1\nchar id=-7 x=3\nchar id=0\n",
        std::string(kInfo) + kCommon + kHeaders + "char id=99999 x=zz y=-1 width=999 height=\n",
        std::string(kInfo) + kCommon + kHeaders + "char id=65 x=1 y=2 wid",
        std::string(kInfo) + kCommon + kHeaders + std::string(5000, 'x') + "\n",
        std::string(kInfo) + kCommon + kHeaders + std::string("\0\xff\xfe id=\x01", 8) + "\n",
        std::string(kInfo) + kCommon + kHeaders + "char id=   x=   y=\r\n",
    };
    for (const std::string& file : files) {
        TBitmapFont font = Read(file);
        // Every array must keep the length recorded in ArraySize, whatever the input.
        EXPECT_EQ(font.ArraySize, static_cast<int>(font.width.size()));
        // The bound only demands that measuring the mixed string returns rather than reading
        // outside the arrays.
        EXPECT_GE(font.StringWidth("AB\xE2\x82\xAC\xff"), -1e9);
        EXPECT_EQ(font.width[0], 0); // slot 0 is never written
    }
    TBitmapFont huge = Read(std::string(kInfo) + kCommon + kHeaders +
                            "char id=99999 x=1 y=1 width=5 height=5 xadvance=6\n");
    // An id that large still takes the first extra slot.
    EXPECT_EQ(huge.FindChar(99999), 256);
}

TEST(BitmapFontReader, ExtraCharacterCountNeverWraps) {
    std::string text = std::string(kInfo) + kCommon + kHeaders;
    for (int i = 0; i < 65600; ++i) {
        // Each repeated id takes a new slot, so the count climbs with every line until it stops at
        // 65535.
        text += "char id=300 x=1\n";
    }
    TBitmapFont font = Read(text);
    EXPECT_EQ(font.NumExtraChars, 65535);
    EXPECT_GE(font.ArraySize, 256 + 65535);
    // FindChar returns the first slot holding the code.
    EXPECT_EQ(font.FindChar(300), 256);
}

class BitmapFontMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        // A default font with only these metrics set; every other character has zero advance and
        // height.
        for (char c : std::string("ABCXYZ")) {
            font.height[c] = 12;
            font.xAdvance[c] = 10;
        }
        font.xAdvance[' '] = 4;
    }
    TBitmapFont font;
};

TEST_F(BitmapFontMetrics, StringWidthAddsAdvancesAndGapsBetweenCharacters) {
    EXPECT_EQ(font.StringWidth(""), 0);
    EXPECT_EQ(font.StringWidth("A"), 10);
    font.CharGap = 2;
    EXPECT_EQ(font.StringWidth("A"), 10); // no gap after the last character
    EXPECT_EQ(font.StringWidth("AB"), 22);
    // 10 + 2 + 0 + 2 + 10 = 24: the unknown ? adds its two gaps but no advance.
    EXPECT_EQ(font.StringWidth("A?B"), 24); // an undefined character only brings its gap
    font.ScaleFactor = 0.5;
    // The gap is scaled together with the advances: 22 * 0.5 = 11.
    EXPECT_EQ(font.StringWidth("AB"), 11);
}

TEST_F(BitmapFontMetrics, StringHeightIsTheLineHeightOfTheTestString) {
    EXPECT_DOUBLE_EQ(font.StringHeight(font.TestString), 72.0 / 5);
    EXPECT_DOUBLE_EQ(font.StringHeight("A"), 12); // one character: its own height
    EXPECT_DOUBLE_EQ(font.StringHeight("?"), 0);
    font.ScaleFactor = 2;
    // Two characters 12 high at scale 2 measure 48.
    EXPECT_DOUBLE_EQ(font.StringHeight("AB"), 48);
}

TEST_F(BitmapFontMetrics, TruncateStringKeepsTheLongestPrefixThatFits) {
    // Each character is 10 wide. Width 35 fits three (30), and a limit of exactly 30 still keeps
    // them.
    EXPECT_EQ(font.TruncateString("ABCXYZ", 35), "ABC");
    EXPECT_EQ(font.TruncateString("ABCXYZ", 30), "ABC");
    EXPECT_EQ(font.TruncateString("ABCXYZ", 5), "");
    EXPECT_EQ(font.TruncateString("AB", 100), "AB");
}

// Loading from files: the texture and the description side by side.
class BitmapFontFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test runs apart.
        folder = fs::temp_directory_path() / ("lm-toolkit-font-" + std::to_string(getpid()));
        fs::create_directories(folder);
        // A 64 x 32 texture is enough for Create to load an image beside the description.
        platform::Pixmap pixmap(64, 32);
        ASSERT_TRUE(pixmap.SavePng((folder / "font.png").string()));
        savedMode = InGameMessages;
        InGameMessages = 0; // errors are raised, not ending the process
    }
    void TearDown() override {
        InGameMessages = savedMode;
        fs::remove_all(folder);
    }
    fs::path folder;
    int savedMode = 1;
};

TEST_F(BitmapFontFiles, CreateLoadsTextureAndDescription) {
    std::ofstream(folder / "font.fnt")
        << kInfo << kCommon << kHeaders << CharLine(65, 2, 3, 10, 12, 1, 2, 11);
    // The fourth argument is added to the y offsets like yAdjust: 2 + 2 = 4.
    auto font = TBitmapFont::Create((folder / "font").string(), -1, 1, 2, ".png");
    ASSERT_TRUE(font->Image);
    EXPECT_EQ(font->Image->HandleX(), 0);
    EXPECT_EQ(font->xAdvance['A'], 11);
    EXPECT_EQ(font->yOffset['A'], 4);
    // 64 wide * 4 bytes * 32 high.
    EXPECT_EQ(font->CalcVRAM(), 64 * 4 * 32);
}

TEST_F(BitmapFontFiles, MissingDescriptionIsAFatalError) {
    std::string name = (folder / "font").string();
    try {
        TBitmapFont::Create(name, -1, 1, 0, ".png");
        FAIL() << "no error raised";
    } catch (const TGameError& error) {
        // The error names the .fnt file that could not be read.
        EXPECT_EQ(std::string(error.what()), "Error loading file " + name + ".fnt");
    }
}

} // namespace

namespace {

// The game's own fonts, as the build makes them (the tests run in the game's folder).
TEST(GameFonts, EveryShippedFontReadsWithSensibleMetrics) {
    // The path is relative to the working folder, so the test is skipped when the generated fonts
    // are not beside it.
    for (const char* name : {"font13", "font16", "font20", "font25", "font45"}) {
        std::string base = std::string("data/resources/") + name;
        if (!std::filesystem::exists(base + ".fnt")) {
            GTEST_SKIP() << "no generated fonts in this folder";
        }
        auto font = TBitmapFont::Create(base, -1, 1, 0, ".png");
        ASSERT_TRUE(font->Image) << name;
        EXPECT_GT(font->NumChars, 90) << name;
        EXPECT_GT(font->xAdvance['A'], 0) << name;
        EXPECT_GT(font->StringHeight(font->TestString), 5) << name;
        // Each glyph must lie inside the texture width.
        EXPECT_LE(font->xPos['A'] + font->width['A'], font->TextureW) << name;
        EXPECT_NE(font->FindChar(8364), 0) << name; // the euro sign lives above 255
    }
}

} // namespace
