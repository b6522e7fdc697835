// The Cipher mode's own operations: the given letters, hint, check, finish test, solving for
// scripts.
#include "cipher_fixture.h"

#include "toolkit/random.h"

namespace {

// What generation and the mode do to a freshly generated grid (a new key, the given letters),
// then the snapshot the restart goes back to.
void PrepareNewPuzzle(OpenCipherMode& mode) {
    mode.Crossword->GenerateCiphers();
    mode.PrepareShuffledPuzzle();
    mode.AddOriginalUndo();
}

TEST_F(CipherTest, ANewPuzzleGivesThreeLettersThatUndoAndRestartKeep) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SeedRnd(seed);
        PrepareNewPuzzle(Mode);
        EXPECT_TRUE(Mode.ShowHelpMessage);
        EXPECT_EQ(UndoSteps(), 0u) << "the given letters are part of the puzzle, seed " << seed;
        const std::set<std::string> given = LettersShown();
        EXPECT_EQ(given.size(), 3u) << seed;
        Mode.Check(); // every given letter is on its own number
        for (const auto& column : Grid().Cells)
            for (const CellPtr& cell : column)
                EXPECT_FALSE(cell->IncorrectAnimation) << seed;
        ExpectTablesInverse();

        Mode.Undo();
        EXPECT_EQ(LettersShown(), given) << seed;
        ClickCell(2, 1);
        Type('W');
        Mode.Reset();
        EXPECT_EQ(LettersShown(), given) << seed;
        EXPECT_EQ(UndoSteps(), 0u) << seed;
    }
}

TEST_F(CipherTest, AHintMovesALetterGivenToAWrongNumberToItsOwn) {
    for (char letter : std::string("STAREWHP"))
        if (letter != 'E')
            cipher::GiveLetter(Grid(), letter - 'A', Number(letter));
    cipher::GiveLetter(Grid(), 'E' - 'A', Number('Z')); // a number no cell has
    ClickCell(1, 1);
    GamePlay.ClearMode = true;
    Mode.ResetHintTimer(100);
    EXPECT_EQ(Shown(Number('E')), "E");
    EXPECT_EQ(Grid().CurrentCipherNumbers[Number('Z')], "");
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_TRUE(Grid().SelectedCell) << "the hint keeps the selection";
    EXPECT_TRUE(GamePlay.ClearMode) << "and the eraser";
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    ExpectTablesInverse();
}

TEST_F(CipherTest, HintsGiveOneLetterEachUntilSolvedThenStop) {
    const size_t letters = Grid().UsedCiphers.size();
    for (size_t hint = 1; hint <= letters; ++hint) {
        EXPECT_EQ(Mode.IsGameFinished(), 0);
        Mode.ResetHintTimer(100);
        EXPECT_EQ(cipher::LettersNotGiven(Grid()).size(), letters - hint);
    }
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    Mode.ResetHintTimer(100); // nothing left to give: no endless search, no undo step
    EXPECT_EQ(UndoSteps(), letters);
}

TEST_F(CipherTest, CheckFlashesEveryCellOfAWrongNumberOnly) {
    Give(1, 1, 'S');
    Give(2, 1, 'A'); // A on T's number
    Mode.Check();
    for (const auto& column : Grid().Cells)
        for (const CellPtr& cell : column) {
            bool wrong = cell->Contents == grid::Letter && cipher::NumberOf(*cell) == Number('T');
            EXPECT_EQ(static_cast<bool>(cell->IncorrectAnimation), wrong)
                << cell->ArrayX << "," << cell->ArrayY;
        }
    EXPECT_EQ(UndoSteps(), 2u) << "the check makes no undo step";
}

TEST_F(CipherTest, SolveCipherGivesEveryLetterAsAPlayerWould) {
    Give(1, 1, 'T'); // wrong number
    ClickCell(3, 1);
    Pointer->Click(160, 150 + 12 * 25); // Z from the panel: a letter the puzzle lacks
    ASSERT_EQ(Shown(Number('A')), "Z");
    GamePlay.ClearMode = true; // the eraser happens to be on
    SolveCipher(Mode);
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    EXPECT_EQ(Grid().CurrentCiphers['Z' - 'A'], "");
    EXPECT_FALSE(GamePlay.ClearMode);
    EXPECT_GT(UndoSteps(), 2u);
    ExpectTablesInverse();
}

} // namespace
