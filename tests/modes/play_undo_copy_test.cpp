// Undo steps keep only what a move changes, against a grid copy they share; undo builds the
// mode a grid of its own from them, and a step whose grid changed in anything else still gives
// back exactly that grid.

#include "play_fixture.h"

namespace {

TEST_F(PlayTest, StepsHoldOnlyThePlayYetUndoGivesTheModeAGridOfItsOwn) {
    Start();
    const std::string before = GridText(*Mode.Crossword);
    PlaceLetter(0, "X");
    Mode.Crossword->Words[0]->ProperlyPlaced = true;
    PlaceLetter(1, "Y");
    ASSERT_EQ(Mode.UndoList->size(), 2u);
    EXPECT_FALSE(Mode.UndoList->back()->Crossword); // no whole copy per move
    CrosswordPtr held = Mode.UndoList->back()->Grid();
    EXPECT_EQ(LetterCell(0).CurrentLetter, "X");
    EXPECT_EQ(held->Cells[LetterCell(0).ArrayX][LetterCell(0).ArrayY]->CurrentLetter, "X");
    EXPECT_TRUE(held->Words[0]->ProperlyPlaced);

    Mode.Undo();
    EXPECT_EQ(LetterCell(0).CurrentLetter, "X");
    EXPECT_TRUE(LetterCell(1).CurrentLetter.empty());
    EXPECT_TRUE(Mode.Crossword->Words[0]->ProperlyPlaced);
    EXPECT_EQ(Mode.Crossword->Cells[9][9]->Crossword, Mode.Crossword.get());
    for (const CellPtr& cell : Mode.Crossword->Words[0]->CellList())
        EXPECT_EQ(cell->Crossword, Mode.Crossword.get());
    // Changing the undone grid reaches neither the copy read before nor the steps left.
    EXPECT_NE(held, Mode.Crossword);
    LetterCell(1).CurrentLetter = "Z";
    LetterCell(0).CurrentLetter = "W";
    EXPECT_TRUE(held->Cells[LetterCell(1).ArrayX][LetterCell(1).ArrayY]->CurrentLetter.empty());

    Mode.Undo();
    EXPECT_EQ(GridText(*Mode.Crossword), before);
    EXPECT_FALSE(Mode.Crossword->Words[0]->ProperlyPlaced);
    // The generated puzzle is never handed over: restart still finds it.
    LetterCell(0).CurrentLetter = "Q";
    Mode.Reset();
    EXPECT_EQ(GridText(*Mode.Crossword), before);
}

// Walls chosen again, a block laid: not what a move changes, so the step cannot stand on the
// generated puzzle. Each step must still undo to its own grid, walls and blocks included.
TEST_F(PlayTest, StepsOfAGridChangedBeyondPlayUndoToThatGrid) {
    Start();
    TCell& corner = *Mode.Crossword->Cells[0][0];
    corner.WallImageName = "changed";
    PlaceLetter(0, "X");
    Mode.Crossword->Cells[0][0]->Contents = grid::Block;
    PlaceLetter(1, "Y");
    PlaceLetter(2, "Z");

    struct Expected {
        const char* letters; // of the first three letter cells, "." for none
        int cornerContents;
    };
    for (const Expected& step : {Expected{"XY.", grid::Block}, Expected{"X..", grid::Block},
                                 Expected{"...", grid::Empty}}) {
        SCOPED_TRACE(step.letters);
        Mode.Undo();
        for (int i = 0; i < 3; ++i) {
            const std::string letter =
                step.letters[i] == '.' ? "" : std::string(1, step.letters[i]);
            EXPECT_EQ(LetterCell(i).CurrentLetter, letter);
        }
        EXPECT_EQ(Mode.Crossword->Cells[0][0]->Contents, step.cornerContents);
        EXPECT_EQ(Mode.Crossword->Cells[0][0]->WallImageName, "changed");
    }
    EXPECT_TRUE(Mode.UndoList->empty());
}

} // namespace
