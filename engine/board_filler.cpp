#include "engine/board_filler.h"
#include "engine/diagnostics.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "engine/arc_search.h"
#include "engine/dictionary.h"

namespace {

constexpr int kFirstBeamWidth = 20;
constexpr int kBeamStep = 5;
constexpr int kReadBuffer = 512; // rows longer than 511 characters are read in pieces

Board& TheBoard() {
    return CurrentFill().board;
}
SearchState& Search() {
    return CurrentFill().search;
}

bool Inside(int x, int y) {
    const Board& board = TheBoard();
    return x >= 0 && y >= 0 && x < board.width && y < board.height;
}

char& CellAt(int x, int y) {
    return TheBoard().grid[x][y];
}
bool IsWall(int x, int y) {
    return CellAt(x, y) == '#';
}
bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

void CellOf(const SlotRef& slot, int i, int& x, int& y) {
    x = slot.x + (slot.dir == kAcross ? i : 0);
    y = slot.y + (slot.dir == kAcross ? 0 : i);
}

const SlotRef& CrossingOf(const SlotRef& slot, int i) {
    int x = 0;
    int y = 0;
    CellOf(slot, i, x, y);
    return TheBoard().crossing[slot.dir][x][y];
}

int PositionIn(const SlotRef& slot, int x, int y) {
    return slot.dir == kAcross ? x - slot.x : y - slot.y;
}

bool HasOpenCell(const char* pattern) {
    return std::strchr(pattern, '?') != nullptr;
}

bool IsComplete(const SlotRef& slot) {
    char pattern[kMaxWordLength + 1];
    ReadSlotPattern(slot, pattern);
    return !HasOpenCell(pattern);
}

bool IsFixed(const SlotRef& slot) {
    const WordListRef& list = SlotList(slot);
    return list && list->fixed;
}

void WritePattern(const SlotRef& slot, const char* letters, int length) {
    for (int i = 0; i < length; ++i) {
        int x = 0;
        int y = 0;
        CellOf(slot, i, x, y);
        CellAt(x, y) = letters[i];
    }
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Cancelled() {
    const std::atomic<bool>* cancel = CurrentFill().cancel;
    return cancel && cancel->load(std::memory_order_relaxed);
}

bool BudgetSpent() {
    const FillContext& fill = CurrentFill();
    return fill.steps >= fill.stepBudget;
}

// The search must stop: the attempt's deadline has come, the call was cancelled or the solve
// has tried as many words as it may before starting afresh.
bool MustStop() {
    return BudgetSpent() || NowMs() >= CurrentFill().deadlineMs || Cancelled();
}

std::uint32_t LetterBit(char c) {
    return IsLetter(c) ? std::uint32_t{1} << (c - 'a') : 0;
}

// --- looking one crossing further ---

// Lists longer than this are taken to offer every letter: scanning them would cost more than
// the dead ends they could reveal, which show up in short lists.
constexpr int kSupportScanLimit = 256;
constexpr std::uint32_t kAllLetters = (std::uint32_t{1} << 26) - 1;

// The letters the list's words have at position, or every letter for a long or missing list.
std::uint32_t LettersAt(const WordListRef& list, int position) {
    if (!list || list->count > kSupportScanLimit) {
        return kAllLetters;
    }
    std::uint32_t letters = 0;
    for (int i = 0; i < list->count && letters != kAllLetters; ++i) {
        letters |= LetterBit((*list)[i][position]);
    }
    return letters;
}

// After a placement narrowed a crossing slot's list to narrowed: every open cell of that slot
// must still be able to take a letter that the slot running the other way through the cell (a
// neighbour of the placed slot, left as it was) also offers. Forward checking alone sees only
// that the crossing has some word left, not that those words leave its own crossings a letter.
bool CrossingStaysSupported(const SlotRef& crossing, const WordListRef& narrowed,
                            const SlotRef& placed) {
    if (!narrowed || narrowed->count > kSupportScanLimit) {
        return true;
    }
    const int length = SlotLength(crossing);
    for (int j = 0; j < length; ++j) {
        int x = 0;
        int y = 0;
        CellOf(crossing, j, x, y);
        if (CellAt(x, y) != '?') {
            continue;
        }
        const SlotRef& other = TheBoard().crossing[crossing.dir][x][y];
        if (other == placed || SlotLength(other) < 2) {
            continue;
        }
        const std::uint32_t offered = LettersAt(SlotList(other), PositionIn(other, x, y));
        if ((LettersAt(narrowed, j) & offered) == 0) {
            return false;
        }
    }
    return true;
}

// --- used words: compared by identity of the dictionary entry ---

bool IsUsed(const char* word) {
    const auto& used = Search().used;
    return std::find(used.begin(), used.end(), word) != used.end();
}

// False when the table is full: the word is then not recorded.
bool PushUsed(const char* word) {
    auto& used = Search().used;
    if (static_cast<int>(used.size()) >= kMaxUsedWords) {
        return false;
    }
    used.push_back(word);
    return true;
}

void PopUsed() {
    auto& used = Search().used;
    if (!used.empty()) {
        used.pop_back();
    }
}

// --- reading the board ---

void ClearBoard() {
    Board& board = TheBoard();
    for (auto& direction : board.lists) {
        for (auto& column : direction) {
            for (WordListRef& list : column) {
                ReleaseWordList(list);
            }
        }
    }
    std::memset(board.grid, '#', sizeof board.grid);
    std::memset(board.runLength, 0, sizeof board.runLength);
    board.width = 0;
    board.height = 0;
    board.emptied.clear();
    board.openableSlots.clear();
}

char BoardCharacter(char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    return c == ' ' ? '?' : c;
}

bool ReadRows(std::FILE* file, const char* path, Board& board) {
    char line[kReadBuffer];
    int lineNumber = 0;
    while (std::fgets(line, sizeof line, file)) {
        if (lineNumber++ < 2) {
            continue; // the layout header
        }
        size_t length = std::strlen(line);
        while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) {
            line[--length] = '\0';
        }
        if (board.height == 0) {
            if (length <= 2) {
                FillErr("wordfill: pattern %s too small\n", path);
                return false;
            }
            if (length > static_cast<size_t>(kBoardSize)) {
                FillErr("wordfill: pattern '%s' too large\n", line);
                return false;
            }
            board.width = static_cast<int>(length);
        } else if (length != static_cast<size_t>(board.width)) {
            FillErr("wordfill: line <%s> too short\n", line);
            return false;
        }
        if (board.height >= kBoardSize) {
            FillErr("wordfill: pattern %s too long\n", path);
            return false;
        }
        for (int x = 0; x < board.width; ++x) {
            board.grid[x][board.height] = BoardCharacter(line[x]);
        }
        ++board.height;
    }
    if (board.height < 3) {
        FillErr("wordfill: pattern %s too short\n", path);
        return false;
    }
    return true;
}

SlotRef RunThrough(int x, int y, int dir) {
    int dx = dir == kAcross ? 1 : 0;
    int dy = 1 - dx;
    while (Inside(x - dx, y - dy) && !IsWall(x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    return SlotRef{x, y, dir};
}

// Builds the first candidate list of the run starting at start; x, y is the cell being read.
bool BuildRunList(const SlotRef& start, int x, int y) {
    Board& board = TheBoard();
    char pattern[kMaxWordLength + 1];
    int length = ReadSlotPattern(start, pattern);
    board.runLength[start.dir][start.x][start.y] = length;
    WordListRef list = MatchPattern(pattern, nullptr);
    if (!HasOpenCell(pattern)) {
        // A word given by the layout stays, even when the dictionary lacks it.
        if (!list && AddDictionaryWord(pattern)) {
            list = MatchPattern(pattern, nullptr);
        }
        if (list) {
            list->fixed = true;
        }
    }
    if (!list) {
        FillOut("no words for %s", pattern);
        FillOut(" at %d %d %s\n", x, y, start.dir == kAcross ? "across" : "down");
        return false;
    }
    SlotList(start) = std::move(list);
    return true;
}

bool FindRuns() {
    Board& board = TheBoard();
    // Empty cells become walls before any run is measured, so they end runs on both sides.
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            if (board.grid[x][y] == '.') {
                board.emptied.emplace_back(x, y);
                board.grid[x][y] = '#';
            }
        }
    }
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            if (IsWall(x, y)) {
                continue;
            }
            for (int dir : {kAcross, kDown}) {
                SlotRef start = RunThrough(x, y, dir);
                board.runStart[dir][x][y] = start;
                board.crossing[1 - dir][x][y] = start;
                if (!SlotList(start) && !BuildRunList(start, x, y)) {
                    return false;
                }
            }
        }
    }
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            for (int dir : {kAcross, kDown}) {
                if (board.runLength[dir][x][y] >= 3) {
                    board.openableSlots.push_back(SlotRef{x, y, dir});
                }
            }
        }
    }
    return true;
}

