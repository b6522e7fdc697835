/*
 * Tests for the crossword grid that the fixtures build from text rows, where a space is a letter
 * cell. Covered areas: how runs of three or more letter cells become numbered, keyed words; how
 * entered text is checked against the answers across crossings; how placement and completion marks
 * are set; screen geometry and pointer hit tests; jigsaw pieces. The last part covers deep copy,
 * which must give a grid owning all its own cells, words and pieces, with selection, clicked word
 * and moving piece left empty.
 */
#include "grid_fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A word reduced to its first cell, direction, length and number, so expected slots can be written
// as plain values.
struct Slot {
    int x, y;
    bool across;
    int length;
    int id;
};

Slot Describe(const WordPtr& word) {
    auto cells = word->CellList();
    // Direction is read from the first two cells: across when the second is one column to the
    // right of the first.
    bool across = cells.size() > 1 && cells[1]->ArrayX == cells[0]->ArrayX + 1;
    // The length comes from CellsCount, not from the size of the cell list.
    return {cells[0]->ArrayX, cells[0]->ArrayY, across, word->CellsCount, word->id};
}

// Row 1: an across and a down word share their first cell; a down word starts at column 5.
// Row 2: columns 4-5 form a run of two across: no word. Row 4: a run of two across.
const std::initializer_list<std::string> kSlotRows = {
    "   . ",
    " .#  ",
    "     ",
    "  ...",
};

