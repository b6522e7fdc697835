/*
 * Keeps two settings files in step with memory: the framework file, whose keys map through a table
 * of member pointers onto TGame fields, and the game's config file, mapped the same way onto the
 * global GameSettings. Each file is first filled from the current values, because Load only
 * overwrites names already present and Save writes every known name back out.
 * FrameworkSettingsStart seeds a missing framework file from the shipped defaults before loading.
 * Two marker files carry crash recovery across runs: IniUpdate(1) leaves inichanged.dat,
 * MakeGoodExit leaves goodexit.dat, and CheckGoodExit at the next start restores the defaults when
 * a change was followed by an unclean exit.
 */
#include "shell/game_settings.h"

#include "platform/system.h"
#include "shell/game.h"
#include "shell/ini_file.h"
#include "toolkit/error_report.h"
#include "toolkit/globals.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

// Starts with the member defaults; GameSettingsRead also takes a freshly built TGameSettings as
// the fallback for out-of-range values.
TGameSettings GameSettings;
// Created with no file name, so its Load and Save return at once until GameSettingsStart names it.
std::shared_ptr<TIniFile> GameConfig = std::make_shared<TIniFile>();

namespace {

// The framework settings in file order. Exactly one of the two field pointers is set, except for
// "Version No", which is written from the program's constant and read into VersionNumber.
struct FrameworkKey {
    const char* name;
    // Set for integer settings: IniFill writes it with to_string and IniExtract parses it with
    // IniToInt.
    int TGame::*number;
    // Set for text settings, copied both ways unchanged.
    std::string TGame::*text;
    bool percent = false; // 0 to 100; a hand-edited or damaged file is brought back into range
};

// This order is the order IniFill adds lines and so the order Save writes them; reading matches
// names case-insensitively, so the order does not matter there.
const FrameworkKey kFrameworkKeys[] = {
    {"Version No", nullptr, &TGame::VersionNumber},
    {"Full Screen", &TGame::FullScreen, nullptr},
    {"Sound", &TGame::Sound, nullptr},
    {"Music", &TGame::Music, nullptr},
    {"Speech", &TGame::Speech, nullptr},
    {"Sound Volume", &TGame::SoundVolume, nullptr, true},
    {"Music Volume", &TGame::MusicVolume, nullptr, true},
    {"Speech Volume", &TGame::SpeechVolume, nullptr, true},
    {"Fade", &TGame::Fade, nullptr},
    {"Particles", &TGame::Particles, nullptr, true},
    {"Portal Splash", &TGame::PortalSplash, nullptr},
    {"Portal Splash2", &TGame::PortalSplash2, nullptr},
    {"Intro", &TGame::IntroShow, nullptr},
    {"VSync", &TGame::VSync, nullptr},
    {"Driver", &TGame::Driver, nullptr},
    {"Sound Driver", nullptr, &TGame::SoundDriver},
    {"Full Screen Process Priority", &TGame::FullScreenProcess, nullptr},
    {"Full Screen Thread Priority", &TGame::FullScreenThread, nullptr},
    {"Windowed Process Priority", &TGame::WindowedProcess, nullptr},
    {"Windowed Thread Priority", &TGame::WindowedThread, nullptr},
    {"Profile Name", nullptr, &TGame::ProfileName},
    {"Region", &TGame::Region, nullptr},
    {"Sub-Region", &TGame::SubRegion, nullptr},
};

struct GameKey {
    const char* name;
    // Member of the global GameSettings that the key fills and reads.
    int TGameSettings::*field;
    int maximum; // values outside 0..maximum fall back to the default
};

// A maximum of INT_MAX only rejects negatives. Example: BackgroundType=7 is above 5, so
// GameSettingsRead puts back the default 0.
const GameKey kGameKeys[] = {
    {"ShowTimer", &TGameSettings::ShowTimer, INT_MAX},
    {"FirstRun", &TGameSettings::FirstRun, INT_MAX},
    {"BackgroundType", &TGameSettings::BackgroundType, 5}, // names one of five background images
    {"FillinHighlight", &TGameSettings::FillinHighlight, INT_MAX},
    {"JigsawHighlight", &TGameSettings::JigsawHighlight, INT_MAX},
};

// The error_code overload turns errors such as an unreadable folder into false instead of an
// exception.
bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A missing file is not an error here, and the error_code overload keeps remove from throwing.
void RemoveFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
}

