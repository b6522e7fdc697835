#pragma once
// Jigsaw: the filled grid is cut into pieces of up to 3 by 3 cells that wait in a tray; the player
// carries each one to its place. The click rules live with the grid (puzzle/jigsaw_rules.h); this
// mode runs them, keeps the undo history and answers the hint, the check and the finish test.

#include "modes/game_mode.h"

class TGameModeJigsaw : public TPlayMode {
public:
    int Check() override;
    std::shared_ptr<TCrosswordHighScoreList> GetHighscoreList() override;
    int IsGameFinished() override;
    int LoadGame(const std::string& path) override;
    int Logic() override;
    int ResetHintTimer(int value) override; // the hint: one piece exactly into place

protected:
    std::string SaveExtension() const override { return ".jsave"; }
    std::string SaveHeader() const override { return "Lattice Marquee Jigsaw Savegame"; }
    std::string HelpTextKey() const override { return "Jigsaw Information"; }
    ModePartsBuilder ModeParts() const override;
    void TakeNewLevel(const std::string& levelPath) override;
};