// Words are listed in reading order of their start cells, across before down at a shared start:
// (1,1) across, (1,1) down, (5,1) down, then (1,3) across. Numbers follow start cells, so the
// row-3 word is number 3 though it is fourth in the list.
TEST(SlotDiscovery, FindsRunsOfThreeOrMoreInReadingOrderWithSharedNumbers) {
    auto grid = GridOf(kSlotRows);
    ASSERT_EQ(grid->Words.size(), 4u);
    const Slot expected[] = {
        {1, 1, true, 3, 1},  // across at (1,1)
        {1, 1, false, 4, 1}, // down from the same cell shares the number
        {5, 1, false, 3, 2},
        {1, 3, true, 5, 3},
    };
    for (size_t i = 0; i < 4; ++i) {
        Slot got = Describe(grid->Words[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(got.x, expected[i].x);
        EXPECT_EQ(got.y, expected[i].y);
        EXPECT_EQ(got.across, expected[i].across);
        EXPECT_EQ(got.length, expected[i].length);
        EXPECT_EQ(got.id, expected[i].id);
    }
}

TEST(SlotDiscovery, RunsOfTwoAndLoneCellsBelongToNoWord) {
    auto grid = GridOf(kSlotRows);
    // (4,2) and (2,4) each lie in an across run of two and a down run of two, so neither reaches
    // three.
    for (auto [x, y] : {std::pair{4, 2}, {2, 4}}) {
        const TCell& cell = *grid->Cells[x][y];
        EXPECT_EQ(cell.Contents, grid::Letter);
        EXPECT_FALSE(cell.BelongsToWord()) << x << "," << y;
    }
    // (5,2) lies in the down word from (5,1) but in no across word (its run is two long).
    EXPECT_TRUE(grid->Cells[5][2]->WordVertical());
    EXPECT_FALSE(grid->Cells[5][2]->WordHorizontal());
}

TEST(SlotDiscovery, OnlyFirstCellsAreMarkedAndKeysWalkTheWord) {
    auto grid = GridOf(kSlotRows);
    const TCell& start = *grid->Cells[1][1];
    EXPECT_TRUE(start.IsFirstCellInSolutionHorizontal);
    EXPECT_TRUE(start.IsFirstCellInSolutionVertical);
    // A cell with letter cells to its left and above starts nothing.
    EXPECT_FALSE(grid->Cells[5][3]->IsFirstCellInSolutionHorizontal);
    EXPECT_FALSE(grid->Cells[5][3]->IsFirstCellInSolutionVertical);
    const auto& across = grid->Words[3];
    std::vector<std::string> keys;
    for (const auto& [key, cell] : across->Cells)
        keys.push_back(key);
    // Keys are two-digit positions along the word, starting at "00". The fifth cell of the row-3
    // word is (5,3).
    EXPECT_EQ(keys, (std::vector<std::string>{"00", "01", "02", "03", "04"}));
    EXPECT_EQ(across->CellList()[4]->ArrayX, 5);
}

TEST(SlotDiscovery, RunningItAgainGivesTheSameWordsAndDropsOldLinks) {
    auto grid = GridOf(kSlotRows);
    // After Contents changes, CreateEmptyWordsList rebuilds Words from the grid. (5,2) now sits in
    // down and across runs of two, so it loses its link. The two remaining start cells are
    // renumbered 1 and 2.
    grid->Cells[5][1]->Contents = grid::Block; // the down word at column 5 goes away
    grid->CreateEmptyWordsList();
    ASSERT_EQ(grid->Words.size(), 3u);
    EXPECT_EQ(Describe(grid->Words[2]).id, 2); // the long across word is now number 2
    EXPECT_FALSE(grid->Cells[5][2]->BelongsToWord());
}

// Compare gives 0 for a word against itself and -1 both ways for two words of equal length, CAT
// and DOG. It gives 1 when the receiver is longer and -1 when it is shorter.
TEST(SolutionWord, CompareOrdersByLengthAndNeverSaysEqualForTwoWords) {
    TSolutionWord a, b, c;
    a.CorrectWord = "CAT";
    b.CorrectWord = "DOG";
    c.CorrectWord = "HORSE";
    EXPECT_EQ(a.Compare(a), 0);
    EXPECT_EQ(a.Compare(b), -1);
    EXPECT_EQ(b.Compare(a), -1);
    EXPECT_EQ(c.Compare(a), 1);
    EXPECT_EQ(a.Compare(c), -1);
}

TEST(SolutionWord, StringsOfTheCells) {
    auto grid = GridOf({"   "});
    const WordPtr& word = grid->Words[0];
    // CorrectWord keeps the text as given, while reading the cells back gives the upper-case "CA"
    // for "ca t".
    word->SetCellsCorrectString("ca t");
    EXPECT_EQ(word->CorrectWord, "ca t");
    EXPECT_EQ(word->GetCellsCorrectString(), "CA");
    word->SetCellsCurrentString("d", *grid); // not an answer: cleared again
    // Each empty cell reads back as a space, so a three-cell word with nothing entered is three
    // spaces.
    EXPECT_EQ(word->GetCellsCurrentString(), "   ");
    grid->Cells[2][1]->CurrentLetter = "O";
    EXPECT_EQ(word->GetCellsCurrentString(), " O ");
    // Preview letters are upper-cased per cell, so the z lands as Z in the third cell, (3,1).
    word->SetCellsPreviewString("xyz");
    EXPECT_EQ(grid->Cells[3][1]->PreviewLetter, "Z");
    // The result is the grid's own pointer to the cell when it belongs to the word, and null
    // otherwise.
    EXPECT_EQ(word->IsCellPartOfWord(grid->Cells[2][1].get()), grid->Cells[2][1]);
    EXPECT_EQ(word->IsCellPartOfWord(grid->Cells[2][2].get()), nullptr);
}

// A 3x3 corner: CAT across and COW down share the C.
//   CAT
//   O..
//   W..
class Crossing : public ::testing::Test {
protected:
    void SetUp() override {
        grid = GridOf({"   ", " ..", " .."});
        // SolveWith fills the letter cells row by row, giving the across answer CAT and the down
        // answer COW.
        SolveWith(*grid, {"CAT", "O", "W"});
        across = grid->Cells[1][1]->WordHorizontal();
        down = grid->Cells[1][1]->WordVertical();
    }
    std::string Current(int x, int y) const { return grid->Cells[x][y]->CurrentLetter; }
    CrosswordPtr grid;
    WordPtr across, down;
};

TEST_F(Crossing, AnswersPlacedTogetherStay) {
    across->SetCellsCurrentString("cat", *grid);
    down->SetCellsCurrentString("COW", *grid);
    EXPECT_EQ(across->GetCellsCurrentString(), "CAT");
    EXPECT_EQ(down->GetCellsCurrentString(), "COW");
}

TEST_F(Crossing, ClashingTextClearsEveryUnsupportedLetter) {
    across->SetCellsCurrentString("CAT", *grid);
    // DOG is no answer and turns CAT into DAT: nothing through these cells spells an answer.
    down->SetCellsCurrentString("DOG", *grid);
    // The across word's A and T are cleared along with the shared cell: once the C became D, no
    // slot through them spelled an answer.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}})
        EXPECT_EQ(Current(x, y), "") << x << "," << y;
}

TEST_F(Crossing, AnAnswerInTheOtherSlotStays) {
    down->SetCellsCurrentString("COW", *grid);
    across->SetCellsCurrentString("COW", *grid); // an answer, in the other slot
    EXPECT_EQ(across->GetCellsCurrentString(), "COW");
    EXPECT_EQ(down->GetCellsCurrentString(), "COW"); // the C is shared and still a C
    // The same holds with the words reversed: CAT entered in both slots keeps the shared C.
    across->SetCellsCurrentString("CAT", *grid);
    down->SetCellsCurrentString("CAT", *grid);
    EXPECT_EQ(across->GetCellsCurrentString(), "CAT");
    EXPECT_EQ(down->GetCellsCurrentString(), "CAT");
}

TEST(SetCellsCurrentString, LetterInNoWordIsKept) {
    auto grid = GridOf({"   ", "  ."});
    SolveWith(*grid, {"CAT", "XY"});
    grid->Cells[2][2]->CurrentLetter = "Q"; // (1,2)-(2,2) is a run of two: no word
    // ZZZ is no answer, so the across word's cells are cleared. (2,2) belongs to no word and keeps
    // its letter.
    grid->Words[0]->SetCellsCurrentString("ZZZ", *grid);
    EXPECT_EQ(grid->Cells[2][2]->CurrentLetter, "Q");
    EXPECT_EQ(grid->Words[0]->GetCellsCurrentString(), "   ");
}

// Two separate across slots of the same length.
class TwoSlots : public ::testing::Test {
protected:
    void SetUp() override {
        grid = GridOf({"   ", "...", "   "});
        // The blocked middle row takes an empty string, leaving the answers CAT on top and DOG at
        // the bottom.
        SolveWith(*grid, {"CAT", "", "DOG"});
        top = grid->Cells[1][1]->WordHorizontal();
        bottom = grid->Cells[1][3]->WordHorizontal();
    }
    CrosswordPtr grid;
    WordPtr top, bottom;
};

// ProperlyPlaced marks an answer spelled in some slot of the grid, not necessarily its own, so
// after the swap both words count.
TEST_F(TwoSlots, WordsSwappedBetweenSlotsAreBothProperlyPlaced) {
    top->SetCellsCurrentString("DOG", *grid);
    bottom->SetCellsCurrentString("CAT", *grid);
    grid->UpdateProperlyPlacedWords();
    for (const auto& word : grid->Words)
        EXPECT_TRUE(word->ProperlyPlaced) << word->CorrectWord;
}

TEST_F(TwoSlots, ASlotSpellingNothingMarksNothing) {
    top->SetCellsCurrentString("DOG", *grid);
    grid->UpdateProperlyPlacedWords();
    EXPECT_TRUE(top->ProperlyPlaced == false); // top's own answer CAT is spelled nowhere
    EXPECT_TRUE(bottom->ProperlyPlaced);       // DOG is spelled (in the top slot)
    // Emptying one cell of the top slot means DOG is spelled nowhere, so bottom loses its mark.
    grid->Cells[1][1]->CurrentLetter = "";
    grid->UpdateProperlyPlacedWords();
    EXPECT_FALSE(bottom->ProperlyPlaced);
}

TEST_F(TwoSlots, CompletionNeedsEveryAnswerExactlyOnce) {
    EXPECT_FALSE(grid->DoesAllSolutionWordsMatchEnteredWord());
    top->SetCellsCurrentString("CAT", *grid);
    bottom->SetCellsCurrentString("CAT", *grid); // each slot spells an answer, CAT twice
    EXPECT_FALSE(grid->DoesAllSolutionWordsMatchEnteredWord());
    bottom->SetCellsCurrentString("DOG", *grid);
    // Completion needs each answer spelled exactly once over all slots; which slot spells it does
    // not matter.
    EXPECT_TRUE(grid->DoesAllSolutionWordsMatchEnteredWord());
    top->SetCellsCurrentString("DOG", *grid);
    bottom->SetCellsCurrentString("CAT", *grid);
    EXPECT_TRUE(grid->DoesAllSolutionWordsMatchEnteredWord()); // swapped still completes
}

TEST(Words, SortIsAlphabeticalAndLookUpIsExact) {
    auto grid = GridOf({"   ", "...", "   ", "...", "    "});
    // SolveWith assigns the answers by row, but Words comes back sorted alphabetically. Look-up is
    // exact in case and length.
    SolveWith(*grid, {"ZOO", "", "ANT", "", "BEES"});
    std::vector<std::string> order;
    for (const auto& word : grid->Words)
        order.push_back(word->CorrectWord);
    EXPECT_EQ(order, (std::vector<std::string>{"ANT", "BEES", "ZOO"}));
    EXPECT_TRUE(grid->IsWordInSolutionList("ANT"));
    EXPECT_FALSE(grid->IsWordInSolutionList("ant"));
    EXPECT_FALSE(grid->IsWordInSolutionList("AN"));
    // ClearWordsList empties the answers and the cells' solution letters, but Words keeps its
    // entries.
    grid->ClearWordsList();
    EXPECT_EQ(grid->Words[0]->CorrectWord, "");
    EXPECT_EQ(grid->Cells[1][1]->CorrectLetter, "");
}

TEST(Geometry, CellsKnowTheirPlaceAndTheFrameIsEmpty) {
    auto grid = GridOf({" "});
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y) {
            const TCell& cell = *grid->Cells[x][y];
            ASSERT_EQ(cell.Crossword, grid.get());
            ASSERT_EQ(cell.ArrayX, x);
            ASSERT_EQ(cell.ArrayY, y);
            // Screen positions are 315 + 32 * ArrayX and 96 + 32 * ArrayY for every cell, frame
            // included; cell (2,3) sits at (379,192).
            ASSERT_EQ(cell.X, 315 + 32 * x);
            ASSERT_EQ(cell.Y, 96 + 32 * y);
        }
    // Of the 19 by 19 cells only the one letter cell counts; the rest of the frame is empty.
    EXPECT_EQ(grid->GetNonEmptyCellCount(), 1);
    // SetCellsJigsawPosition rewrites X and Y from the origin 496,193 with the same 32-pixel step,
    // so (2,3) moves to 560,289.
    grid->SetCellsJigsawPosition();
    EXPECT_EQ(grid->Cells[2][3]->X, 496 + 64);
    EXPECT_EQ(grid->Cells[2][3]->Y, 193 + 96);
}

TEST(Geometry, CellAtLocationSkipsColumnAndRowZero) {
    auto grid = GridOf({" "});
    // Column 0, row 0 and indices outside 0..18 give null, while 18,18 is found.
    // GetCellTypeAtLocation gives -1 where no cell is returned.
    EXPECT_EQ(grid->GetCellAtLocation(0, 5), nullptr);
    EXPECT_EQ(grid->GetCellAtLocation(5, 0), nullptr);
    EXPECT_EQ(grid->GetCellAtLocation(19, 5), nullptr);
    EXPECT_EQ(grid->GetCellAtLocation(-3, 5), nullptr);
    EXPECT_EQ(grid->GetCellAtLocation(18, 18), grid->Cells[18][18]);
    EXPECT_EQ(grid->GetCellTypeAtLocation(1, 1), grid::Letter);
    EXPECT_EQ(grid->GetCellTypeAtLocation(0, 1), -1);
}

TEST(Geometry, PointerMapsToCellsWithTheEdgesExcluded) {
    auto grid = GridOf({" "});
    // The cases use v = (mx - 299) / 32 and (my - 80) / 32, so each cell's hit square is centred
    // on its X, Y. For example, cell 1 spans 331 up to 363 on both axes.
    struct Case {
        float mx, my;
        int x, y; // -1: no cell
    } cases[] = {
        {299, 80, -1, -1},      // the rectangle's top-left corner: v = 0 exactly
        {298, 150, -1, -1},     // left of the rectangle
        {331, 112, 1, 1},       // first inner cell's corner
        {330.5f, 150, -1, -1},  // still in column 0
        {362.9f, 143.9f, 1, 1}, // last pixel of cell [1,1]
        {363, 144, 2, 2},       {875, 200, -1, -1}, // v = 18 exactly
        {876, 687, 18, 18},                         // inside the frame's last column and row
        {907, 688, -1, -1},                         // bottom-right corner: v = 19
        {908, 300, -1, -1},                         // right of it
        {500, 689, -1, -1},                         // below
    };
    for (const Case& c : cases) {
        CellPtr cell = grid->GetCellAtMouseLocation(c.mx, c.my);
        SCOPED_TRACE(testing::Message() << c.mx << "," << c.my);
        if (c.x < 0) {
            EXPECT_EQ(cell, nullptr);
        } else {
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->ArrayX, c.x);
            EXPECT_EQ(cell->ArrayY, c.y);
        }
    }
    // GetCellLocationX gives the column as a float. GetCellLocationY gives -1 for y = 50, which
    // lies above the 80 edge.
    EXPECT_EQ(grid->GetCellLocationX(331, 112), 1.0f);
    EXPECT_EQ(grid->GetCellLocationY(331, 50), -1.0f);
}

