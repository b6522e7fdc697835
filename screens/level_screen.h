#pragma once
// The three level screens (Fill-in, Jigsaw, Cipher): the mode's levels as a page of thumbnails,
// "play", "back", and the chooser of the player's saved games for the mode. Starting a level
// builds the puzzle behind the generating overlay and moves to the game screen.

#include "screens/menu_particles.h"
#include "shell/screen.h"

#include <memory>
#include <string>

class QLLevelList;
class TCustomLevels;
class TSaveGameManager;
class TDialogOK;
class TGenerationJob;
struct TPuzzleOrder;

// What tells the three screens apart.
struct TLevelScreenKind {
    int GameType = 0;
    std::string ScreenName;    // "fillinlevels" ...
    std::string LevelFolder;   // below the data folder: "layouts/normal/" or "layouts/jigsaw/"
    std::string SaveExtension; // "fsave", "jsave", "csave"
    std::string TitleTextKey;  // "Fillin Name" ...
};

class TLevelScreen : public TScreen {
public:
    explicit TLevelScreen(TLevelScreenKind kind);

    TLevelScreenKind Kind;
    std::shared_ptr<QLLevelList> LevelList;
    std::shared_ptr<TCustomLevels> CustomLevels; // the switch to the player's own layouts
    std::shared_ptr<TSaveGameManager> SaveGameManager;
    std::shared_ptr<TDialogOK> MessageDialog; // a level that could not be generated
    std::shared_ptr<TScreen> Generating;      // the overlay while a level is being built
    TMenuParticles Particles;

    void Load() override;
    void Start() override;
    void ShowStandardLevelList();
    void Logic() override;
    void StartLevel();
    void Draw() override;
    int SetEscDestination() override;
    void ShowSaveGameManager();
    void Kill() override;

    // The folder the list shows: the data folder + the mode's level folder.
    std::string LevelFolderPath() const;
    // Run behind the overlay, on the game thread: the start makes the mode and sets the worker
    // building the selected level; the finish takes the puzzle and moves to the game screen, or
    // reports that it could not be generated and stays here (0 in both cases).
    std::shared_ptr<TGenerationJob> OrderSelectedLevel(const std::string& levelPath,
                                                       std::shared_ptr<TPuzzleOrder>& order,
                                                       int isCustom = 0);
    int BuildSelectedLevel(const std::shared_ptr<TPuzzleOrder>& order, int result);
    // Resumes the saved game named name (file name without extension) of the player's folder.
    bool ResumeSavedGame(const std::string& name);
    // Resumes the puzzle the player left unsolved in this mode ("Continue").
    bool ContinueKeptPuzzle();

private:
    bool ResumeGameFile(const std::string& path);
    // "Continue" shows only while the player has a puzzle of this mode kept.
    void ShowContinueIfKept();
    void ManageChooser();
    void ShowGenerationFailed();
    void DrawTitle() const;
};

class TFillinPlayScreen : public TLevelScreen {
public:
    TFillinPlayScreen();
};

class TJigsawPlayScreen : public TLevelScreen {
public:
    TJigsawPlayScreen();
};

class TCipherPlayScreen : public TLevelScreen {
public:
    TCipherPlayScreen();
};
