#pragma once
// The board filler: reads a layout, fills every slot of three or more cells with dictionary
// words so that all crossings agree, and hands the board to the game through GenerateFill.

#include <cstdint>
#include <optional>

#include "engine/engine_state.h"
#include "engine/word_fill.h"

// GenerateFill (word_fill.h) writes width x height characters row by row; the game's layouts
// are 17 x 17.

// GenerateFill with the call's statistics written to stats (when not null); the calling
// thread's fill context also keeps them (CurrentFill().stats) until its next call.
int GenerateFill(const char* layoutPath, char* board, unsigned int seed,
                 const std::atomic<bool>* cancel, FillStats* stats);

// One consistent search of the layout with no step budget, deadline or fresh start, so that it
// ends only once it has filled the board or tried every letter of every cell: 1 when it filled
// the board (the calling thread's board holds the letters), 0 when no fill exists with the
// dictionary's words (each word at most once a board, but for a word square's mirror), -1 when
// the layout cannot be read. For the tools: on a hard board it may run for many minutes.
int FillOrProveNone(const char* layoutPath);

int ReadBoard(const char* layoutPath);
int SolveBoard();
std::optional<SlotRef> ChooseSlot();
// exclusions: 17 letter sets (bit c for letter c) or null.
int PlaceWord(const SlotRef& slot, const char* word, std::uint32_t* exclusions);
int QuickFill(const SlotRef& slot);
void BuildRepairQueue(const SlotRef& stuck);
int RepairSearch(int level, bool reopen);

// Back to the state at process start: no dictionary, default settings, generator unseeded (the
// calling thread's fill context is cleared; call it while no other thread fills).
void ResetFillEngine();

// Helpers shared with the tests and tools.
int SlotLength(const SlotRef& slot);
// Reads the slot's pattern into out (at least 18 bytes); returns its length.
int ReadSlotPattern(const SlotRef& slot, char* out);
WordListRef& SlotList(const SlotRef& slot);
