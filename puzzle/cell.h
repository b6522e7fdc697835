#pragma once
// One square of the grid: its place on screen and in the array, its contents, the letters the
// solution, the player and a preview put there, its cipher number, its jigsaw position and the
// walls drawn around the puzzle's shape.

#include "puzzle/grid_types.h"

#include <string>

class TCell {
public:
    TCrossword* Crossword = nullptr; // the grid that owns the cell (non-owning)
    float X = 0, Y = 0;              // screen centre in the current layout
    int ArrayX = 0, ArrayY = 0;
    int Contents = grid::Empty;
    std::string CorrectLetter;
    std::string CurrentLetter;
    std::string PreviewLetter;
    std::string CipherLetter;
    float JigsawX = 0, JigsawY = 0;
    bool JigsawHighlight = false;
    std::shared_ptr<TAnimation> IncorrectAnimation;
    bool IsFirstCellInSolutionHorizontal = false;
    bool IsFirstCellInSolutionVertical = false;
    std::weak_ptr<TSolutionWord> SolutionWordHorizontal;
    std::weak_ptr<TSolutionWord> SolutionWordVertical;
    ImagePtr DecorationImage, WallImage;
    std::string DecorationImageName, WallImageName; // names of the two images ("" = none)
    bool WallLeft = false, WallRight = false, WallTop = false, WallBottom = false;
    bool WallCornerInsideNW = false, WallCornerInsideNE = false;
    bool WallCornerInsideSW = false, WallCornerInsideSE = false;
    bool WallCornerOutsideNW = false, WallCornerOutsideNE = false;
    bool WallCornerOutsideSW = false, WallCornerOutsideSE = false;

    TCell() = default;
    TCell(TCrossword* grid, int arrayX, int arrayY, float x, float y);
    // A copy owned by grid: everything but the highlight, the running flash and the word links,
    // which the grid's deep copy points at its own words.
    TCell(const TCell& source, TCrossword* grid);

    // The across and down word through the cell, or none.
    WordPtr WordHorizontal() const { return SolutionWordHorizontal.lock(); }
    WordPtr WordVertical() const { return SolutionWordVertical.lock(); }
    bool BelongsToWord() const { return WordHorizontal() || WordVertical(); }
    void ClearWordLinks();

    // A copy owned by grid; its word links still name this cell's words until the grid's deep
    // copy swaps them for the copies.
    CellPtr Clone(TCrossword* grid) const;

    // Pointer tests over the cell's square (X - 16 .. X + 15, ends included), at its own place or
    // at its jigsaw place. The argument-free forms read the game's pointer.
    bool IsMouseOver(int mx, int my) const;
    bool IsMouseOverJigsaw(int mx, int my) const;
    bool IsMouseOver() const;
    bool IsMouseOverJigsaw() const;

    // Frame logic (crossword_logic.cpp): the mode's cell rule, then the flash animation.
    int Logic();
    int LogicAnimations();
    void StartIncorrectAnimation();   // 3000 ms flash of a wrong entry
    void StartCannotPlaceAnimation(); // 1000 ms flash of a refused jigsaw place
    // Cell rules of the modes (fillin_rules.cpp, jigsaw_rules.cpp, cipher_rules.cpp).
    int LogicFillin();
    int LogicJigsaw();
    int LogicCipher();

    // Walls of an empty cell from its neighbours (cell_walls.cpp).
    void SetupDrawWall();
    void SetupDrawWallImage();
    bool SetupDrawWallRandom() const;
    void SetWallLeft();
    void SetWallRight();
    void SetWallTop();
    void SetWallBottom();
    void SetWallCornerInsideNW();
    void SetWallCornerInsideNE();
    void SetWallCornerInsideSW();
    void SetWallCornerInsideSE();
    void SetWallCornerOutsideNW();
    void SetWallCornerOutsideNE();
    void SetWallCornerOutsideSW();
    void SetWallCornerOutsideSE();
    void DropWallImages();

    // Drawing (grid_draw.cpp). jigsawPlace draws at JigsawX, JigsawY instead of X, Y.
    void Draw();
    void DrawNormalCell(bool jigsawPlace = false, bool highlight = false);
    void DrawBlockCell(bool jigsawPlace = false, bool highlight = false);
    void DrawWall();
    void DrawJigsaw(bool hovered);
    void DrawJigsawHighlight();
    void DrawInfo();

private:
    bool NeighbourFilled(int dx, int dy) const; // contents other than 0; outside the array: no
};
