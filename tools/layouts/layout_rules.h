#pragma once
// The rules every shipped layout and template keeps; lm-layouts check runs them over the files
// and the maker runs them over its candidates.

#include <string>
#include <vector>

#include "tools/layouts/layout_grid.h"
#include "tools/layouts/list_font.h"

struct RuleReport {
    std::vector<std::string> problems;
    bool Ok() const { return problems.empty(); }
    void Add(const std::string& problem) { problems.push_back(problem); }
};

constexpr int kSmallestPiece = 4;
constexpr int kLargestPiece = 9;
constexpr int kPieceSpan = 3;
constexpr int kTrayBudget = 2400; // sum over the pieces of 32 x height + 4, in pixels

// Letter cells, blocks and empty cells only; every letter cell in a run of three or more; no run
// of exactly two letter cells; all letter cells joined into one puzzle.
void CheckLetterCells(const LayoutGrid& grid, RuleReport& report);
// The level's words fit the Fill-in list beside the grid.
void CheckFillinList(const LayoutGrid& grid, const ListFont& font, RuleReport& report);
// Fill-in and Cipher level.
void CheckNormalLevel(const LayoutGrid& grid, const ListFont& font, RuleReport& report);
// Jigsaw level: the letter cell rules, and its letter cells and blocks lie inside the region.
void CheckJigsawLevel(const LayoutGrid& grid, RuleReport& report);
// The level cut by each template still fits the tray: the game keeps only the puzzle's cells of
// a piece and splits what falls apart (see CutPieceHeights), and the pieces left must keep the
// template's tray budget.
void CheckJigsawCuts(const LayoutGrid& grid, const std::vector<LayoutGrid>& templates,
                     RuleReport& report);
// The heights (in cells) of the pieces the game makes when it cuts the level by the template:
// each template piece keeps the level's letter cells and blocks, falls apart into groups of
// side-by-side neighbours, and a group reaching left of its first cell is split there.
std::vector<int> CutPieceHeights(const LayoutGrid& level, const LayoutGrid& cut);
// Template: covers exactly the region; pieces of 4 to 9 cells, each one group of cells within
// 2 right and 2 below its origin; the tray holds them on the first try in any order.
void CheckTemplate(const LayoutGrid& grid, RuleReport& report);
// The tray height of a template's pieces: the sum of 32 x height + 4.
int TrayHeight(const LayoutGrid& grid);
