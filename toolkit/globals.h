#pragma once
// Process-wide values that nearly every part of the game reads.

#include "toolkit/screen_size.h"

#include <array>
#include <cstdint>

constexpr int FadeTime = 500; // default screen fade length in milliseconds

extern float Delta;   // length of the current logic tick in ticks (1, or less for the last one)
extern int FlipSync;  // sync argument of the per-frame flip
extern int StartTime; // milliseconds timer when the main body started

// Keyboard state filled from window events, indexed by virtual-key code.
extern std::array<int, 256> KeyHits;
extern std::array<int, 256> KeysDown;

// Typed characters waiting to be read.
struct TCharQueue {
    std::array<int, 256> Codes{};
    int ReadCount = 0;
    int WriteCount = 0;
    bool Push(int code); // false when 256 characters are already waiting
    int Pop();           // 0 when empty
    int Waiting() const { return WriteCount - ReadCount; }
    void Clear() { ReadCount = WriteCount = 0; }
};
extern TCharQueue CharQueue;

int GameKeyHit(int key);
int GameKeyDown(int key);
int GameGetChar();
int FirstKeyHit();
void FlushKeys();

// Virtual-key codes used by name in the game.
namespace VK {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int F1 = 112, F10 = 121, F11 = 122, F12 = 123;
constexpr int LShift = 160, RShift = 161, LCtrl = 162, RCtrl = 163, LAlt = 164, RAlt = 165;
constexpr int Minus = 189, Equals = 187;
} // namespace VK
