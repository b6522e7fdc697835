#pragma once
// Makes candidate levels: a lattice of across and down words laid over a shape, some of the
// lattice's holes opened into letter cells for denser crossings, then runs mended until every
// letter cell lies in a word of three or more letters, no run has exactly two letters and no word
// is longer than the recipe allows.

#include <random>

#include "tools/layouts/layout_grid.h"
#include "tools/layouts/silhouette.h"

struct LevelRecipe {
    ShapeMask shape{};      // cells of the puzzle
    bool keepShape = false; // every shape cell stays a letter cell or block (Jigsaw's region)
    int longestWord = 7;
    // Only this many words may be longer than shortWords letters (up to longestWord): a few long
    // answers crossing short ones fill easily, a block of long crossing answers does not.
    int longWords = 100;
    int shortWords = 7;
    double threeLetterCost = 2.5; // what a cut that leaves a three-letter word costs
    double openHoles = 0.0;       // share of the lattice's holes that become letter cells
    bool mirror = true;           // keep the level the same seen in a mirror
    int mirrorAxis = 16;          // x + mirror x
};

// One candidate with the lattice's lines on columns of parity px and rows of parity py.
LayoutGrid MakeCandidate(const LevelRecipe& recipe, int px, int py, std::mt19937& random);

// Whether the word-fill engine fills the layout on its first attempt within slowestMs of processor
// time in every one of calls (the dictionary already loaded).
bool FillsQuickly(const LayoutGrid& grid, int calls, double slowestMs,
                  const std::string& scratchPath);
