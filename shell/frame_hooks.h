#pragma once
// A one-shot hook run just before the next frame of the main loop is flipped; the script harness
// uses it to capture screenshots of exactly what the player sees.

#include <functional>

extern std::function<void()> BeforeFlipHook;

inline void RunBeforeFlipHooks() {
    if (BeforeFlipHook) {
        auto hook = std::move(BeforeFlipHook);
        BeforeFlipHook = nullptr;
        hook();
    }
}
