#include "engine/arc_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/dictionary.h"

namespace {

using Words = std::vector<const char*>;
using Blocks = std::vector<std::uint64_t>;

constexpr std::uint32_t kAllLetters = (std::uint32_t{1} << 26) - 1;
// A letter's worth at a cell is the number of words of both runs through the cell that keep it;
// the words of the two most common tiers count kCommonWorth times more during a call's first
// kCommonRestarts fresh starts of this search, so a board that fills easily gets common words.
constexpr int kCommonTier = 2;
constexpr float kCommonWorth = 3.0f;
constexpr std::uint64_t kCommonRestarts = 3;
// Letters are tried best first, each worth scaled by a random factor of 1 to 1 + kLetterNoise:
// two solves of the same board take different fills, and a fresh start does not repeat the
// search that failed.
constexpr double kLetterNoise = 2.0;
// A domain with at most this many words per 64-word block of its range finds its letters word
// by word rather than through the letter sets.
constexpr int kWordByWord = 2;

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
    // [position * 26 + letter] the block where a word with the letter there was found last:
    // looked at first when the letter's support is checked again. Only a hint, so backtracking
    // leaves it.
    std::vector<int> residue;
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
    // The open cell with the fewest letters for the dead ends its runs have been in, or -1.
    int ChooseCell() const;
    const Cell& CellAt(int i) const { return cells_[static_cast<size_t>(i)]; }
    void WriteBoard() const;

private:
    struct Mark {
        size_t runs;
        size_t cells;
        size_t used;
    };
    Mark Here() const { return {runTrail_.size(), cellTrail_.size(), used_.size()}; }
    void Undo(const Mark& mark);
    void SaveRun(int r);
    void SetLetters(int c, std::uint32_t letters);
    // Narrows run r's domain to the words its cells allow, then the cells to the letters its
    // words have; queues the crossing runs of narrowed cells. False on a wipe-out.
    bool Revise(int r, bool force);
    // Revises queued runs until nothing changes; the index of a run left without words, or -1.
    int Propagate();
    void Enqueue(int r);
    // Narrows cell c to the letters and propagates; false on a wipe-out or a repeated word.
    bool Restrict(int c, std::uint32_t letters);
    // Adds a dead end to the conflict weights of the open runs through cell c.
    void CountConflict(int c);
    // Marks the runs whose word is settled as filled; false when one repeats a word on the board.
    bool NoteSettled();
    // How many words of run r's domain (of those in set, when given) have each letter at the
    // position.
    std::array<float, 26> LetterCounts(int r, int position, const Blocks* set) const;
    // The cell's letters, best first.
    std::vector<int> LetterOrder(int c);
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
    // The first word of the domain.
    const char* FirstWord(const Run& run) const;
    ArcOutcome Search();
    // Makes the solve's copy of the words of the length (once per solve).
    void LoadLength(int length);
    // The copy of a dictionary word, or null when the list lacks it.
    const char* LocalCopy(const char* word, int length) const;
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
        return fill_.search.conflictWeight[s.dir][s.x][s.y];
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
    std::array<Blocks, kMaxWordLength + 1> common_; // the words of the most common tiers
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

const char* ArcSearch::FirstWord(const Run& run) const {
    const int index = run.lo * 64 + std::countr_zero(run.domain[static_cast<size_t>(run.lo)]);
    return (*full_[static_cast<size_t>(run.length)])[static_cast<size_t>(index)];
}

void ArcSearch::Undo(const Mark& mark) {
    used_.resize(mark.used);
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

bool ArcSearch::Revise(int r, bool force) {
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
    if (checks > 0) {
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
        int seen = 0;
        for (int w = run.lo; w < run.hi; ++w) {
            for (std::uint64_t b = run.domain[static_cast<size_t>(w)]; b != 0; b &= b - 1) {
                const char* word = full[static_cast<size_t>(w * 64 + std::countr_zero(b))];
                for (int i = 0; i < run.length; ++i) {
                    support[i] |= Bit(word[i]);
                }
                // Every sixteen words: stop once every position has all the letters it can.
                if ((++seen & 15) == 0 && std::equal(support, support + run.length, most)) {
                    w = run.hi;
                    break;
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
            int& residue = run.residue[static_cast<size_t>(i * 26 + letter)];
            if (residue >= run.lo && residue < run.hi &&
                (mask[residue] & run.domain[static_cast<size_t>(residue)]) != 0) {
                support |= std::uint32_t{1} << letter;
                continue;
            }
            for (int w = run.lo; w < run.hi; ++w) {
                if ((mask[w] & run.domain[static_cast<size_t>(w)]) != 0) {
                    support |= std::uint32_t{1} << letter;
                    residue = w;
                    break;
                }
            }
        }
        run.support[i] = support;
    }
}

std::array<float, 26> ArcSearch::LetterCounts(int r, int position, const Blocks* set) const {
    const Run& run = runs_[static_cast<size_t>(r)];
    std::array<float, 26> counts{};
    for (std::uint32_t letters = run.support[position]; letters != 0; letters &= letters - 1) {
        const int letter = std::countr_zero(letters);
        const std::uint64_t* mask = Mask(run.length, position, letter);
        int count = 0;
        for (int w = run.lo; w < run.hi; ++w) {
            std::uint64_t bits = mask[w] & run.domain[static_cast<size_t>(w)];
            if (set) {
                bits &= (*set)[static_cast<size_t>(w)];
            }
            count += CountBits(bits);
        }
        counts[static_cast<size_t>(letter)] = static_cast<float>(count);
    }
    return counts;
}

int ArcSearch::Propagate() {
    int failed = -1;
    for (size_t k = 0; k < queue_.size(); ++k) {
        const int r = queue_[k];
        queued_[static_cast<size_t>(r)] = 0;
        if (failed < 0 && !Revise(r, false)) {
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
    common_[n].assign(blocks, 0);
    for (int i = 0; i < count; ++i) {
        if (WordTier((*lists_[n])[i]) <= kCommonTier) {
            common_[n][static_cast<size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
        }
    }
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
                const WordListRef& given = board_.lists[dir][x][y];
                const char* fixed = complete && given && given->fixed && given->count > 0
                                        ? LocalCopy((*given)[0], length)
                                        : nullptr;
                const auto n = static_cast<size_t>(length);
                run.domain.assign(blocks_[n], 0);
                run.residue.assign(n * 26, 0);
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
        if (!Revise(static_cast<int>(r), true)) {
            queue_.clear();
            return false;
        }
    }
    return Propagate() < 0 && NoteSettled();
}

int ArcSearch::ChooseCell() const {
    int best = -1;
    std::uint64_t bestSize = 0;
    std::uint64_t bestWeight = 1;
    for (size_t c = 0; c < cells_.size(); ++c) {
        const Cell& cell = cells_[c];
        const auto size = static_cast<std::uint64_t>(std::popcount(cell.letters));
        if (size <= 1) {
            continue;
        }
        std::uint64_t weight = 1;
        bool open = false;
        for (int dir : {kAcross, kDown}) {
            const int r = cell.run[dir];
            if (r >= 0 && runs_[static_cast<size_t>(r)].open) {
                open = true;
                weight += WeightOf(r);
            }
        }
        // size / weight smaller than bestSize / bestWeight
        if (open && (best < 0 || size * bestWeight < bestSize * weight)) {
            best = static_cast<int>(c);
            bestSize = size;
            bestWeight = weight;
        }
    }
    return best;
}

bool ArcSearch::NoteSettled() {
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        if (!run.open || run.assigned || run.count != 1) {
            continue;
        }
        const int r = static_cast<int>(i);
        const char* word = FirstWord(run);
        if (IsUsed(word, r)) {
            ++Weight(r);
            return false;
        }
        SaveRun(r);
        run.assigned = true;
        used_.emplace_back(word, r);
    }
    return true;
}

void ArcSearch::CountConflict(int c) {
    for (int dir : {kAcross, kDown}) {
        const int r = cells_[static_cast<size_t>(c)].run[dir];
        if (r >= 0 && runs_[static_cast<size_t>(r)].open) {
            ++Weight(r);
        }
    }
}

bool ArcSearch::Restrict(int c, std::uint32_t letters) {
    const Cell& cell = cells_[static_cast<size_t>(c)];
    SetLetters(c, letters);
    for (int dir : {kAcross, kDown}) {
        if (cell.run[dir] >= 0) {
            Enqueue(cell.run[dir]);
        }
    }
    const int failed = Propagate();
    if (failed >= 0) {
        ++Weight(failed);
        return false;
    }
    return NoteSettled();
}

// A letter's worth is the product of the counts of the words of both runs through the cell that
// keep it (the letter that leaves the crossings most words first), scaled by a random factor.
std::vector<int> ArcSearch::LetterOrder(int c) {
    const Cell& cell = cells_[static_cast<size_t>(c)];
    std::array<double, 26> worth{};
    worth.fill(1.0);
    const bool common = fill_.consistentRestarts < kCommonRestarts;
    for (int dir : {kAcross, kDown}) {
        const int r = cell.run[dir];
        if (r < 0) {
            continue;
        }
        const Run& run = runs_[static_cast<size_t>(r)];
        const int position = cell.position[dir];
        const auto all = LetterCounts(r, position, nullptr);
        const auto often =
            common ? LetterCounts(r, position, &common_[static_cast<size_t>(run.length)])
                   : std::array<float, 26>{};
        for (size_t l = 0; l < 26; ++l) {
            worth[l] *= all[l] + kCommonWorth * often[l];
        }
    }
    std::vector<int> order;
    for (std::uint32_t set = cell.letters; set != 0; set &= set - 1) {
        const int l = std::countr_zero(set);
        order.push_back(l);
        const double draw = static_cast<double>(fill_.random() % 1024) / 1024.0;
        worth[static_cast<size_t>(l)] *= 1.0 + kLetterNoise * draw;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return worth[static_cast<size_t>(a)] > worth[static_cast<size_t>(b)];
    });
    return order;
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

// Settles one cell at a time: a letter for it, or, when everything below that letter failed, the
// cell without the letter, until the cell has no letter left. A letter rules out at once every
// word of both runs without it, so a dead end is found after a few letters rather than after
// many words of a long run.
ArcOutcome ArcSearch::Search() {
    if (MustStop()) {
        return ArcOutcome::Stopped;
    }
    const int c = ChooseCell();
    if (c < 0) {
        return ArcOutcome::Filled;
    }
    for (int letter : LetterOrder(c)) {
        const std::uint32_t bit = std::uint32_t{1} << letter;
        const std::uint32_t letters = cells_[static_cast<size_t>(c)].letters;
        if ((letters & bit) == 0) {
            continue;
        }
        if (MustStop()) {
            return ArcOutcome::Stopped;
        }
        ++fill_.steps;
        const Mark before = Here();
        if (Restrict(c, bit)) {
            const ArcOutcome below = Search();
            if (below != ArcOutcome::Exhausted) {
                return below;
            }
        } else {
            // Besides the run left without words, the runs through a cell whose letter fails at
            // once are where the board is tight: their cells come first after a fresh start.
            CountConflict(c);
        }
        Undo(before);
        if (!Restrict(c, letters & ~bit)) {
            return ArcOutcome::Exhausted;
        }
    }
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
        const char* word = FirstWord(run);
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

std::optional<CellRef> ArcFirstCell() {
    auto search = std::make_unique<ArcSearch>(CurrentFill());
    if (!search->Prepare()) {
        return std::nullopt;
    }
    const int c = search->ChooseCell();
    if (c < 0) {
        return std::nullopt;
    }
    return CellRef{search->CellAt(c).x, search->CellAt(c).y};
}
