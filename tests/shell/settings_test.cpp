/*
 * Runs the framework settings file and the game's config.ini against a throwaway folder, covering
 * first-run copying from default.ini, reading, clamping, writing back, and crash recovery.
 * Recovery hinges on two marker files in the shared folder: IniUpdate(1) leaves inichanged.dat,
 * and TGame::MakeGoodExit leaves goodexit.dat. On the next start, CheckGoodExit either clears both
 * markers quietly or restores the defaults while keeping the profile name. Each test resets the
 * globals Game, GameSettings, GameConfig and InGameMessages in the fixture, so state does not leak
 * between tests.
 */
#include "framework_settings_keys.h"
#include "screens/title_screen.h"
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/ini_file.h"
#include "toolkit/error_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The expected key list, in the order the file must hold it.
const std::vector<std::string>& kFrameworkKeys = FrameworkSettingsKeys();

// Written with CR LF line ends and upper-case keys, matching the form the settings writer
// produces, so the recovered file can be compared byte for byte.
const char* const kDefaults = "VERSION NO=0.1\r\n"
                              "FULL SCREEN=0\r\n"
                              "SOUND=1\r\n"
                              "MUSIC=1\r\n"
                              "SPEECH=1\r\n"
                              "SOUND VOLUME=50\r\n"
                              "MUSIC VOLUME=50\r\n"
                              "SPEECH VOLUME=100\r\n"
                              "FADE=1\r\n"
                              "PARTICLES=80\r\n"
                              "PROFILE NAME=\r\n";

// Returns the text before the first '=' on each line. A line without '=' yields the whole line,
// including its CR.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    // getline splits on LF only, so a properly written line still ends in CR here, and that is
    // what the check below relies on.
    while (std::getline(lines, line)) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CR LF: " << line;
        keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

// A fresh game object whose shared data folder and read-only data live in a temporary folder,
// as the main body sets them up before the settings are read.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place and creates a unique folder, so parallel runs do
        // not share files.
        std::string pattern = (fs::temp_directory_path() / "lm-settings-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        fs::create_directories(folder_ / "shared");
        fs::create_directories(folder_ / "program" / "data");
        Game = TQuorvantaGame();
        // Both prefixes end in '/' because file names are appended to them directly.
        Game.SubPath = (folder_ / "shared").string() + "/";
        Game.DataPrefix = (folder_ / "program").string() + "/";
        Game.MusicVolume = Game.SoundVolume = 50; // the main body's initial volumes
        // Saved here and restored in TearDown, so a test that changes the reporting mode does not
        // affect the next one.
        savedMode_ = InGameMessages;
        InGameMessages = 0;
        // Fresh settings objects, so values from an earlier test's config.ini cannot carry over.
        GameSettings = TGameSettings();
        GameConfig = std::make_shared<TIniFile>();
    }
    void TearDown() override {
        InGameMessages = savedMode_;
        fs::remove_all(folder_);
        Game = TQuorvantaGame();
    }

    void WriteDefaults(const std::string& text) const {
        std::ofstream(folder_ / "program" / "data" / "default.ini", std::ios::binary) << text;
    }
    std::string SharedFile(const std::string& name) const {
        return (folder_ / "shared" / name).string();
    }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string SettingsPath() const { return FrameworkSettingsBase(Game) + ".ini"; }

    // Game.Init's part: settings file name, defaults, first-run copy, load, apply.
    void StartSettings() {
        Game.Ini->FileName = FrameworkSettingsBase(Game);
        FrameworkSettingsStart(Game);
    }

    // CheckGoodExit, returning what it showed the player.
    std::string CheckGoodExit() {
        testing::internal::CaptureStderr();
        // Whatever CheckGoodExit shows the player goes to stderr, and the tests assert on the
        // captured text.
        Game.CheckGoodExit();
        return testing::internal::GetCapturedStderr();
    }

    fs::path folder_;

private:
    // Restored in TearDown and never read before SetUp overwrites it.
    int savedMode_ = 1;
};

} // namespace

