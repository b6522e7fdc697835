// Deep copies made from deep copies, as undo and restart make them: each generation must stand on
// its own once the grids it came from are gone.

#include "grid_fixtures.h"

#include <gtest/gtest.h>

namespace {

// A solved 3x3 letter block with a few letters entered, cut into two jigsaw pieces.
CrosswordPtr PlayedGrid() {
    auto grid = SolvedJigsawBlock();
    grid->Cells[1][1]->CurrentLetter = "C";
    grid->Cells[3][3]->CurrentLetter = "T";
    grid->Words[2]->ProperlyPlaced = true;
    grid->JigsawList[1]->Location = TJigsawPiece::OnGrid;
    grid->JigsawList[1]->MoveCellsTo(100, 200);
    grid->CurrentCiphers[4] = "9";
    return grid;
}

// Everything the grid refers to is its own, and it reads like the played grid.
void ExpectSelfContainedPlayedGrid(const TCrossword& grid) {
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y) {
            const CellPtr& cell = grid.Cells[x][y];
            ASSERT_TRUE(cell);
            ASSERT_EQ(cell->Crossword, &grid);
            ASSERT_EQ(cell->ArrayX, x);
            ASSERT_EQ(cell->ArrayY, y);
            for (const WordPtr& word : {cell->WordHorizontal(), cell->WordVertical()})
                if (word) {
                    ASSERT_TRUE(word->IsCellPartOfWord(cell.get())) << x << "," << y;
                    ASSERT_NE(std::find(grid.Words.begin(), grid.Words.end(), word),
                              grid.Words.end());
                }
        }
    ASSERT_EQ(grid.Words.size(), 6u);
    for (const WordPtr& word : grid.Words) {
        ASSERT_EQ(word->CellList().size(), 3u) << word->CorrectWord;
        for (const CellPtr& cell : word->CellList())
            EXPECT_EQ(cell, grid.Cells[cell->ArrayX][cell->ArrayY]);
    }
    EXPECT_TRUE(grid.Words[2]->ProperlyPlaced);
    EXPECT_EQ(grid.Cells[1][1]->CurrentLetter, "C");
    EXPECT_EQ(grid.Cells[3][3]->CurrentLetter, "T");
    EXPECT_EQ(grid.Cells[2][2]->CorrectLetter, "D");
    EXPECT_EQ(grid.CurrentCiphers[4], "9");
    ASSERT_EQ(grid.JigsawList.size(), 2u);
    const TJigsawPiece& placed = *grid.JigsawList[1];
    EXPECT_EQ(placed.Location, TJigsawPiece::OnGrid);
    ASSERT_TRUE(placed.CellAt(1, 0));
    EXPECT_EQ(placed.CellAt(1, 0), grid.Cells[3][1]);
    EXPECT_EQ(placed.CellAt(1, 0)->JigsawX, 132);
    EXPECT_EQ(placed.CellAt(1, 0)->JigsawY, 200);
}

TEST(CloneGenerations, EachCopyStandsAloneOnceItsSourcesAreGone) {
    for (int generations : {1, 2, 3}) {
        SCOPED_TRACE(generations);
        CrosswordPtr grid = PlayedGrid();
        std::vector<std::weak_ptr<TCrossword>> ancestors;
        for (int i = 0; i < generations; ++i) {
            ancestors.push_back(grid);
            grid = grid->Clone();
        }
        for (const auto& ancestor : ancestors)
            EXPECT_TRUE(ancestor.expired());
        ExpectSelfContainedPlayedGrid(*grid);

        // Two copies of the same grid share nothing either.
        CrosswordPtr twin = grid->Clone();
        twin->Cells[1][1]->CurrentLetter = "Q";
        twin->Words[2]->ProperlyPlaced = false;
        twin->JigsawList[1]->MoveCellsTo(0, 0);
        ExpectSelfContainedPlayedGrid(*grid);
    }
}

