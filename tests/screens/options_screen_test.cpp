// The options screen's switches, background cycle and volume sliders, and the best-time screen's
// rows and clearing.
#include "modes/game_play.h"
#include "modes/highscore_list.h"
#include "platform/clock.h"
#include "screens/highscore_screen.h"
#include "screens/options_screen.h"
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/game_text.h"
#include "shell/ini_file.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary folder for settings and profiles and a virtual clock. Globals
// are reset to known values: music and sound on at 50, background 0, timer and jigsaw highlight
// on, no text table, and a fresh config. The image bank is swapped for an empty one and restored
// in TearDown.
class FrontScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lm-options-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        platform::UseVirtualClock(1000);
        Game.SubPath = root_.string() + "/";
        Game.ProfilePath = Game.SubPath;
        // The name has no extension; the checks below read the file with ".ini" added.
        Game.Ini->FileName = Game.SubPath + "lattice-marquee";
        Game.Music = Game.Sound = 1;
        Game.MusicVolume = Game.SoundVolume = 50;
        Game.GameFade.Active = 0;
        Game.FixedRateLogic.Framerate = 200;
        Game.FixedRateLogic.CalcMS();
        Delta = 1;
        GameText.reset();
        GameSettings = TGameSettings();
        GameConfig = std::make_shared<TIniFile>();
        GameConfig->FileName = Game.SubPath + "config";
        GamePlay.BackgroundType = 0;
        GamePlay.ShowTimer = true;
        GamePlay.JigsawHighlight = true;
        savedBank_ = ImageBank;
        ImageBank = std::make_shared<TImageBank>();
    }
    void TearDown() override {
        ImageBank = savedBank_;
        GameConfig = std::make_shared<TIniFile>();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string ConfigValue(const std::string& key) const {
        // The value is read from the file on disk, so a pass shows that the change was saved and
        // not just held in memory.
        return IniFileReadValue(Game.SubPath + "config.ini", key);
    }

    fs::path root_;
    TOptionsScreen options_;

private:
    std::shared_ptr<TImageBank> savedBank_;
};

} // namespace

TEST_F(FrontScreensTest, BackgroundCycleRunsThroughTheFiveAndBackToRotationSavingEachStep) {
    // Starting from the 0 set in SetUp, the cycle goes 1 to 5, wraps to 0, then reaches 1 again,
    // and every step is written to config.ini.
    for (int expected : {1, 2, 3, 4, 5, 0, 1}) {
        options_.CycleBackground();
        EXPECT_EQ(GamePlay.BackgroundType, expected);
        EXPECT_EQ(ConfigValue("BackgroundType"), std::to_string(expected));
    }
}

TEST_F(FrontScreensTest, SwitchesFlipAndAreSavedAtOnce) {
    options_.ToggleTimer();
    EXPECT_FALSE(GamePlay.ShowTimer);
    EXPECT_EQ(ConfigValue("ShowTimer"), "0");
    options_.ToggleJigsawHighlight();
    EXPECT_FALSE(GamePlay.JigsawHighlight);
    EXPECT_EQ(ConfigValue("JigsawHighlight"), "0");
    options_.ToggleTimer();
    EXPECT_EQ(ConfigValue("ShowTimer"), "1");
    // SetUp does not reset ShowClue, so the check is made relative to whatever value it had.
    const bool clue = GamePlay.ShowClue;
    options_.ToggleClue();
    EXPECT_EQ(GamePlay.ShowClue, !clue);
}

// A volume of 0 turns the channel off, and any higher value turns it back on and stores the level.
// Both levels end up in lattice-marquee.ini.
TEST_F(FrontScreensTest, VolumeAtZeroSwitchesOffAndAboveZeroOnAgain) {
    options_.SetMusicVolume(0);
    EXPECT_EQ(Game.Music, 0);
    options_.SetMusicVolume(30);
    EXPECT_EQ(Game.Music, 1);
    EXPECT_EQ(Game.MusicVolume, 30);
    options_.SetSoundVolume(0);
    EXPECT_EQ(Game.Sound, 0);
    options_.SetSoundVolume(70);
    EXPECT_EQ(Game.Sound, 1);
    EXPECT_EQ(IniFileReadValue(Game.Ini->FileName + ".ini", "Sound Volume"), "70");
    EXPECT_EQ(IniFileReadValue(Game.Ini->FileName + ".ini", "Music Volume"), "30");
}

TEST_F(FrontScreensTest, ClearingATableRestoresTheDefaultsAndRowsSlideToTheirPlaces) {
    auto table = std::make_shared<TCrosswordHighScoreList>();
    // The times are in milliseconds: 61000 shows as 01:01 and 62000 as 01:02.
    table->Create("cipher", 10);
    table->Add("Ann", 61000);
    table->Add("Bob", 62000);
    THighScoreScreen screen;
    screen.ShowTable(table);
    // Only the two entries added show; each entry has two lines.
    ASSERT_EQ(screen.Rows.Lines.size(), 4u); // a name and a time per entry
    EXPECT_EQ(screen.Rows.Lines.back()->text, "01:02");
    // Four hundred Manage frames let the rows finish sliding, after which the first name line must
    // rest at NameX, FirstRowY.
    for (int tick = 0; tick < 400; ++tick) {
        screen.Rows.Manage();
    }
    const auto& firstName = *screen.Rows.Lines.front();
    EXPECT_FLOAT_EQ(firstName.GetX(), THighScoreScreen::NameX);
    EXPECT_FLOAT_EQ(firstName.GetY(), THighScoreScreen::FirstRowY);

    // Clearing fills the table with ten default entries of DefaultTime (shown as 99:00) and writes
    // the table file, giving 10 × 2 = 20 lines.
    screen.ClearTable();
    EXPECT_EQ(table->Count(), 10);
    for (const auto& entry : table->Entries) {
        EXPECT_EQ(entry.time, TCrosswordHighScoreList::DefaultTime);
    }
    EXPECT_TRUE(fs::exists(table->filepath));
    EXPECT_EQ(screen.Rows.Lines.size(), 20u);
    EXPECT_EQ(screen.Rows.Lines.back()->text, "99:00");
}
