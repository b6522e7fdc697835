// Cutting a puzzle whose outline is smaller than the template: pieces keep only the puzzle's cells,
// and every piece that is left can still be put down on its own squares.
#include "grid_fixtures.h"
#include "puzzle/cell.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/jigsaw_rules.h"
#include "puzzle/layout_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

CrosswordPtr CutGrid(std::initializer_list<std::string> layout,
                     std::initializer_list<std::string> cut) {
    auto grid = GridOf(layout);
    CutIntoPieces(*grid, cut);
    jigsaw::CutToPuzzleShape(*grid);
    return grid;
}

std::vector<CellPtr> CellsOf(const TJigsawPiece& piece) {
    std::vector<CellPtr> cells;
    for (int i = 0; i < grid::PieceSpan; ++i)
        for (int j = 0; j < grid::PieceSpan; ++j)
            if (CellPtr cell = piece.CellAt(i, j))
                cells.push_back(cell);
    return cells;
}

// What every cut must give: each piece has its origin at [0,0] and only cells of the shape; every
// cell of the shape is in exactly one piece; each piece fits on its own squares, and laying them
// all there finishes the puzzle.
void ExpectPlayableCut(TCrossword& grid) {
    std::set<const TCell*> covered;
    for (const PiecePtr& piece : grid.JigsawList) {
        CellPtr origin = piece->CellAt(0, 0);
        ASSERT_TRUE(origin) << "piece " << piece->id << " has no origin cell";
        for (const CellPtr& cell : CellsOf(*piece)) {
            EXPECT_NE(cell->Contents, grid::Empty)
                << "piece " << piece->id << " holds an empty "
                << "square at " << cell->ArrayX << "," << cell->ArrayY;
            EXPECT_TRUE(covered.insert(cell.get()).second) << "a cell in two pieces";
        }
        std::vector<jigsaw::TPlacement> placements;
        EXPECT_TRUE(jigsaw::FitPiece(grid, *piece, origin->ArrayX, origin->ArrayY, placements))
            << "piece " << piece->id << " does not fit its own place";
    }
    for (const auto& column : grid.Cells)
        for (const CellPtr& cell : column)
            if (cell && cell->Contents != grid::Empty) {
                EXPECT_TRUE(covered.count(cell.get()))
                    << "no piece holds " << cell->ArrayX << "," << cell->ArrayY;
            }
    grid.SetCellsJigsawPosition();
    EXPECT_FALSE(grid.IsJigsawFinished());
    for (const PiecePtr& piece : grid.JigsawList)
        jigsaw::PutPieceInPlace(grid, piece);
    EXPECT_TRUE(grid.IsJigsawFinished());
}

TEST(JigsawCut, PiecesKeepOnlyThePuzzlesCellsAndAnEmptyPieceIsDropped) {
    // "a" lies partly over an empty square, "b" wholly over empty squares, "c" and "d" over none.
    auto grid = CutGrid({"  ...", "#....", "     "}, {"aabbb", "aabbb", "cccdd"});
    ASSERT_EQ(grid->JigsawList.size(), 3u);
    const PiecePtr& a = grid->JigsawList[0];
    EXPECT_EQ(a->id, "a");
    EXPECT_EQ(a->CellAt(0, 0), grid->Cells[1][1]);
    EXPECT_EQ(a->CellAt(1, 0), grid->Cells[2][1]);
    EXPECT_EQ(a->CellAt(0, 1), grid->Cells[1][2]); // a block stays part of its piece
    EXPECT_EQ(a->CellAt(1, 1), nullptr);
    EXPECT_EQ(grid->JigsawList[1]->id, "c");
    EXPECT_EQ(CellsOf(*grid->JigsawList[1]).size(), 3u);
    EXPECT_EQ(grid->JigsawList[2]->id, "d");
    ExpectPlayableCut(*grid);
}