// --- solving ---

// Gives this solve its own generator stream, the next one of the process's sequence. The first
// solve of the process seeds the sequence with the call's seed (the clock when 0); later solves
// go on from there, whichever thread they run on.
void StartStream() {
    FillContext& fill = CurrentFill();
    SeedSequence& seeds = Engine().seeds;
    std::uint64_t stream = 0;
    {
        std::lock_guard<std::mutex> lock(seeds.mutex);
        if (!seeds.seeded) {
            unsigned int seed =
                fill.seed ? fill.seed : static_cast<unsigned int>(std::time(nullptr));
            seeds.random.seed(seed);
            seeds.seeded = true;
            if (Engine().settings.debug) {
                FillOut("Debug: Using seed of %u\n", seed);
            }
        }
        stream = (std::uint64_t{seeds.random()} << 32) | seeds.random();
    }
    fill.random.seed(stream);
}

void ForgetWeights() {
    for (auto& direction : Search().weights) {
        for (auto& column : direction) {
            for (SlotWeight& weight : column) {
                weight.weight = -1;
            }
        }
    }
}

int SlotWeightOf(const SlotRef& slot, const char* pattern) {
    SlotWeight& cached = Search().weights[slot.dir][slot.x][slot.y];
    if (cached.weight < 0 || std::strcmp(cached.pattern, pattern) != 0) {
        std::strcpy(cached.pattern, pattern);
        cached.weight = CountDictionaryMatches(pattern);
    }
    return cached.weight;
}

