#include "puzzle/solution_word.h"

#include "platform/utf8.h"
#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "puzzle/text_units.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {
// Plain character order, as std::string's, spelled out: the keys are two characters long and a
// library call per comparison would cost more than the comparison.
bool KeyLess(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

bool KeyBefore(const TWordCells::value_type& entry, const std::string& key) {
    return KeyLess(entry.first, key);
}
} // namespace

TWordCells::Slot TWordCells::operator[](std::string key) {
    if (Entries.empty() || KeyLess(Entries.back().first, key)) { // the usual case: a new last cell
        Entries.emplace_back(std::move(key), std::weak_ptr<TCell>());
        Pointers.push_back(nullptr);
        return Slot(*this, Entries.size() - 1);
    }
    auto place = std::lower_bound(Entries.begin(), Entries.end(), key, KeyBefore);
    const auto index = static_cast<size_t>(place - Entries.begin());
    if (place == Entries.end() || place->first != key) {
        Entries.emplace(place, std::move(key), std::weak_ptr<TCell>());
        Pointers.insert(Pointers.begin() + static_cast<std::ptrdiff_t>(index), nullptr);
    }
    return Slot(*this, index);
}

void TWordCells::Store(size_t index, const CellPtr& cell) {
    Entries[index].second = cell;
    Pointers[index] = cell.get();
}

void TWordCells::Add(int index, const CellPtr& cell) {
    if (index >= 0 && index < 100) {
        const char key[2] = {static_cast<char>('0' + index / 10),
                             static_cast<char>('0' + index % 10)};
        if (Entries.empty() || KeyLess(Entries.back().first, std::string_view(key, 2))) {
            // The usual new last entry, its key written in place.
            value_type& entry = Entries.emplace_back();
            entry.first.push_back(key[0]);
            entry.first.push_back(key[1]);
            entry.second = cell;
            Pointers.push_back(cell.get());
            return;
        }
    }
    (*this)[TSolutionWord::CellKey(index)] = cell;
}

TWordCells::const_iterator TWordCells::find(const std::string& key) const {
    auto place = std::lower_bound(Entries.begin(), Entries.end(), key, KeyBefore);
    return place != Entries.end() && place->first == key ? place : Entries.end();
}

namespace {
// Hands out a word arena's memory to the shared word and its control block, which keeps the
// arena alive as long as it lives.
template <typename T> class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(WordArenaPtr arena) : Arena(std::move(arena)) {}
    template <typename U> ArenaAllocator(const ArenaAllocator<U>& other) : Arena(other.Arena) {}

    T* allocate(size_t n) {
        return static_cast<T*>(Arena->Resource()->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, size_t n) { Arena->Resource()->deallocate(p, n * sizeof(T), alignof(T)); }
    template <typename U> bool operator==(const ArenaAllocator<U>& other) const {
        return Arena == other.Arena;
    }

    WordArenaPtr Arena;
};

// A shared word with its control block; the allocator and control block take a little more than
// the word itself, which the estimate below allows for.
constexpr size_t WordOverhead = 64;
} // namespace

size_t TWordArena::BytesFor(const std::vector<WordPtr>& words) {
    size_t bytes = 0;
    for (const WordPtr& word : words)
        bytes += sizeof(TSolutionWord) + WordOverhead +
                 word->Cells.size() * (sizeof(TWordCells::value_type) + sizeof(const TCell*));
    return bytes + 1; // never 0: the arena rejects an empty first block
}

std::string LetterAt(const std::string& text, size_t n) {
    auto units = platform::utf8::SplitCharacters(text);
    if (n >= units.size())
        return "";
    return textunits::Trim(textunits::Upper(units[n]));
}

std::string TSolutionWord::CellKey(int index) {
    if (index >= 0 && index < 100) // every key a grid can have: no formatting needed
        return {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10)};
    char key[16];
    std::snprintf(key, sizeof key, "%02d", index);
    return key;
}

void TSolutionWord::Clear() {
    CorrectWord.clear();
    id = -1;
    Cells.clear();
    CellsCount = 0;
    ProperlyPlaced = false;
}

