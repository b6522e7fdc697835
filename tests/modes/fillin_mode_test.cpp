// The Fill-in mode's own operations: hint, check, finish test, solving for scripts, saving.
#include "fillin_fixture.h"

#include <fstream>

namespace {

// Each hint must place exactly one more word, so after hint h the out-of-place count is words − h;
// with six words, two hints leave four. The finish check runs before every hint, so it is the last
// hint that finishes the puzzle.
TEST_F(FillinTest, HintsPlaceOneNewWordEachUntilSolvedThenStop) {
    const size_t words = Grid().Words.size();
    for (size_t hint = 1; hint <= words; ++hint) {
        EXPECT_EQ(Mode.IsGameFinished(), 0);
        Mode.ResetHintTimer(100);
        EXPECT_EQ(fillin::WordsOutOfPlace(Grid()).size(), words - hint);
    }
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    // Every hint adds one undo step, so the history length equals the word count.
    EXPECT_EQ(UndoSteps(), words);

    Mode.ResetHintTimer(100); // nothing left to give: returns at once, no undo step
    EXPECT_EQ(UndoSteps(), words);
    EXPECT_EQ(Mode.IsGameFinished(), 1);
}

TEST_F(FillinTest, HintNeverPicksAWordAlreadyInItsOwnSlot) {
    SolveFillin(Mode);
    Drop("DOG", 1, 6); // CAT's slot now spells DOG; only CAT is out of place
    Mode.ShowHelpMessage = true;
    Mode.ResetHintTimer(100);
    EXPECT_EQ(Current("CAT"), "CAT");
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    EXPECT_FALSE(Mode.ShowHelpMessage);
}

TEST_F(FillinTest, CheckFlashesOnlyEnteredLettersThatDifferFromTheSolution) {
    Drop("STARE", 2, 1);
    Drop("DOG", 1, 6);
    Drop("CAT", 1, 8);
    // Taken before Check so the later comparison shows that Check adds no undo step.
    const size_t steps = UndoSteps();
    Mode.Check();
    // Rows 6 and 8 hold the two three-letter answers swapped, so all three letters in each row
    // differ from the solution and flash.
    for (int x = 1; x <= 3; ++x) {
        EXPECT_TRUE(CellAt(x, 6).IncorrectAnimation) << x;
        EXPECT_TRUE(CellAt(x, 8).IncorrectAnimation) << x;
    }
    for (int x = 1; x <= 5; ++x)
        EXPECT_FALSE(CellAt(x, 1).IncorrectAnimation) << "right letter " << x;
    EXPECT_FALSE(CellAt(1, 2).IncorrectAnimation) << "empty cell";
    EXPECT_FALSE(CellAt(1, 10).IncorrectAnimation) << "empty cell";
    EXPECT_EQ(UndoSteps(), steps);
    // Still a valid arrangement: the check compares with the generated solution only.
    Drop("SHOP", 1, 2);
    Drop("EARN", 5, 2);
    Drop("PLANT", 1, 10);
    EXPECT_EQ(Mode.IsGameFinished(), 1);
}

TEST_F(FillinTest, SolveFillinPlacesEveryWordAsDropsDo) {
    Drop("PLANT", 1, 1);
    Drop("DOG", 1, 6);
    Pick("CAT");
    // Taken after the drops and the pick, so a larger count afterwards proves SolveFillin records
    // its placements as undo steps, one of which Undo then reverts.
    const size_t steps = UndoSteps();
    SolveFillin(Mode);
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    // "-" means nothing is held: solving also drops the word that was picked.
    EXPECT_EQ(Held(), "-");
    for (const WordPtr& word : Grid().Words) {
        EXPECT_EQ(word->GetCellsCurrentString(), word->CorrectWord);
        EXPECT_TRUE(word->ProperlyPlaced) << word->CorrectWord;
    }
    EXPECT_GT(UndoSteps(), steps);
    Mode.Undo();
    EXPECT_EQ(Mode.IsGameFinished(), 0);
}

TEST_F(FillinTest, SavesUnderItsOwnExtensionAndHeader) {
    TempFolder folder;
    Drop("CAT", 1, 6);
    Mode.SaveGame(folder.File("mine"));
    std::ifstream in(folder.File("mine.fsave"));
    ASSERT_TRUE(in) << "no .fsave written";
    std::string header;
    std::getline(in, header);
    // Strips a trailing carriage return so the header compares equal whichever line ending the
    // file was written with.
    if (!header.empty() && header.back() == '\r')
        header.pop_back();
    EXPECT_EQ(header, "Lattice Marquee Fillin Savegame");
    EXPECT_EQ(Mode.GetHighscoreList(), GamePlay.HighscoreListFillin);
}

} // namespace