// IsMouseOver covers X - 16 through X + 15 inclusive, here 84..115 and 184..215. IsMouseOverJigsaw
// measures the same square around JigsawX, JigsawY, here 34..65 and 44..75.
TEST(Cell, PointerOverTheSquareIncludesBothEnds) {
    TCell cell(nullptr, 1, 1, 100, 200);
    cell.JigsawX = 50;
    cell.JigsawY = 60;
    EXPECT_TRUE(cell.IsMouseOver(84, 184));
    EXPECT_TRUE(cell.IsMouseOver(115, 215));
    EXPECT_FALSE(cell.IsMouseOver(116, 200));
    EXPECT_FALSE(cell.IsMouseOver(100, 183));
    EXPECT_TRUE(cell.IsMouseOverJigsaw(34, 44));
    EXPECT_FALSE(cell.IsMouseOverJigsaw(100, 200));
}

// A 3x3 letter block cut into two pieces: "a" from (1,1), "b" from (2,1).
CrosswordPtr JigsawGrid() {
    // Piece a holds (1,1), (1,2), (1,3) and (2,3). Piece b holds (2,1), (3,1), (2,2), (3,2) and
    // (3,3).
    auto grid = GridOf({"   ", "   ", "   "});
    CutIntoPieces(*grid, {"abb", "abb", "aab"});
    return grid;
}