// Only the marker's presence matters; its content is empty.
void CreateMarker(const std::string& path) {
    platform::WriteFileAtomic(path, "");
}

std::string DefaultSettingsPath(const TGame& game) {
    return game.DataPrefix + "data/default.ini";
}

// Example: "/opt/game/lm.debug.exe" gives "lm.debug.exe", then "lm.debug" without the last
// extension, then "lm". A leading dot (dot == 0) is kept, so ".exe" is not emptied.
std::string ProgramName() {
    std::string name = fs::path(platform::ExecutableName()).filename().string();
    size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    const std::string debugInfix = ".debug";
    // Strips a trailing ".debug" only when something remains before it.
    if (name.size() > debugInfix.size() &&
        name.compare(name.size() - debugInfix.size(), debugInfix.size(), debugInfix) == 0) {
        name.resize(name.size() - debugInfix.size());
    }
    // An empty name falls back to a fixed program name.
    return name.empty() ? "lattice-marquee" : name;
}

// The shipped defaults with the last player's name kept. The name survives even when the
// defaults lack the key or are missing altogether (then the built-in defaults apply).
void RestoreDefaultSettings(const TGame& game, const std::string& settingsPath) {
    // Upper-case because IniSplitLine upper-cases every key it returns.
    const std::string key = "PROFILE NAME";
    // Read before the file is overwritten; empty when the file or the key is missing.
    std::string name = IniFileReadValue(settingsPath, key);
    std::vector<std::string> lines;
    // On failure IniReadLines leaves the list empty, so only the kept name can be written.
    IniReadLines(DefaultSettingsPath(game), lines);
    std::string text, lineKey, lineValue;
    bool named = false;
    for (const auto& line : lines) {
        IniSplitLine(line, lineKey, lineValue);
        // Every PROFILE NAME line of the defaults takes the kept name, even an empty one.
        if (lineKey == key) {
            text += key + "=" + name + "\r\n";
            named = true;
        } else {
            text += line + "\r\n";
        }
    }
    // Appended only for a non-empty name, so no empty key is added to a file that never had it.
    if (!named && !name.empty()) {
        text += key + "=" + name + "\r\n";
    }
    // Empty text means no defaults and no name: the file is removed, and the next start rebuilds
    // it from the values IniFill supplies.
    if (text.empty()) {
        RemoveFile(settingsPath);
    } else if (!platform::WriteFileAtomic(settingsPath, text)) {
        RemoveFile(settingsPath); // the settings of the crashed run must not survive
    }
}

std::string FrameworkSettingsPath(const TGame& game) {
    // Once the game object's Ini is named, its own path is the file to restore.
    if (game.Ini && !game.Ini->FileName.empty()) {
        return game.Ini->Path();
    }
    return FrameworkSettingsBase(game) + ".ini";
}

} // namespace

std::string FrameworkSettingsBase(const TGame& game) {
    // With UseCorrectPath set the file lives under SubPath; otherwise it is relative to the
    // working folder.
    return game.UseCorrectPath ? game.SubPath + ProgramName() : ProgramName();
}

std::string SettingsMarkerPath(const TGame& game, const std::string& name) {
    // Markers go beside the settings under SubPath, or in "data/" of the working folder.
    return game.UseCorrectPath ? game.SubPath + name : "data/" + name;
}

// ---------------------------------------------------------------------------------------------
// Framework settings

void TGame::IniFill() {
    // Created on demand so IniFill may run first; Clear then keeps repeated calls from duplicating
    // names.
    if (!Ini) {
        Ini = std::make_shared<TIniFile>();
    }
    Ini->Clear();
    for (const auto& key : kFrameworkKeys) {
        if (key.number) {
            Ini->Add(key.name, std::to_string(this->*key.number));
        } else if (key.text == &TGame::VersionNumber) {
            Ini->Add(key.name, SettingsVersionNumber);
        } else {
            Ini->Add(key.name, this->*key.text);
        }
    }
}