TEST_F(SettingsTest, FillListsTheTwentyThreeKeysWithTheGameValues) {
    Game.ProfileName = "Ann";
    Game.Particles = 35;
    Game.IniFill();
    // Count equals the key list and each line's Name matches it position by position, so IniFill
    // writes every known key, in order, and nothing more.
    ASSERT_EQ(Game.Ini->Count(), kFrameworkKeys.size());
    for (size_t i = 0; i < kFrameworkKeys.size(); ++i) {
        EXPECT_EQ(Game.Ini->Lines[i].Name, kFrameworkKeys[i]);
    }
    // Get is called with mixed-case names, while the stored names match kFrameworkKeys, so lookup
    // ignores case.
    EXPECT_EQ(Game.Ini->Get("Version No"), GameVersion);
    EXPECT_EQ(Game.Ini->Get("Speech Volume"), "100");
    EXPECT_EQ(Game.Ini->Get("Sound Driver"), Game.SoundDriver);
    EXPECT_EQ(Game.Ini->Get("Profile Name"), "Ann");
    EXPECT_EQ(Game.Ini->Get("Particles"), "35");
    Game.IniFill(); // filling again replaces, never appends
    EXPECT_EQ(Game.Ini->Count(), kFrameworkKeys.size());
}

// One version, set once in CMake's project version: the settings file records the version the
// title screen shows.
TEST_F(SettingsTest, SettingsRecordTheVersionTheTitleShows) {
    Game.IniFill();
    EXPECT_STREQ(Game.Ini->Get("Version No").c_str(), TTitleScreen::VersionText);
    EXPECT_STREQ(GameVersion, TTitleScreen::VersionText);
}

TEST_F(SettingsTest, FirstRunWritesExactlyTheKnownKeysInOrder) {
    // The defaults carry an obsolete key and a lower-case key. The first run copies them, then
    // rewrites the file with the known keys only.
    WriteDefaults("Obsolete=3\r\nmusic volume=70\r\nFULL SCREEN=0\r\nPROFILE NAME=\r\n");
    StartSettings();
    std::string written = Read(SettingsPath());
    auto keys = KeysOf(written);
    ASSERT_EQ(keys.size(), kFrameworkKeys.size()) << written;
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i], kFrameworkKeys[i]);
    }
    // The lower-case "music volume" is matched anyway, and 70 is written back under the upper-case
    // key.
    EXPECT_EQ(Game.MusicVolume, 70);
    EXPECT_EQ(Game.FullScreen, 0);
    // default.ini has no sound volume, so the value set in SetUp survives.
    EXPECT_EQ(Game.SoundVolume, 50);
    EXPECT_NE(written.find("MUSIC VOLUME=70\r\n"), std::string::npos);
}

TEST_F(SettingsTest, ExtractReadsNumbersAndTextsFromAnyCase) {
    Game.Ini->FileName = FrameworkSettingsBase(Game);
    // LF-only lines, mixed case, a key without '=', a non-number and an old version. The read must
    // take what it can, and the rewrite must use CR LF.
    Write(SettingsPath(), "sound volume=12\nFade\nprofile name=Zoë Quinn\nSound Driver=None\n"
                          "PARTICLES=lots\nVSYNC=0\nsub-region=4\nVERSION NO=9.9\n");
    FrameworkSettingsStart(Game);
    EXPECT_EQ(Game.SoundVolume, 12);
    EXPECT_EQ(Game.Fade, 0); // "FADE" without "=" is an empty value, which reads as 0
    EXPECT_EQ(Game.ProfileName, "Zoë Quinn");
    EXPECT_EQ(Game.SoundDriver, "None");
    // Text that is not a number reads as 0.
    EXPECT_EQ(Game.Particles, 0);
    EXPECT_EQ(Game.VSync, 0);
    EXPECT_EQ(Game.SubRegion, 4);
    // The version is read as stored, but IniUpdate below replaces it with GameVersion.
    EXPECT_EQ(Game.VersionNumber, "9.9");
    std::string written = Read(SettingsPath());
    EXPECT_NE(written.find("SOUND VOLUME=12\r\n"), std::string::npos);
    EXPECT_NE(written.find("FADE=\r\n"), std::string::npos);
    Game.IniUpdate(0); // writes the program's own version again
    EXPECT_NE(Read(SettingsPath()).find(std::string("VERSION NO=") + GameVersion + "\r\n"),
              std::string::npos);
}

