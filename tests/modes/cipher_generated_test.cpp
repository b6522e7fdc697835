// Cipher mode on puzzles the generator fills from a real layout and the shipped word list: the
// given letters, restart and reshuffle, and the scripted solver.
#include "engine/word_fill.h"
#include "mode_solvers.h"
#include "modes/game_mode_cipher.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "puzzle/cipher_rules.h"
#include "puzzle/crossword.h"
#include "puzzle/generation_job.h"
#include "shell/game.h"
#include "toolkit/error_report.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

// Builds a path under the source tree from LM_SOURCE_DIR, or from "../.." when that variable is
// unset. For example, "data/resources/words.txt" with no variable becomes
// "../../data/resources/words.txt".
std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("LM_SOURCE_DIR");
    return std::string(root ? root : "../..") + "/" + relative;
}

class CipherGeneratedTest : public ::testing::Test {
protected:
    // The word list loads once for the whole suite, before the first SetUp. Every test generates
    // its puzzle from it, so a result other than 1 stops the suite.
    static void SetUpTestSuite() {
        ASSERT_EQ(LoadWordList(SourcePath("data/resources/words.txt").c_str()), 1);
    }
    void SetUp() override {
        // Each test starts from the same virtual time. The reshuffle tests move the clock forward
        // by hand before each shuffle.
        platform::UseVirtualClock(100000);
        // Kept here and put back in TearDown, so the next suite sees the value it had before.
        SavedMessages = InGameMessages;
        InGameMessages = 0; // a fatal report raises instead of ending the test program
        SavedMouse = Game.Mouse;
        SavedClicks = ClickMouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        ClickMouse = std::make_shared<QLMouse>();
        FlushKeys();
        GamePlay.Init(gametype::Cipher);
        GamePlay.ClearMode = false;
        State.disableButtons = false;
        // GamePlay.Init made the mode. The cast gives null unless it is a cipher mode, and the
        // assertion then stops the test before any Mode-> use.
        Mode = std::dynamic_pointer_cast<TGameModeCipher>(GamePlay.GameMode);
        ASSERT_TRUE(Mode);
        // Fills the cross layout from the word list. Ready means the key and the given letters are
        // in place.
        ASSERT_EQ(Mode->Init(SourcePath("tests/layouts/01-cross.layout"), 0), generation::Ready);
    }
    void TearDown() override {
        GamePlay.GameMode = nullptr;
        Game.Mouse = SavedMouse;
        ClickMouse = SavedClicks;
        InGameMessages = SavedMessages;
    }

    std::set<std::string> LettersShown() const {
        std::set<std::string> shown;
        for (const auto& column : Mode->Crossword->Cells)
            for (const CellPtr& cell : column)
                if (!cell->CurrentLetter.empty())
                    shown.insert(cell->CurrentLetter);
        return shown;
    }
    // Right letters are the key entries less the ones not yet given. Just after generation that is
    // the 3 given letters, and one hint makes it 4.
    size_t LettersRight() const {
        return cipher::KeyEntries(*Mode->Crossword).size() -
               cipher::LettersNotGiven(*Mode->Crossword).size();
    }

    std::shared_ptr<TGameModeCipher> Mode;

private:
    int SavedMessages = 1;
    std::shared_ptr<TMousePointer> SavedMouse;
    std::shared_ptr<QLMouse> SavedClicks;
};

// The hint raises the right letters from 3 to 4. Reset then returns to the snapshot holding only
// the 3 given letters, and Undo can never remove them.
TEST_F(CipherGeneratedTest, ThreeRightLettersAreGivenAndStayThroughUndoAndRestart) {
    const std::set<std::string> given = LettersShown();
    EXPECT_EQ(given.size(), 3u);
    EXPECT_EQ(LettersRight(), 3u);
    EXPECT_TRUE(Mode->ShowHelpMessage);
    Mode->Undo();
    EXPECT_EQ(LettersShown(), given);

    Mode->ResetHintTimer(100);
    EXPECT_EQ(LettersRight(), 4u);
    Mode->Reset();
    EXPECT_EQ(LettersShown(), given);
    Mode->Undo();
    EXPECT_EQ(LettersShown(), given);
}

// Each pass builds a new key. Every pass must show exactly 3 right letters and leave no undo
// steps.
TEST_F(CipherGeneratedTest, EveryReshuffleGivesThreeLettersOfItsOwnKey) {
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
        platform::AdvanceVirtualClock(1000);
        ASSERT_EQ(Mode->Shuffle(), generation::Ready);
        EXPECT_EQ(LettersShown().size(), 3u) << shuffle;
        EXPECT_EQ(LettersRight(), 3u) << shuffle;
        EXPECT_FALSE(Mode->UndoList && !Mode->UndoList->empty()) << shuffle;
    }
}

// A reshuffle is built into a grid of its own on a worker: the puzzle on screen is not touched
// until the new one is taken, and a reshuffle dropped half way (Escape) leaves it as it was.
TEST_F(CipherGeneratedTest, AReshuffleLeavesThePuzzleOnScreenAloneUntilItIsTaken) {
    Mode->ResetHintTimer(100); // a move of the player's
    const CrosswordPtr shown = Mode->Crossword;
    const std::set<std::string> letters = LettersShown();

    // The order carries a grid of its own and a running job. Abandon lets the job go without
    // waiting for it.
    PuzzleOrderPtr dropped = Mode->OrderShuffle();
    ASSERT_TRUE(dropped && dropped->Job);
    EXPECT_NE(dropped->Grid, shown);
    TGenerationJob::Abandon(std::move(dropped->Job));
    dropped.reset();
    EXPECT_EQ(Mode->Crossword, shown);
    EXPECT_EQ(LettersShown(), letters);
    EXPECT_EQ(LettersRight(), 4u);

    platform::AdvanceVirtualClock(1000);
    PuzzleOrderPtr taken = Mode->OrderShuffle();
    // Wait blocks until the worker ends. Its result is handed to TakePuzzle, which is the only
    // step that swaps the grid on screen.
    const int result = taken->Job->Wait();
    EXPECT_EQ(Mode->Crossword, shown);
    ASSERT_EQ(Mode->TakePuzzle(*taken, result), generation::Ready);
    EXPECT_EQ(Mode->Crossword, taken->Grid);
    EXPECT_EQ(LettersRight(), 3u);
}

// SolveCipher drives the mode as a player would, until every key entry counts as right.
TEST_F(CipherGeneratedTest, SolveCipherFinishesTheGeneratedPuzzle) {
    EXPECT_EQ(Mode->IsGameFinished(), 0);
    SolveCipher(*Mode);
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    EXPECT_EQ(LettersRight(), cipher::KeyEntries(*Mode->Crossword).size());
}

} // namespace
