// Walls: every empty cell next to the puzzle's shape gets a wall image chosen from its neighbours.
#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "puzzle/grid_assets.h"
#include "puzzle/wall_choice.h"

// True only when the cell at offset (dx, dy) from this one is inside the array, exists and is not
// Empty. A cell with no grid, or an offset that leaves the array, counts as unfilled.
bool TCell::NeighbourFilled(int dx, int dy) const {
    if (!Crossword)
        return false;
    int x = ArrayX + dx, y = ArrayY + dy;
    if (!grid::InArray(x, y))
        return false;
    const CellPtr& cell = Crossword->Cells[x][y];
    return cell && cell->Contents != grid::Empty;
}

// A side wall is set when the neighbour on that side holds something; an empty cell beside a
// letter gets the wall facing that letter.
void TCell::SetWallLeft() {
    WallLeft = NeighbourFilled(-1, 0);
}
void TCell::SetWallRight() {
    WallRight = NeighbourFilled(1, 0);
}
void TCell::SetWallTop() {
    WallTop = NeighbourFilled(0, -1);
}
void TCell::SetWallBottom() {
    WallBottom = NeighbourFilled(0, 1);
}

// An inside corner needs both neighbours that meet at that corner to be filled, e.g. for NW the
// cells to the left and above.
void TCell::SetWallCornerInsideNW() {
    WallCornerInsideNW = NeighbourFilled(-1, 0) && NeighbourFilled(0, -1);
}
void TCell::SetWallCornerInsideNE() {
    WallCornerInsideNE = NeighbourFilled(1, 0) && NeighbourFilled(0, -1);
}
void TCell::SetWallCornerInsideSW() {
    WallCornerInsideSW = NeighbourFilled(-1, 0) && NeighbourFilled(0, 1);
}
void TCell::SetWallCornerInsideSE() {
    WallCornerInsideSE = NeighbourFilled(1, 0) && NeighbourFilled(0, 1);
}

// An outside corner is set only when the diagonal cell is filled and both side neighbours next to
// it are empty. For NW, a letter at (-1, -1) with empty cells to the left and above sets it; a
// letter to the left as well clears it.
void TCell::SetWallCornerOutsideNW() {
    WallCornerOutsideNW =
        !NeighbourFilled(-1, 0) && !NeighbourFilled(0, -1) && NeighbourFilled(-1, -1);
}
void TCell::SetWallCornerOutsideNE() {
    WallCornerOutsideNE =
        !NeighbourFilled(1, 0) && !NeighbourFilled(0, -1) && NeighbourFilled(1, -1);
}
void TCell::SetWallCornerOutsideSW() {
    WallCornerOutsideSW =
        !NeighbourFilled(-1, 0) && !NeighbourFilled(0, 1) && NeighbourFilled(-1, 1);
}
void TCell::SetWallCornerOutsideSE() {
    WallCornerOutsideSE = !NeighbourFilled(1, 0) && !NeighbourFilled(0, 1) && NeighbourFilled(1, 1);
}

// Clears both images and their names. UpdateDrawWall calls this first because SetupDrawWall
// returns early for filled cells, and a cell that was empty before would otherwise keep its old
// wall.
void TCell::DropWallImages() {
    WallImage.reset();
    DecorationImage.reset();
    WallImageName.clear();
    DecorationImageName.clear();
}

void TCell::SetupDrawWall() {
    // Only empty cells carry walls. Every flag must be set before SetupDrawWallImage reads them.
    if (Contents != grid::Empty)
        return;
    SetWallLeft();
    SetWallRight();
    SetWallTop();
    SetWallBottom();
    SetWallCornerInsideNW();
    SetWallCornerInsideNE();
    SetWallCornerInsideSW();
    SetWallCornerInsideSE();
    SetWallCornerOutsideNW();
    SetWallCornerOutsideNE();
    SetWallCornerOutsideSW();
    SetWallCornerOutsideSE();
    SetupDrawWallImage();
}

bool TCell::SetupDrawWallRandom() const {
    // True when GridRandom returns 0; it decides whether a cell that qualifies takes its shape's
    // decoration.
    return GridRandom(0, 4) == 0;
}

void TCell::SetupDrawWallImage() {
    using namespace wallchoice;
    // Only the four sides and the four outside corners go into the mask; the inside-corner flags
    // are not read here. A cell with a filled left and top neighbour and no outside corners gives
    // L | T.
    unsigned sides = (WallLeft ? L : 0u) | (WallRight ? R : 0u) | (WallTop ? T : 0u) |
                     (WallBottom ? B : 0u) | (WallCornerOutsideNW ? NW : 0u) |
                     (WallCornerOutsideNE ? NE : 0u) | (WallCornerOutsideSW ? SW : 0u) |
                     (WallCornerOutsideSE ? SE : 0u);
    Choice choice = Choose(sides);
    WallImageName = choice.Wall;
    WallImage = choice.Wall.empty() ? nullptr : FindWallImage(choice.Wall);
    // Each decoration shape has one flag on the grid. The first qualifying cell that wins the
    // random draw takes the decoration and sets the flag, so each shape is decorated at most once
    // until UpdateDrawWall resets the flags. Shapes with no flag, or a cell with no grid, never
    // get a decoration.
    bool* placed = Crossword ? Crossword->DecorationFlag(choice.Shape) : nullptr;
    if (placed && !*placed && SetupDrawWallRandom()) {
        *placed = true;
        DecorationImageName = choice.DecorationImage;
        DecorationImage = FindWallImage(choice.DecorationImage);
    }
}