void RestoreEmptiedCells() {
    for (const auto& [x, y] : TheBoard().emptied) {
        CellAt(x, y) = '.';
    }
}

// A full queue takes no more slots: the search then works on the neighbourhood it has.
void EnqueueSlot(const SlotRef& slot) {
    SearchState& search = Search();
    if (search.queueCount < kMaxQueuedSlots) {
        search.queue[static_cast<size_t>(search.queueCount++)] = slot;
        search.queued[slot.dir][slot.x][slot.y] = true;
    }
}

bool IsQueued(const SlotRef& slot) {
    return Search().queued[slot.dir][slot.x][slot.y];
}

void ClearQueue() {
    SearchState& search = Search();
    search.queueCount = 0;
    std::memset(search.queued, 0, sizeof search.queued);
}

// Largest candidate list first.
void SortQueueByListSize(int first, int end) {
    auto& queue = Search().queue;
    for (int i = first; i < end; ++i) {
        int largest = i;
        for (int j = i + 1; j < end; ++j) {
            if (WordCount(SlotList(queue[static_cast<size_t>(j)])) >
                WordCount(SlotList(queue[static_cast<size_t>(largest)]))) {
                largest = j;
            }
        }
        std::swap(queue[static_cast<size_t>(i)], queue[static_cast<size_t>(largest)]);
    }
}

bool QueueCompleteCrossings(const SlotRef& entry) {
    bool completeNeighbour = false;
    for (int i = 0; i < SlotLength(entry); ++i) {
        const SlotRef& crossing = CrossingOf(entry, i);
        if (IsFixed(crossing) || !IsComplete(crossing)) {
            continue;
        }
        completeNeighbour = true;
        if (!IsQueued(crossing)) {
            if (Engine().settings.debug) {
                char pattern[kMaxWordLength + 1];
                ReadSlotPattern(crossing, pattern);
                FillOut("foo %s\n", pattern);
            }
            EnqueueSlot(crossing);
        }
    }
    return completeNeighbour;
}

void QueueParallelNeighbours(const SlotRef& entry) {
    for (int i = 0; i < SlotLength(entry); i += 2) {
        int x = 0;
        int y = 0;
        CellOf(entry, i, x, y);
        for (int side : {-1, 1}) {
            int nx = x + (entry.dir == kAcross ? 0 : side);
            int ny = y + (entry.dir == kAcross ? side : 0);
            if (!Inside(nx, ny) || !IsLetter(CellAt(nx, ny))) {
                continue;
            }
            const SlotRef& parallel = TheBoard().runStart[entry.dir][nx][ny];
            if (!IsFixed(parallel) && IsComplete(parallel) && !IsQueued(parallel)) {
                EnqueueSlot(parallel);
            }
        }
    }
}

