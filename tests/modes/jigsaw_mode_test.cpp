// The Jigsaw mode's own operations: finish test, hint, solving for scripts, saved games.
#include "jigsaw_fixture.h"

#include "toolkit/random.h"

#include <fstream>

namespace {

TEST_F(JigsawTest, SolvedWhenEveryLetterIsOnItsSquareEvenWithTheBlocksSwapped) {
    Move("a", 1, 1);
    Move("b", 3, 1);
    Move("c", 4, 1);
    Move("x", 4, 2); // x's block on y's square
    EXPECT_EQ(Mode->IsGameFinished(), 0) << "y is still in the tray";
    PickUp("y");
    EXPECT_EQ(Mode->IsGameFinished(), 0) << "a piece is being carried";
    ClickSquare(2, 2);
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    Mode->Check();
    for (const PiecePtr& piece : Grid().JigsawList)
        EXPECT_FALSE(piece->CellAt(0, 0)->IncorrectAnimation) << piece->id;
}

TEST_F(JigsawTest, NotSolvedWhileALetterStandsOnAnotherSquare) {
    PlaceAllRight();
    ASSERT_EQ(Mode->IsGameFinished(), 1);
    Move("b", 3, 1); // taken up and put back: still solved
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    Grid().Cells[3][2]->JigsawY += 1; // one letter a pixel off
    EXPECT_EQ(Mode->IsGameFinished(), 0);
}

// a lies wrongly over squares of b and c while b is carried and c waits in the tray. Whichever
// of the three the hint picks, the carry ends first, exactly that piece goes to its place, and a
// piece in its way goes back to the tray.
TEST_F(JigsawTest, AHintWhileCarryingReleasesThePieceAndClearsTheWay) {
    bool sawPieceInTheWay = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Mode->Reset();
        Move("x", 2, 2);
        Move("y", 4, 2);
        Move("a", 3, 1);
        PickUp("b");
        Mode->ShowHelpMessage = true;
        const size_t steps = UndoSteps();

        SeedRnd(seed);
        Mode->ResetHintTimer(100);
        EXPECT_FALSE(Grid().MovingPiece) << seed;
        EXPECT_FALSE(Mode->ShowHelpMessage) << seed;
        EXPECT_EQ(UndoSteps(), steps + 1) << seed;
        if (OnSquare("b", 3, 1)) {
            EXPECT_TRUE(InTray("a")) << seed;
            EXPECT_TRUE(InTray("c")) << seed;
            sawPieceInTheWay = true;
        } else if (OnSquare("c", 4, 1)) {
            EXPECT_TRUE(InTray("a")) << seed;
            EXPECT_TRUE(InTray("b")) << "the carried piece was let go, seed " << seed;
            sawPieceInTheWay = true;
        } else {
            EXPECT_TRUE(OnSquare("a", 1, 1)) << seed;
            EXPECT_TRUE(InTray("b")) << "the carried piece was let go, seed " << seed;
            EXPECT_TRUE(InTray("c")) << seed;
        }
        EXPECT_TRUE(OnSquare("x", 2, 2) && OnSquare("y", 4, 2)) << seed;

        Mode->Undo(); // the step before the hint, with nothing carried
        EXPECT_TRUE(OnSquare("a", 3, 1)) << seed;
        EXPECT_TRUE(InTray("b")) << seed;
        EXPECT_FALSE(Grid().MovingPiece) << seed;
    }
    EXPECT_TRUE(sawPieceInTheWay);
}

TEST_F(JigsawTest, HintsPlaceOnePieceEachUntilSolvedThenStop) {
    const size_t pieces = Grid().JigsawList.size();
    for (size_t hint = 1; hint <= pieces; ++hint) {
        EXPECT_EQ(Mode->IsGameFinished(), 0);
        Mode->ResetHintTimer(100);
        EXPECT_EQ(jigsaw::PiecesOutOfPlace(Grid()).size(), pieces - hint);
    }
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    Mode->ResetHintTimer(100); // nothing left to give: no endless search, no undo step
    EXPECT_EQ(UndoSteps(), pieces);
}

TEST_F(JigsawTest, SolveJigsawCarriesEveryPieceToItsPlace) {
    Move("a", 2, 1); // wrong place
    Move("x", 4, 2); // a block on the other block's square
    Move("c", 4, 1); // right place, stays
    PickUp("b");     // carried when the script starts
    const size_t steps = UndoSteps();
    SolveJigsaw(*Mode);
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    EXPECT_FALSE(Grid().MovingPiece);
    EXPECT_GT(UndoSteps(), steps) << "every piece was put down by a click";
    for (const PiecePtr& piece : Grid().JigsawList)
        EXPECT_TRUE(jigsaw::IsPieceInPlace(*piece)) << piece->id;
}

TEST_F(JigsawTest, ASavedGameKeepsThePiecesWhereTheyLay) {
    TempFolder folder;
    Move("a", 2, 1);
    Move("c", 4, 1);
    Mode->SaveGame(folder.File("puzzle"));
    ASSERT_TRUE(std::ifstream(folder.File("puzzle.jsave")).good());
    std::string header;
    std::getline(std::ifstream(folder.File("puzzle.jsave")), header);
    EXPECT_EQ(header.substr(0, 31), "Lattice Marquee Jigsaw Savegame");

    auto loaded = std::make_shared<TGameModeJigsaw>();
    GamePlay.GameMode = loaded;
    Mode = loaded;
    Mode->LoadGame(folder.File("puzzle.jsave"));
    EXPECT_TRUE(OnSquare("a", 2, 1));
    EXPECT_TRUE(OnSquare("c", 4, 1));
    EXPECT_TRUE(InTray("b"));
    EXPECT_FALSE(GamePlay.PuzzleImage) << "the saved game's layout file is not there";
    Mode->Reset(); // the puzzle as it was cut
    for (const PiecePtr& piece : Grid().JigsawList)
        EXPECT_TRUE(InTray(piece->id)) << piece->id;
}

} // namespace