TEST(Jigsaw, FinishedOnlyWhenEveryPieceIsOutOfTheTrayAndEveryLetterHome) {
    auto grid = JigsawGrid();
    ASSERT_EQ(grid->JigsawList.size(), 2u);
    EXPECT_FALSE(grid->IsJigsawFinished()); // pieces start in the tray
    // Moving each piece so its origin cell's jigsaw position equals that cell's X, Y puts every
    // letter of the piece home.
    for (const auto& piece : grid->JigsawList) {
        piece->Location = TJigsawPiece::OnGrid;
        auto origin = piece->CellAt(0, 0);
        piece->MoveCellsTo(origin->X, origin->Y);
    }
    EXPECT_TRUE(grid->IsJigsawFinished());
    // Shifting (2,2) one cell right breaks completion and lays it over (3,2)'s square.
    grid->Cells[2][2]->JigsawX += 32;
    EXPECT_FALSE(grid->IsJigsawFinished());
    EXPECT_TRUE(grid->IsAnyJigsawCellOnLocation(*grid->Cells[3][2]));
    int column = -1, row = -1;
    auto b = grid->GetJigsawPieceWithID("b");
    // FindCellAndPiece takes a jigsaw position and returns the piece together with the cell's
    // column and row inside it. (3,1) is column 1, row 0 of b, whose origin is (2,1).
    EXPECT_EQ(grid->FindCellAndPiece(grid->Cells[3][1]->X, grid->Cells[3][1]->Y, column, row), b);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(grid->FindCellAndPiece(1, 1, column, row), nullptr);
}

