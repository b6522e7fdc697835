#include "shell/script.h"

#include <gtest/gtest.h>

namespace {
TEST(Script, ParsesEveryCommand) {
    // The comment line produces no command but still counts toward line numbers. So the indices
    // shift by one: wait is 0, key ESC is 6, keyup is 8, type is 9, focus lost is 15 and crash is
    // 17.
    auto result = ParseScript("# comment\n"
                              "wait 1000\n"
                              "move 10 20\n"
                              "click 5 6 right\n"
                              "dclick 7 8\n"
                              "down 1 2\n"
                              "up\n"
                              "key ESC\n"
                              "keydown LSHIFT\n"
                              "keyup 160\n"
                              "type Ann # keeps the hash\n"
                              "press ok\n"
                              "shot out.png\n"
                              "expect-screen title\n"
                              "state s.json\n"
                              "solve\n"
                              "focus lost\n"
                              "focus gained\n"
                              "crash\n"
                              "quit\n");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 19u);
    EXPECT_EQ(result.commands[0].value, 1000);
    EXPECT_EQ(result.commands[0].line, 2);
    EXPECT_TRUE(result.commands[2].right);
    // The key name ESC resolves to code 27, while keyup 160 keeps its number unchanged.
    EXPECT_EQ(result.commands[6].value, 27);
    EXPECT_EQ(result.commands[8].value, 160);
    // For type, everything after the command word is taken as text, so a # there does not start a
    // comment.
    EXPECT_EQ(result.commands[9].text, "Ann # keeps the hash");
    EXPECT_EQ(result.commands[10].text, "ok");
    EXPECT_EQ(result.commands[15].kind, ScriptCommand::Kind::Focus);
    EXPECT_FALSE(result.commands[15].gained);
    EXPECT_TRUE(result.commands[16].gained);
    EXPECT_EQ(result.commands[17].kind, ScriptCommand::Kind::Crash);
}

TEST(Script, RejectsBadLinesWithTheirNumber) {
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"wait 10\nfly 1 2\n", "line 2: unknown command 'fly'"},
        {"wait\n", "line 1: 'wait' takes 1 argument(s)"},
        {"wait -5\n", "line 1: wait needs a number of milliseconds"},
        {"click 2000 5\n", "line 1: coordinates outside the 1024 x 768 screen"},
        {"click a b\n", "line 1: coordinates must be whole numbers"},
        {"click 1 2 left\n", "line 1: the third argument of click can only be 'right'"},
        {"key NOPE\n", "line 1: unknown key 'NOPE'"},
        {"shot\n", "line 1: 'shot' needs a file name"},
        {"focus\n", "line 1: focus takes 'lost' or 'gained'"},
        {"focus away\n", "line 1: focus takes 'lost' or 'gained'"},
        {"crash now\n", "line 1: crash takes nothing, 'abort' or 'segfault'"},
        {"crash abort now\n", "line 1: 'crash' takes 0 to 1 argument(s)"},
    };
    // Every case must leave commands empty, so a single bad line discards the commands parsed
    // before it; the fly case has a valid wait ahead of it.
    for (const auto& c : cases) {
        auto result = ParseScript(c.source);
        EXPECT_EQ(result.error, c.error) << c.source;
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(Script, MissingFileIsReported) {
    auto result = LoadScript("/nonexistent/script.lms");
    EXPECT_EQ(result.error, "line 0: cannot read script file '/nonexistent/script.lms'");
}

TEST(Script, Utf8CodePoints) {
    // The code points need one, two, three and four UTF-8 bytes in turn.
    EXPECT_EQ(Utf8CodePoints("Aé€😀"), (std::vector<int>{'A', 0xE9, 0x20AC, 0x1F600}));
    // An invalid lead byte becomes U+FFFD and decoding resumes with the next byte, so the A
    // survives.
    EXPECT_EQ(Utf8CodePoints("\xff"
                             "A"),
              (std::vector<int>{0xFFFD, 'A'}));
}
} // namespace
