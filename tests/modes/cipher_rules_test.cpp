// Cipher selecting, giving letters by keyboard and panel, and the eraser, driven one logic frame
// at a time.
#include "cipher_fixture.h"

namespace {

TEST_F(CipherTest, ATypedLetterShowsInEveryCellOfTheSelectedNumber) {
    Mode.ShowHelpMessage = true;
    Give(5, 1, 'e'); // lower case works like upper case
    EXPECT_EQ(Shown(Number('E')), "E");
    EXPECT_EQ(CellAt(3, 3).CurrentLetter, "E");
    EXPECT_EQ(Grid().CurrentCiphers['E' - 'A'], std::to_string(Number('E')));
    EXPECT_FALSE(Grid().SelectedCell) << "each assignment uses up the selection";
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_FALSE(Mode.ShowHelpMessage);
    ExpectTablesInverse();
}

TEST_F(CipherTest, GivingALetterToAnotherNumberMovesIt) {
    Give(5, 1, 'E'); // E on E's number
    Give(3, 1, 'E'); // then on A's number
    EXPECT_EQ(Shown(Number('E')), "");
    EXPECT_EQ(Shown(Number('A')), "E");
    ExpectTablesInverse();
    Mode.Undo();
    EXPECT_EQ(Shown(Number('E')), "E");
    EXPECT_EQ(Shown(Number('A')), "");
    ExpectTablesInverse();
}

TEST_F(CipherTest, ANumbersOldLetterBecomesFreeWhenItGetsAnother) {
    Give(1, 1, 'T'); // T on S's number
    Give(1, 1, 'S'); // S replaces it
    EXPECT_EQ(Shown(Number('S')), "S");
    EXPECT_EQ(Grid().CurrentCiphers['T' - 'A'], "");
    EXPECT_EQ(LettersShown(), std::set<std::string>{"S"});
    ExpectTablesInverse();
}

TEST_F(CipherTest, KeysThatAreNotLettersOfThePuzzleAreIgnored) {
    for (char typed : {'Z', 'q', '7', ' ', '#'}) {
        ClickCell(1, 1);
        Type(typed);
        EXPECT_EQ(LettersShown(), std::set<std::string>{}) << typed;
        EXPECT_EQ(UndoSteps(), 0u) << typed;
        EXPECT_TRUE(Grid().SelectedCell) << "the selection waits for a letter, " << typed;
    }
}

TEST_F(CipherTest, TypingNeedsAFreshSelection) {
    Type('S'); // nothing selected: ignored, and not kept for later
    ClickCell(1, 1);
    EXPECT_EQ(LettersShown(), std::set<std::string>{});
    Type('S');
    Type('T'); // the selection went with the first letter
    EXPECT_EQ(Shown(Number('S')), "S");
    EXPECT_EQ(Grid().CurrentCiphers['T' - 'A'], "");
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(CipherTest, TheLetterPanelGivesTheLetterUnderThePointer) {
    const struct {
        int x, y;
        const char* shown; // on S's number afterwards
    } clicks[] = {
        {70, 150, "A"},       // first row of the first column
        {65, 150 + 24, "A"},  // the panel reaches 5 pixels left of its box
        {76, 150 + 100, "E"}, // fifth row
        {160, 150 + 5 * 25, "S"},
        {234, 150 + 6 * 25, "T"},
        {240, 150 + 6 * 25, "T"},  // the right edge of the box
        {160, 150 + 12 * 25, "Z"}, // a letter the puzzle lacks can still be clicked
        {64, 150, ""},             // left of the panel
        {100, 475, ""},            // below the thirteenth row
        {100, 149, ""},            // above the first row
    };
    for (const auto& click : clicks) {
        Mode.Reset();
        ClickCell(1, 1);
        Pointer->Click(click.x, click.y);
        EXPECT_EQ(Shown(Number('S')), click.shown) << click.x << "," << click.y;
        ExpectTablesInverse();
    }
}

TEST_F(CipherTest, ALetterTypedOnABlockOnlyLeavesItsNumber) {
    Give(1, 1, 'S');
    Give(2, 2, 'S'); // a block has no number
    EXPECT_EQ(LettersShown(), std::set<std::string>{});
    EXPECT_EQ(Grid().CurrentCiphers['S' - 'A'], "") << "the panel shows no number for S";
    EXPECT_EQ(UndoSteps(), 2u);
    ExpectTablesInverse();
}

TEST_F(CipherTest, TheEraserEmptiesEveryCellOfTheNumberInOneStep) {
    Give(1, 2, 'A');
    Give(2, 1, 'T');
    GamePlay.ClearMode = true;
    ClickCell(5, 2); // an A
    EXPECT_EQ(Shown(Number('A')), "");
    EXPECT_EQ(Shown(Number('T')), "T");
    EXPECT_EQ(UndoSteps(), 3u);
    EXPECT_FALSE(Grid().SelectedCell) << "with the eraser on a click selects nothing";

    ClickCell(5, 2); // now empty: nothing to erase, no step
    ClickCell(2, 2); // a block
    EXPECT_EQ(UndoSteps(), 3u);
    ExpectTablesInverse();

    Mode.Undo();
    EXPECT_EQ(Shown(Number('A')), "A");
}

TEST_F(CipherTest, AssigningALetterTurnsTheEraserOff) {
    ClickCell(1, 1); // selected while the eraser is off
    GamePlay.ClearMode = true;
    Type('S');
    EXPECT_FALSE(GamePlay.ClearMode);
    EXPECT_EQ(Shown(Number('S')), "S");
}

TEST_F(CipherTest, NothingChangesOnceThePuzzleIsFinished) {
    State.StartFinished();
    State.disableButtons = false;
    Give(1, 1, 'S');
    EXPECT_EQ(LettersShown(), std::set<std::string>{});
    EXPECT_FALSE(Grid().SelectedCell);
}

} // namespace
