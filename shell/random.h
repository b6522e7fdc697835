#pragma once
// The game's one seedable random generator. Start-up seeds it from the millisecond clock, so a
// scripted run (virtual clock) draws the same numbers every time. The word-fill engine keeps its
// own.

#include <cstdint>

void SeedRnd(uint32_t seed);
int Rand(int low, int high);      // uniform whole number in low..high, both included
float Rnd(float low, float high); // uniform in [low, high); low when the range is empty
