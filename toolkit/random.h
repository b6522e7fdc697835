#pragma once
// The game's one seedable random generator. Start-up seeds it from the millisecond clock, so a
// scripted run (virtual clock) draws the same numbers every time. The word-fill engine keeps its
// own.

#include <cstdint>
#include <random>

void SeedRnd(uint32_t seed);
// The game's generator goes on from where another one stands: puzzle generation runs on a
// generator of its own and hands it back when its result is taken.
void ContinueRndFrom(const std::mt19937& generator);
int Rand(int low, int high);      // uniform whole number in low..high, both included
float Rnd(float low, float high); // uniform in [low, high); low when the range is empty
