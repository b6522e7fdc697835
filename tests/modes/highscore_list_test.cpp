/*
 * Tests the best-time table: its file in the profile folder, the default entries written when the
 * file is missing, the position and insertion rules around the tenth place, the byte layout on
 * disk, recovery from cut files, and the fatal error on a failed save. Each test gets a fresh
 * temporary profile folder and a table created as "fillin" with ten places. SetUp also clears
 * GameText so default names come out as their text keys and sets InGameMessages to 0; TearDown
 * restores both globals, removes the folder and resets Game. The helpers read or overwrite the
 * file's raw bytes and list the table's times or names in order.
 */
#include "modes/highscore_list.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/error_report.h"
#include "toolkit/text_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int Default = TCrosswordHighScoreList::DefaultTime;

class HighscoreListTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lm-hs-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // Game is replaced with a fresh object so a profile path from earlier tests cannot leak
        // in.
        Game = TQuorvantaGame();
        Game.ProfilePath = folder_.string() + "/";
        savedText_ = GameText;
        GameText.reset(); // default names are then the keys themselves
        savedMode_ = InGameMessages;
        InGameMessages = 0;
        table_.Create("fillin", 10);
    }
    void TearDown() override {
        InGameMessages = savedMode_;
        GameText = savedText_;
        fs::remove_all(folder_);
        Game = TQuorvantaGame();
    }

    std::string FileBytes() const {
        std::ifstream in(table_.filepath, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void WriteFile(const std::string& bytes) const {
        std::ofstream(table_.filepath, std::ios::binary) << bytes;
    }
    std::vector<int> Times() const {
        std::vector<int> times;
        for (const auto& entry : table_.Entries) {
            times.push_back(entry.time);
        }
        return times;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : table_.Entries) {
            names.push_back(entry.name);
        }
        return names;
    }
    // Clears, then adds ten entries P1 to P10 with times first, first + step, and so on; (1000,
    // 1000) gives 1000 to 10000.
    void FillWithTimes(int first, int step) {
        table_.Clear();
        for (int i = 0; i < 10; ++i) {
            table_.Add("P" + std::to_string(i + 1), first + step * i);
        }
    }

    fs::path folder_;
    TCrosswordHighScoreList table_;

private:
    std::shared_ptr<TGameText> savedText_;
    int savedMode_ = 1;
};

} // namespace

TEST_F(HighscoreListTest, MissingFileGivesTenDefaultsAt9900AndWritesThem) {
    // With no file, Load builds ten default entries named from their text keys and writes them, so
    // the second table reads the same entries back.
    table_.Load();
    ASSERT_EQ(table_.Count(), 10);
    EXPECT_EQ(table_.filepath, Game.ProfilePath + "fillin.hsdat");
    EXPECT_EQ(table_.Entries.front().name, "Highscore Name 1");
    EXPECT_EQ(table_.Entries.back().name, "Highscore Name 10");
    EXPECT_EQ(Times(), std::vector<int>(10, Default));
    ASSERT_TRUE(fs::exists(table_.filepath));

    TCrosswordHighScoreList again;
    again.Create("fillin", 10);
    again.Load();
    EXPECT_EQ(again.Count(), 10);
    EXPECT_EQ(again.Entries.front().name, "Highscore Name 1");
    // Any solve under 99 minutes places; 99:00 itself does not.
    EXPECT_EQ(again.GetPosition(Default - 1), 1);
    // A time equal to the slowest entry is not placed; one millisecond quicker beats all ten
    // defaults and is first.
    EXPECT_EQ(again.GetPosition(Default), 0);
}

TEST_F(HighscoreListTest, PositionsAndInsertionAroundTheTenthPlace) {
    struct Case {
        int time;
        int position;   // GetPosition
        int entered;    // Insert's result
        int tenthAfter; // time of the tenth entry afterwards
    };
    // A full table 1000, 2000 ... 10000.
    const Case cases[] = {
        {500, 1, 1, 9000},    // new best
        {1000, 2, 1, 9000},   // equal to the best: placed after it
        {9999, 10, 1, 9999},  // one millisecond under the tenth takes tenth place
        {10000, 0, 0, 10000}, // equal to the tenth: not entered
        {20000, 0, 0, 10000}, // slower than all
    };
    for (const auto& c : cases) {
        // Refilled for each case so the cases stay independent. For example, 9999 takes tenth
        // place and pushes 10000 out, while 500 goes first and the tenth becomes 9000.
        FillWithTimes(1000, 1000);
        SCOPED_TRACE(c.time);
        EXPECT_EQ(table_.GetPosition(c.time), c.position);
        EXPECT_EQ(table_.Insert("New", c.time), c.entered);
        EXPECT_EQ(table_.Count(), 10);
        EXPECT_EQ(table_.Entries.back().time, c.tenthAfter);
        if (c.entered) {
            // Positions count from 1, so the entry is position − 1 steps from the start.
            auto at = std::next(table_.Entries.begin(), c.position - 1);
            EXPECT_EQ(at->name, "New");
        }
    }
}

TEST_F(HighscoreListTest, EqualTimesKeepTheOlderEntryFirst) {
    // An equal time is inserted after the entries already there, so the older of the two 3000
    // entries stays ahead.
    table_.Insert("Old", 3000);
    table_.Insert("Newer", 3000);
    table_.Insert("Fast", 1000);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fast", "Old", "Newer"}));
}

