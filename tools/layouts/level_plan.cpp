#include "tools/layouts/level_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/layouts/jigsaw_region.h"

namespace {

double Progress(int level) {
    return (level - 1) / static_cast<double>(kLevelCount - 1);
}

// Outlines in the order they come round; each level takes the next one that fits its width.
const std::vector<ShapeKind>& ShapeCycle() {
    static const std::vector<ShapeKind> cycle = {
        ShapeKind::Diamond, ShapeKind::Heart,   ShapeKind::Ring,      ShapeKind::Plus,
        ShapeKind::Arch,    ShapeKind::Steps,   ShapeKind::Circle,    ShapeKind::LetterH,
        ShapeKind::Octagon, ShapeKind::Tree,    ShapeKind::Hourglass, ShapeKind::LetterT,
        ShapeKind::House,   ShapeKind::LetterU, ShapeKind::Butterfly, ShapeKind::LetterX,
        ShapeKind::Square,  ShapeKind::Frame,
    };
    return cycle;
}

int NormalWidth(int level) {
    if (level == kLevelCount)
        return 17;
    double t = Progress(level);
    return 7 + 2 * static_cast<int>(std::floor(5.0 * std::pow(t, 0.8) + 0.2));
}

ShapeKind NormalShape(int level, int width) {
    if (level == 1)
        return ShapeKind::Square;
    if (level == kLevelCount)
        return ShapeKind::Circle; // reaches all four edges of the grid
    const auto& cycle = ShapeCycle();
    for (size_t step = 0; step < cycle.size(); ++step) {
        ShapeKind kind = cycle[(static_cast<size_t>(level) * 5 + step) % cycle.size()];
        if (SmallestWidth(kind) <= width)
            return kind;
    }
    return ShapeKind::Square;
}

} // namespace

std::vector<ShapeKind> FallbackShapes(int level, int width) {
    std::vector<ShapeKind> shapes;
    const auto& cycle = ShapeCycle();
    ShapeKind planned = NormalShape(level, width);
    size_t at = static_cast<size_t>(std::find(cycle.begin(), cycle.end(), planned) - cycle.begin());
    for (size_t step = 1; step < cycle.size() && shapes.size() < 2; ++step) {
        ShapeKind kind = cycle[(at + step * 5) % cycle.size()];
        if (SmallestWidth(kind) <= width && kind != planned)
            shapes.push_back(kind);
    }
    const ShapeKind round[] = {ShapeKind::Octagon, ShapeKind::Circle, ShapeKind::Diamond};
    for (int k = 0; k < 3; ++k)
        shapes.push_back(round[(level + k) % 3]);
    return shapes;
}

LevelPlan NormalLevelPlan(int level) {
    LevelPlan plan;
    double t = Progress(level);
    int width = std::min(NormalWidth(level), 17);
    plan.silhouette.kind = NormalShape(level, width);
    plan.silhouette.width = width;
    plan.silhouette.height = level == 1 ? 6 : width;
    plan.recipe.shape = MakeShape(plan.silhouette);
    plan.recipe.keepShape = false;
    // Longer answers as the levels grow: real crossword words rather than a sea of three-letter
    // ones. From level 50 on a level has a word of nine letters or more, from level 91 on one of
    // eleven or more.
    plan.recipe.longestWord = std::min(width, 5 + static_cast<int>(std::lround(8.0 * t)));
    // The largest levels, which end up last once the levels are put in order of size, all get a
    // word of eleven letters or more.
    if (level >= kLongPlansFrom)
        plan.recipe.longestWord = std::max(plan.recipe.longestWord, 12);
    plan.longRun = level >= kLongPlansFrom ? kLongRun : (plan.recipe.longestWord >= 9 ? 9 : 0);
    plan.recipe.shortWords = std::min(plan.recipe.longestWord, 7);
    // Small levels cannot do without three-letter words; larger ones avoid them more and more.
    plan.recipe.threeLetterCost = 0.5 + 2.5 * t;
    plan.mostThreeLetterPercent = t < 0.1 ? 60 : (t < 0.3 ? 40 : 30);
    plan.recipe.longWords = 2 + static_cast<int>(std::lround(2.0 * t));
    plan.recipe.openHoles = 0.03 + 0.1 * t;
    plan.recipe.mirror = IsMirrorShape(plan.silhouette.kind);
    plan.recipe.mirrorAxis = 16;
    plan.letterShare = 0.6 + 0.2 * t;
    plan.fewestLetters = 24; // anything smaller is over before it starts
    if (level == 1) {
        plan.fewestLetters = 25;
        plan.mostLetters = 40;
    }
    return plan;
}

