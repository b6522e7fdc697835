#pragma once
// The difficulty curve of the shipped levels: for each level number the recipe the maker starts
// from and the share of letter cells it aims at.

#include "tools/layouts/level_maker.h"

#include <vector>

constexpr int kLevelCount = 100;
constexpr int kTemplateCount = 10;
constexpr int kLongLevelsFrom = 91; // levels 91 to 100 hold a word of kLongRun letters or more
constexpr int kLongRun = 11;
constexpr int kLongPlansFrom = 75; // plans from this level on ask for such a word

struct LevelPlan {
    LevelRecipe recipe;
    Silhouette silhouette;    // Fill-in and Cipher levels only
    double letterShare = 0.7; // wanted letter cells / shape cells
    int fewestLetters = 0;    // limits on the letter cells (level 1 starts small)
    int mostLetters = 1000;
    int mostThreeLetterPercent = 100; // Fill-in and Cipher: the share of three-letter words
    int longRun = 0; // a level keeps at least one word of this many letters (0: no such goal)
};

// Fill-in and Cipher level 1 to 100: small and simple first, spanning the whole grid at the end.
LevelPlan NormalLevelPlan(int level);
// Outlines to try in turn when the level's own one makes no level.
std::vector<ShapeKind> FallbackShapes(int level, int width);
// Jigsaw level 1 to 100: outlines inside the jigsaw region, from at most 80 cells on level 1 to
// the whole region on level 100; many blocks first, denser later. A variant above 0 starts the
// level's outline further along the cycle of outlines.
LevelPlan JigsawLevelPlan(int level, int variant = 0);
// The cells a Jigsaw level aims at: 72 on level 1, rising to the whole region.
int JigsawCellGoal(int level);
