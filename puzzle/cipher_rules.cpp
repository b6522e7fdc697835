// Cipher: selecting a cell, giving a letter to its number from the keyboard or the letter panel,
// and erasing a number's letter.
#include "puzzle/cipher_rules.h"

#include "puzzle/crossword.h"
#include "puzzle/grid_draw_context.h"
#include "toolkit/globals.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <utility>

TCipherPlay CipherPlay;

TCipherPlayScope::TCipherPlayScope(TCipherPlay play) : Previous(std::move(CipherPlay)) {
    CipherPlay = std::move(play);
}

TCipherPlayScope::~TCipherPlayScope() {
    CipherPlay = std::move(Previous);
}

namespace {
bool EraserOn() {
    return CipherPlay.EraserOn && CipherPlay.EraserOn();
}
bool PuzzleFinished() {
    return CipherPlay.Finished && CipherPlay.Finished();
}
void Call(const std::function<void()>& action) {
    if (action)
        action();
}

// The frame in which the left button went down (Ctrl + left counts as a right click instead).
bool LeftClick() {
    return ClickMouse && ClickMouse->LeftClick() == 1;
}

constexpr int MaxNumber = cipher::Letters;

// A decimal number text of at most two digits; -1 when it is anything else.
int SmallNumber(const std::string& text) {
    if (text.empty() || text.size() > 2)
        return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string LetterText(int letter) {
    return std::string(1, static_cast<char>('A' + letter));
}

// The next typed character as a letter of the puzzle; NoLetter for anything else.
int TypedLetter(const TCrossword& grid) {
    int code = GameGetChar();
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    if (code < 'A' || code > 'Z')
        return cipher::NoLetter;
    int letter = code - 'A';
    return grid.AvailableCiphers[letter] == 1 ? letter : cipher::NoLetter;
}

void FreeNumber(TCrossword& grid, int number) {
    int held = cipher::LetterIndex(grid.CurrentCipherNumbers[number]);
    if (held != cipher::NoLetter)
        grid.CurrentCiphers[held].clear();
    grid.CurrentCipherNumbers[number].clear();
}

void FreeLetter(TCrossword& grid, int letter) {
    int number = SmallNumber(grid.CurrentCiphers[letter]);
    if (number >= 1 && number <= MaxNumber)
        grid.CurrentCipherNumbers[number].clear();
    grid.CurrentCiphers[letter].clear();
}
} // namespace

namespace cipher {
int NumberOf(const TCell& cell) {
    int number = SmallNumber(cell.CipherLetter);
    return number >= 1 && number <= MaxNumber ? number : 0;
}

int LetterIndex(const std::string& letter) {
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
        return NoLetter;
    return letter[0] - 'A';
}

void Refresh(TCrossword& grid) {
    for (const auto& column : grid.Cells)
        for (const CellPtr& cell : column)
            if (cell && cell->Contents == grid::Letter) {
                int number = NumberOf(*cell);
                cell->CurrentLetter = number > 0 ? grid.CurrentCipherNumbers[number] : "";
            }
}

void GiveLetter(TCrossword& grid, int letter, int number) {
    if (letter < 0 || letter >= Letters || number < 0 || number > MaxNumber)
        return;
    if (number > 0)
        FreeNumber(grid, number);
    FreeLetter(grid, letter);
    if (number > 0) {
        grid.CurrentCiphers[letter] = std::to_string(number);
        grid.CurrentCipherNumbers[number] = LetterText(letter);
    }
    Refresh(grid);
}

void EraseNumber(TCrossword& grid, int number) {
    if (number >= 1 && number <= MaxNumber && !grid.CurrentCipherNumbers[number].empty())
        FreeNumber(grid, number);
    Refresh(grid);
}

int PanelLetterAt(const TCrossword& grid, int mx, int my) {
    bool inside = mx >= grid.WordListX1 - PanelLeftMargin && mx <= grid.WordListX2 &&
                  my >= grid.WordListY1 && my <= grid.WordListY2;
    if (!inside)
        return NoLetter;
    int row = (my - grid.WordListY1) / PanelRowHeight;
    int column = (mx - grid.WordListX1 + PanelLeftMargin) / PanelColumnWidth;
    if (row < 0 || row >= PanelRows || column < 0)
        return NoLetter;
    // The box runs a few pixels past the second column's step; that strip still belongs to it.
    return row + (column == 0 ? 0 : PanelRows);
}

std::vector<TKeyEntry> KeyEntries(const TCrossword& grid) {
    std::vector<TKeyEntry> entries;
    for (const std::string& entry : grid.UsedCiphers) {
        if (entry.size() != 3)
            continue;
        int letter = LetterIndex(entry.substr(0, 1));
        int number = SmallNumber(entry.substr(1));
        if (letter != NoLetter && number >= 1 && number <= MaxNumber)
            entries.push_back({letter, number});
    }
    return entries;
}

std::vector<TKeyEntry> LettersNotGiven(const TCrossword& grid) {
    std::vector<TKeyEntry> entries;
    for (const TKeyEntry& entry : KeyEntries(grid))
        if (grid.CurrentCiphers[entry.Letter] != std::to_string(entry.Number))
            entries.push_back(entry);
    return entries;
}
} // namespace cipher

// Giving a letter: with a cell selected, a typed letter of the puzzle or a click on the letter
// panel gives that letter to the cell's number. Each assignment uses up the selection.
int TCrossword::LogicCipher() {
    if (PuzzleFinished())
        return 0;
    // Read every frame, so that nothing typed while no cell is selected waits for a later one.
    int typed = TypedLetter(*this);
    if (!SelectedCell)
        return 0;
    int letter = typed;
    if (letter == cipher::NoLetter && LeftClick()) {
        int mx = 0, my = 0;
        GridPointer(mx, my);
        letter = cipher::PanelLetterAt(*this, mx, my);
    }
    if (letter == cipher::NoLetter)
        return 0;
    int number = cipher::NumberOf(*SelectedCell);
    Call(CipherPlay.EraserOff);
    SelectedCell = nullptr;
    Call(CipherPlay.AddUndo);
    cipher::GiveLetter(*this, letter, number);
    Call(CipherPlay.StopHelpMessage);
    return 0;
}

// A click on a square selects it; with the eraser on, a click on a cell showing a letter takes
// that letter from every cell of its number.
int TCell::LogicCipher() {
    if (!Crossword || !LeftClick())
        return 0;
    int mx = 0, my = 0;
    GridPointer(mx, my);
    if (!IsMouseOver(mx, my))
        return 0;
    TCrossword& grid = *Crossword;
    if (!EraserOn()) {
        grid.SelectedCell = grid.Cells[ArrayX][ArrayY];
        return 0;
    }
    if (CurrentLetter.empty())
        return 0;
    Call(CipherPlay.AddUndo);
    cipher::EraseNumber(grid, cipher::NumberOf(*this));
    Call(CipherPlay.StopHelpMessage);
    return 0;
}
