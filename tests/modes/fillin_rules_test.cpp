// The Fill-in click rules, driven frame by frame with a hand-set pointer and click helper.
#include "fillin_fixture.h"

namespace {

struct BandCase {
    int x, y, dx, dy; // cell and pointer offset from its centre
    const char* slot; // the answer of the slot that should be previewed
};

TEST_F(FillinTest, PointerBandChoosesTheAcrossOrDownSlot) {
    const BandCase cases[] = {
        {1, 1, 0, 0, "STARE"},    // middle of a crossing cell: across
        {1, 1, 0, -16, "SHOP"},   // top edge: down
        {1, 1, 0, -10, "SHOP"},   // last row of the top band
        {1, 1, 0, -9, "STARE"},   // just below it
        {1, 1, 0, 9, "STARE"},    // just above the bottom band
        {1, 1, 0, 10, "SHOP"},    // first row of the bottom band
        {1, 1, 15, 15, "SHOP"},   // bottom-right corner
        {1, 1, -16, -16, "SHOP"}, // top-left corner
        {1, 2, 0, 0, "SHOP"},     // a cell with only a down slot, also in its middle
        {2, 1, 0, -16, "STARE"},  // a cell with only an across slot, also in its top band
        {5, 3, 0, 0, "EARN"},
    };
    Pick("PLANT");
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y) + " +" + std::to_string(c.dx) + "," +
                     std::to_string(c.dy));
        MoveTo(CentreX(c.x) + c.dx, CentreY(c.y) + c.dy);
        Frame();
        EXPECT_EQ(Previewed(), c.slot);
        EXPECT_EQ(Held(), "PLANT");
    }
    // The preview spells the held word into the slot, "" beyond its end, and places nothing.
    auto cells = Word("EARN")->CellList();
    EXPECT_EQ(cells[0]->PreviewLetter, "P");
    EXPECT_EQ(cells[3]->PreviewLetter, "N");
    EXPECT_EQ(Current("EARN"), "    ");
}

