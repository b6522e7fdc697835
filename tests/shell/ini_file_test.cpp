/*
 * Tests for TIniFile and the free settings helpers. They cover saving with upper-case names and
 * CRLF line ends, loading that keeps only keys added beforehand and writes the file back, line
 * splitting, and integer parsing. They also cover the helpers that read, copy, load and set single
 * values in a file. IniFileTest makes a temporary folder per test with mkdtemp and sets
 * InGameMessages to 0 so failures arrive as exceptions; its helpers write and read raw files
 * there. FileName never carries the extension: the tests read and write that name plus ".ini".
 */
#include "shell/game_settings.h"
#include "shell/ini_file.h"
#include "toolkit/error_report.h"
#include "toolkit/globals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lm-ini-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        savedMode_ = InGameMessages;
        InGameMessages = 0; // errors are raised, not ended with the process
    }
    void TearDown() override {
        InGameMessages = savedMode_;
        fs::remove_all(folder_);
    }

    // Full path in the test folder without an extension, since TIniFile adds ".ini".
    std::string Base(const std::string& name) const { return (folder_ / name).string(); }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Settings with three known keys, as the game fills them before loading.
    TIniFile Settings() const {
        // The order of Add decides the order of the rewritten file: FULL SCREEN, MUSIC VOLUME,
        // FADE, whatever order the file on disk had.
        TIniFile ini;
        ini.FileName = Base("settings");
        ini.Add("Full Screen", "1");
        ini.Add("Music Volume", "50");
        ini.Add("Fade", "1");
        return ini;
    }

    fs::path folder_;

private:
    int savedMode_ = 1;
};

} // namespace

TEST_F(IniFileTest, SavesUpperCaseNamesWithCrLf) {
    TIniFile ini;
    EXPECT_EQ(ini.FileName, "");
    ini.FileName = Base("out");
    ini.Add("Sound Volume", "50");
    ini.Add("Profile Name", "Ann Lee");
    ini.Add("Empty", "");
    ini.Save();
    EXPECT_EQ(Read("out.ini"), "SOUND VOLUME=50\r\nPROFILE NAME=Ann Lee\r\nEMPTY=\r\n");
    // Save is expected to leave InitStage at 5010, while a failed save reports 5007 in its
    // message.
    EXPECT_EQ(InitStage, 5010);
}

TEST_F(IniFileTest, LoadReadsAnyCaseAndRewritesTheKnownKeys) {
    Write("settings.ini", "music volume=30\nUnknown Key=7\r\nFull Screen=0\n");
    auto ini = Settings();
    ini.Load();
    EXPECT_EQ(ini.Get("MUSIC VOLUME"), "30");
    EXPECT_EQ(ini.Get("full screen"), "0");
    EXPECT_EQ(ini.Get("Fade"), "1"); // missing from the file: keeps its value
    EXPECT_FALSE(ini.Has("Unknown Key"));
    // The rewrite keeps the Add order and drops the unknown key.
    EXPECT_EQ(Read("settings.ini"), "FULL SCREEN=0\r\nMUSIC VOLUME=30\r\nFADE=1\r\n");
}

