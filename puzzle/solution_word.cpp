#include "puzzle/solution_word.h"

#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "puzzle/text_units.h"

#include <cstdio>

std::string LetterAt(const std::string& text, size_t n) {
    auto units = textunits::Split(text);
    if (n >= units.size())
        return "";
    return textunits::Trim(textunits::Upper(units[n]));
}

std::string TSolutionWord::CellKey(int index) {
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
    Cells[CellKey(CellsCount)] = cell;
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

WordPtr TSolutionWord::Clone(TCrossword* grid) const {
    auto copy = std::make_shared<TSolutionWord>();
    copy->CorrectWord = CorrectWord;
    copy->id = id;
    copy->ProperlyPlaced = ProperlyPlaced;
    for (const auto& cell : CellList()) {
        CellPtr own = grid ? grid->Cells[cell->ArrayX][cell->ArrayY] : nullptr;
        if (own)
            copy->AddCell(own);
    }
    return copy;
}

int TSolutionWord::Compare(const TSolutionWord& other) const {
    if (&other == this)
        return 0;
    return textunits::Length(CorrectWord) > textunits::Length(other.CorrectWord) ? 1 : -1;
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
