// Stand-in for the engine's cancellable fill until the engine branch with it is merged: the
// cancel flag is only looked at before the fill starts. Weak, so the engine's own definition wins
// as soon as it is linked in; remove this file then.

#include "engine/word_fill.h"

#include <atomic>

__attribute__((weak)) int GenerateFill(const char* layoutPath, char* board, unsigned int seed,
                                       const std::atomic<bool>* cancel) {
    if (cancel && cancel->load()) {
        return 0;
    }
    return GenerateFill(layoutPath, board, seed);
}
