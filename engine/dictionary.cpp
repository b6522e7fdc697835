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

WordListRef& MutableLengthList(size_t length) {
    WordListRef& list = Engine().dict.lengths[length];
    if (!list) {
        list = new_wlist();
    }
    return list;
}

// Board lists point into the dictionary text, so they go whenever the text does.
void ReleaseBoardLists() {
    Board& board = Engine().board;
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
    for (WordListRef& list : dict.lengths) {
        ReleaseWordList(list);
    }
    for (PatternIndex& index : dict.index) {
        index.Clear();
    }
    std::vector<char>().swap(dict.text);
    dict.extras.clear();
    std::memset(dict.stats, 0, sizeof dict.stats);
    dict.countedFrom = {};
    for (auto& positions : dict.letterMatches) {
        for (auto& letters : positions) {
            for (auto& matches : letters) {
                matches = Dictionary::LetterMatches{};
            }
        }
    }
    ++dict.order;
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
    if (AcceptLine(line, length)) {
        add_to_wlist(MutableLengthList(length), line);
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
}

void EnsureIndex(size_t length) {
    Dictionary& dict = Engine().dict;
    const WordListRef& full = MutableLengthList(length);
    if (full && !dict.index[length].Describes(*full, dict.order)) {
        dict.index[length].Build(*full, static_cast<int>(length), dict.order);
    }
}

std::vector<const char*>& Scratch() {
    static std::vector<const char*> words;
    return words;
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
    Dictionary& dict = Engine().dict;
    EnsureIndex(length);
    auto& cached = dict.letterMatches[length][position][letter - 'a'];
    if (!cached.words || cached.order != dict.order) {
        char pattern[kMaxWordLength + 1];
        std::memset(pattern, '?', length);
        pattern[length] = '\0';
        pattern[position] = letter;
        std::vector<const char*>& matches = Scratch();
        matches.clear();
        const WordListRef& full = dict.lengths[length];
        dict.index[length].Collect(pattern, full->count, *full, matches);
        cached.words = std::make_shared<std::vector<const char*>>(matches);
        cached.order = dict.order;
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

} // namespace

int LoadWordList(const char* path) {
    ClearDictionary();
    Dictionary& dict = Engine().dict;
    if (!path || !ReadWholeFile(path, dict.text)) {
        std::vector<char>().swap(dict.text);
        FillOut("Unable to load dictionary %s\n", path ? path : "(null)");
        return 0;
    }
    SplitLines(dict.text);
    return 1;
}

void FreeWordList() {
    ClearDictionary();
}

const WordListRef& DictionaryList(int length) {
    return MutableLengthList(static_cast<size_t>(std::clamp(length, 0, kMaxWordLength)));
}

const char* AddDictionaryWord(const char* word) {
    std::string copy = word ? word : "";
    if (!AcceptLine(copy.data(), copy.size())) {
        return nullptr;
    }
    Dictionary& dict = Engine().dict;
    dict.extras.push_back(std::move(copy));
    const char* stored = dict.extras.back().c_str();
    add_to_wlist(MutableLengthList(dict.extras.back().size()), stored);
    ++dict.order; // remembered matches and indexes were taken from the list without it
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
        Engine().dict.index[length].Collect(pattern, from->count, *full, matches);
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
    return Engine().dict.index[length].Count(pattern, full->count);
}

static std::array<std::pair<const void*, int>, kMaxWordLength + 1> ListShapes() {
    std::array<std::pair<const void*, int>, kMaxWordLength + 1> shapes{};
    const Dictionary& dict = Engine().dict;
    for (size_t n = 0; n < shapes.size(); ++n) {
        const WordListRef& list = dict.lengths[n];
        shapes[n] = {list ? list->items.get() : nullptr, WordCount(list)};
    }
    return shapes;
}

void CountLetters() {
    Dictionary& dict = Engine().dict;
    dict.countedFrom = ListShapes();
    std::memset(dict.stats, 0, sizeof dict.stats);
    for (int n = 1; n <= kMaxWordLength; ++n) {
        const WordListRef& list = dict.lengths[static_cast<size_t>(n)];
        for (int i = 0; i < WordCount(list); ++i) {
            const char* word = (*list)[i];
            for (int p = 0; p < n && word[p]; ++p) {
                int letter = word[p] - 'a';
                if (letter >= 0 && letter < 26) {
                    ++dict.stats[n][p][letter];
                }
            }
        }
    }
}

void ShuffleWordLists() {
    EngineState& engine = Engine();
    for (WordListRef& list : engine.dict.lengths) {
        if (WordCount(list) == 0) {
            continue;
        }
        auto& items = *list->items;
        auto count = static_cast<std::uint32_t>(list->count);
        for (std::uint32_t j = 0; j < count; ++j) {
            std::swap(items[j], items[engine.random() % count]);
        }
    }
    ++engine.dict.order;
    if (engine.dict.countedFrom != ListShapes()) {
        CountLetters();
    }
}

std::uint32_t CrossingLetterRow(const WordListRef& crossing, int position, std::int16_t row[26]) {
    std::fill(row, row + 26, std::int16_t{0});
    if (WordCount(crossing) > 0 && position >= 0 && position < kMaxWordLength) {
        size_t length = strnlen((*crossing)[0], kMaxWordLength + 1);
        const Dictionary& dict = Engine().dict;
        if (length <= static_cast<size_t>(kMaxWordLength) &&
            static_cast<size_t>(position) < length && SameItems(crossing, dict.lengths[length])) {
            for (int c = 0; c < 26; ++c) {
                row[c] = Saturate16(dict.stats[length][position][c]);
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
    const auto& table = Engine().search.letterTable;
    int sorted = std::min(candidates->count, kSortedCandidates);
    std::pair<std::int32_t, const char*> scored[kSortedCandidates];
    for (int i = 0; i < sorted; ++i) {
        scored[i] = {ScoreWord((*candidates)[i], table), (*candidates)[i]};
    }
    std::stable_sort(scored, scored + sorted,
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < sorted; ++i) {
        (*candidates->items)[static_cast<size_t>(i)] = scored[i].second;
    }
    return candidates;
}