TEST(Jigsaw, SetBackMovingPieceReturnsItToTheTray) {
    auto grid = JigsawGrid();
    auto a = grid->JigsawList[0];
    a->OriginalX = 50;
    a->OriginalY = 65;
    a->Location = TJigsawPiece::Carried;
    grid->MovingPiece = a;
    // SetBackMovingPiece clears MovingPiece, saves the old location as PreviousLocation and puts
    // the piece back in the tray. It lays the cells out from OriginalX, OriginalY in 32-pixel
    // steps, so piece row 1 lands at 65 + 32. With no piece moving it returns 0.
    grid->SetBackMovingPiece();
    EXPECT_EQ(grid->MovingPiece, nullptr);
    EXPECT_EQ(a->Location, TJigsawPiece::InTray);
    EXPECT_EQ(a->PreviousLocation, TJigsawPiece::Carried);
    EXPECT_EQ(a->CellAt(0, 1)->JigsawX, 50);
    EXPECT_EQ(a->CellAt(0, 1)->JigsawY, 65 + 32);
    EXPECT_EQ(a->GetCellsHeight(), 3);
    EXPECT_EQ(grid->SetBackMovingPiece(), 0); // nothing moving: nothing happens
}

// ---------------------------------------------------------------------------------------------
// Deep copy.

