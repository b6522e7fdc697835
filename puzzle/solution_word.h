#pragma once
// One answer slot of the grid: a straight run of at least three letter cells, its answer text and
// its clue number.

#include "puzzle/grid_types.h"

#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

// The cells of a word by key, walked in key order. Keys come in rising order ("00", "01", ...),
// so the entries are kept in one sorted array instead of a node per cell: copying a word (every
// undo step copies them all) is then one allocation.
class TWordCells {
public:
    using value_type = std::pair<std::string, std::weak_ptr<TCell>>;
    // Walking never changes an entry, so the keys stay in order; operator[] changes a cell.
    using const_iterator = std::pmr::vector<value_type>::const_iterator;

    // The entry of one key as operator[] gives it: assigning stores a cell there.
    class Slot {
    public:
        Slot& operator=(const CellPtr& cell) {
            Owner.Store(Index, cell);
            return *this;
        }
        Slot& operator=(const std::weak_ptr<TCell>& cell) { return *this = cell.lock(); }
        operator std::weak_ptr<TCell>() const { return Owner.Entries[Index].second; }

    private:
        friend class TWordCells;
        Slot(TWordCells& owner, size_t index) : Owner(owner), Index(index) {}
        TWordCells& Owner;
        size_t Index;
    };

    TWordCells() = default;
    explicit TWordCells(std::pmr::memory_resource* memory) : Entries(memory), Pointers(memory) {}
    // A copy, or a word moved out of its arena, may outlive that arena: both keep their entries
    // in the default memory.
    TWordCells(const TWordCells& other) = default;
    TWordCells(TWordCells&& other)
        : Entries(std::move(other.Entries), std::pmr::get_default_resource()),
          Pointers(std::move(other.Pointers), std::pmr::get_default_resource()) {}
    TWordCells& operator=(const TWordCells& other) = default;
    TWordCells& operator=(TWordCells&& other) = default;

    // The entry under key, made empty and put in its place when there is none.
    Slot operator[](std::string key);
    const_iterator find(const std::string& key) const;
    // The index-th cell of the word, under its key ("00", "01", ...).
    void Add(int index, const CellPtr& cell);
    // The cell of the index-th entry in key order while it lives, without taking a share in it
    // (comparing many words this way costs no reference counting); nullptr once it is gone.
    const TCell* Peek(size_t index) const {
        return Entries[index].second.expired() ? nullptr : Pointers[index];
    }

    const_iterator begin() const { return Entries.begin(); }
    const_iterator end() const { return Entries.end(); }
    size_t size() const { return Entries.size(); }
    bool empty() const { return Entries.empty(); }
    void clear() {
        Entries.clear();
        Pointers.clear();
    }
    void reserve(size_t count) {
        Entries.reserve(count);
        Pointers.reserve(count);
    }

private:
    void Store(size_t index, const CellPtr& cell);

    std::pmr::vector<value_type> Entries; // ordered by key
    // The cell each entry named when it was stored, read only while the entry's cell lives.
    std::pmr::vector<const TCell*> Pointers;
};

// Memory for the words of one grid copy: one block instead of two allocations per word. Each word
// made in it keeps it alive, so it goes with the last of them.
class TWordArena {
public:
    explicit TWordArena(size_t expectedBytes) : Memory(expectedBytes) {}
    std::pmr::memory_resource* Resource() { return &Memory; }
    // Room for a copy of each of words.
    static size_t BytesFor(const std::vector<WordPtr>& words);

private:
    std::pmr::monotonic_buffer_resource Memory;
};
using WordArenaPtr = std::shared_ptr<TWordArena>;

class TSolutionWord {
public:
    std::string CorrectWord;
    int id = -1;
    // Keyed "00", "01", ... so that walking the map walks the word from its first cell.
    TWordCells Cells;
    int CellsCount = 0;
    bool ProperlyPlaced = false;

    TSolutionWord() = default;
    explicit TSolutionWord(std::pmr::memory_resource* memory) : Cells(memory) {}

    void Clear();
    void AddCell(const CellPtr& cell);     // next key, CellsCount + 1
    std::vector<CellPtr> CellList() const; // the cells in order (gone ones skipped)
    static std::string CellKey(int index); // "00", "01", ...

    void ClearCellsLetters();
    // Same text, id and mark, over the grid's own cells; made in arena when one is given.
    WordPtr Clone(TCrossword* grid, const WordArenaPtr& arena = nullptr) const;
    // Adds the grid's cells at the places of the source word's cells, in their order.
    void CloneCellsFrom(const TSolutionWord& source, const TCrossword& grid);
    int Compare(const TSolutionWord& other) const; // by length; -1 also for equal lengths
    std::string GetCellsCorrectString() const;
    std::string GetCellsCurrentString() const; // " " for each empty cell
    CellPtr IsCellPartOfWord(const TCell* cell) const;
    void SetCellsCorrectString(const std::string& text);
    void SetCellsCurrentString(const std::string& text, TCrossword& grid);
    void SetCellsPreviewString(const std::string& text);
    void DrawMarkCells() const; // a 5 x 5 marker on each cell (a developer aid)
};

// The n-th character of text upper-cased and trimmed, "" for white space or past the end.
std::string LetterAt(const std::string& text, size_t n);