TEST(JigsawCut, ARemnantKeepsItsFirstCellAsOrigin) {
    // "a" is a 3 x 3 block whose top-left corner is empty: its first cell is (2,1).
    auto grid = CutGrid({".  ", "   ", "   "}, {"aaa", "aaa", "aaa"});
    ASSERT_EQ(grid->JigsawList.size(), 2u);
    // (1,2) and (1,3) lie left of (2,1) and cannot hang from it: they form a piece of their own.
    const PiecePtr& first = grid->JigsawList[0];
    EXPECT_EQ(first->CellAt(0, 0), grid->Cells[2][1]);
    EXPECT_EQ(first->CellAt(1, 2), grid->Cells[3][3]);
    EXPECT_EQ(CellsOf(*first).size(), 6u);
    const PiecePtr& second = grid->JigsawList[1];
    EXPECT_EQ(second->CellAt(0, 0), grid->Cells[1][2]);
    EXPECT_EQ(second->CellAt(0, 1), grid->Cells[1][3]);
    EXPECT_EQ(second->id, "a");
    ExpectPlayableCut(*grid);
}

TEST(JigsawCut, APieceThatFallsApartBecomesOnePiecePerPart) {
    // The middle row is empty, so "a" would be two strips carried as one.
    auto grid = CutGrid({"   ", "...", "   "}, {"aaa", "aaa", "aaa"});
    ASSERT_EQ(grid->JigsawList.size(), 2u);
    for (const PiecePtr& piece : grid->JigsawList)
        EXPECT_EQ(piece->GetCellsHeight(), 1);
    ExpectPlayableCut(*grid);
}

// A table of small outlines under the same cut: whatever the outline, the cut is playable.
TEST(JigsawCut, AnyOutlineInsideTheTemplateCanBePlayed) {
    const std::initializer_list<std::string> cut = {"aaabbbccc", "adabbbeec", "aaabbbeee",
                                                    "fffggghhh", "fiigggjhh", "fiiiggjjh"};
    for (const auto& layout : std::vector<std::vector<std::string>>{
             {".........", ".  # #...", ".     ...", "...   ...", "...   ...", "........."},
             {"  ...  ..", " #   #   ", "   .   . ", ". . .   .", "   #   ..", ".   ....."},
             {". . . . .", " . . . . ", ". . . . .", " . . . . ", ". . . . .", " . . . . "},
             {"         ", "         ", "         ", "         ", "         ", "         "}}) {
        auto grid = GridOf({});
        std::istringstream in(
            LayoutTextOf({layout[0], layout[1], layout[2], layout[3], layout[4], layout[5]}));
        grid->ReadLayoutText(in);
        CutIntoPieces(*grid, cut);
        jigsaw::CutToPuzzleShape(*grid);
        SCOPED_TRACE(layout[0] + "|" + layout[1] + "|" + layout[2]);
        ExpectPlayableCut(*grid);
    }
}

// The shipped Jigsaw levels under every shipped template (the tests run in the game's folder).
TEST(JigsawCut, EveryShippedLevelCanBePlayedWithEveryTemplate) {
    namespace fs = std::filesystem;
    if (!fs::exists("layouts/jigsaw/001.layout") || !fs::exists("layouts/templates/001.layout"))
        GTEST_SKIP() << "no shipped layouts in the working folder";
    for (int level = 1; level <= 100; ++level)
        for (int cut = 1; cut <= 10; ++cut) {
            auto grid = std::make_shared<TCrossword>();
            grid->Init();
            ASSERT_EQ(grid->LoadLayout("layouts/jigsaw/" + LevelNumberText(level) + ".layout"), 1);
            ASSERT_EQ(
                grid->LoadJigsawTemplate("layouts/templates/" + LevelNumberText(cut) + ".layout"),
                1);
            SCOPED_TRACE("level " + std::to_string(level) + ", template " + std::to_string(cut));
            ExpectPlayableCut(*grid);
        }
}

} // namespace