TEST_F(SettingsTest, DamagedFilesGiveUsableValues) {
    Game.Ini->FileName = FrameworkSettingsBase(Game);
    // Out-of-range numbers are clamped rather than rejected: a value too large for an int and 250
    // particles both become 100, and -7 becomes 0.
    Write(SettingsPath(), "MUSIC VOLUME=99999999999\nSOUND VOLUME=-7\nPARTICLES=250\n");
    FrameworkSettingsStart(Game);
    EXPECT_EQ(Game.MusicVolume, 100);
    EXPECT_EQ(Game.SoundVolume, 0);
    EXPECT_EQ(Game.Particles, 100);

    // A fixed seed, so the junk bytes are the same on every run.
    std::mt19937 random(7);
    std::string junk;
    for (int i = 0; i < 5000; ++i) {
        junk += static_cast<char>(random() % 256);
    }
    Write(SettingsPath(), junk);
    FrameworkSettingsStart(Game);
    // However unreadable the file, the start rewrites it with the full key set.
    EXPECT_EQ(KeysOf(Read(SettingsPath())).size(), kFrameworkKeys.size());

    // In config.ini an out-of-range value falls back to the default instead of being clamped: 9
    // becomes 0 and -1 becomes 1, while 5 below is kept.
    Write(SharedFile("config.ini"), "BACKGROUNDTYPE=9\nSHOWTIMER=-1\nFILLINHIGHLIGHT=0\n");
    GameSettingsStart();
    EXPECT_EQ(GameSettings.BackgroundType, 0);
    EXPECT_EQ(GameSettings.ShowTimer, 1);
    EXPECT_EQ(GameSettings.FillinHighlight, 0);
    Write(SharedFile("config.ini"), "BACKGROUNDTYPE=5\n");
    GameSettingsStart();
    EXPECT_EQ(GameSettings.BackgroundType, 5);
}

