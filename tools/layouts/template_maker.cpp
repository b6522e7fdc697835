/*
 * Cuts the jigsaw region into pieces that each fit a 3 x 3 box, using a depth-first search with
 * backtracking. Place takes the first free cell in row-major order and tries the shapes anchored
 * there, best score first. When the rest of the region cannot be covered, it undoes the marks and
 * tries the next shape. A running tray height and a count of uncovered cells prune choices that
 * would overrun kTrayBudget. MakeTemplate runs up to 50 fresh cutters and keeps the first cut that
 * passes the tray and rule checks.
 */
#include "tools/layouts/template_maker.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "tools/layouts/jigsaw_region.h"
#include "tools/layouts/layout_rules.h"

namespace {

// Piece n is written as character n, so a cut holds at most 62 pieces.
const std::string kPieceIds = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// This caps the calls to Place for each cutter. Past it, every open branch fails.
constexpr int kSearchLimit = 20000;

// A piece as a set of the nine cells of its box: bit dy * 3 + dx.
using Shape = unsigned;

// Flood fills from bit 0 across the four neighbours. The dx and dy checks stop a step from
// wrapping rows, so cells 2 and 3 are not adjacent.
bool Connected(Shape shape) {
    Shape reached = 1; // the origin
    for (bool grew = true; grew;) {
        grew = false;
        for (int cell = 0; cell < 9; ++cell) {
            if (!(shape & (1u << cell)) || (reached & (1u << cell)))
                continue;
            int dx = cell % 3;
            int dy = cell / 3;
            bool touches = (dx > 0 && (reached & (1u << (cell - 1)))) ||
                           (dx < 2 && (reached & (1u << (cell + 1)))) ||
                           (dy > 0 && (reached & (1u << (cell - 3)))) ||
                           (dy < 2 && (reached & (1u << (cell + 3))));
            if (touches) {
                reached |= 1u << cell;
                grew = true;
            }
        }
    }
    return reached == shape;
}

// Every connected shape of 4 to 9 cells holding the origin.
std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    // Only odd values are tried, so every shape holds the origin that Place puts on the first free
    // cell.
    for (Shape shape = 1; shape < 512; shape += 2) {
        int size = std::popcount(shape);
        if (size >= kSmallestPiece && size <= kLargestPiece && Connected(shape))
            shapes.push_back(shape);
    }
    return shapes;
}

int ShapeHeight(Shape shape) {
    int height = 0;
    for (int cell = 0; cell < 9; ++cell)
        if (shape & (1u << cell))
            height = std::max(height, cell / 3 + 1);
    return height;
}

// The tray height a piece takes: 32 pixels a row and 4 between pieces.
int TrayCost(Shape shape) {
    // A full 3 x 3 piece costs 100 and a 2 x 2 piece costs 68.
    return 32 * ShapeHeight(shape) + 4;
}

int BoxArea(Shape shape) {
    int width = 0;
    int height = 0;
    for (int cell = 0; cell < 9; ++cell)
        if (shape & (1u << cell)) {
            width = std::max(width, cell % 3 + 1);
            height = std::max(height, cell / 3 + 1);
        }
    return width * height;
}

class Cutter {
public:
    Cutter(const TemplateStyle& style, std::mt19937& random) : style_(style), random_(random) {
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x)
                owner_[x][y] = InJigsawRegion(x, y) ? -1 : -2;
        // This seeds the uncovered-cell count that the tray bound in Place relies on.
        freeCells_ = JigsawRegion().Count(kLetter);
    }

    bool Cut(LayoutGrid& cut) {
        if (!Place(0))
            return false;
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x)
                cut.Set(x, y, owner_[x][y] >= 0 ? kPieceIds[owner_[x][y]] : kEmpty);
        return true;
    }