TEST(CloneGenerations, PartsHeldPastTheirGridStayReadable) {
    CellPtr held;
    WordPtr heldWord;
    TSolutionWord copiedWord, movedWord;
    {
        CrosswordPtr copy = PlayedGrid()->Clone();
        held = copy->Cells[1][1];
        heldWord = copy->Words[0];
        copiedWord = *copy->Words[1];
        movedWord = std::move(*copy->Words[2]);
        TSolutionWord movedOut(std::move(*copy->Words[3]));
        copiedWord = movedOut;
    }
    EXPECT_EQ(held->CurrentLetter, "C");
    EXPECT_EQ(held->WordHorizontal(), nullptr); // the words went with their grid
    EXPECT_EQ(held->WordVertical(), nullptr);
    for (const TSolutionWord* word : {heldWord.get(), &copiedWord, &movedWord}) {
        ASSERT_EQ(word->Cells.size(), 3u);
        EXPECT_EQ(word->Cells.find("02")->first, "02");
        EXPECT_EQ(word->CorrectWord.size(), 3u);
    }
}

TEST(CloneGenerations, AGridThatWasNeverSetUpCopiesIntoACompleteEmptyGrid) {
    TCrossword blank;
    blank.Cells[4][5] = std::make_shared<TCell>(&blank, 4, 5, 1, 2);
    blank.Cells[4][5]->Contents = grid::Letter;
    auto word = std::make_shared<TSolutionWord>();
    word->CorrectWord = "A";
    word->AddCell(blank.Cells[4][5]);
    blank.Cells[4][5]->SolutionWordHorizontal = word;
    blank.Words.push_back(word);

    CrosswordPtr copy = blank.Clone();
    ASSERT_EQ(copy->Words.size(), 1u);
    EXPECT_EQ(copy->Words[0]->CorrectWord, "A");
    ASSERT_EQ(copy->Words[0]->CellList().size(), 1u);
    EXPECT_EQ(copy->Words[0]->CellList()[0], copy->Cells[4][5]);
    EXPECT_EQ(copy->Cells[4][5]->WordHorizontal(), copy->Words[0]);
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y) {
            ASSERT_TRUE(copy->Cells[x][y]);
            ASSERT_EQ(copy->Cells[x][y]->Crossword, copy.get());
        }
    EXPECT_EQ(copy->Cells[4][5]->Contents, grid::Letter);
    EXPECT_EQ(copy->Cells[4][5]->X, 1);
    EXPECT_EQ(copy->Cells[4][4]->Contents, grid::Empty);
}

// A word's cells are walked in key order (character order, as the keys are text) whatever order
// they were stored in; storing under a key again replaces its cell.
TEST(WordCells, KeysStayInOrderHoweverTheyAreStored) {
    struct Case {
        std::vector<std::string> stored;
        std::vector<std::string> walked;
    };
    const Case cases[] = {
        {{"00", "01", "02"}, {"00", "01", "02"}},
        {{"10", "02", "05", "00"}, {"00", "02", "05", "10"}},
        {{"01", "00", "01"}, {"00", "01"}},
        {{"99", "100", "0"}, {"0", "100", "99"}},
    };
    auto grid = GridOf({"     "});
    for (const Case& c : cases) {
        TWordCells cells;
        int x = 1;
        for (const std::string& key : c.stored)
            cells[key] = grid->Cells[x++][1];
        std::vector<std::string> walked;
        for (const auto& [key, cell] : cells)
            walked.push_back(key);
        EXPECT_EQ(walked, c.walked);
        // The last cell stored under the first key is the one found there.
        const std::string& key = c.stored.front();
        int last = 0;
        for (size_t i = 0; i < c.stored.size(); ++i)
            if (c.stored[i] == key)
                last = static_cast<int>(i) + 1;
        ASSERT_NE(cells.find(key), cells.end());
        EXPECT_EQ(cells.find(key)->second.lock(), grid->Cells[last][1]);
        EXPECT_EQ(cells.find("7"), cells.end());
    }

    // Numbered additions past two digits keep the same order as stored keys.
    TWordCells numbered;
    for (int index : {98, 99, 100})
        numbered.Add(index, grid->Cells[1][1]);
    std::vector<std::string> walked;
    for (const auto& [key, cell] : numbered)
        walked.push_back(key);
    EXPECT_EQ(walked, (std::vector<std::string>{"100", "98", "99"}));
}

} // namespace