TEST_F(IniFileTest, LineSplittingRules) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    // The key is upper-cased but keeps its spaces, and the value is everything after the first
    // '=', spaces and further '=' signs included; a line without '=' is all key with an empty
    // value.
    const Case cases[] = {
        {"FADE", "FADE", ""},    {"fade=", "FADE", ""},
        {"a=b=c", "A", "b=c"},   {" Fade = 1 ", " FADE ", " 1 "},
        {"=value", "", "value"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string key, value;
        IniSplitLine(c.line, key, value);
        EXPECT_EQ(key, c.key) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

TEST_F(IniFileTest, AKeyWithoutEqualsSignEmptiesTheValue) {
    Write("settings.ini", "FADE\r\n");
    auto ini = Settings();
    ini.Load();
    EXPECT_EQ(ini.Get("Fade"), "");
    EXPECT_EQ(IniToInt(ini.Get("Fade")), 0);
}

TEST_F(IniFileTest, RepeatedKeysLastOneWinsAndByteOrderMarkIsAccepted) {
    // The BOM is skipped so the first key still matches, and the second MUSIC VOLUME line
    // overrides the first.
    Write("settings.ini", "\xEF\xBB\xBFMUSIC VOLUME=10\nMUSIC VOLUME=20\n");
    auto ini = Settings();
    ini.Load();
    EXPECT_EQ(ini.Get("Music Volume"), "20");
}

TEST_F(IniFileTest, MissingJunkOrHugeFilesReadAsDefaults) {
    auto missing = Settings();
    missing.Load();
    // A missing file leaves the defaults and writes them out.
    EXPECT_EQ(Read("settings.ini"), "FULL SCREEN=1\r\nMUSIC VOLUME=50\r\nFADE=1\r\n");

    std::mt19937 random(99);
    std::string junk;
    for (int i = 0; i < 20000; ++i) {
        // The fixed seed 99 makes the junk the same on every run; none of it may add keys, so
        // Count stays at the three added.
        junk += static_cast<char>(random() % 256);
    }
    Write("settings.ini", junk);
    auto fromJunk = Settings();
    fromJunk.Load();
    EXPECT_EQ(fromJunk.Count(), 3u);

    // A file larger than MAX_FILE_SIZE is read as if missing, valid first line included, and is
    // rewritten with the defaults.
    Write("settings.ini", "MUSIC VOLUME=5\n" + std::string(TIniFile::MAX_FILE_SIZE, 'x'));
    auto fromHuge = Settings();
    fromHuge.Load();
    EXPECT_EQ(fromHuge.Get("Music Volume"), "50");
    EXPECT_EQ(Read("settings.ini"), "FULL SCREEN=1\r\nMUSIC VOLUME=50\r\nFADE=1\r\n");
}

TEST_F(IniFileTest, ALineBreakInsideAValueCannotAddAnEntry) {
    TIniFile ini;
    ini.FileName = Base("names");
    ini.Add("Profile Name", "Eve\r\nFULL SCREEN=0");
    ini.Save();
    // CR and LF are removed from the value on saving, so the text after them stays part of the one
    // line.
    EXPECT_EQ(Read("names.ini"), "PROFILE NAME=EveFULL SCREEN=0\r\n");
}

TEST_F(IniFileTest, UnwritableFileIsAFatalErrorWithTheStage) {
    TIniFile ini;
    ini.FileName = Base("no-such-folder/settings");
    ini.Add("Fade", "1");
    try {
        ini.Save();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The message carries the stage "(5007)" and the full file name with a "utf8::" prefix and
        // ".ini" after it.
        EXPECT_EQ(std::string(error.what()),
                  "(5007) Failed to save the file: utf8::" + ini.FileName + ".ini");
    }
}

// A settings file whose name is not set yet (an error early in start-up leads to the exit, which
// saves the game's settings) is not written at all: not as ".ini" in the working folder.
TEST_F(IniFileTest, NothingIsWrittenWithoutAFileName) {
    const fs::path working = fs::current_path();
    // The working folder becomes the test folder, so a stray ".ini" from a nameless save would
    // land there and make it non-empty.
    fs::current_path(folder_);
    TIniFile unnamed;
    unnamed.Add("Full Screen", "1");
    EXPECT_NO_THROW(unnamed.Save());
    EXPECT_NO_THROW(unnamed.Load());
    // The game's own settings with no name must not be written by GameSettingsSave either.
    GameConfig->FileName.clear();
    EXPECT_NO_THROW(GameSettingsSave());
    fs::current_path(working);
    EXPECT_TRUE(fs::is_empty(folder_)) << fs::directory_iterator(folder_)->path();
}

TEST(IniToInt, TextThatIsNotANumberReadsAsZero) {
    // A leading sign or space is accepted, parsing stops at the first non-digit, text starting
    // with another character gives 0, and out-of-range numbers clamp to INT_MAX or INT_MIN.
    const std::pair<const char*, int> cases[] = {
        {"50", 50},
        {"", 0},
        {"abc", 0},
        {"-3", -3},
        {"+4", 4},
        {" 7", 7},
        {"12x", 12},
        {"x12", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(IniToInt(text), number) << text;
    }
}

TEST_F(IniFileTest, ReadValueFindsTheFirstMatchIgnoringCase) {
    Write("a.ini", "Profile Name=Ann\nPROFILE NAME=Bob\nFADE\n");
    // The first matching line wins here, unlike Load where the last one does; a key without '='
    // reads as "".
    EXPECT_EQ(IniFileReadValue(Base("a.ini"), "profile name"), "Ann");
    EXPECT_EQ(IniFileReadValue(Base("a.ini"), "fade"), "");
    EXPECT_EQ(IniFileReadValue(Base("a.ini"), "missing"), "");
    EXPECT_EQ(IniFileReadValue(Base("none.ini"), "fade"), "");
}

TEST_F(IniFileTest, CopyReplacingRewritesEveryMatchingLine) {
    Write("source.ini", "FADE=1\nprofile name=\nMUSIC=1\nProfile Name=x\n");
    // Returns 1 on success: every line whose key matches, ignoring case, gets the new value, and
    // all lines are written with upper-case names and CRLF. A missing source or an unwritable
    // destination returns 0 and creates nothing.
    EXPECT_EQ(IniFileCopyReplacing(Base("source.ini"), Base("dest.ini"), "Profile Name", "Zoe"), 1);
    EXPECT_EQ(Read("dest.ini"), "FADE=1\r\nPROFILE NAME=Zoe\r\nMUSIC=1\r\nPROFILE NAME=Zoe\r\n");
    EXPECT_EQ(IniFileCopyReplacing(Base("none.ini"), Base("dest2.ini"), "a", "b"), 0);
    EXPECT_FALSE(fs::exists(folder_ / "dest2.ini"));
    EXPECT_EQ(IniFileCopyReplacing(Base("source.ini"), Base("no-folder/dest.ini"), "a", "b"), 0);
}

TEST_F(IniFileTest, LoadHelperKeepsEveryLineAndCreatesTheFile) {
    // A missing file gives an empty table and is created on disk.
    auto created = IniFileLoad(Base("completed"));
    EXPECT_EQ(created->Count(), 0u);
    EXPECT_TRUE(fs::exists(folder_ / "completed.ini"));

    Write("kept.ini", "001=1\nlower=x\n001=0\n");
    // Unlike TIniFile::Load, every line is kept as read, the repeated "001" included, with names
    // upper-cased.
    auto kept = IniFileLoad(Base("kept"));
    ASSERT_EQ(kept->Count(), 3u);
    EXPECT_EQ(kept->Lines[1].Name, "LOWER");
    EXPECT_EQ(Read("kept.ini"), "001=1\r\nLOWER=x\r\n001=0\r\n");
}

TEST_F(IniFileTest, SetValueUsesTheItemsFileNameAsKey) {
    Write("completed.ini", "002=1\n001=0\n001=0\n");
    // The key is the item's file name without folder or extension, "001" here; the duplicate 001
    // lines collapse into one line with the new value.
    IniFileSetValue(Base("completed"), "layouts/normal/001.layout", "1");
    EXPECT_EQ(Read("completed.ini"), "002=1\r\n001=1\r\n");
    // A backslash-separated path gives the key the same way; "002" is already 1, so nothing
    // changes.
    IniFileSetValue(Base("completed"), "C:\\levels\\002.layout", "1");
    std::string once = Read("completed.ini");
    IniFileSetValue(Base("completed"), "layouts/normal/001.layout", "1");
    // Setting a value that is already there leaves the file byte for byte the same.
    EXPECT_EQ(Read("completed.ini"), once);
    EXPECT_EQ(once, "002=1\r\n001=1\r\n");

    // A repeated name whose later line already has the value: the first line is the one read,
    // so the value is still written (found by fuzzing).
    Write("completed.ini", "005=x\n005=1\n");
    IniFileSetValue(Base("completed"), "layouts/normal/005.layout", "1");
    EXPECT_EQ(IniFileReadValue((folder_ / "completed.ini").string(), "005"), "1");
    EXPECT_EQ(Read("completed.ini"), "005=1\r\n");
}