void TGame::IniExtract() {
    if (!Ini) {
        return;
    }
    // Names in Lines are already upper-case (Add upper-cases them), which IniNameIs requires of
    // its first argument.
    for (const auto& line : Ini->Lines) {
        for (const auto& key : kFrameworkKeys) {
            if (!IniNameIs(line.Name, key.name)) {
                continue;
            }
            if (key.number) {
                int number = IniToInt(line.Value);
                // Example: Sound Volume=150 becomes 100 and -5 becomes 0; other numbers keep what
                // IniToInt gives, including 0 for text without digits.
                this->*key.number = key.percent ? std::clamp(number, 0, 100) : number;
            } else {
                this->*key.text = line.Value;
            }
        }
    }
}

// save == 1 also marks the settings as changed, so the next start restores the defaults unless
// this run leaves a good-exit marker.
void TGame::IniUpdate(int save) {
    IniFill();
    Ini->Save();
    if (save == 1) {
        CreateMarker(SettingsMarkerPath(*this, "inichanged.dat"));
    }
}

void TGame::MakeGoodExit() {
    // Consumed by CheckGoodExit at the next start.
    CreateMarker(SettingsMarkerPath(Game, "goodexit.dat"));
}

// Run at start-up: a good-exit marker proves the last run ended cleanly.
void TGame::CheckGoodExit() {
    const std::string good = SettingsMarkerPath(*this, "goodexit.dat");
    const std::string changed = SettingsMarkerPath(*this, "inichanged.dat");
    if (IsFile(good)) {
        RemoveFile(good); // this run has not exited cleanly yet
    } else if (IsFile(changed)) {
        // The last run changed its settings and then did not exit cleanly: the change may be
        // what broke it, so start from the defaults again.
        RestoreDefaultSettings(*this, FrameworkSettingsPath(*this));
        platform::ShowMessageBox("Lattice Marquee", "Default ini file restored!", false);
    }
    // Removed in every case, so one crash causes at most one restore.
    RemoveFile(changed);
}

void FrameworkSettingsStart(TGame& game) {
    // InitStage is the progress number TIniFile::Save puts into its failure message.
    InitStage = 4;
    // Filling first means names missing from the file keep their built-in values, since Load only
    // overwrites names already present.
    game.IniFill();
    InitStage = 5;
    const std::string settings = game.Ini->Path();
    const std::string defaults = DefaultSettingsPath(game);
    // Seeded only when there is no settings file yet and defaults exist; a failed read or write is
    // ignored and Load then works from the built-in values.
    if (!IsFile(settings) && IsFile(defaults)) {
        InitStage = 5001;
        std::vector<std::string> lines;
        if (IniReadLines(defaults, lines)) {
            std::string text;
            for (const auto& line : lines) {
                text += line + "\r\n";
            }
            platform::WriteFileAtomic(settings, text);
        }
    }
    // Load also saves, so the file ends up holding every framework key.
    game.Ini->Load();
    InitStage = 5002;
    game.IniExtract();
    InitStage = 6;
}

// ---------------------------------------------------------------------------------------------
// Game settings

void GameSettingsFill() {
    GameConfig->Clear();
    for (const auto& key : kGameKeys) {
        GameConfig->Add(key.name, std::to_string(GameSettings.*key.field));
    }
}

// Each file line is compared with every key; an out-of-range value takes the default rather than
// keeping the current value.
void GameSettingsRead() {
    for (const auto& line : GameConfig->Lines) {
        for (const auto& key : kGameKeys) {
            if (IniNameIs(line.Name, key.name)) {
                int number = IniToInt(line.Value);
                bool inRange = number >= 0 && number <= key.maximum;
                GameSettings.*key.field = inRange ? number : TGameSettings().*key.field;
            }
        }
    }
}

void GameSettingsSave() {
    // Filling first writes every key even when the file lacked some.
    GameSettingsFill();
    GameConfig->Save();
}

void GameSettingsStart() {
    GameConfig->FileName = Game.SubPath + "config";
    // Fill before Load, for the same reason as the framework file.
    GameSettingsFill();
    GameConfig->Load();
    GameSettingsRead();
}