TEST_F(FillinTest, DroppingOnASlotOfAnotherLengthKeepsTheWordHeld) {
    Pick("CAT");
    ClickCell(1, 1); // STARE's slot: five cells
    EXPECT_EQ(Current("STARE"), "     ");
    EXPECT_EQ(Held(), "CAT");
    EXPECT_EQ(Previewed(), "STARE");
    EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(FillinTest, DroppingPlacesTheWordMarksItAndMakesOneUndoStep) {
    Drop("SHOP", 1, 1, /*down=*/true);
    EXPECT_EQ(Current("SHOP"), "SHOP");
    EXPECT_TRUE(Word("SHOP")->ProperlyPlaced);
    EXPECT_FALSE(Word("STARE")->ProperlyPlaced);
    EXPECT_EQ(Held(), "-");
    EXPECT_EQ(Previewed(), "-");
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(FillinTest, AClashingWordPushesOutLettersNoListWordSupports) {
    Drop("SHOP", 1, 1, true);
    Drop("EARN", 5, 1, true);
    Drop("STARE", 2, 1);
    ASSERT_EQ(Current("SHOP"), "SHOP");
    ASSERT_EQ(Current("EARN"), "EARN");

    // PLANT over STARE: SHOP becomes PHOP and EARN becomes TARN, neither a list word.
    Drop("PLANT", 3, 1);
    EXPECT_EQ(Current("STARE"), "PLANT");
    EXPECT_EQ(Current("SHOP"), "P   ");
    EXPECT_EQ(Current("EARN"), "T   ");
    EXPECT_TRUE(Word("PLANT")->ProperlyPlaced);
    for (const char* gone : {"STARE", "SHOP", "EARN"})
        EXPECT_FALSE(Word(gone)->ProperlyPlaced) << gone;
}

TEST_F(FillinTest, ALetterOfTwoIncompleteWordsGoesWhenAnyWordIsPlaced) {
    Drop("SHOP", 1, 1, true);
    CellAt(3, 1).CurrentLetter = "X";  // STARE's slot stays incomplete
    CellAt(1, 12).CurrentLetter = "Q"; // on no slot at all
    Drop("CAT", 1, 6);                 // far away
    EXPECT_EQ(CellAt(3, 1).CurrentLetter, "");
    EXPECT_EQ(CellAt(1, 1).CurrentLetter, "S"); // SHOP still spells a list word
    EXPECT_EQ(CellAt(1, 12).CurrentLetter, "Q");
}

TEST_F(FillinTest, WordsInEachOthersSlotsCountAsSolved) {
    Drop("STARE", 2, 1);
    Drop("SHOP", 1, 2);
    Drop("EARN", 5, 2);
    Drop("PLANT", 1, 10);
    Drop("CAT", 1, 8); // DOG's slot
    EXPECT_EQ(Mode.IsGameFinished(), 0);
    Drop("DOG", 1, 6); // CAT's slot
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    for (const WordPtr& word : Grid().Words)
        EXPECT_TRUE(word->ProperlyPlaced) << word->CorrectWord;

    // The same answer in two slots is no solution.
    Drop("CAT", 1, 6);
    EXPECT_EQ(Current("CAT"), "CAT");
    EXPECT_EQ(Current("DOG"), "CAT");
    EXPECT_EQ(Mode.IsGameFinished(), 0);
    EXPECT_FALSE(Word("DOG")->ProperlyPlaced);
}

TEST_F(FillinTest, RightButtonPutsTheHeldWordBack) {
    RightClickFrame(); // nothing held: nothing happens
    EXPECT_EQ(Held(), "-");

    Pick("CAT");
    MoveTo(CentreX(1), CentreY(6));
    Frame();
    ASSERT_EQ(Previewed(), "CAT");
    RightClickFrame();
    EXPECT_EQ(Held(), "-");
    EXPECT_EQ(Previewed(), "-");
    LeftClickFrame(); // a click afterwards places nothing
    EXPECT_EQ(Current("CAT"), "   ");
}

TEST_F(FillinTest, ClicksThatCannotPlaceTheHeldWord) {
    struct Case {
        const char* what;
        int x, y;
        bool stillHeld;
    };
    const Case cases[] = {
        {"block", 4, 6, false},
        {"empty cell inside the shape", 2, 2, false},
        // Two letter cells that form no slot: the preview of the slot the pointer came from must
        // not catch the click.
        {"letter cell on no slot", 1, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pick("PLANT");
        MoveTo(CentreX(1), CentreY(10));
        Frame();
        ASSERT_EQ(Previewed(), "PLANT");
        ClickCell(c.x, c.y);
        EXPECT_EQ(Previewed(), "-");
        EXPECT_EQ(Held(), c.stillHeld ? "PLANT" : "-");
        EXPECT_EQ(Current("PLANT"), "     ");
        EXPECT_EQ(UndoSteps(), 0u);
        RightClickFrame();
    }
}

TEST_F(FillinTest, EraserTakesOneLetterPerClickAndUndoBringsItBack) {
    Drop("CAT", 1, 6);
    ASSERT_EQ(UndoSteps(), 1u);
    GamePlay.ClearMode = true;

    ClickCell(2, 6);
    EXPECT_EQ(Current("CAT"), "C T");
    EXPECT_FALSE(Word("CAT")->ProperlyPlaced);
    EXPECT_EQ(UndoSteps(), 2u);

    ClickCell(2, 6); // already empty: no undo step
    ClickCell(1, 8); // an empty slot: no undo step
    EXPECT_EQ(UndoSteps(), 2u);

    Mode.Undo(); // the erased letter
    EXPECT_EQ(Current("CAT"), "CAT");
    EXPECT_TRUE(Word("CAT")->ProperlyPlaced);
    Mode.Undo(); // the drop
    EXPECT_EQ(Current("CAT"), "   ");
    Mode.Undo(); // nothing left to undo
    EXPECT_EQ(Current("CAT"), "   ");
    EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(FillinTest, PickingAWordTurnsTheEraserOff) {
    GamePlay.ClearMode = true;
    Pick("DOG");
    EXPECT_FALSE(GamePlay.ClearMode);
    EXPECT_EQ(Held(), "DOG");
    Pick("CAT"); // another pick replaces the held word
    EXPECT_EQ(Held(), "CAT");
}

TEST_F(FillinTest, ASolvedPuzzleTakesNoMoreInput) {
    State.stateFinished = true;
    Pick("CAT");
    EXPECT_EQ(Held(), "-");
    Grid().ClickedSolutionWord = Word("CAT");
    ClickCell(1, 6);
    EXPECT_EQ(Current("CAT"), "   ");
}

} // namespace
