// Undo takes the grid of the step it drops instead of copying it again, unless someone else still
// holds that grid: then the mode gets a copy of its own.

#include "play_fixture.h"

namespace {

TEST_F(PlayTest, UndoneGridIsTheModesAloneWhetherOrNotTheStepWasHeldElsewhere) {
    for (bool heldElsewhere : {false, true}) {
        SCOPED_TRACE(heldElsewhere);
        Start();
        const std::string before = GridText(*Mode.Crossword);
        PlaceLetter(0, "X");
        PlaceLetter(1, "Y");
        CrosswordPtr held = heldElsewhere ? Mode.UndoList->back()->Crossword : nullptr;

        Mode.Undo();
        EXPECT_EQ(LetterCell(0).CurrentLetter, "X");
        EXPECT_TRUE(LetterCell(1).CurrentLetter.empty());
        EXPECT_EQ(Mode.Crossword->Cells[9][9]->Crossword, Mode.Crossword.get());
        if (held) {
            EXPECT_NE(held, Mode.Crossword);
            LetterCell(1).CurrentLetter = "Z";
            EXPECT_TRUE(
                held->Cells[LetterCell(1).ArrayX][LetterCell(1).ArrayY]->CurrentLetter.empty());
        }

        Mode.Undo();
        EXPECT_EQ(GridText(*Mode.Crossword), before);
        // The generated puzzle is never handed over: restart still finds it.
        LetterCell(0).CurrentLetter = "Q";
        Mode.Reset();
        EXPECT_EQ(GridText(*Mode.Crossword), before);
    }
}

} // namespace
