#include "engine/arc_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/board_filler.h"
#include "engine/dictionary.h"

namespace {

using Words = std::vector<const char*>;
using Blocks = std::vector<std::uint64_t>;

constexpr std::uint32_t kAllLetters = (std::uint32_t{1} << 26) - 1;
// Candidates of a run ranked by how many crossing words they leave; the rest keep the word
// order (most common tier first, shuffled inside a tier).
constexpr int kRankedCandidates = 100;
// A board on which this search has needed this many fresh starts in one call is tight for the
// common words: from then on the first kRankedWhenStuck candidates are ranked by what they leave
// the crossings alone, whatever their tier (the easy boards of the game are filled long before).
constexpr int kTierRestarts = 3;
constexpr int kRankedWhenStuck = 1000;
constexpr size_t kExcludeScanLimit = 64;
// A domain with at most this many words per 64-word block of its range finds its letters word
// by word rather than through the letter sets.
constexpr int kWordByWord = 8;

// Without the processor's own bit count the library's call is slower than this.
int CountBits(std::uint64_t x) {
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

std::uint32_t Bit(char c) {
    return std::uint32_t{1} << (c - 'a');
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Run {
    SlotRef ref;
    int length = 0;
    int cells[kMaxWordLength] = {};
    bool open = false;     // three or more cells and a word still to choose
    bool assigned = false; // its word is chosen (or given by the layout)
    // The words still possible: bit k stands for the k-th word of the solve's list of the
    // length, so the set read in bit order is in the word order. Only blocks [lo, hi) can have
    // bits; count is the number of bits.
    Blocks domain;
    int count = 0;
    int lo = 0;
    int hi = 0;
    std::uint32_t support[kMaxWordLength] = {}; // letters the domain has at each position
};

struct Cell {
    std::uint32_t letters = kAllLetters;
    int run[2] = {-1, -1};    // [dir] the run through the cell
    int position[2] = {0, 0}; // [dir] the cell's place in that run
    int x = 0;
    int y = 0;
};

struct RunSave {
    int run;
    int count;
    int lo;
    int hi;
    size_t blocks; // where the saved blocks [lo, hi) start in the block trail
    std::uint32_t support[kMaxWordLength];
    bool assigned;
};
struct CellSave {
    int cell;
    std::uint32_t letters;
};

class ArcSearch {
public:
    explicit ArcSearch(FillContext& fill) : fill_(fill), board_(fill.board) {}

    // Builds the runs and cells and makes the letter sets consistent; false when that already
    // leaves a run without words.
    bool Prepare();
    ArcOutcome Solve();
    int ChooseRun() const;
    const Run& RunAt(int i) const { return runs_[static_cast<size_t>(i)]; }
    void WriteBoard() const;

private:
    struct Mark {
        size_t runs;
        size_t cells;
    };
    Mark Here() const { return {runTrail_.size(), cellTrail_.size()}; }
    void Undo(const Mark& mark);
    void SaveRun(int r);
    void SetLetters(int c, std::uint32_t letters);
    // Narrows run r's domain to the words its cells allow (and without exclude), then the
    // cells to the letters its words have; queues the crossing runs of narrowed cells. False
    // on a wipe-out.
    bool Revise(int r, const char* exclude, bool force);
    // Revises queued runs until nothing changes; the index of a run left without words, or -1.
    int Propagate();
    void Enqueue(int r);
    bool Assign(int r, const char* word);
    // The words of run r's domain in the word order.
    Words DomainWords(int r) const;
    // How many words of run r's domain have each letter at the position.
    std::array<float, 26> LetterCounts(int r, int position) const;
    // Sets run r's support to the letters of most that its domain's words have at each
    // position.
    void SetSupport(int r, const std::uint32_t* most);
    // Bits of the words of the length with the letter at the position.
    const std::uint64_t* Mask(int length, int position, int letter) const {
        const auto n = static_cast<size_t>(length);
        return masks_[n].data() + static_cast<size_t>(position * 26 + letter) * blocks_[n];
    }
    int IndexOf(const char* word, int length) const {
        const auto n = static_cast<size_t>(length);
        return static_cast<int>(static_cast<size_t>(word - text_[n].data()) / (n + 1));
    }
    // Empties the domain down to the one word.
    void SetSingle(Run& run, const char* word);
    Words Ordered(int r) const;
    ArcOutcome Search();
    // Makes the solve's copy of the words of the length (once per solve).
    void LoadLength(int length);
    // The copy of a dictionary word, or null when the list lacks it.
    const char* LocalCopy(const char* word, int length) const;
    // The dictionary word of a copy.
    const char* Original(const char* word, int length) const;
    bool MustStop();
    // Whether the word is already on the board, where run r may not repeat it.
    bool IsUsed(const char* word, int r) const;
    // The two runs cross at the same place of both (a word square's mirror pair).
    bool Mirrored(int a, int b) const;
    std::uint32_t& Weight(int r) {
        const SlotRef& s = runs_[static_cast<size_t>(r)].ref;
        return fill_.search.conflictWeight[s.dir][s.x][s.y];
    }
    std::uint64_t WeightOf(int r) const {
        const SlotRef& s = runs_[static_cast<size_t>(r)].ref;
        return std::uint64_t{1} + fill_.search.conflictWeight[s.dir][s.x][s.y];
    }

    FillContext& fill_;
    Board& board_;
    std::vector<Run> runs_;
    std::vector<Cell> cells_;
    std::vector<int> queue_;
    std::vector<char> queued_;
    std::vector<RunSave> runTrail_;
    Blocks blockTrail_;
    Blocks scratch_;
    std::vector<CellSave> cellTrail_;
    // The run whose words all failed last: filled first once the search has stepped back, so
    // the search goes back to where the board is stuck instead of wandering elsewhere.
    int lastConflict_ = -1;
    std::vector<std::pair<const char*, int>> used_; // words on the board and their runs
    // Per length, the solve's words: the dictionary list (in the solve's order), a copy of its
    // letters laid out in that order (the candidate lists point into it, so scanning them reads
    // memory in order), the copy's words and the letters they have at each position, and for
    // every position and letter the set of the words with that letter there.
    std::array<WordListRef, kMaxWordLength + 1> lists_;
    std::array<std::vector<char>, kMaxWordLength + 1> text_;
    std::array<std::shared_ptr<const Words>, kMaxWordLength + 1> full_;
    std::array<size_t, kMaxWordLength + 1> blocks_{};
    std::array<Blocks, kMaxWordLength + 1> masks_;
    std::array<std::array<std::uint32_t, kMaxWordLength>, kMaxWordLength + 1> fullSupport_{};
    int cellIndex_[kBoardSize][kBoardSize] = {};
};

void ArcSearch::SaveRun(int r) {
    const Run& run = runs_[static_cast<size_t>(r)];
    RunSave save{r, run.count, run.lo, run.hi, blockTrail_.size(), {}, run.assigned};
    std::copy(run.support, run.support + kMaxWordLength, save.support);
    blockTrail_.insert(blockTrail_.end(), run.domain.begin() + run.lo, run.domain.begin() + run.hi);
    runTrail_.push_back(save);
}

void ArcSearch::SetSingle(Run& run, const char* word) {
    std::fill(run.domain.begin() + run.lo, run.domain.begin() + run.hi, 0);
    const int index = IndexOf(word, run.length);
    run.lo = index / 64;
    run.hi = run.lo + 1;
    run.domain[static_cast<size_t>(run.lo)] = std::uint64_t{1} << (index % 64);
    run.count = 1;
}

void ArcSearch::SetLetters(int c, std::uint32_t letters) {
    Cell& cell = cells_[static_cast<size_t>(c)];
    cellTrail_.push_back({c, cell.letters});
    cell.letters = letters;
}

void ArcSearch::Undo(const Mark& mark) {
    while (runTrail_.size() > mark.runs) {
        const RunSave& save = runTrail_.back();
        Run& run = runs_[static_cast<size_t>(save.run)];
        std::fill(run.domain.begin() + run.lo, run.domain.begin() + run.hi, 0);
        std::copy(blockTrail_.begin() + static_cast<std::ptrdiff_t>(save.blocks), blockTrail_.end(),
                  run.domain.begin() + save.lo);
        blockTrail_.resize(save.blocks);
        run.count = save.count;
        run.lo = save.lo;
        run.hi = save.hi;
        std::copy(save.support, save.support + kMaxWordLength, run.support);
        run.assigned = save.assigned;
        runTrail_.pop_back();
    }
    while (cellTrail_.size() > mark.cells) {
        cells_[static_cast<size_t>(cellTrail_.back().cell)].letters = cellTrail_.back().letters;
        cellTrail_.pop_back();
    }
}

void ArcSearch::Enqueue(int r) {
    if (!queued_[static_cast<size_t>(r)]) {
        queued_[static_cast<size_t>(r)] = 1;
        queue_.push_back(r);
    }
}

bool ArcSearch::Revise(int r, const char* exclude, bool force) {
    Run& run = runs_[static_cast<size_t>(r)];
    std::uint32_t letters[kMaxWordLength];
    int check[kMaxWordLength];
    int checks = 0;
    for (int i = 0; i < run.length; ++i) {
        letters[i] = cells_[static_cast<size_t>(run.cells[i])].letters;
        if ((run.support[i] & ~letters[i]) != 0) {
            check[checks++] = i;
        }
    }
    if (checks > 0 || exclude) {
        // The domain without the words whose letter at a checked position its cell lost: a few
        // lost letters take their words out, otherwise the kept letters' words stay.
        const int lo = run.lo;
        const int hi = run.hi;
        std::uint64_t* next = scratch_.data();
        std::copy(run.domain.begin() + lo, run.domain.begin() + hi, next + lo);
        for (int k = 0; k < checks; ++k) {
            const int i = check[k];
            const std::uint32_t lost = run.support[i] & ~letters[i];
            const std::uint32_t kept = run.support[i] & letters[i];
            const std::uint64_t* masks[26];
            int letterCount = 0;
            const bool byLost = std::popcount(lost) <= std::popcount(kept);
            for (std::uint32_t set = byLost ? lost : kept; set != 0; set &= set - 1) {
                masks[letterCount++] = Mask(run.length, i, std::countr_zero(set));
            }
            for (int w = lo; w < hi; ++w) {
                std::uint64_t any = 0;
                for (int l = 0; l < letterCount; ++l) {
                    any |= masks[l][w];
                }
                next[w] &= byLost ? ~any : any;
            }
        }
        if (exclude) {
            const int index = IndexOf(exclude, run.length);
            next[index / 64] &= ~(std::uint64_t{1} << (index % 64));
        }
        int count = 0;
        for (int w = lo; w < hi; ++w) {
            count += CountBits(next[w]);
        }
        if (count != run.count) {
            SaveRun(r);
            std::copy(next + lo, next + hi, run.domain.begin() + lo);
            run.count = count;
            if (count == 0) {
                run.hi = run.lo;
                return false;
            }
            while (run.domain[static_cast<size_t>(run.lo)] == 0) {
                ++run.lo;
            }
            while (run.domain[static_cast<size_t>(run.hi - 1)] == 0) {
                --run.hi;
            }
            std::uint32_t most[kMaxWordLength];
            for (int i = 0; i < run.length; ++i) {
                most[i] = letters[i] & run.support[i];
            }
            SetSupport(r, most);
        }
    } else if (!force) {
        return true;
    }
    for (int i = 0; i < run.length; ++i) {
        std::uint32_t narrowed = letters[i] & run.support[i];
        if (narrowed == letters[i]) {
            continue;
        }
        if (narrowed == 0) {
            return false;
        }
        const int c = run.cells[i];
        SetLetters(c, narrowed);
        const int crossing = cells_[static_cast<size_t>(c)].run[1 - run.ref.dir];
        if (crossing >= 0) {
            Enqueue(crossing);
        }
    }
    return true;
}

void ArcSearch::SetSupport(int r, const std::uint32_t* most) {
    Run& run = runs_[static_cast<size_t>(r)];
    // A short domain is read word by word (a position whose support has all its possible
    // letters needs no more look), a long one through the letter sets.
    if (run.count <= kWordByWord * (run.hi - run.lo)) {
        const Words& full = *full_[static_cast<size_t>(run.length)];
        std::uint32_t support[kMaxWordLength] = {};
        int growing[kMaxWordLength];
        int open = 0;
        for (int i = 0; i < run.length; ++i) {
            growing[open++] = i;
        }
        for (int w = run.lo; w < run.hi && open > 0; ++w) {
            for (std::uint64_t b = run.domain[static_cast<size_t>(w)]; b != 0 && open > 0;
                 b &= b - 1) {
                const char* word = full[static_cast<size_t>(w * 64 + std::countr_zero(b))];
                for (int k = 0; k < open;) {
                    const int i = growing[k];
                    support[i] |= Bit(word[i]);
                    if (support[i] == most[i]) {
                        growing[k] = growing[--open];
                    } else {
                        ++k;
                    }
                }
            }
        }
        std::copy(support, support + kMaxWordLength, run.support);
        return;
    }
    for (int i = 0; i < run.length; ++i) {
        std::uint32_t support = 0;
        for (std::uint32_t set = most[i]; set != 0; set &= set - 1) {
            const int letter = std::countr_zero(set);
            const std::uint64_t* mask = Mask(run.length, i, letter);
            for (int w = run.lo; w < run.hi; ++w) {
                if ((mask[w] & run.domain[static_cast<size_t>(w)]) != 0) {
                    support |= std::uint32_t{1} << letter;
                    break;
                }
            }
        }
        run.support[i] = support;
    }
}

std::array<float, 26> ArcSearch::LetterCounts(int r, int position) const {
    const Run& run = runs_[static_cast<size_t>(r)];
    std::array<float, 26> counts{};
    for (std::uint32_t set = run.support[position]; set != 0; set &= set - 1) {
        const int letter = std::countr_zero(set);
        const std::uint64_t* mask = Mask(run.length, position, letter);
        int count = 0;
        for (int w = run.lo; w < run.hi; ++w) {
            count += CountBits(mask[w] & run.domain[static_cast<size_t>(w)]);
        }
        counts[static_cast<size_t>(letter)] = static_cast<float>(count);
    }
    return counts;
}

Words ArcSearch::DomainWords(int r) const {
    const Run& run = runs_[static_cast<size_t>(r)];
    const Words& full = *full_[static_cast<size_t>(run.length)];
    Words words;
    words.reserve(static_cast<size_t>(run.count));
    for (int w = run.lo; w < run.hi; ++w) {
        for (std::uint64_t b = run.domain[static_cast<size_t>(w)]; b != 0; b &= b - 1) {
            words.push_back(full[static_cast<size_t>(w * 64 + std::countr_zero(b))]);
        }
    }
    return words;
}

int ArcSearch::Propagate() {
    int failed = -1;
    for (size_t k = 0; k < queue_.size(); ++k) {
        const int r = queue_[k];
        queued_[static_cast<size_t>(r)] = 0;
        if (failed < 0 && !Revise(r, nullptr, false)) {
            failed = r;
        }
    }
    for (int r : queue_) {
        queued_[static_cast<size_t>(r)] = 0;
    }
    queue_.clear();
    return failed;
}

void ArcSearch::LoadLength(int length) {
    const auto n = static_cast<size_t>(length);
    if (full_[n]) {
        return;
    }
    lists_[n] = DictionaryList(length);
    const int count = WordCount(lists_[n]);
    std::vector<char>& text = text_[n];
    text.assign(static_cast<size_t>(count) * (n + 1), '\0');
    auto words = std::make_shared<Words>();
    words->reserve(static_cast<size_t>(count));
    std::uint32_t support[kMaxWordLength] = {};
    for (int i = 0; i < count; ++i) {
        char* copy = text.data() + static_cast<size_t>(i) * (n + 1);
        std::copy((*lists_[n])[i], (*lists_[n])[i] + length, copy);
        words->push_back(copy);
        for (int p = 0; p < length; ++p) {
            support[p] |= Bit(copy[p]);
        }
    }
    std::copy(support, support + kMaxWordLength, fullSupport_[n].begin());
    full_[n] = std::move(words);
    const size_t blocks = (static_cast<size_t>(count) + 63) / 64;
    blocks_[n] = blocks;
    masks_[n].assign(n * 26 * blocks, 0);
    for (int i = 0; i < count; ++i) {
        const char* word = text.data() + static_cast<size_t>(i) * (n + 1);
        for (int p = 0; p < length; ++p) {
            masks_[n][static_cast<size_t>(p * 26 + (word[p] - 'a')) * blocks +
                      static_cast<size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
        }
    }
    scratch_.resize(std::max(scratch_.size(), blocks));
}

const char* ArcSearch::LocalCopy(const char* word, int length) const {
    const auto n = static_cast<size_t>(length);
    for (int i = 0; i < WordCount(lists_[n]); ++i) {
        if ((*lists_[n])[i] == word) {
            return (*full_[n])[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

const char* ArcSearch::Original(const char* word, int length) const {
    const auto n = static_cast<size_t>(length);
    const auto i = static_cast<size_t>(word - text_[n].data()) / (n + 1);
    return (*lists_[n])[static_cast<int>(i)];
}

bool ArcSearch::Prepare() {
    runs_.clear();
    cells_.clear();
    for (int y = 0; y < board_.height; ++y) {
        for (int x = 0; x < board_.width; ++x) {
            cellIndex_[x][y] = -1;
            char c = board_.grid[x][y];
            if (c == '#') {
                continue;
            }
            cellIndex_[x][y] = static_cast<int>(cells_.size());
            Cell cell;
            cell.x = x;
            cell.y = y;
            cell.letters = (c >= 'a' && c <= 'z') ? Bit(c) : kAllLetters;
            cells_.push_back(cell);
        }
    }
    for (int y = 0; y < board_.height; ++y) {
        for (int x = 0; x < board_.width; ++x) {
            for (int dir : {kAcross, kDown}) {
                const int length = board_.runLength[dir][x][y];
                if (length <= 0 || cellIndex_[x][y] < 0) {
                    continue;
                }
                Run run;
                run.ref = SlotRef{x, y, dir};
                run.length = length;
                bool complete = true;
                for (int i = 0; i < length; ++i) {
                    int cx = x + (dir == kAcross ? i : 0);
                    int cy = y + (dir == kAcross ? 0 : i);
                    run.cells[i] = cellIndex_[cx][cy];
                    Cell& cell = cells_[static_cast<size_t>(run.cells[i])];
                    cell.run[dir] = static_cast<int>(runs_.size());
                    cell.position[dir] = i;
                    complete = complete && cell.letters != kAllLetters;
                }
                LoadLength(length);
                const WordListRef& given = SlotList(run.ref);
                const char* fixed = complete && given && given->fixed && given->count > 0
                                        ? LocalCopy((*given)[0], length)
                                        : nullptr;
                const auto n = static_cast<size_t>(length);
                run.domain.assign(blocks_[n], 0);
                if (fixed) {
                    run.hi = static_cast<int>(blocks_[n]);
                    SetSingle(run, fixed);
                    run.assigned = length >= 3;
                    if (run.assigned) {
                        used_.emplace_back(fixed, static_cast<int>(runs_.size()));
                    }
                    for (int i = 0; i < length; ++i) {
                        run.support[i] = Bit(fixed[i]);
                    }
                } else {
                    const int count = WordCount(lists_[n]);
                    for (int i = 0; i < count; ++i) {
                        run.domain[static_cast<size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
                    }
                    run.count = count;
                    run.lo = 0;
                    run.hi = static_cast<int>(blocks_[n]);
                    while (run.hi > run.lo && run.domain[static_cast<size_t>(run.hi - 1)] == 0) {
                        --run.hi;
                    }
                    std::copy(fullSupport_[n].begin(), fullSupport_[n].begin() + length,
                              run.support);
                    run.open = length >= 3 && !complete;
                    run.assigned = length >= 3 && complete;
                }
                runs_.push_back(run);
            }
        }
    }
    queued_.assign(runs_.size(), 0);
    for (size_t r = 0; r < runs_.size(); ++r) {
        if (!Revise(static_cast<int>(r), nullptr, true)) {
            queue_.clear();
            return false;
        }
    }
    return Propagate() < 0;
}

int ArcSearch::ChooseRun() const {
    if (lastConflict_ >= 0 && !runs_[static_cast<size_t>(lastConflict_)].assigned) {
        return lastConflict_;
    }
    int best = -1;
    std::uint64_t bestSize = 0;
    std::uint64_t bestWeight = 1;
    for (size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        if (!run.open || run.assigned) {
            continue;
        }
        const auto size = static_cast<std::uint64_t>(run.count);
        const std::uint64_t weight = WeightOf(static_cast<int>(r));
        // size / weight smaller than bestSize / bestWeight
        if (best < 0 || size * bestWeight < bestSize * weight) {
            best = static_cast<int>(r);
            bestSize = size;
            bestWeight = weight;
        }
    }
    return best;
}

bool ArcSearch::Assign(int r, const char* word) {
    Run& run = runs_[static_cast<size_t>(r)];
    for (int i = 0; i < run.length; ++i) {
        if ((Bit(word[i]) & cells_[static_cast<size_t>(run.cells[i])].letters) == 0) {
            return false; // ruled out since the candidates were listed
        }
    }
    SaveRun(r);
    run.assigned = true;
    SetSingle(run, word);
    for (int i = 0; i < run.length; ++i) {
        run.support[i] = Bit(word[i]);
        const int c = run.cells[i];
        if (cells_[static_cast<size_t>(c)].letters != run.support[i]) {
            SetLetters(c, run.support[i]);
            const int crossing = cells_[static_cast<size_t>(c)].run[1 - run.ref.dir];
            if (crossing >= 0) {
                Enqueue(crossing);
            }
        }
    }
    return true;
}

// The first words of the domain ranked by tier, then by the product of the crossing runs'
// counts of their letters (the word that leaves the crossings most words first); by that product
// alone once this search has started afresh kTierRestarts times in the call.
Words ArcSearch::Ordered(int r) const {
    const Run& run = runs_[static_cast<size_t>(r)];
    Words words = DomainWords(r);
    const bool byTier = fill_.consistentRestarts < kTierRestarts;
    const int ranked =
        std::min(static_cast<int>(words.size()), byTier ? kRankedCandidates : kRankedWhenStuck);
    if (ranked < 2) {
        return words;
    }
    std::vector<std::array<float, 26>> counts(static_cast<size_t>(run.length));
    for (int i = 0; i < run.length; ++i) {
        auto& row = counts[static_cast<size_t>(i)];
        row.fill(0.0f);
        const Cell& cell = cells_[static_cast<size_t>(run.cells[i])];
        const int crossing = cell.run[1 - run.ref.dir];
        if (crossing < 0) {
            row.fill(1.0f);
            continue;
        }
        row = LetterCounts(crossing, cell.position[1 - run.ref.dir]);
    }
    struct Ranked {
        int tier;
        double score;
        const char* word;
    };
    std::vector<Ranked> top(static_cast<size_t>(ranked));
    for (int k = 0; k < ranked; ++k) {
        const char* word = words[static_cast<size_t>(k)];
        double score = 0.0;
        for (int i = 0; i < run.length; ++i) {
            score +=
                std::log(counts[static_cast<size_t>(i)][static_cast<size_t>(word[i] - 'a')] + 1.0f);
        }
        top[static_cast<size_t>(k)] = {byTier ? WordTier(Original(word, run.length)) : 1, score,
                                       word};
    }
    std::stable_sort(top.begin(), top.end(), [](const Ranked& a, const Ranked& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.score > b.score;
    });
    for (int k = 0; k < ranked; ++k) {
        words[static_cast<size_t>(k)] = top[static_cast<size_t>(k)].word;
    }
    return words;
}

bool ArcSearch::Mirrored(int a, int b) const {
    const Run& first = runs_[static_cast<size_t>(a)];
    const Run& second = runs_[static_cast<size_t>(b)];
    if (first.ref.dir == second.ref.dir) {
        return false;
    }
    for (int i = 0; i < first.length; ++i) {
        const Cell& cell = cells_[static_cast<size_t>(first.cells[i])];
        if (cell.run[second.ref.dir] == b) {
            return cell.position[second.ref.dir] == i;
        }
    }
    return false;
}

// A word comes up once on a board, except that a run may mirror the run it crosses at the same
// place of both (a symmetric word square reads the same across and down).
bool ArcSearch::IsUsed(const char* word, int r) const {
    for (const auto& [used, run] : used_) {
        if (used == word && !Mirrored(run, r)) {
            return true;
        }
    }
    return false;
}

bool ArcSearch::MustStop() {
    if (fill_.steps >= fill_.stepBudget || NowMs() >= fill_.deadlineMs) {
        return true;
    }
    return fill_.cancel && fill_.cancel->load(std::memory_order_relaxed);
}

ArcOutcome ArcSearch::Search() {
    const int r = ChooseRun();
    if (r < 0) {
        return ArcOutcome::Filled;
    }
    const Words candidates = Ordered(r);
    for (const char* word : candidates) {
        if (MustStop()) {
            return ArcOutcome::Stopped;
        }
        ++fill_.steps;
        if (IsUsed(word, r)) {
            continue;
        }
        const Mark before = Here();
        if (!Assign(r, word)) {
            continue;
        }
        const int failed = Propagate();
        if (failed < 0) {
            used_.emplace_back(word, r);
            if (lastConflict_ == r) {
                lastConflict_ = -1;
            }
            const ArcOutcome below = Search();
            if (below != ArcOutcome::Exhausted) {
                return below;
            }
            used_.pop_back();
        } else {
            ++Weight(failed);
            ++Weight(r);
        }
        Undo(before);
        // The word is out for this run from here on: what that takes from the crossings may
        // show that no other word can work either. A long list keeps its letters without one
        // word, so only short ones are worth the pass.
        if (static_cast<size_t>(runs_[static_cast<size_t>(r)].count) > kExcludeScanLimit) {
            continue;
        }
        if (!Revise(r, word, false) || Propagate() >= 0) {
            ++Weight(r);
            lastConflict_ = r;
            return ArcOutcome::Exhausted;
        }
    }
    lastConflict_ = r;
    return ArcOutcome::Exhausted;
}

ArcOutcome ArcSearch::Solve() {
    if (!Prepare()) {
        return ArcOutcome::Exhausted;
    }
    return Search();
}

void ArcSearch::WriteBoard() const {
    for (const Run& run : runs_) {
        if (run.length < 3 || run.count != 1) {
            continue;
        }
        const int index = run.lo * 64 + std::countr_zero(run.domain[static_cast<size_t>(run.lo)]);
        const char* word = (*full_[static_cast<size_t>(run.length)])[static_cast<size_t>(index)];
        for (int i = 0; i < run.length; ++i) {
            const Cell& cell = cells_[static_cast<size_t>(run.cells[i])];
            board_.grid[cell.x][cell.y] = word[i];
        }
    }
}

} // namespace

ArcOutcome ArcSearchSolve() {
    FillContext& fill = CurrentFill();
    auto search = std::make_unique<ArcSearch>(fill);
    const ArcOutcome outcome = search->Solve();
    if (outcome == ArcOutcome::Filled) {
        search->WriteBoard();
    }
    return outcome;
}

std::optional<SlotRef> ArcFirstChoice() {
    auto search = std::make_unique<ArcSearch>(CurrentFill());
    if (!search->Prepare()) {
        return std::nullopt;
    }
    const int r = search->ChooseRun();
    if (r < 0) {
        return std::nullopt;
    }
    return search->RunAt(r).ref;
}
