#pragma once
// The word-fill engine's one process-wide state: the dictionary, the settings and the board.
// Single-threaded; only the game's main thread uses it.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/pattern_index.h"
#include "engine/word_list.h"

constexpr int kMaxWordLength = 17;
constexpr int kBoardSize = 17;
constexpr int kMaxUsedWords = 500;
constexpr int kMaxQueuedSlots = 400;
constexpr int kAcross = 1;
constexpr int kDown = 0;

// A slot: the first cell of a run and its direction (1 across, 0 down).
struct SlotRef {
    int x = 0;
    int y = 0;
    int dir = kAcross;
    bool operator==(const SlotRef&) const = default;
};

struct Dictionary {
    std::array<WordListRef, kMaxWordLength + 1> lengths; // list n holds the words of n letters
    std::vector<char> text;         // the whole file; accepted words are zero-terminated in place
    std::deque<std::string> extras; // private copies of complete layout words the file lacked
    std::int32_t stats[kMaxWordLength + 1][kMaxWordLength][26] = {};
    std::array<PatternIndex, kMaxWordLength + 1> index;
    // [length][position][letter]: the words of the length list (in its current order) with that
    // letter there, the most frequent match while filling; stamped with the order they follow.
    struct LetterMatches {
        std::shared_ptr<std::vector<const char*>> words;
        std::uint64_t order = 0;
    };
    LetterMatches letterMatches[kMaxWordLength + 1][kMaxWordLength][26];
    std::uint64_t order = 0; // bumped whenever the length lists are reordered or replaced
    // What the statistics were counted from (items array and count of each length list):
    // a shuffle only reorders words, so the counts stay right until the words change.
    std::array<std::pair<const void*, int>, kMaxWordLength + 1> countedFrom{};
};

struct Board {
    int width = 0;
    int height = 0;
    char grid[kBoardSize][kBoardSize] = {};        // [x][y]
    WordListRef lists[2][kBoardSize][kBoardSize];  // [dir][x][y] candidates of the run there
    SlotRef runStart[2][kBoardSize][kBoardSize];   // [dir][x][y] run through the cell
    SlotRef crossing[2][kBoardSize][kBoardSize];   // [dir][x][y] run through it the other way
    int runLength[2][kBoardSize][kBoardSize] = {}; // [dir][x][y] length of the run starting here
    std::vector<std::pair<int, int>> emptied;      // cells that were "." in the layout
    std::vector<SlotRef> openableSlots; // runs of 3+ cells, in the order slots are chosen
};

// ChooseSlot's weight of one slot, kept while the slot's pattern stays the same.
struct SlotWeight {
    char pattern[kMaxWordLength + 1] = {};
    int weight = -1;
};

struct FillSettings {
    unsigned int seed = 0;
    bool seeded = false;
    bool debug = false;
    int retryCount = 5;
    int timeLimit = 3;
    std::int64_t deadline = 0;
    const std::atomic<bool>* cancel = nullptr; // the running call gives up once it is true
};

struct SearchState {
    std::vector<const char*> used; // at most kMaxUsedWords
    std::array<SlotRef, kMaxQueuedSlots> queue{};
    int queueCount = 0;
    int beamWidth = 0;
    int largestList = 0;
    std::int16_t letterTable[kMaxWordLength][26] = {};
    SlotWeight weights[2][kBoardSize][kBoardSize];
    bool queued[2][kBoardSize][kBoardSize] = {}; // [dir][x][y] the slot is in the queue
};

// What the last GenerateFill call did, for the command-line tools.
struct FillStats {
    int attempts = 0;            // SolveBoard runs
    bool firstAttemptOk = false; // the first SolveBoard succeeded
};

// The engine's own generator. Each solve shuffles every length list, one draw per word (some
// 60 000 draws), so the draw must be cheap: a 64-bit counter stepped by a fixed odd constant and
// mixed into 32 well-spread bits.
class EngineRandom {
public:
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    void seed(std::uint32_t value) { state_ = value; }
    result_type operator()() {
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<result_type>((z ^ (z >> 31)) >> 32);
    }

private:
    std::uint64_t state_ = 0;
};

struct EngineState {
    Dictionary dict;
    FillSettings settings;
    SearchState search;
    Board board;
    FillStats stats;
    EngineRandom random;
};

// The one engine state of the process (a plain global: it is used on every step of the search).
extern EngineState g_engineState;
inline EngineState& Engine() {
    return g_engineState;
}
