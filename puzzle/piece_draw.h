#pragma once
// A jigsaw piece drawn as one object: a shadow under its cells and a rim along its outline
// (pieceshape::OuterEdges), so that pieces lying side by side in the tray, on the board or in the
// hand read apart, however irregular or holed they are.

#include "puzzle/grid_types.h"

namespace piecedraw {

// How high a piece lies: flat in the board, resting in the tray, lifted while carried.
enum class Lift { Flat, Resting, Lifted };
Lift LiftOf(const TJigsawPiece& piece);

// Drawn at the cells' JigsawX, JigsawY: the shadow before the cells, the rim after them.
void Shadow(const TJigsawPiece& piece, Lift lift);
void Rim(const TJigsawPiece& piece, Lift lift);

} // namespace piecedraw
