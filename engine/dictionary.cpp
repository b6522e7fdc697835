#include "engine/dictionary.h"
#include "engine/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "engine/engine_state.h"

namespace {

constexpr int kSortedCandidates = 100;

std::int16_t Saturate16(std::int32_t count) {
    return static_cast<std::int16_t>(std::min<std::int32_t>(count, 32767));
}

bool IsAllOpen(const char* pattern, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (pattern[i] != '?') {
            return false;
        }
    }
    return true;
}

// The pattern's letters by position, so a word is checked against those alone.
struct FixedLetters {
    int position[kMaxWordLength];
    char letter[kMaxWordLength];
    int count = 0;

    FixedLetters(const char* pattern, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (pattern[i] != '?') {
                position[count] = static_cast<int>(i);
                letter[count++] = pattern[i];
            }
        }
    }
    // Agrees with every letter of the pattern (the word's length is checked elsewhere).
    bool Fit(const char* word) const {
        for (int i = 0; i < count; ++i) {
            if (word[position[i]] != letter[i]) {
                return false;
            }
        }
        return true;
    }
};

// Lower-cases the line in place; true when it is a word of 0 to 17 letters a-z.
bool AcceptLine(char* line, size_t length) {
    if (length > static_cast<size_t>(kMaxWordLength)) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') {
            line[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

// --- the dictionary shared by every fill ---

// The commonness tier of a word: the last tier mark at or before it in the text; words before any
// mark, words the layouts added and every word of a list without marks have tier 1.
int TierOf(const Dictionary& dict, const char* word) {
    if (dict.tierMarks.empty() || word < dict.text.data() ||
        word >= dict.text.data() + dict.text.size()) {
        return 1;
    }
    int tier = 1;
    for (const TierMark& mark : dict.tierMarks) {
        if (word < mark.from) {
            break;
        }
        tier = mark.tier;
    }
    return tier;
}

// A line "#tier N" (N from 1 to kMaxTier) marks where tier N starts; 0 for any other line.
int TierMarkOf(const char* line, size_t length) {
    constexpr char kMark[] = "#tier ";
    constexpr size_t kMarkLength = sizeof kMark - 1;
    if (length != kMarkLength + 1 || std::strncmp(line, kMark, kMarkLength) != 0) {
        return 0;
    }
    int tier = line[kMarkLength] - '0';
    return tier >= 1 && tier <= kMaxTier ? tier : 0;
}

WordListRef& SharedLengthList(size_t length) {
    WordListRef& list = Engine().dict.lengths[length];
    if (!list) {
        list = new_wlist();
    }
    return list;
}

// Most common tier first; a stable sort keeps the reverse file order inside each tier.
void SortListsByTier() {
    Dictionary& dict = Engine().dict;
    if (dict.tierMarks.empty()) {
        return;
    }
    for (WordListRef& list : dict.lengths) {
        if (WordCount(list) < 2) {
            continue;
        }
        auto begin = list->items->begin();
        std::stable_sort(begin, begin + list->count, [&dict](const char* a, const char* b) {
            return TierOf(dict, a) < TierOf(dict, b);
        });
    }
}

// --- this fill's own copy of the lists ---

WordListRef CopyOfList(const WordListRef& list, int length) {
    auto copy = std::make_shared<wlist>();
    int count = WordCount(list);
    copy->capacity = std::max(count, 8);
    copy->items = std::make_shared<std::vector<const char*>>(static_cast<size_t>(copy->capacity));
    if (count > 0) {
        std::copy(list->items->begin(), list->items->begin() + count, copy->items->begin());
    }
    copy->count = count;
    copy->wordLength = length;
    return copy;
}

std::vector<int> TierEnds(const Dictionary& dict, const wlist& list) {
    std::vector<int> ends;
    int tier = 0;
    for (int i = 0; i < list.count; ++i) {
        int next = TierOf(dict, list[i]);
        if (next != tier && i > 0) {
            ends.push_back(i);
        }
        tier = next;
    }
    ends.push_back(list.count);
    return ends;
}

void ForgetLetterMatches(WordOrder& words) {
    for (auto& positions : words.letterMatches) {
        for (auto& letters : positions) {
            for (auto& matches : letters) {
                matches = WordOrder::LetterMatches{};
            }
        }
    }
}

// Takes a fresh copy of the dictionary's lists when the dictionary changed since the last one
// (a load, or a word a layout added, on this thread or another). Never inside a solve: the
// solve keeps the order it shuffled.
void CopyListsWhenChanged() {
    FillContext& fill = CurrentFill();
    Dictionary& dict = Engine().dict;
    WordOrder& words = fill.words;
    if (fill.solving || words.copiedVersion == dict.version.load(std::memory_order_acquire)) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(dict.mutex);
        for (size_t n = 0; n < words.lengths.size(); ++n) {
            words.lengths[n] = CopyOfList(dict.lengths[n], static_cast<int>(n));
            words.tierEnds[n] = TierEnds(dict, *words.lengths[n]);
        }
        words.copiedVersion = dict.version.load(std::memory_order_relaxed);
    }
    for (PatternIndex& index : words.index) {
        index.Clear();
    }
    ForgetLetterMatches(words);
    ++words.order;
    CountLetters();
}

WordListRef& MutableLengthList(size_t length) {
    CopyListsWhenChanged();
    WordListRef& list = CurrentFill().words.lengths[length];
    if (!list) {
        list = new_wlist();
    }
    return list;
}

// Board lists point into the dictionary text, so they go whenever the text does.
void ReleaseBoardLists() {
    Board& board = CurrentFill().board;
    for (auto& direction : board.lists) {
        for (auto& column : direction) {
            for (WordListRef& list : column) {
                ReleaseWordList(list);
            }
        }
    }
}

void ClearDictionary() {
    Dictionary& dict = Engine().dict;
    ReleaseBoardLists();
    std::lock_guard<std::mutex> lock(dict.mutex);
    for (WordListRef& list : dict.lengths) {
        ReleaseWordList(list);
    }
    std::vector<char>().swap(dict.text);
    dict.extras.clear();
    dict.tierMarks.clear();
    dict.version.fetch_add(1, std::memory_order_release);
}

// Reads the whole file; false (with the system's error text printed) when it cannot be read.
bool ReadWholeFile(const char* path, std::vector<char>& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::perror(path);
        return false;
    }
    bool ok = true;
    try {
        char chunk[65536];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            text.insert(text.end(), chunk, chunk + got);
        }
        if (std::ferror(file)) {
            std::perror(path);
            ok = false;
        }
        text.push_back('\0'); // the zero after the last line when it has no line feed
    } catch (const std::bad_alloc&) {
        FillErr("Out of memory\n");
        ok = false;
    }
    std::fclose(file);
    return ok;
}

