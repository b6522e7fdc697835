#pragma once
// The difficulty curve of the shipped levels: for each level number the recipe the maker starts
// from and the share of letter cells it aims at.

#include "tools/layouts/level_maker.h"

constexpr int kLevelCount = 100;
constexpr int kTemplateCount = 10;

struct LevelPlan {
    LevelRecipe recipe;
    Silhouette silhouette;    // Fill-in and Cipher levels only
    double letterShare = 0.7; // wanted letter cells / shape cells
    int fewestLetters = 0;    // limits on the letter cells (level 1 starts small)
    int mostLetters = 1000;
};

// Fill-in and Cipher level 1 to 100: small and simple first, spanning the whole grid at the end.
LevelPlan NormalLevelPlan(int level);
// Jigsaw level 1 to 100 over the jigsaw region: many blocks first, denser later.
LevelPlan JigsawLevelPlan(int level);
