/*
 * Builds the cell mask of a puzzle outline on the 17 x 17 grid. MakeShape centres a box of the
 * clamped width and height and passes its corner to MakeShapeAt. MakeShapeAt asks InShape about
 * each cell of the box in normalised coordinates. InShape tests each kind with its own inequality,
 * scaled by a stroke width tied to the box size. Every cell outside the box stays false.
 */
#include "tools/layouts/silhouette.h"

#include <algorithm>
#include <cmath>

namespace {

// Normalised cell centre: -1 to 1 across the shape's box.
double Norm(int i, int size) {
    // Maps cell i of a box of size cells to that cell's centre. Cell 0 of 7 gives -6/7 and cell 3
    // gives 0; an even size has no cell at exactly 0.
    return (2.0 * (i + 0.5)) / size - 1.0;
}

bool Heart(double u, double v) {
    // The classic heart curve, point down, filling the box.
    double x = u * 1.25;
    double y = -v * 1.25 + 0.25;
    double a = x * x + y * y - 1.0;
    return a * a * a - x * x * y * y * y <= 0.0;
}

bool InShape(ShapeKind kind, int i, int j, int w, int h) {
    double u = Norm(i, w);
    double v = Norm(j, h);
    double au = std::abs(u);
    double av = std::abs(v);
    // Stroke width of about three cells, in normalised units of each axis.
    double su = 3.0 / w;
    // A cell spans 2/w units, so 3/w is one and a half cells. With w = 9 the Plus limit su * 1.05
    // = 0.35 keeps the centres at u = 0 and ±0.22 but not ±0.44, a bar three cells wide.
    double sv = 3.0 / h;
    switch (kind) {
    case ShapeKind::Square:
        return true;
    case ShapeKind::Diamond:
        return au + av <= 1.08;
    case ShapeKind::Circle:
        return u * u + v * v <= 1.1;
    case ShapeKind::Plus:
        return au <= su * 1.05 || av <= sv * 1.05;
    case ShapeKind::Octagon:
        return au + av <= 1.45;
    case ShapeKind::Steps: {
        // A stepped pyramid: each pair of rows three cells wider on either side.
        int band = (h - 1 - j) / 2;
        int half = w / 2 - 3 * band / 2 - band % 2;
        return std::abs(i - w / 2) <= std::max(half, 1) || j == h - 1;
    }
    case ShapeKind::Heart:
        return Heart(u, v);
    case ShapeKind::Ring: {
        double r = u * u + v * v;
        double inner = 1.0 - 2.6 * su;
        // Both limits are compared against r, the squared distance. The inner radius lies 2.6 *
        // su, about 3.9 cells, inside the unit circle.
        return r <= 1.1 && r >= inner * inner;
    }
    case ShapeKind::Arch:
        return v < -0.15 || au >= 1.0 - 2.0 * su || (v < 0.3 && au > 0.55);
    case ShapeKind::Hourglass:
        return av >= au - 0.12 || av <= sv * 0.6;
    case ShapeKind::Tree:
        return (v <= 0.55 && au <= (v + 1.0) * 0.55 + 0.1) || (v > 0.55 && au <= su * 1.05);
    case ShapeKind::House:
        return v >= -0.15 ? au <= 0.8 : au <= (v + 1.0) * 1.1 + 0.06;
    case ShapeKind::LetterH:
        return au >= 1.0 - 2.0 * su || av <= sv * 1.05;
    case ShapeKind::LetterT:
        return v <= -1.0 + 2.0 * sv || au <= su * 1.05;
    case ShapeKind::LetterU:
        return au >= 1.0 - 2.0 * su || v >= 1.0 - 2.0 * sv;
    case ShapeKind::LetterX:
        return std::abs(au - av) <= su * 1.1;
    case ShapeKind::Butterfly:
        return (au >= 0.12 && (u * u) / 1.0 + (av - 0.05) * (av - 0.05) * 0.9 <= 1.0 &&
                av <= au * 1.5 + 0.25) ||
               au <= su * 0.55;
    case ShapeKind::Frame:
        return au >= 1.0 - 2.0 * su || av >= 1.0 - 2.0 * sv || (au <= su * 1.05 && av < 0.8);
    }
    return false;
}

} // namespace

ShapeMask MakeShape(const Silhouette& s) {
    // (17 - w) / 2 rounds down, so w = 8 gives columns 4 to 11 and leaves the extra empty column
    // on the right.
    int w = std::clamp(s.width, 3, 17);
    int h = std::clamp(s.height, 3, 17);
    return MakeShapeAt(s, (17 - w) / 2, (17 - h) / 2);
}

ShapeMask MakeShapeAt(const Silhouette& s, int left, int top) {
    ShapeMask mask{};
    int w = std::clamp(s.width, 3, 17);
    int h = std::clamp(s.height, 3, 17);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int x = left + i;
            int y = top + j;
            // Skipping off-grid cells lets left or top be negative, or the box overhang the grid.
            if (x >= 0 && y >= 0 && x < 17 && y < 17)
                mask[x][y] = InShape(s.kind, i, j, w, h);
        }
    return mask;
}

bool IsMirrorShape(ShapeKind) {
    return true; // every outline here is drawn symmetric about its vertical middle
}

// Ring, Arch, the H, U and X letters, Butterfly and Frame all fall to the default of 13.
int SmallestWidth(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Square:
    case ShapeKind::Diamond:
    case ShapeKind::Circle:
    case ShapeKind::Octagon:
        return 5;
    case ShapeKind::Plus:
    case ShapeKind::Steps:
    case ShapeKind::Heart:
    case ShapeKind::House:
    case ShapeKind::Tree:
        return 9;
    case ShapeKind::LetterT:
    case ShapeKind::Hourglass:
        return 11;
    default:
        return 13;
    }
}

std::string ShapeName(ShapeKind kind) {
    static const char* names[] = {"square", "diamond", "circle", "plus",      "octagon",   "steps",
                                  "heart",  "ring",    "arch",   "hourglass", "tree",      "house",
                                  "H",      "T",       "U",      "X",         "butterfly", "frame"};
    // The names follow the enum's order, so the cast indexes them directly; reordering the enum
    // needs this table reordered too.
    return names[static_cast<int>(kind)];
}