void AddLine(char* line, size_t length) {
    while (length > 0 && line[length - 1] == '\r') {
        --length;
    }
    line[length] = '\0';
    if (int tier = TierMarkOf(line, length)) {
        Engine().dict.tierMarks.push_back(TierMark{line, tier});
    } else if (AcceptLine(line, length)) {
        add_to_wlist(SharedLengthList(length), line);
    }
}

// Hands the lines to the filter from the last to the first, so each length list holds its words
// in reverse file order.
void SplitLines(std::vector<char>& text) {
    size_t size = text.size() - 1;
    size_t end = size;
    for (size_t i = size; i-- > 0;) {
        if (text[i] != '\n') {
            continue;
        }
        bool emptyTail = end == size && i + 1 == size; // a final line feed ends no extra line
        if (!emptyTail) {
            AddLine(&text[i + 1], end - (i + 1));
        }
        end = i;
    }
    if (end > 0 || size > 0) {
        AddLine(&text[0], end);
    }
    auto& marks = Engine().dict.tierMarks;
    std::reverse(marks.begin(), marks.end()); // found from the last line up
}

void EnsureIndex(size_t length) {
    WordOrder& words = CurrentFill().words;
    const WordListRef& full = MutableLengthList(length);
    if (full && !words.index[length].Describes(*full, words.order)) {
        words.index[length].Build(*full, static_cast<int>(length), words.order);
    }
}

