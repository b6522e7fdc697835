#pragma once
// The word-fill engine as the game sees it: load the dictionary once at start-up, fill layouts,
// free the dictionary at shutdown. The engine prints its diagnostics on the standard streams.

#include <atomic>

// Bytes GenerateFill writes for a 17 x 17 layout: 17 rows of 17 characters, no separators.
constexpr int kFillBufferSize = 289;

// Loads words.txt (one word a line); 1 on success, 0 when the file cannot be read.
int LoadWordList(const char* path);
// Frees the dictionary.
void FreeWordList();
// Fills the layout file at layoutPath and writes the board row by row into board (at least
// kFillBufferSize bytes): letters "A"-"Z", "#" blocks, "." empty cells, "?" a cell that could
// not be filled. Returns 1 when filled, 0 when not; the buffer is untouched on failure. The
// first call seeds the engine's generator with seed (the clock when 0); later calls go on from
// there.
int GenerateFill(const char* layoutPath, char* board, unsigned int seed);
// The same, but gives up within a few milliseconds once *cancel becomes true (returns 0, the
// buffer untouched). cancel may be null: the call then runs to the end like the one above.
int GenerateFill(const char* layoutPath, char* board, unsigned int seed,
                 const std::atomic<bool>* cancel);
