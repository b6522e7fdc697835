// Settings files: the framework settings (first run from "data/default.ini", a later run from the
// settings file, the crash-recovery restore of the defaults), the game's own "config.ini", and
// the helpers other files use (read one value, load a whole file, set one value).

#include "fuzz_support.h"

#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/ini_file.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

void RemoveFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
}

void CheckFrameworkValues() {
    for (int value : {Game.SoundVolume, Game.MusicVolume, Game.SpeechVolume, Game.Particles}) {
        fuzz::Check(value >= 0 && value <= 100, "a percentage setting outside 0..100");
    }
    fuzz::Check(Game.Ini->Count() == 23, "the framework settings do not hold their 23 keys");
}

// A stray carriage return inside a value stays in memory but is not written (it would end the
// line), so the file holds the value without it.
std::string AsWritten(std::string value) {
    value.erase(std::remove(value.begin(), value.end(), '\r'), value.end());
    return value;
}

// Settings read from any file are written back at once; reading that file gives the same values.
void CheckFrameworkRoundTrip() {
    const int volume = Game.SoundVolume, driver = Game.Driver;
    const std::string name = AsWritten(Game.ProfileName);
    const std::string soundDriver = AsWritten(Game.SoundDriver);
    FrameworkSettingsStart(Game);
    fuzz::Check(Game.SoundVolume == volume && Game.Driver == driver && Game.ProfileName == name &&
                    Game.SoundDriver == soundDriver,
                "framework settings change when read back");
}

void FrameworkSettings(const uint8_t* data, size_t size) {
    Game = TQuorvantaGame();
    Game.UseCorrectPath = 1;
    Game.SubPath = fuzz::Folder();
    Game.DataPrefix = fuzz::Folder();
    Game.Ini = std::make_shared<TIniFile>();
    Game.Ini->FileName = FrameworkSettingsBase(Game);
    const std::string settings = Game.Ini->Path();

    // First run: no settings file yet, the shipped defaults are copied.
    RemoveFile(settings);
    fuzz::WriteInput("data/default.ini", data, size);
    FrameworkSettingsStart(Game);
    CheckFrameworkValues();

    // A later run reads the settings file itself.
    fuzz::WriteInput(fs::path(settings).filename().string(), data, size);
    FrameworkSettingsStart(Game);
    CheckFrameworkValues();
    CheckFrameworkRoundTrip();

    // The last run crashed after a settings change: the defaults come back, the name stays.
    const std::string name = AsWritten(IniFileReadValue(settings, "profile name"));
    fuzz::WriteInput("inichanged.dat", nullptr, 0);
    Game.CheckGoodExit();
    FrameworkSettingsStart(Game);
    fuzz::Check(AsWritten(Game.ProfileName) == name,
                "the player's name was lost in the restore of the default settings");
}

void GameConfigSettings(const uint8_t* data, size_t size) {
    fuzz::WriteInput("config.ini", data, size);
    GameSettings = TGameSettings();
    GameConfig = std::make_shared<TIniFile>();
    GameConfig->FileName = fuzz::Folder() + "config";
    GameSettingsFill();
    GameConfig->Load();
    GameSettingsRead();
    fuzz::Check(GameSettings.BackgroundType >= 0 && GameSettings.BackgroundType <= 5,
                "a background number outside 0..5");
}

void Helpers(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("levels.ini", data, size);
    const std::string base = fuzz::Folder() + "levels";
    IniFileReadValue(path, "005");
    IniFileCopyReplacing(path, fuzz::Folder() + "copy.ini", "profile name", "Ann");
    IniFileSetValue(base, "layouts/normal/005.layout", "1");
    fuzz::Check(IniFileReadValue(path, "005") == "1", "a value just set does not read back");
    IniFileSetValue(base, "layouts/normal/005.layout", "1");
    fuzz::Check(IniFileLoad(base)->Get("005") == "1", "a value set twice does not read back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    fs::create_directories(fuzz::Folder() + "data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FrameworkSettings(data, size);
    GameConfigSettings(data, size);
    Helpers(data, size);
    return 0;
}