std::vector<const char*>& Scratch() {
    return CurrentFill().words.scratch;
}

// A new list holding the words (all of the given length), with the capacity the appends would have
// given it.
WordListRef ListOf(const std::vector<const char*>& words, int length) {
    if (words.empty()) {
        return nullptr;
    }
    int capacity = 8;
    while (capacity < static_cast<int>(words.size())) {
        capacity = GrownCapacity(capacity);
    }
    try {
        auto list = std::make_shared<wlist>();
        list->items = std::make_shared<std::vector<const char*>>(static_cast<size_t>(capacity));
        std::copy(words.begin(), words.end(), list->items->begin());
        list->capacity = capacity;
        list->count = static_cast<int>(words.size());
        list->wordLength = length;
        return list;
    } catch (const std::bad_alloc&) {
        FillErr("wordfill: out of memory add_to_wlist\n");
        return nullptr;
    }
}

// The list of the full length list's words with the letter at the position, shared with the
// cache (none when no word has it).
WordListRef LetterMatchList(size_t length, int position, char letter) {
    WordOrder& words = CurrentFill().words;
    EnsureIndex(length);
    auto& cached = words.letterMatches[length][position][letter - 'a'];
    if (!cached.words || cached.order != words.order) {
        char pattern[kMaxWordLength + 1];
        std::memset(pattern, '?', length);
        pattern[length] = '\0';
        pattern[position] = letter;
        std::vector<const char*>& matches = Scratch();
        matches.clear();
        const WordListRef& full = words.lengths[length];
        words.index[length].Collect(pattern, full->count, *full, matches);
        cached.words = std::make_shared<std::vector<const char*>>(matches);
        cached.order = words.order;
    }
    if (cached.words->empty()) {
        return nullptr;
    }
    auto list = std::make_shared<wlist>();
    list->items = cached.words;
    list->count = static_cast<int>(cached.words->size());
    list->capacity = 8;
    while (list->capacity < list->count) {
        list->capacity = GrownCapacity(list->capacity);
    }
    list->wordLength = static_cast<int>(length);
    list->sharedItems = true;
    return list;
}

WordListRef PrivateCopy(const wlist& list) {
    try {
        auto copy = std::make_shared<wlist>();
        copy->items = std::make_shared<std::vector<const char*>>(list.items->begin(),
                                                                 list.items->begin() + list.count);
        copy->capacity = list.count;
        copy->count = list.count;
        copy->wordLength = list.wordLength;
        return copy;
    } catch (const std::bad_alloc&) {
        FillErr("wordfill: out of memory in new_wlist\n");
        return nullptr;
    }
}

// Shuffles items [begin, end) with the fill's generator.
void ShuffleRange(std::vector<const char*>& items, int begin, int end, EngineRandom& random) {
    auto count = static_cast<std::uint32_t>(end - begin);
    for (std::uint32_t j = 0; j < count; ++j) {
        std::swap(items[begin + j], items[begin + random() % count]);
    }
}

} // namespace

int LoadWordList(const char* path) {
    ClearDictionary();
    Dictionary& dict = Engine().dict;
    {
        std::lock_guard<std::mutex> lock(dict.mutex);
        if (!path || !ReadWholeFile(path, dict.text)) {
            std::vector<char>().swap(dict.text);
            FillOut("Unable to load dictionary %s\n", path ? path : "(null)");
            return 0;
        }
        SplitLines(dict.text);
        SortListsByTier();
        dict.version.fetch_add(1, std::memory_order_release);
    }
    return 1;
}

void FreeWordList() {
    ClearDictionary();
}

