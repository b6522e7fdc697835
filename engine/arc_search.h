#pragma once
// The systematic search of a solve: fills the board ReadBoard set up run by run, keeping for
// every cell the set of letters that the candidates of both runs through it still allow (so a
// run that would lose its last word is seen before the search goes deeper), filling next the
// open run with the fewest candidates for the conflicts it has been in, and trying its words
// most common tier first.

#include <cstdint>
#include <optional>

#include "engine/engine_state.h"

enum class ArcOutcome { Filled, Exhausted, Stopped };

// Fills every open run of three or more cells of the calling thread's board, using the fill's
// word order as shuffled for this solve. Stopped when the solve's step budget, the attempt's
// deadline or the call's cancel flag ended it; Exhausted when no fill exists with these words.
// On Filled the board holds the letters; otherwise it is as ReadBoard left it. The conflict
// weights in the fill's search state grow with every dead end and are kept by the caller across
// the solves of one call.
ArcOutcome ArcSearchSolve();

// The runs of three or more cells the search fills first, for the tests: the open run with the
// smallest ratio of candidate count to conflict weight (the first in the board's slot order on
// ties), after the cell letter sets of the board as read have been made consistent. Empty when
// nothing is open or the board has no fill.
std::optional<SlotRef> ArcFirstChoice();
