/*
 * Tests for TGameText, a key-to-text table read from "[TEXT]" blocks: a header line, a key line,
 * then text lines up to the next header. Parsed builds a table from a string, and Utf16 builds
 * BOM-prefixed UTF-16 copies of ASCII text so the encoding test can compare results. Lookups
 * ignore case, keys keep their spaces and later duplicates win. Any other line where a header
 * belongs raises TGameError. RaisingErrors sets InGameMessages to 0 so errors arrive as
 * exceptions, and the file tests read through Game.TextPath and through PakManager.
 */
#include "game_text_keys.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "shell/pak_file.h"
#include "toolkit/error_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Utf8(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Writes the byte order mark FF FE for little endian or FE FF for big endian, then each ASCII
// character as two bytes, with the zero byte on the side that order calls for; "Hi" in little
// endian becomes FF FE 48 00 69 00.
std::vector<uint8_t> Utf16(const std::string& ascii, bool bigEndian) {
    std::vector<uint8_t> bytes =
        bigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
    for (char c : ascii) {
        if (bigEndian) {
            bytes.push_back(0);
        }
        bytes.push_back(static_cast<uint8_t>(c));
        if (!bigEndian) {
            bytes.push_back(0);
        }
    }
    return bytes;
}

TGameText Parsed(const std::string& text) {
    TGameText table;
    table.Parse(Utf8(text));
    return table;
}

// Errors are raised (not ended with the process) while a test runs.
class RaisingErrors : public ::testing::Test {
protected:
    void SetUp() override {
        savedMode_ = InGameMessages;
        InGameMessages = 0;
    }
    void TearDown() override { InGameMessages = savedMode_; }

private:
    int savedMode_ = 1;
};

// The sample holds several kinds of entry: text over several lines, a key with a trailing space,
// an entry with no text, and text followed by blank lines. It also has a lower-case header and a
// key given twice in different case.
const char* const kSample = "[TEXT]\r\n"
                            "Data Pak Error\r\n"
                            "The game's resource archive is missing.\r\n"
                            "Please install the game again.\r\n"
                            "[TEXT]\r\n"
                            "Trailing Key \r\n"
                            "with a space\r\n"
                            "[text]\r\n"
                            "Empty Entry\r\n"
                            "[TEXT]\r\n"
                            "Blank Lines\r\n"
                            "one line\r\n"
                            "\r\n"
                            "\r\n"
                            "[TEXT]\r\n"
                            "Twice\r\n"
                            "first\r\n"
                            "[TEXT]\r\n"
                            "TWICE\r\n"
                            "second\r\n";

} // namespace

TEST(GameText, LooksUpKeysWithoutRegardToCase) {
    auto table = Parsed(kSample);
    // Text lines are joined with "\r\n" and the last line's break is dropped, while Find returns
    // the two lines separately.
    EXPECT_EQ(table.FindString("data pak error"),
              "The game's resource archive is missing.\r\nPlease install the game again.");
    EXPECT_EQ(table.Find("DATA PAK ERROR").size(), 2u);
    EXPECT_EQ(table.FindString("unknown key"), "");
    EXPECT_TRUE(table.Find("unknown key").empty());
}

TEST(GameText, KeyLinesKeepTheirSpaces) {
    auto table = Parsed(kSample);
    // The key line "Trailing Key " keeps its trailing space, so the trimmed form finds nothing.
    EXPECT_EQ(table.FindString("Trailing Key"), "");
    EXPECT_EQ(table.FindString("trailing key "), "with a space");
}

TEST(GameText, EntriesWithoutTextAndBlankLines) {
    auto table = Parsed(kSample);
    // The entry is stored under its upper-case key, yet both lookups give nothing.
    EXPECT_EQ(table.Entries.count("EMPTY ENTRY"), 1u);
    EXPECT_EQ(table.FindString("Empty Entry"), "");
    EXPECT_TRUE(table.Find("Empty Entry").empty());
    // "one line" followed by two blank lines joins to "one line\r\n\r\n": every line but the last
    // keeps its break.
    EXPECT_EQ(table.FindString("Blank Lines"), "one line\r\n\r\n");
}

TEST(GameText, TheLaterDuplicateWins) {
    EXPECT_EQ(Parsed(kSample).FindString("twice"), "second");
}

TEST(GameText, EncodingsReadTheSame) {
    const std::string text = "[TEXT]\nWelcome Message\nWelcome back, \n";
    auto plain = Parsed(text);
    // A UTF-8 BOM and both UTF-16 byte orders must give the same entries as the plain text.
    for (auto bytes : {Utf8("\xEF\xBB\xBF" + text), Utf16(text, false), Utf16(text, true)}) {
        TGameText table;
        table.Parse(bytes);
        EXPECT_EQ(table.Entries, plain.Entries);
    }
    EXPECT_EQ(plain.FindString("welcome message"), "Welcome back, ");
}

