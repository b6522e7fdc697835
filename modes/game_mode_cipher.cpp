#include "modes/game_mode_cipher.h"

#include "modes/game_gui.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/cipher_rules.h"
#include "puzzle/crossword.h"
#include "puzzle/puzzle_generation.h"
#include "shell/pause_claim.h"
#include "toolkit/random.h"

std::shared_ptr<TCrosswordHighScoreList> TGameModeCipher::GetHighscoreList() {
    return GamePlay.HighscoreListCipher;
}

// The key is made with the rest of generation, on the worker.
ModePartsBuilder TGameModeCipher::ModeParts() const {
    return [](TCrossword& grid, std::mt19937& random, std::string& /*unreadable*/) {
        generate::Ciphers(grid, random);
        return true;
    };
}

// Three letters of the new key given away. They belong to the starting puzzle: no undo step
// takes them back, and a restart keeps them.
int TGameModeCipher::PrepareShuffledPuzzle() {
    if (!Crossword)
        return 0;
    for (int given = 0; given < GivenLetters; ++given)
        ResetHintTimer(0);
    ClearUndoes();
    ShowHelpMessage = true;
    return 0;
}

// Any assignment under which every slot reads a different word of the list counts, also one that
// differs from the generated key.
int TGameModeCipher::IsGameFinished() {
    return AllWordsEntered();
}

// The grid's click and key rules reach this mode (undo, help box, eraser) only while its frame
// runs.
int TGameModeCipher::Logic() {
    TCipherPlay play;
    play.EraserOn = [] { return GamePlay.ClearMode; };
    play.EraserOff = [] {
        GamePlay.ClearMode = false;
        GameGUI.ReloadClearButton();
    };
    play.Finished = [] { return State.stateFinished; };
    play.AddUndo = [this] { AddUndo(); };
    play.StopHelpMessage = [this] { StopHelpMessage(); };
    TCipherPlayScope scope(std::move(play));
    const int result = TPlayMode::Logic();
    // A selected cell waits for its letter, and P may be that letter.
    if (Crossword && Crossword->SelectedCell && !State.stateFinished)
        ClaimPauseKeyForTyping();
    return result;
}

// Flashes every cell showing a letter other than its own. All cells of a number show the same
// letter, so a wrong assignment flashes the whole number.
int TGameModeCipher::Check() {
    return FlashWrongLetters();
}

// One letter of the puzzle that is not yet on its own number goes there, chosen evenly among those
// letters; whatever held that number before is freed. When every letter is already right there is
// nothing to give, and no undo step is made. The selection and the eraser stay as they are.
int TGameModeCipher::ResetHintTimer(int /*value*/) {
    if (!Crossword)
        return 0;
    std::vector<cipher::TKeyEntry> candidates = cipher::LettersNotGiven(*Crossword);
    if (candidates.empty())
        return 0;
    AddUndo();
    const cipher::TKeyEntry& entry = candidates[Rand(0, static_cast<int>(candidates.size()) - 1)];
    cipher::GiveLetter(*Crossword, entry.Letter, entry.Number);
    StopHelpMessage();
    return 0;
}