// Frees the slot's letters where the crossing word is still open and rebuilds the lists
// involved from the full dictionary.
void ReopenSlot(const SlotRef& slot) {
    char pattern[kMaxWordLength + 1];
    for (int i = 0; i < SlotLength(slot); ++i) {
        const SlotRef& crossing = CrossingOf(slot, i);
        ReadSlotPattern(crossing, pattern);
        if (!HasOpenCell(pattern)) {
            continue;
        }
        int x = 0;
        int y = 0;
        CellOf(slot, i, x, y);
        CellAt(x, y) = '?';
        ReadSlotPattern(crossing, pattern);
        SlotList(crossing) = MatchPattern(pattern, nullptr);
    }
    ReadSlotPattern(slot, pattern);
    SlotList(slot) = MatchPattern(pattern, nullptr);
}

// Moves the queued entry with the shortest list (the first on ties) to position level.
SlotRef MostConstrainedToLevel(int level) {
    auto& queue = Search().queue;
    int shortest = 0;
    for (int i = 1; i <= level; ++i) {
        if (WordCount(SlotList(queue[static_cast<size_t>(i)])) <
            WordCount(SlotList(queue[static_cast<size_t>(shortest)]))) {
            shortest = i;
        }
    }
    std::swap(queue[static_cast<size_t>(shortest)], queue[static_cast<size_t>(level)]);
    return queue[static_cast<size_t>(level)];
}

bool FillFromSlot(const SlotRef& slot) {
    SearchState& search = Search();
    // The queue is only needed when the quick fill fails, and a failed quick fill leaves the
    // board as it found it, so building it afterwards gives the same queue.
    if (QuickFill(slot)) {
        return true;
    }
    BuildRepairQueue(slot);
    search.beamWidth = kFirstBeamWidth;
    for (;;) {
        search.largestList = 0;
        search.used.clear();
        if (RepairSearch(search.queueCount - 1, true)) {
            return true;
        }
        if (search.largestList <= search.beamWidth || MustStop()) {
            return false;
        }
        search.beamWidth = std::min(search.beamWidth + kBeamStep, search.largestList);
    }
}

} // namespace

int SlotLength(const SlotRef& slot) {
    return TheBoard().runLength[slot.dir][slot.x][slot.y];
}

int ReadSlotPattern(const SlotRef& slot, char* out) {
    int dx = slot.dir == kAcross ? 1 : 0;
    int dy = 1 - dx;
    int length = 0;
    int x = slot.x;
    int y = slot.y;
    while (length < kMaxWordLength && Inside(x, y) && !IsWall(x, y)) {
        out[length++] = CellAt(x, y);
        x += dx;
        y += dy;
    }
    out[length] = '\0';
    return length;
}

WordListRef& SlotList(const SlotRef& slot) {
    return TheBoard().lists[slot.dir][slot.x][slot.y];
}

int ReadBoard(const char* layoutPath) {
    ClearBoard();
    if (!layoutPath) {
        return 0;
    }
    std::FILE* file = std::fopen(layoutPath, "r");
    if (!file) {
        std::perror(layoutPath);
        return 0;
    }
    bool read = ReadRows(file, layoutPath, TheBoard());
    std::fclose(file);
    return read && FindRuns() ? 1 : 0;
}

std::optional<SlotRef> ChooseSlot() {
    std::optional<SlotRef> best;
    int bestWeight = 0;
    char pattern[kMaxWordLength + 1];
    for (const SlotRef& slot : TheBoard().openableSlots) {
        ReadSlotPattern(slot, pattern);
        if (!HasOpenCell(pattern)) {
            continue;
        }
        int weight = SlotWeightOf(slot, pattern);
        if (weight == 0) {
            FillErr("Fatal: nothing matches %s\n", pattern);
            continue;
        }
        if (!best || weight < bestWeight) {
            best = slot;
            bestWeight = weight;
        }
    }
    return best;
}