TEST(GameText, EightBitTextBecomesUtf8) {
    TGameText table;
    // The lone byte 0xE9 is not valid UTF-8, so it is read as an 8-bit character and stored in its
    // two-byte UTF-8 form; the next line shows that text already in UTF-8 is left as it is.
    table.Parse(Utf8("[TEXT]\nName\nCaf\xE9\n"));
    EXPECT_EQ(table.FindString("name"), "Caf\xC3\xA9");
    EXPECT_EQ(Parsed("[TEXT]\nName\nCaf\xC3\xA9\n").FindString("name"), "Caf\xC3\xA9");
}

TEST(GameText, EmptyInputsGiveEmptyTables) {
    // An empty input, or a header with no key, gives no entries; a header straight after a header,
    // then a key, gives one.
    EXPECT_EQ(Parsed("").Count(), 0u);
    EXPECT_EQ(Parsed("[TEXT]\n").Count(), 0u);
    EXPECT_EQ(Parsed("[TEXT]\n[TEXT]\nKey\n").Count(), 1u);
}

TEST_F(RaisingErrors, LinesThatShouldBeHeadersStopTheGame) {
    // Each input has something other than an exact "[TEXT]" line where a header is due: no header
    // at all, another bracketed name, a leading space, or a blank first line.
    for (const char* text : {"Data Pak Error\nno header\n", "[TEXT]\nKey\nline\n[NOTE]\nx\n",
                             " [TEXT]\nKey\n", "\n[TEXT]\nKey\n"}) {
        SCOPED_TRACE(text);
        try {
            Parsed(text);
            FAIL() << "no error";
        } catch (const TGameError& error) {
            EXPECT_STREQ(error.what(), "[TEXT] header hot found");
        }
    }
}

TEST(GameText, HeaderErrorNeverContinuesParsing) {
    // In the early mode the reporter ends the process; should it ever return, parsing still stops.
    auto savedTerminate = TerminateProcess;
    auto savedLog = ErrorLogEnabled;
    static int terminations = 0;
    terminations = 0;
    // InGameMessages keeps its default here, so the reporter calls TerminateProcess; the stub
    // returns, and Parsed must still end in a TGameError instead of reading on.
    TerminateProcess = [](int) { ++terminations; };
    ErrorLogEnabled = 0;
    EXPECT_THROW(Parsed("garbage\n"), TGameError);
    EXPECT_EQ(terminations, 1);
    TerminateProcess = savedTerminate;
    ErrorLogEnabled = savedLog;
}

TEST_F(RaisingErrors, ReadsFromTheTextFolderAndReportsAMissingFile) {
    std::string pattern = (fs::temp_directory_path() / "lm-text-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    std::ofstream(folder / "gametext.txt", std::ios::binary) << kSample;
    std::string savedPath = Game.TextPath;
    Game.TextPath = folder.string() + "/";

    auto table = TGameText::Create("gametext.txt");
    EXPECT_EQ(table->FindString("twice"), "second");
    table->Read("gametext.txt"); // reading again starts from an empty table
    // Five entries: DATA PAK ERROR, TRAILING KEY with its space, EMPTY ENTRY, BLANK LINES and
    // TWICE, with the duplicate counted once.
    EXPECT_EQ(table->Count(), 5u);
    try {
        TGameText::Create("missing.txt");
        FAIL() << "no error";
    } catch (const TGameError& error) {
        EXPECT_EQ(std::string(error.what()), "Error loading file " + Game.TextPath + "missing.txt");
    }

    // The archive variant looks the bare name up in the resource manager.
    auto savedManager = PakManager;
    PakManager = TPakFileManager::Create(folder.string(), ".pak");
    // With 1, the name "GameText.txt" still finds gametext.txt in the folder even though its case
    // differs; with 0, the same file loads with its five entries.
    auto fromPak = QLGameText::Create("GameText.txt", 1);
    EXPECT_EQ(fromPak->FindString("data pak error").substr(0, 8), "The game");
    EXPECT_EQ(QLGameText::Create("gametext.txt", 0)->Count(), 5u);
    try {
        QLGameText::Create("other.txt", 1);
        FAIL() << "no error";
    } catch (const TGameError& error) {
        EXPECT_STREQ(error.what(), "Could not read file 'other.txt'");
    }
    PakManager = savedManager;
    Game.TextPath = savedPath;
    fs::remove_all(folder);
}

// The text file that ships with the game holds every key the game looks up.
TEST(GameText, ShippedFileHasEveryKey) {
    // A relative path, so the result depends on the working folder the tests run in.
    const std::string path = "data/text/gametext.txt";
    if (!fs::exists(path)) {
        GTEST_SKIP() << path << " is not in the working folder";
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    TGameText table;
    table.Parse(bytes);
    std::vector<std::string> keys = GameTextKeys();
    // The ten numbered high-score name keys are checked along with the list from GameTextKeys.
    for (int i = 1; i <= 10; ++i) {
        keys.push_back("Highscore Name " + std::to_string(i));
    }
    for (const auto& key : keys) {
        EXPECT_NE(table.FindString(key), "") << "missing text for key \"" << key << "\"";
    }
}
