/*
 * Tests the single-line text editor TTextInput on its own. The fixture creates an editor that
 * keeps 14 characters, bans a set of file-name characters and allows accented letters. Each test
 * pushes code points through the character queue and calls Manage once per logic tick. Manage
 * returns 1 when Enter accepts the text, -1 when Escape aborts and 0 while typing goes on. The
 * last test covers the UTF-8 helpers that convert, count and upper-case code points.
 */
#include "toolkit/text_input.h"
#include "widgets_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInput();
        // The tests show the first argument as the 14-character limit. Init then starts the editor
        // with empty text.
        input = TTextInput::Create(14, 0);
        input->Init(nullptr, "", 0, 0, nullptr);
        input->BannedChars = "\"|*\\/:;~?<>";
        input->AllowExtendedChars = 1;
    }

    // Feeds the code points through the character queue, one logic tick each; returns the
    // editor's last non-zero result.
    int Type(const std::u32string& text) {
        int result = 0;
        TypeText(text);
        for (size_t i = 0; i < text.size(); ++i) {
            const int r = input->Manage();
            // The last non-zero result is kept so an Enter early in the text is not hidden by
            // zeros from later ticks.
            result = r != 0 ? r : result;
        }
        return result;
    }

    std::shared_ptr<TTextInput> input;
};

TEST_F(TextInputTest, KeepsTheFirstFourteenOfFifteenCharacters) {
    Type(U"ABCDEFGHIJKLMNO");
    EXPECT_EQ(input->Text, "ABCDEFGHIJKLMN");
    // CurrentChar sits one past the last character: fourteen kept characters give 15, and a single
    // "a" gives 2.
    EXPECT_EQ(input->CurrentChar, 15);
}

// Characters delivered faster than the ticks (an input method, key repeat, a slow frame) all
// arrive in one tick: every one of them is taken, and Enter among them still ends the typing.
TEST_F(TextInputTest, OneTickTakesEveryWaitingCharacter) {
    TypeText(U"Bartholomew");
    EXPECT_EQ(input->Manage(), 0);
    EXPECT_EQ(input->Text, "Bartholomew");
    input->Text.clear();
    TypeText(U"Ann\r");
    EXPECT_EQ(input->Manage(), 1);
    EXPECT_EQ(input->Text, "Ann");
}

TEST_F(TextInputTest, AStartingTextIsCutToTheLimit) {
    // The starting text is ten two-byte accented letters followed by five ASCII letters, so 15
    // characters are cut to 14 and the "e" is dropped.
    input->Init(nullptr, "ÀÉÎÕÜàéîõüabcde", 0, 0, nullptr);
    EXPECT_EQ(input->Text, "ÀÉÎÕÜàéîõüabcd");
    EXPECT_EQ(input->CurrentChar, 15);
}

TEST_F(TextInputTest, CountsTheLimitInCharactersNotBytes) {
    // Fourteen "é" are kept in 28 bytes. Below, an emoji (four bytes) and two CJK characters
    // (three bytes each) count as three characters.
    Type(U"ééééééééééééééé"); // 15 two-byte letters
    EXPECT_EQ(Utf8Length(input->Text), 14);
    EXPECT_EQ(input->Text.size(), 28u);
    input->Text.clear();
    Type(U"😀日本");
    EXPECT_EQ(input->Text, "😀日本");
    EXPECT_EQ(Utf8Length(input->Text), 3);
}

TEST_F(TextInputTest, FiltersBannedControlAndInvalidCharacters) {
    struct Case {
        std::u32string typed;
        std::string kept;
    };
    // C0 controls, DEL, C1 controls, tab and newline are dropped, runs of dots collapse to one
    // dot, and the replacement character U+FFFD is refused.
    const std::vector<Case> cases = {
        {U"a/b", "ab"},
        {U"a\\b", "ab"},
        {U"<>:\"|?*;~", ""},
        {U"Zoë Ñ", "Zoë Ñ"},
        {U"a\u0001\u001F\u007F\u0085\u009Bb", "ab"},
        {U"tab\there", "tabhere"},
        {U"new\nline", "newline"},
        {U"a..b", "a.b"},
        {U"...", "."},
        {U"\uFFFD", ""},
    };
    for (const auto& c : cases) {
        input->Text.clear();
        Type(c.typed);
        EXPECT_EQ(input->Text, c.kept);
    }
}

TEST_F(TextInputTest, RefusesCodePointsThatAreNotCharacters) {
    for (int code : {0xD800, 0xDFFF, 0x110000, -5}) {
        // Pushed straight onto the queue to skip TypeText: surrogates, a value past U+10FFFF and a
        // negative value must all be refused.
        CharQueue.Push(code);
        input->Manage();
    }
    EXPECT_EQ(input->Text, "");
}