int PlaceWord(const SlotRef& slot, const char* word, std::uint32_t* exclusions) {
    ++CurrentFill().steps;
    int length = SlotLength(slot);
    if (!word || strnlen(word, kMaxWordLength + 1) != static_cast<size_t>(length)) {
        return 0;
    }
    if (exclusions) {
        for (int i = 0; i < length; ++i) {
            if (exclusions[i] & LetterBit(word[i])) {
                return 0;
            }
        }
    }
    if (IsUsed(word)) {
        return 0;
    }
    char saved[kMaxWordLength + 1];
    ReadSlotPattern(slot, saved);
    WritePattern(slot, word, length);
    WordListRef filtered[kMaxWordLength];
    char pattern[kMaxWordLength + 1];
    for (int i = 0; i < length; ++i) {
        const SlotRef& crossing = CrossingOf(slot, i);
        ReadSlotPattern(crossing, pattern);
        filtered[i] = MatchPattern(pattern, SlotList(crossing));
        if (!filtered[i]) {
            if (exclusions) {
                exclusions[i] |= LetterBit(word[i]);
            }
            WritePattern(slot, saved, length);
            return 0;
        }
    }
    for (int i = 0; i < length; ++i) {
        if (!CrossingStaysSupported(CrossingOf(slot, i), filtered[i], slot)) {
            if (exclusions) {
                exclusions[i] |= LetterBit(word[i]);
            }
            WritePattern(slot, saved, length);
            return 0;
        }
    }
    for (int i = 0; i < length; ++i) {
        WordListRef& list = SlotList(CrossingOf(slot, i));
        if (!(list && list->fixed)) {
            list = std::move(filtered[i]);
        }
    }
    return 1;
}

int QuickFill(const SlotRef& slot) {
    WordListRef candidates = SlotList(slot);
    for (int i = 0; i < WordCount(candidates); ++i) {
        const char* word = (*candidates)[i];
        if (PlaceWord(slot, word, nullptr)) {
            PushUsed(word);
            return 1;
        }
    }
    return 0;
}

void BuildRepairQueue(const SlotRef& stuck) {
    SearchState& search = Search();
    ClearQueue();
    EnqueueSlot(stuck);
    for (int e = 0; e < search.queueCount; ++e) {
        SlotRef entry = search.queue[static_cast<size_t>(e)];
        int firstAdded = search.queueCount;
        if (QueueCompleteCrossings(entry)) {
            SortQueueByListSize(firstAdded, search.queueCount);
        } else {
            QueueParallelNeighbours(entry);
        }
    }
}

int RepairSearch(int level, bool reopen) {
    SearchState& search = Search();
    if (level < 0 || level >= search.queueCount || MustStop()) {
        return 0;
    }
    if (reopen) {
        const WordListRef& current = SlotList(search.queue[static_cast<size_t>(level)]);
        bool pushed = WordCount(current) > 0 && PushUsed((*current)[0]);
        if (level > 0 && RepairSearch(level - 1, true)) {
            return 1;
        }
        if (pushed) {
            PopUsed();
        }
        ReopenSlot(search.queue[static_cast<size_t>(level)]);
    }
    const SlotRef target = MostConstrainedToLevel(level);
    const int length = SlotLength(target);
    char saved[kMaxWordLength + 1];
    ReadSlotPattern(target, saved);

    // Crossing lists are swapped for views so that placing a word cannot free what we restore.
    WordListRef savedLists[kMaxWordLength];
    std::uint32_t exclusions[kMaxWordLength] = {};
    bool scoring = WordCount(SlotList(target)) >= 2;
    for (int i = 0; i < length; ++i) {
        const SlotRef& crossing = CrossingOf(target, i);
        WordListRef& crossingList = SlotList(crossing);
        savedLists[i] = crossingList;
        crossingList = sharewlist(savedLists[i]);
        if (scoring) {
            int x = 0;
            int y = 0;
            CellOf(target, i, x, y);
            exclusions[i] =
                CrossingLetterRow(crossingList, PositionIn(crossing, x, y), search.letterTable[i]);
        }
    }
    search.largestList = std::max(search.largestList, WordCount(SlotList(target)));
    WordListRef candidates = PrepareCandidates(SlotList(target));

    int tried = WordCount(candidates);
    if (level != search.queueCount - 1) {
        tried = std::min(tried, search.beamWidth);
    }
    for (int k = 0; k < tried; ++k) {
        const char* word = (*candidates)[k];
        if (!PlaceWord(target, word, exclusions)) {
            continue;
        }
        if (PushUsed(word)) {
            if (level == 0 || RepairSearch(level - 1, false)) {
                PopUsed();
                return 1;
            }
            PopUsed();
        }
        WritePattern(target, saved, length);
        for (int i = 0; i < length; ++i) {
            SlotList(CrossingOf(target, i)) = sharewlist(savedLists[i]);
        }
    }
    for (int i = 0; i < length; ++i) {
        SlotList(CrossingOf(target, i)) = savedLists[i];
    }
    return 0;
}

