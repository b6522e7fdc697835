#pragma once
// Fill-in: the grid starts blank, every answer waits in the list beside it, and the player picks
// words from the list and drops them into slots. The click rules themselves live with the grid
// (puzzle/fillin_rules.h); this mode runs them, keeps the undo history and answers the hint, the
// check and the finish test.

#include "modes/game_mode.h"

class TGameModeFillin : public TPlayMode {
public:
    int Check() override;
    std::shared_ptr<TCrosswordHighScoreList> GetHighscoreList() override;
    int IsGameFinished() override;
    int Logic() override;
    int ResetHintTimer(int value) override; // the hint: one word into its own slot

protected:
    std::string SaveExtension() const override { return ".fsave"; }
    std::string SaveHeader() const override { return "Lattice Marquee Fillin Savegame"; }
    std::string HelpTextKey() const override { return "Fillin Information"; }
    bool HasClearMode() const override { return true; }
};
