#include "tools/layouts/level_plan.h"

#include <cmath>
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

LevelPlan NormalLevelPlan(int level) {
    LevelPlan plan;
    double t = Progress(level);
    int width = std::min(NormalWidth(level), 17);
    plan.silhouette.kind = NormalShape(level, width);
    plan.silhouette.width = width;
    plan.silhouette.height = level == 1 ? 6 : width;
    plan.recipe.shape = MakeShape(plan.silhouette);
    plan.recipe.keepShape = false;
    plan.recipe.longestWord = 5 + static_cast<int>(std::lround(2.0 * t));
    plan.recipe.openHoles = 0.05 + 0.4 * t;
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

LevelPlan JigsawLevelPlan(int level) {
    LevelPlan plan;
    double t = Progress(level);
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            plan.recipe.shape[x][y] = InJigsawRegion(x, y);
    plan.recipe.keepShape = true;
    plan.recipe.mirror = false;
    plan.recipe.longestWord = 5 + static_cast<int>(std::lround(2.0 * t));
    plan.recipe.openHoles = 0.05 + 0.5 * t;
    plan.letterShare = 0.55 + 0.3 * t;
    return plan;
}
