/*
 * Links the grid code to the game's global image banks and random generator. A missing or empty
 * bank gives a null image instead of a lookup.
 */
#include "puzzle/grid_assets.h"

#include "toolkit/game_image.h"
#include "toolkit/random.h"
#include "toolkit/toolkit_globals.h"

namespace {
ImagePtr FindIn(const std::shared_ptr<TImageBank>& bank, const std::string& name) {
    if (!bank || bank->Images.empty())
        return nullptr;
    return bank->Find(name);
}
} // namespace

ImagePtr FindGridImage(const std::string& name) {
    return FindIn(ImageBank, name);
}

ImagePtr FindWallImage(const std::string& name) {
    return FindIn(WallBank, name);
}

int GridRandom(int lo, int hi) {
    return Rand(lo, hi);
}
