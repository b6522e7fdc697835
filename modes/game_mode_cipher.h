#pragma once
// Cipher: every letter of the filled grid is replaced by its number from a random key; three
// letters are given and the player works out the rest. The click and key rules live with the grid
// (puzzle/cipher_rules.h); this mode runs them, keeps the undo history and answers the hint, the
// check and the finish test.

#include "modes/game_mode.h"

class TGameModeCipher : public TPlayMode {
public:
    // How many letters a new puzzle gives away.
    static constexpr int GivenLetters = 3;

    int Check() override;
    std::shared_ptr<TCrosswordHighScoreList> GetHighscoreList() override;
    int IsGameFinished() override;
    int Logic() override;
    int ResetHintTimer(int value) override; // the hint: one more letter given to its number

protected:
    std::string SaveExtension() const override { return ".csave"; }
    std::string SaveHeader() const override { return "Lattice Marquee Cipher Savegame"; }
    std::string HelpTextKey() const override { return "Cipher Information"; }
    bool HasClearMode() const override { return true; }
    int PrepareShuffledPuzzle() override;
    ModePartsBuilder ModeParts() const override;
};
