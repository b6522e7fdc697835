#include "puzzle/cell.h"

#include "puzzle/crossword.h"

TCell::TCell(TCrossword* grid, int arrayX, int arrayY, float x, float y)
    : Crossword(grid), X(x), Y(y), ArrayX(arrayX), ArrayY(arrayY) {}

void TCell::ClearWordLinks() {
    IsFirstCellInSolutionHorizontal = false;
    IsFirstCellInSolutionVertical = false;
    SolutionWordHorizontal.reset();
    SolutionWordVertical.reset();
}

CellPtr TCell::Clone(TCrossword* grid) const {
    auto copy = std::make_shared<TCell>(grid, ArrayX, ArrayY, X, Y);
    copy->Contents = Contents;
    copy->CorrectLetter = CorrectLetter;
    copy->CurrentLetter = CurrentLetter;
    copy->PreviewLetter = PreviewLetter;
    copy->CipherLetter = CipherLetter;
    copy->IsFirstCellInSolutionHorizontal = IsFirstCellInSolutionHorizontal;
    copy->IsFirstCellInSolutionVertical = IsFirstCellInSolutionVertical;
    copy->SolutionWordHorizontal = SolutionWordHorizontal;
    copy->SolutionWordVertical = SolutionWordVertical;
    copy->JigsawX = JigsawX;
    copy->JigsawY = JigsawY;
    // Images are shared with the image bank, never owned by a cell.
    copy->DecorationImage = DecorationImage;
    copy->WallImage = WallImage;
    copy->DecorationImageName = DecorationImageName;
    copy->WallImageName = WallImageName;
    copy->WallLeft = WallLeft;
    copy->WallRight = WallRight;
    copy->WallTop = WallTop;
    copy->WallBottom = WallBottom;
    copy->WallCornerInsideNW = WallCornerInsideNW;
    copy->WallCornerInsideNE = WallCornerInsideNE;
    copy->WallCornerInsideSW = WallCornerInsideSW;
    copy->WallCornerInsideSE = WallCornerInsideSE;
    copy->WallCornerOutsideNW = WallCornerOutsideNW;
    copy->WallCornerOutsideNE = WallCornerOutsideNE;
    copy->WallCornerOutsideSW = WallCornerOutsideSW;
    copy->WallCornerOutsideSE = WallCornerOutsideSE;
    return copy;
}

namespace {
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