int WordTier(const char* word) {
    return word ? TierOf(Engine().dict, word) : 1;
}

const WordListRef& DictionaryList(int length) {
    return MutableLengthList(static_cast<size_t>(std::clamp(length, 0, kMaxWordLength)));
}

// Fills on other threads may be reading the lists: the word goes in under the lock, and the
// version bump makes every fill context copy the lists again before its next fill, so the word
// is there for later fills everywhere. It joins the most common tier (it is a layout's own word).
const char* AddDictionaryWord(const char* word) {
    std::string copy = word ? word : "";
    if (!AcceptLine(copy.data(), copy.size())) {
        return nullptr;
    }
    Dictionary& dict = Engine().dict;
    const char* stored = nullptr;
    {
        std::lock_guard<std::mutex> lock(dict.mutex);
        dict.extras.push_back(std::move(copy));
        stored = dict.extras.back().c_str();
        const WordListRef& list = SharedLengthList(dict.extras.back().size());
        add_to_wlist(list, stored);
        auto begin = list->items->begin();
        auto end = begin + list->count;
        auto firstRare = std::partition_point(
            begin, end - 1, [&dict](const char* w) { return TierOf(dict, w) <= 1; });
        std::rotate(firstRare, end - 1, end);
        dict.version.fetch_add(1, std::memory_order_release);
    }
    CopyListsWhenChanged();
    return stored;
}

WordListRef MatchPattern(const char* pattern, const WordListRef& source) {
    if (!pattern) {
        return nullptr;
    }
    size_t length = strnlen(pattern, kMaxWordLength + 1);
    if (length > static_cast<size_t>(kMaxWordLength)) {
        return nullptr;
    }
    const WordListRef& full = MutableLengthList(length);
    const WordListRef& from = source ? source : full;
    if (!from) {
        return nullptr;
    }
    bool readsFullList = SameItems(from, full);
    if (readsFullList && IsAllOpen(pattern, length)) {
        return from->count > 0 ? sharewlist(from) : nullptr;
    }
    std::vector<const char*>& matches = Scratch();
    matches.clear();
    FixedLetters fixed(pattern, length);
    if (readsFullList && fixed.count == 1 && from->count == full->count && fixed.letter[0] >= 'a' &&
        fixed.letter[0] <= 'z') {
        try {
            return LetterMatchList(length, fixed.position[0], fixed.letter[0]);
        } catch (const std::bad_alloc&) {
            FillErr("wordfill: out of memory add_to_wlist\n");
            return nullptr;
        }
    }
    if (readsFullList && from->count <= full->count) {
        EnsureIndex(length);
        CurrentFill().words.index[length].Collect(pattern, from->count, *full, matches);
    } else {
        const char* const* words = from->items->data();
        bool sameLength = from->wordLength == static_cast<int>(length);
        for (int i = 0; i < from->count; ++i) {
            if ((sameLength || strnlen(words[i], length + 1) == length) && fixed.Fit(words[i])) {
                matches.push_back(words[i]);
            }
        }
    }
    return ListOf(matches, static_cast<int>(length));
}

int CountDictionaryMatches(const char* pattern) {
    size_t length = strnlen(pattern, kMaxWordLength + 1);
    if (length > static_cast<size_t>(kMaxWordLength)) {
        return 0;
    }
    const WordListRef& full = MutableLengthList(length);
    if (!full) {
        return 0;
    }
    if (IsAllOpen(pattern, length)) {
        return full->count;
    }
    EnsureIndex(length);
    return CurrentFill().words.index[length].Count(pattern, full->count);
}

void CountLetters() {
    CopyListsWhenChanged(); // returns at once when called from there
    WordOrder& words = CurrentFill().words;
    std::memset(words.stats, 0, sizeof words.stats);
    for (int n = 1; n <= kMaxWordLength; ++n) {
        const WordListRef& list = words.lengths[static_cast<size_t>(n)];
        for (int i = 0; i < WordCount(list); ++i) {
            const char* word = (*list)[i];
            for (int p = 0; p < n && word[p]; ++p) {
                int letter = word[p] - 'a';
                if (letter >= 0 && letter < 26) {
                    ++words.stats[n][p][letter];
                }
            }
        }
    }
}

