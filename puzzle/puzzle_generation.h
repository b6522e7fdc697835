#pragma once
// Generation that can run away from the game thread: it uses only the grid it is given, a
// generator of its own and a stop flag. TCrossword's GeneratePuzzle, GenerateCiphers and
// GenerateJigsaw are these with a generator seeded from the game's.

#include <atomic>
#include <cstdint>
#include <random>
#include <string>

class TCrossword;

using TGenerationRandom = std::mt19937;

// The seed of one generation, read on the game thread when it starts: the millisecond clock, as
// generation always used, so a scripted run (virtual clock) builds the same puzzles every time
// however fast the worker is. Each attempt seeds the engine and the generation's generator
// afresh from it; when the result is taken the game's generator continues from the
// generation's (ContinueRndFrom), as it did when generation drew from it directly.
uint32_t GenerationSeed();

namespace generate {
// A whole number from low to high, both included.
int Draw(TGenerationRandom& random, int low, int high);

// Fills the grid from the layout at layoutPath: 0 filled, 1 accepted with an unfilled cell,
// 2 gave up; also 2, with nothing of a board kept, once *cancel has become true. random is
// reseeded by every attempt and afterwards stands where the accepted attempt left it.
int Puzzle(TCrossword& grid, const std::string& layoutPath, uint32_t seed,
           TGenerationRandom& random, const std::atomic<bool>* cancel);
// A new cipher key and every letter cell's number.
void Ciphers(TCrossword& grid, TGenerationRandom& random);
// Cuts the grid by a template from templateFolder and lays the pieces out in the tray. False
// when the template cannot be read; unreadable then holds its path (the caller reports it).
bool Jigsaw(TCrossword& grid, TGenerationRandom& random, const std::string& templateFolder,
            std::string& unreadable);
// Where the Jigsaw templates are.
std::string JigsawTemplateFolder();
} // namespace generate