private:
    // Off-grid cells count as taken, so Fits and HasDeadCell need no bounds checks.
    bool Free(int x, int y) const { return LayoutGrid::Inside(x, y) && owner_[x][y] == -1; }

    bool FirstFree(int& fx, int& fy) const {
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x)
                if (Free(x, y)) {
                    fx = x;
                    fy = y;
                    return true;
                }
        return false;
    }

    bool Fits(Shape shape, int ox, int oy) const {
        for (int cell = 0; cell < 9; ++cell)
            if ((shape & (1u << cell)) && !Free(ox + cell % 3, oy + cell / 3))
                return false;
        return true;
    }

    void Mark(Shape shape, int ox, int oy, int owner) {
        for (int cell = 0; cell < 9; ++cell)
            if (shape & (1u << cell))
                owner_[ox + cell % 3][oy + cell / 3] = owner;
    }

    // A free cell that no piece can reach any more: all its neighbours are taken, or it sits
    // alone at the left with nothing free to its right or below.
    bool HasDeadCell() const {
        // Pieces are connected, so a free cell with no free neighbour can never be joined to a
        // piece.
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x)
                if (Free(x, y) && !Free(x + 1, y) && !Free(x, y + 1) && !Free(x - 1, y) &&
                    !Free(x, y - 1))
                    return true;
        return false;
    }

    std::vector<Shape> Ranked(int ox, int oy) {
        std::vector<std::pair<double, Shape>> ranked;
        std::uniform_real_distribution<double> noise(0.0, 2.5);
        for (Shape shape : shapes_) {
            if (!Fits(shape, ox, oy))
                continue;
            int size = std::popcount(shape);
            double fill = static_cast<double>(size) / BoxArea(shape);
            // Tall small pieces use up the tray: its budget allows about 15 pixels a cell.
            double trayPerCell = static_cast<double>(TrayCost(shape)) / size;
            // A full 3 x 3 piece has fill 1 and trayPerCell near 11.1, so it pays almost no
            // penalty. A 4-cell L over three rows pays 0.4 * (25 - 11) = 5.6.
            double score = -std::abs(size - style_.preferredSize) + style_.squareness * 3.0 * fill -
                           0.4 * (trayPerCell - 11.0) + noise(random_);
            // The score is negated so the ascending sort puts the best first. Equal scores fall
            // back to the smaller shape.
            ranked.emplace_back(-score, shape);
        }
        std::sort(ranked.begin(), ranked.end());
        std::vector<Shape> order;
        for (const auto& entry : ranked)
            order.push_back(entry.second);
        return order;
    }

    bool Place(int piece) {
        if (++steps_ > kSearchLimit || piece >= static_cast<int>(kPieceIds.size()))
            return false;
        int ox = 0;
        int oy = 0;
        // No free cell left means the region is fully covered.
        if (!FirstFree(ox, oy))
            return true;
        for (Shape shape : Ranked(ox, oy)) {
            int size = std::popcount(shape);
            // The cheapest pieces (3 x 3, 100 pixels for 9 cells) still cannot bring the rest in.
            int least = tray_ + TrayCost(shape) + ((freeCells_ - size) * 100 + 8) / 9;
            if (least > kTrayBudget)
                continue;
            Mark(shape, ox, oy, piece);
            tray_ += TrayCost(shape);
            freeCells_ -= size;
            // On failure the tray, the count and the marks are restored, so the next shape sees
            // the same state.
            if (!HasDeadCell() && Place(piece + 1))
                return true;
            tray_ -= TrayCost(shape);
            freeCells_ += size;
            Mark(shape, ox, oy, -1);
        }
        return false;
    }

    // The style and the engine must outlive the cutter.
    const TemplateStyle& style_;
    std::mt19937& random_;
    std::vector<Shape> shapes_ = AllShapes();
    int owner_[kGridSize][kGridSize];
    int steps_ = 0;
    int tray_ = 0;
    int freeCells_ = 0;
};

} // namespace

bool MakeTemplate(const TemplateStyle& style, std::mt19937& random, LayoutGrid& cut) {
    // Each try resets the steps and marks, while the shared engine gives different noise.
    for (int tries = 0; tries < 50; ++tries) {
        Cutter cutter(style, random);
        LayoutGrid made;
        if (cutter.Cut(made) && TrayHeight(made) <= kTrayBudget) {
            RuleReport report;
            CheckTemplate(made, report);
            // cut is written only on success.
            if (report.Ok()) {
                cut = made;
                return true;
            }
        }
    }
    return false;
}
