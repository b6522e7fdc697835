#pragma once
// The two settings files: the framework settings of the game object (display, audio, priorities,
// last player; TGame::IniFill ... CheckGoodExit are defined in game_settings.cpp) and the game's
// own settings (timer, highlights, background), with the crash-recovery markers.

#include "lm_version.h"

#include <memory>
#include <string>

class TGame;
class TIniFile;

// The game's own settings, kept in "config.ini". The play controller reads its options from here.
struct TGameSettings {
    int ShowTimer = 1;       // show the puzzle time on the play screen
    int FirstRun = 1;        // the game has not yet been left once
    int BackgroundType = 0;  // 0 rotates the five play backgrounds, 1 to 5 selects one
    int FillinHighlight = 1; // Fill-in highlighting on
    int JigsawHighlight = 1; // Jigsaw highlighting on
};
extern TGameSettings GameSettings;
extern std::shared_ptr<TIniFile> GameConfig;

void GameSettingsFill(); // GameConfig = the five settings from GameSettings, in file order
void GameSettingsRead(); // known keys of GameConfig into GameSettings
void GameSettingsSave(); // fill, then write the file

// Start-up step: GameConfig.FileName = Game.SubPath + "config", fill the defaults, load, read.
void GameSettingsStart();

// The version written as "Version No": the game's own, the one the title screen shows.
constexpr const char* SettingsVersionNumber = GameVersion;

// The framework settings file's path without ".ini": SubPath + the program name (the executable's
// name without folder, extension and ".debug" infix), or, with UseCorrectPath 0, the program's
// name in the working folder.
std::string FrameworkSettingsBase(const TGame& game);

// The settings part of TGame::Init, once Ini.FileName is set: fill the defaults, copy
// "data/default.ini" when there is no settings file yet, load, and apply the values.
void FrameworkSettingsStart(TGame& game);

// The crash-recovery markers ("goodexit.dat", "inichanged.dat") of a game object.
std::string SettingsMarkerPath(const TGame& game, const std::string& name);