void ResetFillEngine() {
    FreeWordList();
    ClearBoard();
    EngineState& engine = Engine();
    engine.settings = FillSettings{};
    {
        std::lock_guard<std::mutex> lock(engine.seeds.mutex);
        engine.seeds.seeded = false;
    }
    FillContext& fill = CurrentFill();
    fill.stats = FillStats{};
    fill.seed = 0;
    fill.cancel = nullptr;
    fill.stepBudget = UINT64_MAX;
    fill.search.used.clear();
    std::memset(fill.search.conflictWeight, 0, sizeof fill.search.conflictWeight);
    ClearQueue();
    ForgetWeights();
}

namespace {

// Which search a solve runs. The listed search (quick fill, then the widening repair search) is
// the engine's own and fills nearly every board on its first short run. A board it has failed on
// a few times is a tight one, and the consistent search (letter sets per cell, conflict-guided
// run order) is far better at those, so the later runs of a call use it.
enum class SearchKind { Listed, Consistent };

bool ListedSolve() {
    for (;;) {
        std::optional<SlotRef> slot = ChooseSlot();
        if (!slot) {
            return true;
        }
        if (Cancelled() || !FillFromSlot(*slot)) {
            return false;
        }
    }
}

// One solve of the board read last, within the attempt's deadline and the given number of words
// tried.
int SolveWithin(std::int64_t deadlineMs, std::uint64_t stepBudget, SearchKind kind) {
    FillContext& fill = CurrentFill();
    StartStream();
    ShuffleWordLists();
    fill.search.used.clear();
    fill.deadlineMs = deadlineMs;
    fill.steps = 0;
    fill.stepBudget = stepBudget;
    ForgetWeights();
    fill.solving = true;
    int solved = 0;
    bool filled =
        kind == SearchKind::Listed ? ListedSolve() : ArcSearchSolve() == ArcOutcome::Filled;
    if (filled) {
        RestoreEmptiedCells();
        solved = 1;
    }
    fill.solving = false;
    return solved;
}

// The first runs of a call use the listed search, each trying about 10 ms worth of word
// placements (4000, 4000, then 8000); the runs after them use the consistent search, starting at
// 1000 words tried (its words cost more each).
constexpr std::uint64_t kListedRuns = 3;
constexpr std::uint64_t kListedBaseSteps = 4000;
constexpr std::uint64_t kConsistentBaseSteps = 1000;

// The restart schedule 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ... (index from 1): short runs often, long
// ones now and then, so a stuck search is left early but a board that needs a long search still
// gets one.
std::uint64_t Luby(std::uint64_t i) {
    for (;;) {
        std::uint64_t k = 1;
        while ((std::uint64_t{1} << k) - 1 < i) {
            ++k;
        }
        if ((std::uint64_t{1} << k) - 1 == i) {
            return std::uint64_t{1} << (k - 1);
        }
        i -= (std::uint64_t{1} << (k - 1)) - 1;
    }
}

// The runs of the board read last that were in the most dead ends of the call: where a board
// that cannot be filled is tight.
void PrintHardestRuns() {
    const auto& weights = CurrentFill().search.conflictWeight;
    std::vector<std::pair<std::uint32_t, SlotRef>> runs;
    for (const SlotRef& slot : TheBoard().openableSlots) {
        runs.emplace_back(weights[slot.dir][slot.x][slot.y], slot);
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    FillErr("Debug: dead ends per run:");
    for (size_t i = 0; i < runs.size() && i < 10; ++i) {
        const SlotRef& slot = runs[i].second;
        FillErr(" %d,%d %s %u;", slot.x, slot.y, slot.dir == kAcross ? "across" : "down",
                runs[i].first);
    }
    FillErr("\n");
}

enum class AttemptEnd { Filled, Failed, Unreadable };

// One attempt with its own deadline: solves from a fresh read and shuffle, starting afresh each
// time a solve has tried its share of words, until a solve fills the board, runs out of words to
// try on its own, or the deadline comes. run goes on through the call's attempts, so a later
// attempt does not start again with the shortest runs.
AttemptEnd RunAttempt(const char* layoutPath, FillStats& stats, std::uint64_t& run) {
    FillContext& fill = CurrentFill();
    const std::int64_t deadline = NowMs() + std::int64_t{Engine().settings.timeLimit} * 1000;
    for (;; ++run) {
        if (!ReadBoard(layoutPath)) {
            return AttemptEnd::Unreadable;
        }
        const bool listed = run <= kListedRuns;
        const std::uint64_t budget =
            listed ? kListedBaseSteps * Luby(run) : kConsistentBaseSteps * Luby(run - kListedRuns);
        if (SolveWithin(deadline, budget, listed ? SearchKind::Listed : SearchKind::Consistent)) {
            return AttemptEnd::Filled;
        }
        // A listed run that failed without spending its budget has only shown that its own
        // search gives up on this board: the consistent search still gets its turn.
        if ((!listed && !BudgetSpent()) || NowMs() >= deadline || Cancelled()) {
            ++run;
            return AttemptEnd::Failed;
        }
        if (listed && !BudgetSpent()) {
            run = kListedRuns;
        }
        ++stats.restarts;
        fill.stats.restarts = stats.restarts;
        if (!listed) {
            ++fill.consistentRestarts;
        }
    }
}

} // namespace

int FillOrProveNone(const char* layoutPath) {
    if (!ReadBoard(layoutPath)) {
        return -1;
    }
    FillContext& fill = CurrentFill();
    fill.cancel = nullptr;
    fill.consistentRestarts = 0;
    std::memset(fill.search.conflictWeight, 0, sizeof fill.search.conflictWeight);
    const int filled = SolveWithin(INT64_MAX, UINT64_MAX, SearchKind::Consistent);
    fill.stepBudget = UINT64_MAX;
    return filled;
}

int SolveBoard() {
    return SolveWithin(NowMs() + std::int64_t{Engine().settings.timeLimit} * 1000, UINT64_MAX,
                       SearchKind::Listed);
}

bool FillBoardSize(const char* layoutPath, int* width, int* height) {
    std::FILE* file = layoutPath ? std::fopen(layoutPath, "r") : nullptr;
    if (!file) {
        return false;
    }
    auto board = std::make_unique<Board>();
    bool read = ReadRows(file, layoutPath, *board);
    std::fclose(file);
    if (read && width && height) {
        *width = board->width;
        *height = board->height;
    }
    return read;
}

int GenerateFill(const char* layoutPath, char* board, unsigned int seed) {
    return GenerateFill(layoutPath, board, seed, nullptr);
}

int GenerateFill(const char* layoutPath, char* board, unsigned int seed,
                 const std::atomic<bool>* cancel) {
    return GenerateFill(layoutPath, board, seed, cancel, nullptr);
}

int GenerateFill(const char* layoutPath, char* board, unsigned int seed,
                 const std::atomic<bool>* cancel, FillStats* stats) {
    FillContext& fill = CurrentFill();
    fill.seed = seed;
    fill.cancel = cancel;
    std::memset(fill.search.conflictWeight, 0, sizeof fill.search.conflictWeight);
    fill.stats.restarts = 0;
    fill.consistentRestarts = 0;
    FillStats made;
    bool filled = false;
    int attempts = 1 + std::max(0, Engine().settings.retryCount);
    std::uint64_t run = 1;
    for (int attempt = 0; attempt < attempts && layoutPath && !Cancelled(); ++attempt) {
        ++made.attempts;
        AttemptEnd end = RunAttempt(layoutPath, made, run);
        if (end == AttemptEnd::Unreadable) {
            --made.attempts;
            break;
        }
        if (end == AttemptEnd::Filled) {
            made.firstAttemptOk = attempt == 0;
            filled = true;
            break;
        }
        if (Engine().settings.debug) {
            FillErr("Debug: Warning: SolveBoard failed; retrynum=%d\n", attempt);
        }
    }
    fill.cancel = nullptr;
    fill.stepBudget = UINT64_MAX;
    if (!filled && Engine().settings.debug) {
        PrintHardestRuns();
    }
    if (filled) {
        made.width = fill.board.width;
        made.height = fill.board.height;
    }
    fill.stats = made;
    if (stats) {
        *stats = made;
    }
    if (!filled || !board) {
        FillOut("Unable to generate puzzle from %s\n", layoutPath ? layoutPath : "(null)");
        return 0;
    }
    const Board& state = fill.board;
    for (int y = 0; y < state.height; ++y) {
        for (int x = 0; x < state.width; ++x) {
            char c = state.grid[x][y];
            board[y * state.width + x] = IsLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return 1;
}
