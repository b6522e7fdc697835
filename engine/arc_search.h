#pragma once
// The systematic search of a solve: fills the board ReadBoard set up cell by cell, keeping for
// every cell the set of letters that the candidates of both runs through it still allow (so a
// run that would lose its last word is seen before the search goes deeper), settling next the
// open cell with the fewest letters for the conflicts its runs have been in, and trying first
// the letter that leaves both runs the most words.

#include <cstdint>
#include <optional>

#include "engine/engine_state.h"

enum class ArcOutcome { Filled, Exhausted, Stopped };

// Fills every open run of three or more cells of the calling thread's board, using the fill's
// word lists of this solve. Stopped when the solve's step budget, the attempt's
// deadline or the call's cancel flag ended it; Exhausted when no fill exists with these words.
// On Filled the board holds the letters; otherwise it is as ReadBoard left it. The conflict
// weights in the fill's search state grow with every dead end and are kept by the caller across
// the solves of one call.
ArcOutcome ArcSearchSolve();

struct CellRef {
    int x = 0;
    int y = 0;
    bool operator==(const CellRef&) const = default;
};

// The cell the search settles first, for the tests: of the cells with two or more letters in a
// run of three or more, the one with the smallest ratio of letter count to one plus the conflict
// weights of its runs (the first in row order on ties), after the cell letter sets of the board
// as read have been made consistent. Empty when nothing is open or the board has no fill.
std::optional<CellRef> ArcFirstCell();