// The statistics are counted when the lists are copied; reordering does not change them.
void ShuffleWordLists() {
    CopyListsWhenChanged();
    FillContext& fill = CurrentFill();
    WordOrder& words = fill.words;
    for (size_t n = 0; n < words.lengths.size(); ++n) {
        WordListRef& list = words.lengths[n];
        if (WordCount(list) == 0) {
            continue;
        }
        int begin = 0;
        for (int end : words.tierEnds[n]) {
            ShuffleRange(*list->items, begin, std::min(end, list->count), fill.random);
            begin = end;
        }
    }
    ++words.order;
}

std::uint32_t CrossingLetterRow(const WordListRef& crossing, int position, std::int16_t row[26]) {
    std::fill(row, row + 26, std::int16_t{0});
    if (WordCount(crossing) > 0 && position >= 0 && position < kMaxWordLength) {
        size_t length = strnlen((*crossing)[0], kMaxWordLength + 1);
        const WordOrder& words = CurrentFill().words;
        if (length <= static_cast<size_t>(kMaxWordLength) &&
            static_cast<size_t>(position) < length && SameItems(crossing, words.lengths[length])) {
            for (int c = 0; c < 26; ++c) {
                row[c] = Saturate16(words.stats[length][position][c]);
            }
        } else {
            for (int i = 0; i < crossing->count; ++i) {
                const char* word = (*crossing)[i];
                if (strnlen(word, static_cast<size_t>(position) + 1) <=
                    static_cast<size_t>(position)) {
                    continue;
                }
                int letter = word[position] - 'a';
                if (letter >= 0 && letter < 26 && row[letter] < 32767) {
                    ++row[letter];
                }
            }
        }
    }
    std::uint32_t dead = 0;
    for (int c = 0; c < 26; ++c) {
        if (row[c] == 0) {
            dead |= std::uint32_t{1} << c;
        }
    }
    return dead;
}

std::int32_t ScoreWord(const char* word, const std::int16_t table[][26]) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t score = 1;
    for (int i = 0; i < kMaxWordLength && word[i]; ++i) {
        int letter = word[i] - 'a';
        std::int64_t factor = (letter >= 0 && letter < 26) ? table[i][letter] : 0;
        if (factor <= 0) {
            return 0;
        }
        score = std::min(score * factor, kMax);
    }
    return static_cast<std::int32_t>(score);
}

// Common words first: the candidates are ranked by tier, and by score inside a tier, so a rare
// word comes up only where no common one fits the crossings as well.
WordListRef PrepareCandidates(const WordListRef& list) {
    if (WordCount(list) < 2) {
        return list;
    }
    WordListRef candidates = (list->parent || list.use_count() > 1) ? PrivateCopy(*list) : list;
    if (!candidates) {
        return nullptr;
    }
    if (candidates->sharedItems) {
        TakePrivateItems(*candidates); // sorted in place, but the cache must keep its order
    }
    const auto& table = CurrentFill().search.letterTable;
    const Dictionary& dict = Engine().dict;
    int sorted = std::min(candidates->count, kSortedCandidates);
    struct Ranked {
        int tier;
        std::int32_t score;
        const char* word;
    };
    Ranked ranked[kSortedCandidates];
    for (int i = 0; i < sorted; ++i) {
        const char* word = (*candidates)[i];
        ranked[i] = {TierOf(dict, word), ScoreWord(word, table), word};
    }
    std::stable_sort(ranked, ranked + sorted, [](const Ranked& a, const Ranked& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.score > b.score;
    });
    for (int i = 0; i < sorted; ++i) {
        (*candidates->items)[static_cast<size_t>(i)] = ranked[i].word;
    }
    return candidates;
}
