#pragma once
// The Cipher rules over the grid, apart from the play mode that runs them: selecting a cell,
// giving a letter to its number from the keyboard or the letter panel, the eraser, and the
// letters the hint may reveal.

#include "puzzle/grid_types.h"

#include <functional>
#include <string>
#include <vector>

// What the Cipher click rules ask of the play around the grid. The Cipher mode installs its own
// for the length of its frame logic; without one the eraser is off, the puzzle is open, and no
// undo steps or help-box changes are made.
struct TCipherPlay {
    std::function<bool()> EraserOn;
    std::function<void()> EraserOff; // also redraws the clear button in its off state
    std::function<bool()> Finished;
    std::function<void()> AddUndo;
    std::function<void()> StopHelpMessage;
};

extern TCipherPlay CipherPlay;

// Installs a TCipherPlay for the life of the scope and puts back the one before.
class TCipherPlayScope {
public:
    explicit TCipherPlayScope(TCipherPlay play);
    ~TCipherPlayScope();
    TCipherPlayScope(const TCipherPlayScope&) = delete;
    TCipherPlayScope& operator=(const TCipherPlayScope&) = delete;

private:
    TCipherPlay Previous;
};

namespace cipher {
constexpr int Letters = 26;
constexpr int NoLetter = -1;

// The letter panel beside the grid: rows 25 pixels apart, A to M in the first column and N to Z
// in the second, 85 pixels apart.
constexpr int PanelRowHeight = 25;
constexpr int PanelColumnWidth = 85;
constexpr int PanelRows = 13;
constexpr int PanelLeftMargin = 5;

// A cell's cipher number, 1 to 26; 0 when it has none.
int NumberOf(const TCell& cell);

// Letter index (A = 0) of a single letter "A" to "Z", else NoLetter.
int LetterIndex(const std::string& letter);

// Every letter cell shows the letter the player has given its number.
void Refresh(TCrossword& grid);

// Gives the letter to the number: the number's previous letter and the letter's previous number
// are freed first. Number 0 (a block or an empty square was selected) holds nothing, so the
// letter only leaves the number it had. Ends with Refresh.
void GiveLetter(TCrossword& grid, int letter, int number);

// Takes the letter from the number, if it holds one. Ends with Refresh.
void EraseNumber(TCrossword& grid, int number);

// The letter of the panel under (mx, my), also one that does not occur in the puzzle; NoLetter
// outside the panel's letter rows.
int PanelLetterAt(const TCrossword& grid, int mx, int my);

// One letter of the puzzle and its cipher number, as the generated key has them.
struct TKeyEntry {
    int Letter = NoLetter;
    int Number = 0;
};

// The key's entries (from UsedCiphers) whose letter is not yet given to its own number.
std::vector<TKeyEntry> LettersNotGiven(const TCrossword& grid);

// The key's entries; malformed ones are skipped.
std::vector<TKeyEntry> KeyEntries(const TCrossword& grid);
} // namespace cipher
