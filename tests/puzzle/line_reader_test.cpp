#include "puzzle/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> ReadAll(const std::string& text, size_t maxChars = MaxFileLine) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    while (ReadFileLine(in, line, maxChars))
        lines.push_back(line);
    EXPECT_FALSE(ReadFileLine(in, line, maxChars)) << "a read after the end";
    EXPECT_TRUE(line.empty());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, LineEndsAndEmptyLines) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\n\nb\n", {"a", "", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}}, // only a CR before the line feed is dropped
        {"last\r", {"last"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.text), c.lines) << "text: " << c.text;
}

// Lines longer than the reader's block, around its size, and longer than the cut.
TEST(LineReader, LongLinesAreReadWholeOrCut) {
    for (size_t length : {510u, 511u, 512u, 1022u, 1023u, 1024u, 3000u}) {
        const std::string row(length, 'x');
        EXPECT_EQ(ReadAll(row + "\r\n" + row + "\nend"), (Lines{row, row, "end"})) << length;
        EXPECT_EQ(ReadAll(row), Lines{row}) << length;
    }
    const std::string huge(100000, 'y');
    EXPECT_EQ(ReadAll(huge + "\nnext\n", 600), (Lines{std::string(600, 'y'), "next"}));
}

// The stream is left just past the line end, so a caller can read on with the stream itself.
TEST(LineReader, StreamContinuesAfterTheLine) {
    std::istringstream in("first\r\nrest of it");
    std::string line;
    ASSERT_TRUE(ReadFileLine(in, line));
    EXPECT_EQ(line, "first");
    std::string word;
    in >> word;
    EXPECT_EQ(word, "rest");
}

TEST(LineReader, FailedStreamReadsNothing) {
    std::istringstream in("text\n");
    in.setstate(std::ios::failbit);
    std::string line = "old";
    EXPECT_FALSE(ReadFileLine(in, line));
    EXPECT_TRUE(line.empty());
}

} // namespace