TEST_F(SettingsTest, UpdateMarksUserChangesOnly) {
    StartSettings();
    Game.MusicVolume = 20;
    // With argument 0 the settings are saved without leaving the changed marker.
    Game.IniUpdate(0);
    EXPECT_NE(Read(SettingsPath()).find("MUSIC VOLUME=20\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(SharedFile("inichanged.dat")));
    Game.IniUpdate(1);
    EXPECT_TRUE(fs::exists(SharedFile("inichanged.dat")));
}

TEST_F(SettingsTest, CrashAfterASettingsChangeRestoresDefaultsButKeepsThePlayer) {
    WriteDefaults(kDefaults);
    // First run: nothing to recover.
    EXPECT_EQ(CheckGoodExit(), "");
    StartSettings();
    Game.ProfileName = "Zoe";
    Game.IniUpdate(0);
    Game.MusicVolume = 90; // the player changes the music volume ...
    Game.IniUpdate(1);
    // ... and the process dies without the clean exit.
    Game = TQuorvantaGame();
    Game.SubPath = (folder_ / "shared").string() + "/";
    Game.DataPrefix = (folder_ / "program").string() + "/";

    std::string shown = CheckGoodExit();
    EXPECT_NE(shown.find("Default ini file restored!"), std::string::npos);
    EXPECT_FALSE(fs::exists(SharedFile("inichanged.dat")));
    std::string expected = kDefaults;
    // 13 is the length of "PROFILE NAME=", so "Zoe" is inserted right after the '=' of the
    // otherwise unchanged defaults.
    expected.replace(expected.find("PROFILE NAME=") + 13, 0, "Zoe");
    EXPECT_EQ(Read(SettingsPath()), expected);

    StartSettings();
    // The music change is undone by the defaults (50), but the profile name survives recovery.
    EXPECT_EQ(Game.MusicVolume, 50);
    EXPECT_EQ(Game.ProfileName, "Zoe");
    EXPECT_EQ(Game.FullScreen, 0);
}

TEST_F(SettingsTest, CleanExitKeepsTheChangedSettings) {
    WriteDefaults(kDefaults);
    StartSettings();
    Game.MusicVolume = 90;
    Game.IniUpdate(1);
    // Writing goodexit.dat tells the next CheckGoodExit that the last run ended cleanly.
    TGame::MakeGoodExit();
    EXPECT_TRUE(fs::exists(SharedFile("goodexit.dat")));

    Game = TQuorvantaGame();
    Game.SubPath = (folder_ / "shared").string() + "/";
    Game.DataPrefix = (folder_ / "program").string() + "/";
    // The clean-exit marker makes CheckGoodExit remove both markers without restoring anything, so
    // the music volume of 90 survives.
    EXPECT_EQ(CheckGoodExit(), "");
    EXPECT_FALSE(fs::exists(SharedFile("goodexit.dat")));
    EXPECT_FALSE(fs::exists(SharedFile("inichanged.dat")));
    StartSettings();
    EXPECT_EQ(Game.MusicVolume, 90);
}

TEST_F(SettingsTest, RecoveryKeepsThePlayerWhenTheDefaultsCannotHoldIt) {
    // Defaults without the key: the name is added to them.
    WriteDefaults("FULL SCREEN=0\r\n");
    Write(SettingsPath(), "PROFILE NAME=Ann\r\nMUSIC VOLUME=5\r\n");
    Write(SharedFile("inichanged.dat"), "");
    CheckGoodExit();
    // The name is appended after the default lines, and the player's music volume of 5 is dropped.
    EXPECT_EQ(Read(SettingsPath()), "FULL SCREEN=0\r\nPROFILE NAME=Ann\r\n");

    // No defaults at all: only the name survives, everything else is the built-in default.
    fs::remove(folder_ / "program" / "data" / "default.ini");
    Write(SettingsPath(), "PROFILE NAME=Ann\r\nMUSIC VOLUME=5\r\n");
    Write(SharedFile("inichanged.dat"), "");
    CheckGoodExit();
    EXPECT_EQ(Read(SettingsPath()), "PROFILE NAME=Ann\r\n");

    // A crash before any player was chosen, without defaults: the file goes.
    Write(SettingsPath(), "MUSIC VOLUME=5\r\n");
    Write(SharedFile("inichanged.dat"), "");
    CheckGoodExit();
    EXPECT_FALSE(fs::exists(SettingsPath()));
}

TEST_F(SettingsTest, MarkersFollowUseCorrectPath) {
    // UseCorrectPath is nonzero on a fresh TQuorvantaGame, so markers live under SubPath.
    EXPECT_EQ(SettingsMarkerPath(Game, "goodexit.dat"), SharedFile("goodexit.dat"));
    Game.UseCorrectPath = 0;
    // With it off, markers use the relative data/ folder, and the settings base has no folder part
    // at all.
    EXPECT_EQ(SettingsMarkerPath(Game, "inichanged.dat"), "data/inichanged.dat");
    EXPECT_EQ(FrameworkSettingsBase(Game).find('/'), std::string::npos);
}

TEST_F(SettingsTest, GameSettingsRoundTrip) {
    GameSettingsStart();
    // The stored name has no extension; ".ini" is added when the file is written.
    EXPECT_EQ(GameConfig->FileName, Game.SubPath + "config");
    // A first start writes all five settings with their defaults, in this fixed order.
    EXPECT_EQ(Read(SharedFile("config.ini")),
              "SHOWTIMER=1\r\nFIRSTRUN=1\r\nBACKGROUNDTYPE=0\r\nFILLINHIGHLIGHT=1\r\n"
              "JIGSAWHIGHLIGHT=1\r\n");

    // Keys match in any case. "firstrun" without '=' reads as 0, and Other is ignored.
    Write(SharedFile("config.ini"), "backgroundtype=3\nShowTimer=0\nfirstrun\nOther=1\n");
    GameSettings = TGameSettings();
    GameSettingsStart();
    EXPECT_EQ(GameSettings.BackgroundType, 3);
    EXPECT_EQ(GameSettings.ShowTimer, 0);
    EXPECT_EQ(GameSettings.FirstRun, 0);
    EXPECT_EQ(GameSettings.FillinHighlight, 1);

    GameSettings.JigsawHighlight = 0;
    GameSettingsSave();
    // Saving writes only the five known keys, so Other is dropped from the file.
    EXPECT_EQ(Read(SharedFile("config.ini")),
              "SHOWTIMER=0\r\nFIRSTRUN=0\r\nBACKGROUNDTYPE=3\r\nFILLINHIGHLIGHT=1\r\n"
              "JIGSAWHIGHLIGHT=0\r\n");
}
