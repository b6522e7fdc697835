#include "modes/game_mode_fillin.h"

#include "modes/game_gui.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/crossword.h"
#include "puzzle/fillin_rules.h"
#include "toolkit/random.h"

std::shared_ptr<TCrosswordHighScoreList> TGameModeFillin::GetHighscoreList() {
    return GamePlay.HighscoreListFillin;
}

int TGameModeFillin::IsGameFinished() {
    return AllWordsEntered();
}

// The grid's click rules reach this mode (undo, help box, eraser) only while its frame runs.
int TGameModeFillin::Logic() {
    TFillinPlay play;
    play.EraserOn = [] { return GamePlay.ClearMode; };
    play.EraserOff = [] {
        GamePlay.ClearMode = false;
        GameGUI.ReloadClearButton();
    };
    play.Finished = [] { return State.stateFinished; };
    play.AddUndo = [this] { AddUndo(); };
    play.StopHelpMessage = [this] { StopHelpMessage(); };
    TFillinPlayScope scope(std::move(play));
    return TPlayMode::Logic();
}

// Flashes every entered letter that differs from the generated solution; empty cells stay quiet.
int TGameModeFillin::Check() {
    return FlashWrongLetters();
}

// One word that is not yet in its own slot goes there, chosen evenly among those words. When every
// word already stands in its own slot there is nothing to give, and no undo step is made.
int TGameModeFillin::ResetHintTimer(int /*value*/) {
    if (!Crossword)
        return 0;
    std::vector<WordPtr> candidates = fillin::WordsOutOfPlace(*Crossword);
    if (candidates.empty())
        return 0;
    AddUndo();
    const WordPtr& word = candidates[Rand(0, static_cast<int>(candidates.size()) - 1)];
    fillin::PlaceWord(*Crossword, *word, word->GetCellsCorrectString());
    StopHelpMessage();
    return 0;
}