template <typename T> bool Owns(const std::vector<std::shared_ptr<T>>& list, const T* item) {
    // Raw addresses are compared, so a word counts as owned only when the copy's own list holds
    // that very object.
    for (const auto& own : list)
        if (own.get() == item)
            return true;
    return false;
}

TEST(Clone, CopiesEverythingAndSharesNothing) {
    auto source = JigsawGrid();
    SolveWith(*source, {"CAT", "ODE", "WET"});
    source->Words[0]->ProperlyPlaced = true;
    source->Cells[1][1]->CurrentLetter = "C";
    source->Cells[1][1]->CipherLetter = "7";
    // Set on the source so the later check shows Clone does not carry JigsawHighlight over.
    source->Cells[1][1]->JigsawHighlight = true;
    source->UsedCiphers = {"C07"};
    source->Ciphers[2] = 6;
    source->CurrentCiphers[2] = "7";
    source->CurrentCipherNumbers[7] = "C";
    source->AvailableCiphers[2] = 1;
    // Selection, clicked word and moving piece all point into the source; the copy is expected to
    // leave all three null.
    source->SelectedCell = source->Cells[1][1];
    source->ClickedSolutionWord = source->Words[0];
    source->MovingPiece = source->JigsawList[0];
    source->JigsawList[1]->OriginalX = 150;
    source->DecorationTopLeft = true;
    source->WordListX2 = 240;

    auto copy = source->Clone();
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y) {
            const CellPtr& a = source->Cells[x][y];
            const CellPtr& b = copy->Cells[x][y];
            // Every cell must be a new object whose Crossword points at the copy, and every word
            // link must name a word in the copy's list.
            ASSERT_NE(a, b);
            ASSERT_EQ(b->Crossword, copy.get());
            ASSERT_EQ(b->Contents, a->Contents);
            ASSERT_EQ(b->CorrectLetter, a->CorrectLetter);
            ASSERT_EQ(b->WallImageName, a->WallImageName);
            if (auto w = b->WordHorizontal()) {
                ASSERT_TRUE(Owns(copy->Words, w.get()));
            }
            if (auto w = b->WordVertical()) {
                ASSERT_TRUE(Owns(copy->Words, w.get()));
            }
            ASSERT_EQ(a->WordHorizontal() != nullptr, b->WordHorizontal() != nullptr);
        }
    ASSERT_EQ(copy->Words.size(), source->Words.size());
    for (size_t i = 0; i < copy->Words.size(); ++i) {
        const auto& w = copy->Words[i];
        EXPECT_NE(w, source->Words[i]);
        EXPECT_EQ(w->CorrectWord, source->Words[i]->CorrectWord);
        EXPECT_EQ(w->id, source->Words[i]->id);
        EXPECT_EQ(w->ProperlyPlaced, source->Words[i]->ProperlyPlaced);
        for (const auto& cell : w->CellList())
            EXPECT_EQ(cell, copy->Cells[cell->ArrayX][cell->ArrayY]);
    }
    ASSERT_EQ(copy->JigsawList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& p = copy->JigsawList[i];
        EXPECT_NE(p, source->JigsawList[i]);
        EXPECT_EQ(p->id, source->JigsawList[i]->id);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                if (auto cell = p->CellAt(c, r)) {
                    EXPECT_EQ(cell, copy->Cells[cell->ArrayX][cell->ArrayY]);
                }
    }
    EXPECT_EQ(copy->JigsawList[1]->OriginalX, 150);
    EXPECT_FALSE(copy->Cells[1][1]->JigsawHighlight);
    EXPECT_EQ(copy->Cells[1][1]->CipherLetter, "7");
    EXPECT_EQ(copy->UsedCiphers, source->UsedCiphers);
    EXPECT_EQ(copy->CurrentCiphers[2], "7");
    EXPECT_EQ(copy->CurrentCipherNumbers[7], "C");
    EXPECT_EQ(copy->AvailableCiphers[2], 1);
    EXPECT_EQ(copy->Ciphers[2], 6); // undo, restart and saved games keep the cipher key
    EXPECT_EQ(copy->SelectedCell, nullptr);
    EXPECT_EQ(copy->ClickedSolutionWord, nullptr);
    EXPECT_EQ(copy->MovingPiece, nullptr);
    EXPECT_TRUE(copy->DecorationTopLeft);
    EXPECT_EQ(copy->WordListX2, 240);

    // Changing the copy leaves the source alone, and the copy survives the source.
    copy->Cells[2][1]->CurrentLetter = "Q";
    copy->Words[0]->CorrectWord = "XYZ";
    EXPECT_EQ(source->Cells[2][1]->CurrentLetter, "");
    EXPECT_NE(source->Words[0]->CorrectWord, "XYZ");
    std::weak_ptr<TSolutionWord> sourceWord = source->Words[0];
    // Once the source is gone its word expires, showing the copy held none of the source's words.
    // The copy's words must still reach their three cells.
    source.reset();
    EXPECT_TRUE(sourceWord.expired());
    EXPECT_EQ(copy->Words[1]->CellList().size(), 3u);
}

TEST(Clone, ALinkToAWordOutsideTheListIsNotCarriedOver) {
    auto source = GridOf({"   "});
    auto stray = std::make_shared<TSolutionWord>();
    source->Cells[1][1]->SolutionWordVertical = stray;
    // The vertical link names a word outside Words, and the copy drops it. The listed across word
    // is carried over.
    auto copy = source->Clone();
    EXPECT_EQ(copy->Cells[1][1]->WordVertical(), nullptr);
    EXPECT_NE(copy->Cells[1][1]->WordHorizontal(), nullptr);
}

} // namespace
