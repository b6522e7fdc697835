#pragma once
// The word-fill engine's state. The dictionary and the settings are shared by the whole process
// and only read while fills run; everything a fill changes (its own order of the word lists, the
// board, the search, its statistics and generator) lives in a fill context that belongs to one
// thread, so fills on two threads never touch the same mutable data.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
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
// Commonness tiers of the word list: 1 the most common words, kMaxTier the rarest.
constexpr int kMaxTier = 9;

// A slot: the first cell of a run and its direction (1 across, 0 down).
struct SlotRef {
    int x = 0;
    int y = 0;
    int dir = kAcross;
    bool operator==(const SlotRef&) const = default;
};

// Where a commonness tier starts in the dictionary text: every word from there on (up to the next
// mark) has that tier.
struct TierMark {
    const char* from = nullptr;
    int tier = 1;
};

// The words of the process, loaded once at start-up. While fills run it only changes through
// AddDictionaryWord, which holds mutex and then bumps version so that every fill context takes a
// fresh copy of the lists before its next fill.
struct Dictionary {
    // List n holds the words of n letters: the most common tier first, and within a tier in
    // reverse file order.
    std::array<WordListRef, kMaxWordLength + 1> lengths;
    std::vector<char> text;          // the whole file; accepted words are zero-terminated in place
    std::deque<std::string> extras;  // private copies of complete layout words the file lacked
    std::vector<TierMark> tierMarks; // in text order; none for a list without tiers
    std::atomic<std::uint64_t> version{1};
    std::mutex mutex; // held while lengths or extras change, and while a fill copies lengths
};

// One fill's own order of the dictionary's length lists and what is derived from that order.
struct WordOrder {
    std::array<WordListRef, kMaxWordLength + 1> lengths;
    // Per length list, where each tier's words end (the lists keep tiers in ascending order, so a
    // shuffle stays inside these bounds).
    std::array<std::vector<int>, kMaxWordLength + 1> tierEnds;
    std::int32_t stats[kMaxWordLength + 1][kMaxWordLength][26] = {};
    std::array<PatternIndex, kMaxWordLength + 1> index;
    // [length][position][letter]: the words of the length list (in its current order) with that
    // letter there, the most frequent match while filling; stamped with the order they follow.
    struct LetterMatches {
        std::shared_ptr<std::vector<const char*>> words;
        std::uint64_t order = 0;
    };
    LetterMatches letterMatches[kMaxWordLength + 1][kMaxWordLength][26];
    std::uint64_t order = 1;          // bumped whenever the length lists are reordered or replaced
    std::uint64_t copiedVersion = 0;  // the dictionary version the lists were copied from
    std::vector<const char*> scratch; // matches being collected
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

// How the engine runs; set before fills start (the tools and tests change them), then only read.
struct FillSettings {
    bool debug = false;
    int retryCount = 5;
    int timeLimit = 3; // seconds allowed for one attempt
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
    // [dir][x][y] the dead ends the run has been in during the running call; the search fills
    // runs with many first, and keeps them across the call's fresh starts.
    std::uint32_t conflictWeight[2][kBoardSize][kBoardSize] = {};
};

// What one GenerateFill call did, for the command-line tools.
struct FillStats {
    int attempts = 0;            // attempts started (each with its own deadline)
    int restarts = 0;            // fresh starts inside attempts after a spent search budget
    bool firstAttemptOk = false; // the first attempt succeeded
    int width = 0;               // of the board written
    int height = 0;
};

// The engine's own generator. Each solve shuffles the length lists, one draw per word, so the
// draw must be cheap: a 64-bit counter stepped by a fixed odd constant and mixed into 32
// well-spread bits.
class EngineRandom {
public:
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    void seed(std::uint64_t value) { state_ = value; }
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

// The process's sequence of generator streams: the first solve seeds it, and every solve (on any
// thread) takes the next stream from it, so one thread's run of calls repeats for the same seed.
struct SeedSequence {
    std::mutex mutex;
    bool seeded = false;
    EngineRandom random;
};

// Everything one fill changes. Each thread has its own (see CurrentFill).
struct FillContext {
    WordOrder words;
    Board board;
    SearchState search;
    FillStats stats;
    EngineRandom random;
    unsigned int seed = 0;                     // the seed given to the running call
    std::int64_t deadlineMs = 0;               // monotonic clock; the attempt gives up there
    const std::atomic<bool>* cancel = nullptr; // the running call gives up once it is true
    std::uint64_t steps = 0;                   // words tried by the running solve
    std::uint64_t stepBudget = UINT64_MAX;     // the solve gives up after this many
    bool solving = false; // inside SolveBoard: the word order stays as the solve shuffled it
    // Fresh starts of the running call made by the consistent search alone (it drops the tier
    // order after a few of them).
    std::uint64_t consistentRestarts = 0;
};

struct EngineState {
    Dictionary dict;
    FillSettings settings;
    SeedSequence seeds;
};

// The one shared engine state of the process.
extern EngineState g_engineState;
inline EngineState& Engine() {
    return g_engineState;
}
// The calling thread's fill context.
FillContext& CurrentFill();
