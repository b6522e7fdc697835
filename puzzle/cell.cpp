/*
 * Builds cells, copies them into another grid and hit-tests pointer positions. The copy
 * constructor carries everything except the highlight, the flash animation and the word links.
 * Clone adds the links afterwards, still pointing at the source grid's words. Both hit tests share
 * one square test around the cell's own place or its jigsaw place.
 */
#include "puzzle/cell.h"

#include "puzzle/crossword.h"

TCell::TCell(TCrossword* grid, int arrayX, int arrayY, float x, float y)
    : Crossword(grid), X(x), Y(y), ArrayX(arrayX), ArrayY(arrayY) {}

// Resets the start-of-word flags along with the links, so the cell reads as belonging to no word.
void TCell::ClearWordLinks() {
    IsFirstCellInSolutionHorizontal = false;
    IsFirstCellInSolutionVertical = false;
    SolutionWordHorizontal.reset();
    SolutionWordVertical.reset();
}

// Images are shared with the image bank, never owned by a cell.
TCell::TCell(const TCell& source, TCrossword* grid)
    : Crossword(grid), X(source.X), Y(source.Y), ArrayX(source.ArrayX), ArrayY(source.ArrayY),
      Contents(source.Contents), CorrectLetter(source.CorrectLetter),
      CurrentLetter(source.CurrentLetter), PreviewLetter(source.PreviewLetter),
      CipherLetter(source.CipherLetter), JigsawX(source.JigsawX), JigsawY(source.JigsawY),
      IsFirstCellInSolutionHorizontal(source.IsFirstCellInSolutionHorizontal),
      IsFirstCellInSolutionVertical(source.IsFirstCellInSolutionVertical),
      DecorationImage(source.DecorationImage), WallImage(source.WallImage),
      DecorationImageName(source.DecorationImageName), WallImageName(source.WallImageName),
      WallLeft(source.WallLeft), WallRight(source.WallRight), WallTop(source.WallTop),
      WallBottom(source.WallBottom), WallCornerInsideNW(source.WallCornerInsideNW),
      WallCornerInsideNE(source.WallCornerInsideNE), WallCornerInsideSW(source.WallCornerInsideSW),
      WallCornerInsideSE(source.WallCornerInsideSE),
      WallCornerOutsideNW(source.WallCornerOutsideNW),
      WallCornerOutsideNE(source.WallCornerOutsideNE),
      WallCornerOutsideSW(source.WallCornerOutsideSW),
      WallCornerOutsideSE(source.WallCornerOutsideSE) {}

// The weak links still name the old grid's words, so the grid copying the cell must repoint them.
CellPtr TCell::Clone(TCrossword* grid) const {
    auto copy = std::make_shared<TCell>(*this, grid);
    copy->SolutionWordHorizontal = SolutionWordHorizontal;
    copy->SolutionWordVertical = SolutionWordVertical;
    return copy;
}

namespace {
// The square is 32 pixels wide and off-centre. For cx = 100 it accepts 84 to 115, both ends
// included.
bool InSquare(float cx, float cy, int mx, int my) {
    return mx >= cx - 16 && mx <= cx + 15 && my >= cy - 16 && my <= cy + 15;
}
} // namespace

bool TCell::IsMouseOver(int mx, int my) const {
    return InSquare(X, Y, mx, my);
}

bool TCell::IsMouseOverJigsaw(int mx, int my) const {
    return InSquare(JigsawX, JigsawY, mx, my);
}
