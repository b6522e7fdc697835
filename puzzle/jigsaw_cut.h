#pragma once
// Cutting a puzzle into jigsaw pieces: a template names pieces over the whole jigsaw region, but a
// level may have any outline inside it, so each piece keeps only the cells of the puzzle's shape.

#include "puzzle/grid_types.h"

namespace jigsaw {
// Trims every piece of the grid's JigsawList to the letter cells and blocks under it. A template
// cell over an empty square is no part of a piece (a piece holding one could never be put down:
// its fit test fails on the empty square), and a piece left without cells is dropped. What is left
// of a piece may fall apart or reach left of its first cell; it is then split into pieces that
// each hang together and have their first cell at offset [0,0], so every piece can be carried by
// its origin and laid on its own squares.
void CutToPuzzleShape(TCrossword& grid);
} // namespace jigsaw