TEST_F(HighscoreListTest, ShortTableTakesAnEleventhInsertOnlyUntilTen) {
    // The table starts empty, so after nine inserts the tenth place is open to any time; once the
    // table is full, a slower time is refused.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(table_.Insert("P", 1000), 1);
    }
    EXPECT_EQ(table_.GetPosition(50000), 10);
    EXPECT_EQ(table_.Insert("Tenth", 50000), 1);
    EXPECT_EQ(table_.Entries.back().name, "Tenth");
    EXPECT_EQ(table_.Insert("Eleventh", 60000), 0);
    EXPECT_EQ(table_.Count(), 10);
}

TEST_F(HighscoreListTest, SaveAndLoadRoundTripInFileOrder) {
    table_.Add("Zoë", 61000);
    table_.Add("Ann", 59000); // not sorted: Add and Load keep the file's order
    table_.Save();
    TCrosswordHighScoreList loaded;
    loaded.Create("fillin", 10);
    loaded.Load();
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.Entries.front().name, "Zoë");
    EXPECT_EQ(loaded.Entries.front().time, 61000);
    EXPECT_EQ(loaded.Entries.back().name, "Ann");
    EXPECT_EQ(loaded.Entries.back().time, 59000);
}

TEST_F(HighscoreListTest, FileBytesAreScrambledNamesZeroAndLittleEndianTime) {
    table_.Add("AB", 0x01020304);
    table_.Save();
    // The offset is taken from the class. Each name byte is shifted by it, then comes a zero
    // terminator, then the time in four bytes, lowest first: 0x01020304 becomes 04 03 02 01.
    const int k = TCrosswordHighScoreList::ScrambleOffset;
    const std::string expected = {static_cast<char>('A' + k),
                                  static_cast<char>('B' + k),
                                  '\0',
                                  '\x04',
                                  '\x03',
                                  '\x02',
                                  '\x01'};
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_FALSE(fs::exists(table_.filepath + ".tmp")); // replaced through a temporary file
}

TEST_F(HighscoreListTest, LongFileIsKeptUntilTheNextInsertTrimsIt) {
    FillWithTimes(1000, 1000);
    // Add does not trim, so twelve entries are saved and loaded back. Inserting 1500 gives
    // thirteen, trimmed to ten: 1000, 1500, 2000 … 9000.
    table_.Add("Twelfth", 11000);
    table_.Add("Thirteenth", 12000);
    table_.Save();
    table_.Load();
    EXPECT_EQ(table_.Count(), 12);
    EXPECT_EQ(table_.Insert("New", 1500), 1);
    EXPECT_EQ(table_.Count(), 10);
    EXPECT_EQ(table_.Entries.back().time, 9000);
}

TEST_F(HighscoreListTest, TruncatedFileKeepsTheCompleteEntries) {
    table_.Add("Ann", 1000);
    table_.Add("Bob", 2000);
    table_.Save();
    const std::string whole = FileBytes();
    // The first entry is its three-letter name, one terminator byte and four time bytes, so eight
    // bytes.
    const size_t firstEntry = 3 + 1 + 4;
    // Cut inside the second name, right after its terminator, and inside its time.
    for (size_t cut : {firstEntry + 2, firstEntry + 4, firstEntry + 6, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        WriteFile(whole.substr(0, cut));
        table_.Load();
        ASSERT_EQ(table_.Count(), 1);
        EXPECT_EQ(table_.Entries.front().name, "Ann");
        EXPECT_EQ(table_.Entries.front().time, 1000);
    }
    // Two bytes do not finish even the first name, so nothing is loaded.
    WriteFile(whole.substr(0, 2)); // not even one entry
    table_.Load();
    EXPECT_EQ(table_.Count(), 0);
}

TEST_F(HighscoreListTest, NamesTheFormatCannotHoldAreStoredWithQuestionMarks) {
    // Above 255, and the one Latin-1 character whose byte would be the terminator.
    const char32_t terminatorChar =
        static_cast<char32_t>(256 - TCrosswordHighScoreList::ScrambleOffset);
    // Converted to UTF-8, as the table takes names in that form.
    const std::string latin = CodePointsToUtf8(std::u32string(1, terminatorChar));
    table_.Add("Łukasz", 1000);
    table_.Add("A" + latin + "B", 2000);
    table_.Add("Jürgen", 3000);
    table_.Save();
    table_.Load();
    // The character above 255 and the one whose stored byte would be the terminator both become
    // "?", while ü, which fits in one byte, is kept.
    EXPECT_EQ(Names(), (std::vector<std::string>{"?ukasz", "A?B", "Jürgen"}));
    EXPECT_EQ(Times(), (std::vector<int>{1000, 2000, 3000}));
}

TEST_F(HighscoreListTest, ZeroAndClearingBackToDefaults) {
    // Zero writes three "Empty" entries to the file, which Load then reads back.
    table_.Zero(3);
    table_.Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty", "Empty", "Empty"}));
    table_.Clear();
    // CreateDefault after Clear writes ten default entries that Load reads back.
    table_.CreateDefault();
    table_.Load();
    EXPECT_EQ(Times(), std::vector<int>(10, Default));
}

TEST_F(HighscoreListTest, UnwritableTableIsFatalWithTheFailedSaveText) {
    // The path points into a folder that does not exist, so writing fails. Save then throws a
    // TGameError whose message holds the "Failed Save File" text key (GameText is cleared) and the
    // path.
    table_.filepath = (folder_ / "missing" / "fillin.hsdat").string();
    table_.Add("Ann", 1000);
    try {
        table_.Save();
        FAIL() << "no error";
    } catch (const TGameError& error) {
        EXPECT_NE(std::string(error.what()).find("Failed Save File"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(table_.filepath), std::string::npos);
    }
}
