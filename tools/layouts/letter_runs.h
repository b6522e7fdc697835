#pragma once
// Runs of letter cells (ended by blocks, empty cells and the grid's edge): the slots the word-fill
// engine fills and the answer words a player sees are the runs of three or more cells.

#include <vector>

#include "tools/layouts/layout_grid.h"

struct LetterRun {
    int x = 0; // first cell
    int y = 0;
    bool across = true;
    int length = 0;

    int CellX(int i) const { return across ? x + i : x; }
    int CellY(int i) const { return across ? y : y + i; }
};

constexpr int kShortestWord = 3;

// The run through (x, y) in one direction; length 0 when the cell is not a letter cell.
LetterRun RunThrough(const LayoutGrid& grid, int x, int y, bool across);
// Every maximal run, single cells included, in reading order of their first cells.
std::vector<LetterRun> LetterRuns(const LayoutGrid& grid);
// The lengths of the answer words (runs of three or more cells).
std::vector<int> WordLengths(const LayoutGrid& grid);
// Whether all letter cells form one piece (side by side neighbours), so the words make one puzzle.
bool LettersConnected(const LayoutGrid& grid);
