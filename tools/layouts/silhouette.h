#pragma once
// Outlines of the Fill-in and Cipher levels: which cells of the 17 x 17 grid belong to the
// puzzle. The cells outside stay empty and draw the walls that frame the shape.

#include <array>
#include <string>

using ShapeMask = std::array<std::array<bool, 17>, 17>; // [x][y]

enum class ShapeKind {
    Square,
    Diamond,
    Circle,
    Plus,
    Octagon,
    Steps,
    Heart,
    Ring,
    Arch,
    Hourglass,
    Tree,
    House,
    LetterH,
    LetterT,
    LetterU,
    LetterX,
    Butterfly,
    Frame,
};

struct Silhouette {
    ShapeKind kind = ShapeKind::Square;
    int width = 7;
    int height = 7;
};

// The cells of the outline, centred in the grid.
ShapeMask MakeShape(const Silhouette& silhouette);
// The cells of the outline with its box's top-left corner at (left, top); cells beyond the grid
// are left out.
ShapeMask MakeShapeAt(const Silhouette& silhouette, int left, int top);
// Whether the outline is the same seen in a mirror (left to right).
bool IsMirrorShape(ShapeKind kind);
// The smallest width at which the outline still reads and keeps strokes of three cells.
int SmallestWidth(ShapeKind kind);
std::string ShapeName(ShapeKind kind);