TEST_F(TextInputTest, PathSeparatorsStayOutEvenWithoutBannedCharacters) {
    input->BannedChars.clear();
    // Even with no banned characters, both slashes are dropped and the two leading dots become
    // one.
    Type(U"../etc/passwd");
    EXPECT_EQ(input->Text, ".etcpasswd");
}

TEST_F(TextInputTest, ExtendedCharactersNeedPermission) {
    input->AllowExtendedChars = 0;
    // With extended characters off, "ë" is dropped and only the ASCII letters stay.
    Type(U"Zoë");
    EXPECT_EQ(input->Text, "Zo");
}

TEST_F(TextInputTest, BackspaceRemovesWholeCharactersAndIgnoresAnEmptyField) {
    // Backspace on an empty field leaves it empty. Each later Backspace removes a whole code
    // point, first the four-byte emoji and then the two-byte "é".
    Type(U"\b");
    EXPECT_EQ(input->Text, "");
    Type(U"aé😀");
    Type(U"\b");
    EXPECT_EQ(input->Text, "aé");
    Type(U"\b");
    EXPECT_EQ(input->Text, "a");
    EXPECT_EQ(input->CurrentChar, 2);
}

TEST_F(TextInputTest, EnterAcceptsTextButNotBlanksOrDots) {
    input->AllowNull = 0;
    EXPECT_EQ(Type(U"   \r"), 0) << "blanks are refused";
    EXPECT_EQ(input->Active, 1);
    // A text made only of dots is also refused on Enter.
    input->Text = ".";
    EXPECT_EQ(Type(U"\r"), 0) << "a name of dots is refused";
    input->Text.clear();
    // BlockKeys is set first so the test can see that accepting the text clears it.
    Game.BlockKeys = 1;
    EXPECT_EQ(Type(U"Ann\r"), 1);
    EXPECT_EQ(input->Text, "Ann");
    EXPECT_EQ(input->Active, 0);
    EXPECT_EQ(input->Done, 1);
    EXPECT_EQ(Game.BlockKeys, 0) << "keys are released when typing is done";
}

TEST_F(TextInputTest, EscapeAbortsOnlyWhenAllowed) {
    input->AllowEscToAbort = 0;
    EXPECT_EQ(Type(U"ab\x1B"), 0);
    EXPECT_EQ(input->Active, 1);
    input->AllowEscToAbort = 1;
    // The earlier "ab" is still in the field, so ClearTextOnEscape has something to empty.
    input->ClearTextOnEscape = 1;
    EXPECT_EQ(Type(U"\x1B"), -1);
    EXPECT_EQ(input->Text, "");
    EXPECT_EQ(input->Active, 0);
}

TEST_F(TextInputTest, NumbersOnlyAndUppercaseFirstCharacter) {
    input->NumbersOnly = 1;
    Type(U"a1b2");
    EXPECT_EQ(input->Text, "12");
    input->NumbersOnly = 0;
    input->Text.clear();
    input->UppercaseFirstCharAsTyped = 1;
    // Upper-casing the first character also works for an accented letter, turning "é" into "É".
    Type(U"émile");
    EXPECT_EQ(input->Text, "Émile");
}

TEST_F(TextInputTest, TheFileNameSafeSetBansFifteenCharacters) {
    // The set is the fixture's eleven banned characters plus the comma, plus sign, equals sign and
    // percent sign, fifteen in all.
    input->MakeCharsFileNameSafe();
    Type(U"a\"|*\\/:;~?<>,+=%b");
    EXPECT_EQ(input->Text, "ab");
}

TEST_F(TextInputTest, CursorBlinksAtItsSpeed) {
    input->SetCursorFlashSpeed(250);
    // The speed is given in milliseconds and stored in ticks. After that many Manage calls, the
    // cursor turns off.
    EXPECT_EQ(input->CursorFlashSpeed, Ticks(250));
    EXPECT_EQ(input->CursorOn, 1);
    for (int i = 0; i < Ticks(250); ++i) {
        input->Manage();
    }
    EXPECT_EQ(input->CursorOn, 0);
}

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints("aé日😀")), "aé日😀");
    EXPECT_EQ(Utf8ToCodePoints("\xC3"), std::u32string(1, 0xFFFD));
    EXPECT_EQ(Utf8ToCodePoints("\xC0\x80"), std::u32string(1, 0xFFFD)) << "overlong";
    EXPECT_EQ(Utf8ToCodePoints("\xED\xA0\x80"), std::u32string(1, 0xFFFD)) << "surrogate";
    EXPECT_EQ(Utf8Length("aé日😀"), 4);
    // UpperCodePoint maps "ÿ" to U+0178 and leaves "÷" unchanged, as that character has no case.
    EXPECT_EQ(UpperCodePoint(U'ÿ'), 0x178u);
    EXPECT_EQ(UpperCodePoint(U'÷'), U'÷');
}

} // namespace
