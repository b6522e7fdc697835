// Jigsaw carrying and putting down, driven by pointer presses one logic frame at a time.
#include "jigsaw_fixture.h"

namespace {

TEST_F(JigsawTest, APieceFollowsThePointerAndGoesDownOnItsPlace) {
    PickUp("a");
    EXPECT_EQ(Grid().MovingPiece, Piece("a"));
    EXPECT_EQ(Piece("a")->Location, TJigsawPiece::Carried);
    Pointer->Frame(300, 400, false);
    EXPECT_EQ(Piece("a")->CellAt(1, 2)->JigsawX, 300 + 32);
    EXPECT_EQ(Piece("a")->CellAt(1, 2)->JigsawY, 400 + 64);

    // The press that puts it down is used up: the grid's own rule, later in the same frame, does
    // not pick the piece straight back up.
    ClickSquare(1, 1);
    EXPECT_TRUE(OnSquare("a", 1, 1));
    EXPECT_FALSE(Grid().MovingPiece);
    EXPECT_EQ(Piece("a")->CellAt(1, 2)->JigsawX, CellAt(2, 3).X);
    EXPECT_EQ(Piece("a")->CellAt(1, 2)->JigsawY, CellAt(2, 3).Y);
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_FALSE(Mode->ShowHelpMessage);
}

// Anywhere inside the square counts, its centre included (where the carried piece's own cells lie
// exactly on the targets).
TEST_F(JigsawTest, APressAnywhereInsideTheSquarePutsThePieceDown) {
    const struct { int dx, dy; } presses[] = {{0, 0}, {-16, -16}, {15, 15}, {15, -16}, {-16, 15}};
    for (const auto& press : presses) {
        PickUp("b");
        ClickSquare(3, 1, press.dx, press.dy);
        EXPECT_TRUE(OnSquare("b", 3, 1)) << press.dx << "," << press.dy;
        Mode->Undo();
        EXPECT_TRUE(InTray("b"));
    }
}

TEST_F(JigsawTest, FittingSquaresLightUpWhileThePieceHoversOverThem) {
    PickUp("a");
    Pointer->Frame(SquareX(4), SquareY(1), false);
    for (auto [x, y] : {std::pair{4, 1}, {5, 1}, {4, 2}, {4, 3}, {5, 3}})
        EXPECT_TRUE(CellAt(x, y).JigsawHighlight) << x << "," << y;
    EXPECT_FALSE(CellAt(5, 2).JigsawHighlight) << "the piece has no cell there";
    EXPECT_FALSE(CellAt(1, 1).JigsawHighlight);

    // Laid on column 5 its right column would stand on the empty square beside the puzzle.
    Pointer->Frame(SquareX(5), SquareY(1), false);
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y)
            EXPECT_FALSE(CellAt(x, y).JigsawHighlight) << x << "," << y;
}

// A press where the piece cannot go drops it back into the tray without an undo step.
TEST_F(JigsawTest, APressWhereThePieceCannotGoSendsItBackToTheTray) {
    const struct {
        const char* where;
        int x, y;
    } presses[] = {
        {"background", 900, 60},
        {"empty square beside the puzzle", SquareX(6), SquareY(1)},
        {"shape running off the puzzle", SquareX(5), SquareY(1)},
        {"shape running below the puzzle", SquareX(1), SquareY(2)},
    };
    for (const auto& press : presses) {
        PickUp("a");
        Pointer->Click(press.x, press.y);
        EXPECT_TRUE(InTray("a")) << press.where;
        EXPECT_FALSE(Grid().MovingPiece) << press.where;
        EXPECT_EQ(UndoSteps(), 0u) << press.where;
    }
}

TEST_F(JigsawTest, TheRightButtonSendsTheCarriedPieceBack) {
    PickUp("c");
    Pointer->RightClick(SquareX(4), SquareY(1));
    EXPECT_TRUE(InTray("c"));
    EXPECT_FALSE(Grid().MovingPiece);
}

TEST_F(JigsawTest, ClickingAnotherTrayPieceSwapsTheOneCarried) {
    PickUp("c");
    PickUp("b");
    EXPECT_TRUE(InTray("c"));
    EXPECT_EQ(Grid().MovingPiece, Piece("b"));
    EXPECT_EQ(Piece("b")->Location, TJigsawPiece::Carried);
}

TEST_F(JigsawTest, AnOccupiedPlaceFlashesTheCarriedPieceAndKeepsItCarried) {
    Move("b", 3, 1);
    PickUp("a");
    ClickSquare(2, 1); // a's right column would stand on b
    EXPECT_EQ(Grid().MovingPiece, Piece("a"));
    EXPECT_EQ(Piece("a")->Location, TJigsawPiece::Carried);
    EXPECT_TRUE(OnSquare("b", 3, 1));
    EXPECT_EQ(UndoSteps(), 1u);
    for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}})
        EXPECT_TRUE(Piece("a")->CellAt(i, j)->IncorrectAnimation) << i << "," << j;
    EXPECT_FALSE(Piece("b")->CellAt(0, 0)->IncorrectAnimation);

    ClickSquare(1, 1); // the free place still takes it
    EXPECT_TRUE(OnSquare("a", 1, 1));
}

TEST_F(JigsawTest, WrongLettersOnAFreePlaceAreAcceptedAndTheCheckFlashesThem) {
    Move("a", 2, 1);
    Move("c", 4, 1);
    EXPECT_TRUE(OnSquare("a", 2, 1));
    Mode->Check();
    EXPECT_TRUE(Piece("a")->CellAt(0, 0)->IncorrectAnimation);
    EXPECT_TRUE(Piece("a")->CellAt(1, 2)->IncorrectAnimation);
    EXPECT_FALSE(Piece("c")->CellAt(0, 0)->IncorrectAnimation);
    EXPECT_FALSE(Piece("b")->CellAt(0, 0)->IncorrectAnimation) << "pieces in the tray are left";
    EXPECT_EQ(UndoSteps(), 2u) << "the check makes no undo step";
}

TEST_F(JigsawTest, UndoAfterMovingAPieceOnTheGridPutsItInTheTray) {
    Move("a", 2, 1);
    Move("a", 1, 1); // taken from the grid and put down again: one more step
    EXPECT_TRUE(OnSquare("a", 1, 1));
    EXPECT_EQ(UndoSteps(), 2u);

    Mode->Undo();
    EXPECT_TRUE(InTray("a")) << "not back at its former place on the grid";
    EXPECT_FALSE(Grid().MovingPiece);
    Mode->Undo();
    EXPECT_TRUE(InTray("a"));
    Mode->Undo(); // nothing left
    EXPECT_TRUE(InTray("a"));
}

TEST_F(JigsawTest, APieceSavedWhileCarriedGoesBackToTheTray) {
    PiecePtr piece = Piece("c");
    piece->Location = TJigsawPiece::Carried; // as a saved game or snapshot taken mid-carry has it
    piece->MoveCellsTo(SquareX(4), SquareY(1));
    ASSERT_FALSE(Grid().MovingPiece);
    Pointer->Frame(SquareX(4), SquareY(1), false);
    EXPECT_TRUE(InTray("c"));
    PickUp("c");
    ClickSquare(4, 1);
    EXPECT_TRUE(OnSquare("c", 4, 1));
}

TEST_F(JigsawTest, NothingMovesOnceThePuzzleIsFinished) {
    State.StartFinished();
    State.disableButtons = false; // even with input open, the finished grid ignores presses
    PickUp("a");
    EXPECT_FALSE(Grid().MovingPiece);
    EXPECT_TRUE(InTray("a"));
}

} // namespace