void TSolutionWord::AddCell(const CellPtr& cell) {
    Cells.Add(CellsCount, cell);
    ++CellsCount;
}

std::vector<CellPtr> TSolutionWord::CellList() const {
    std::vector<CellPtr> cells;
    cells.reserve(Cells.size());
    for (const auto& [key, weak] : Cells)
        if (auto cell = weak.lock())
            cells.push_back(std::move(cell));
    return cells;
}

void TSolutionWord::ClearCellsLetters() {
    for (const auto& cell : CellList()) {
        cell->CorrectLetter.clear();
        cell->CurrentLetter.clear();
        cell->PreviewLetter.clear();
        cell->CipherLetter.clear();
    }
}

WordPtr TSolutionWord::Clone(TCrossword* grid, const WordArenaPtr& arena) const {
    WordPtr copy = arena ? std::allocate_shared<TSolutionWord>(ArenaAllocator<TSolutionWord>(arena),
                                                               arena->Resource())
                         : std::make_shared<TSolutionWord>();
    copy->CorrectWord = CorrectWord;
    copy->id = id;
    copy->ProperlyPlaced = ProperlyPlaced;
    if (grid)
        copy->CloneCellsFrom(*this, *grid);
    return copy;
}

// Cells the source no longer has are skipped, and the keys start again from "00".
void TSolutionWord::CloneCellsFrom(const TSolutionWord& source, const TCrossword& grid) {
    Cells.reserve(Cells.size() + source.Cells.size());
    for (size_t i = 0; i < source.Cells.size(); ++i)
        if (const TCell* cell = source.Cells.Peek(i))
            if (const CellPtr& own = grid.Cells[cell->ArrayX][cell->ArrayY])
                AddCell(own);
}

int TSolutionWord::Compare(const TSolutionWord& other) const {
    if (&other == this)
        return 0;
    return platform::utf8::CountCharacters(CorrectWord) >
                   platform::utf8::CountCharacters(other.CorrectWord)
               ? 1
               : -1;
}

std::string TSolutionWord::GetCellsCorrectString() const {
    std::string text;
    for (const auto& cell : CellList())
        text += cell->CorrectLetter;
    return text;
}

std::string TSolutionWord::GetCellsCurrentString() const {
    std::string text;
    for (const auto& cell : CellList())
        text += cell->CurrentLetter.empty() ? std::string(" ") : cell->CurrentLetter;
    return text;
}

CellPtr TSolutionWord::IsCellPartOfWord(const TCell* cell) const {
    for (const auto& own : CellList())
        if (own.get() == cell)
            return own;
    return nullptr;
}

void TSolutionWord::SetCellsCorrectString(const std::string& text) {
    CorrectWord = text;
    size_t n = 0;
    for (const auto& cell : CellList())
        cell->CorrectLetter = LetterAt(text, n++);
}

void TSolutionWord::SetCellsPreviewString(const std::string& text) {
    size_t n = 0;
    for (const auto& cell : CellList())
        cell->PreviewLetter = LetterAt(text, n++);
}

namespace {
bool SpellsAnswer(const WordPtr& word, const TCrossword& grid) {
    return word && grid.IsWordInSolutionList(word->GetCellsCurrentString());
}

// A letter survives where at least one word through its cell spells an answer; a cell in no word
// keeps whatever it holds.
bool LetterIsSupported(const TCell& cell, const TCrossword& grid) {
    WordPtr across = cell.WordHorizontal();
    WordPtr down = cell.WordVertical();
    if (!across && !down)
        return true;
    return SpellsAnswer(across, grid) || SpellsAnswer(down, grid);
}
} // namespace

void TSolutionWord::SetCellsCurrentString(const std::string& text, TCrossword& grid) {
    size_t n = 0;
    for (const auto& cell : CellList())
        cell->CurrentLetter = LetterAt(text, n++);
    for (const auto& column : grid.Cells)
        for (const auto& cell : column)
            if (cell && cell->Contents == grid::Letter && !LetterIsSupported(*cell, grid))
                cell->CurrentLetter.clear();
}
