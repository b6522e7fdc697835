#pragma once
// Hooks for the script harness: a one-shot hook run just before the next frame of the main loop is
// flipped (screenshots of exactly what the player sees), and the window's foreground state.

#include <functional>

extern std::function<void()> BeforeFlipHook;

// Whether the game window is in the foreground; empty means the window system decides. The script
// harness sets it while it plays a focus change, since nothing takes the focus from a headless
// window and the window system would report it in the foreground all along.
extern std::function<bool()> WindowForegroundHook;

inline void RunBeforeFlipHooks() {
    if (BeforeFlipHook) {
        auto hook = std::move(BeforeFlipHook);
        BeforeFlipHook = nullptr;
        hook();
    }
}