namespace {

// Outlines a Jigsaw level can take: whole shapes that a 3 by 3 cut leaves in few scraps.
const std::vector<ShapeKind>& JigsawShapeCycle() {
    static const std::vector<ShapeKind> cycle = {
        ShapeKind::Square,  ShapeKind::Diamond, ShapeKind::Heart,   ShapeKind::Octagon,
        ShapeKind::House,   ShapeKind::Circle,  ShapeKind::Plus,    ShapeKind::Steps,
        ShapeKind::Arch,    ShapeKind::Tree,    ShapeKind::LetterT, ShapeKind::Hourglass,
        ShapeKind::LetterU, ShapeKind::LetterH,
    };
    return cycle;
}

int CellsOf(const ShapeMask& mask) {
    int cells = 0;
    for (const auto& column : mask)
        for (bool in : column)
            cells += in ? 1 : 0;
    return cells;
}

// The outline of the kind, its box within the region, whose cells come nearest the goal; the
// level number shifts the box by a cell where there is room, so levels of one kind and size
// still differ.
ShapeMask JigsawOutline(ShapeKind kind, int goal, int level) {
    ShapeMask best{};
    int bestDistance = 1 << 20;
    for (int w = 5; w <= kJigsawColumns; ++w)
        for (int h = 5; h <= kJigsawRows; ++h) {
            Silhouette silhouette{kind, w, h};
            int room = kJigsawColumns - w;
            int left = room / 2 + (room >= 2 ? (level % 3) - 1 : 0);
            int top = (kJigsawRows - h) / 2 + ((kJigsawRows - h) >= 2 ? (level / 3) % 3 - 1 : 0);
            ShapeMask mask = MakeShapeAt(silhouette, left, top);
            for (int y = 0; y < kGridSize; ++y)
                for (int x = 0; x < kGridSize; ++x)
                    mask[x][y] = mask[x][y] && InJigsawRegion(x, y);
            int distance = std::abs(CellsOf(mask) - goal) * 4 + std::abs(w - h * 6 / 7);
            if (CellsOf(mask) <= goal + 2 && distance < bestDistance) {
                bestDistance = distance;
                best = mask;
            }
        }
    return best;
}

} // namespace

int JigsawCellGoal(int level) {
    double t = Progress(level);
    int region = JigsawRegion().Count(kLetter);
    return level == kLevelCount ? region : 72 + static_cast<int>(std::lround((region - 76) * t));
}

LevelPlan JigsawLevelPlan(int level, int variant) {
    LevelPlan plan;
    double t = Progress(level);
    if (level == kLevelCount) {
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x)
                plan.recipe.shape[x][y] = InJigsawRegion(x, y);
    } else {
        // The next outline of the cycle that comes near the goal (the thinner ones cannot fill
        // much of the region); a box always can.
        const auto& cycle = JigsawShapeCycle();
        const int goal = JigsawCellGoal(level);
        plan.recipe.shape = JigsawOutline(ShapeKind::Square, goal, level);
        for (size_t step = 0; step < cycle.size(); ++step) {
            ShapeKind kind = cycle[(static_cast<size_t>(level + variant) + step) % cycle.size()];
            ShapeMask outline = JigsawOutline(kind, goal, level);
            if (std::abs(CellsOf(outline) - goal) <= 5) {
                plan.recipe.shape = outline;
                break;
            }
        }
    }
    plan.recipe.keepShape = true;
    plan.recipe.mirror = false;
    plan.recipe.longestWord = 5 + static_cast<int>(std::lround(2.0 * t));
    plan.recipe.openHoles = 0.05 + 0.3 * t;
    plan.letterShare = 0.55 + 0.3 * t;
    return plan;
}
