#pragma once
// One answer slot of the grid: a straight run of at least three letter cells, its answer text and
// its clue number.

#include "puzzle/grid_types.h"

#include <map>
#include <string>
#include <vector>

class TSolutionWord {
public:
    std::string CorrectWord;
    int id = -1;
    // Keyed "00", "01", ... so that walking the map walks the word from its first cell.
    std::map<std::string, std::weak_ptr<TCell>> Cells;
    int CellsCount = 0;
    bool ProperlyPlaced = false;

    void Clear();
    void AddCell(const CellPtr& cell);     // next key, CellsCount + 1
    std::vector<CellPtr> CellList() const; // the cells in order (gone ones skipped)
    static std::string CellKey(int index); // "00", "01", ...

    void ClearCellsLetters();
    WordPtr Clone(TCrossword* grid) const;         // same text, id, mark; the grid's own cells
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
