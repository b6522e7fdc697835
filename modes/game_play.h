#pragma once
// The play controller: owns the active mode and the options and best-time tables play reads.

#include "modes/game_mode.h"

#include <memory>
#include <string>

class TGameImage;

class TGamePlay {
public:
    std::shared_ptr<TGameMode> GameMode;
    int SelectedGameMode = gametype::Fillin;
    std::string CurrentLevel;
    bool IsCustomLevel = false;
    std::shared_ptr<TGameImage> PuzzleImage;
    bool ClearMode = false;
    bool FillinHighlight = true;
    bool JigsawHighlight = true;
    bool ShowVictoryParticles = false;
    bool ShowTimer = true;
    bool ShowClue = true;
    bool FirstRun = true;
    int BackgroundType = 0;
    std::shared_ptr<TCrosswordHighScoreList> HighscoreListFillin;
    std::shared_ptr<TCrosswordHighScoreList> HighscoreListJigsaw;
    std::shared_ptr<TCrosswordHighScoreList> HighscoreListCipher;

    TGamePlay();

    int Init(int gameType);
    int Logic();
    int Draw();

    // The active play mode's grid, or none (editor or no mode).
    CrosswordPtr ActiveCrossword() const;
};

extern TGamePlay GamePlay;

// The option flags live in the game's settings file; these copy them between the file's values
// and the play controller (read at start-up, written whenever the player changes one).
void GamePlayOptionsFromSettings();
void GamePlayOptionsToSettings();

// Points grid drawing and the cell rules at the play controller's live state (mode, options,
// finished, menu). GamePlay.Init does it; a mode that runs before any Init does it on first use.
void InstallPlayContext();
