#pragma once
// The Fill-in rules over the grid, apart from the play mode that runs them: choosing the slot
// under the pointer, dropping a word into a slot, and the hint's choice of word.

#include "puzzle/grid_types.h"

#include <functional>
#include <string>
#include <vector>

// What the Fill-in click rules ask of the play around the grid. The Fill-in mode installs its own
// for the length of its frame logic; without one the eraser is off, the puzzle is open, and no
// undo steps or help-box changes are made.
struct TFillinPlay {
    std::function<bool()> EraserOn;
    std::function<void()> EraserOff; // also redraws the clear button in its off state
    std::function<bool()> Finished;
    std::function<void()> AddUndo;
    std::function<void()> StopHelpMessage;
};

extern TFillinPlay FillinPlay;

// Installs a TFillinPlay for the life of the scope and puts back the one before.
class TFillinPlayScope {
public:
    explicit TFillinPlayScope(TFillinPlay play);
    ~TFillinPlayScope();
    TFillinPlayScope(const TFillinPlayScope&) = delete;
    TFillinPlayScope& operator=(const TFillinPlayScope&) = delete;

private:
    TFillinPlay Previous;
};

namespace fillin {
// Height of the top and bottom bands of a cell that choose the down slot (20 % of 32 pixels).
constexpr int DownBand = 6;

// The slot a held word previews over cell when the pointer is at (mx, my): the down word in the
// cell's top and bottom bands or when there is no across word, otherwise the across word. None
// when the cell belongs to no slot.
WordPtr SlotUnderPointer(const TCell& cell, int mx, int my);

// Writes text into slot, pushes out every letter no complete list word supports any more, and
// renews the placed-word marks of the list.
void PlaceWord(TCrossword& grid, TSolutionWord& slot, const std::string& text);

// The words that do not yet stand in their own slot, in list order.
std::vector<WordPtr> WordsOutOfPlace(const TCrossword& grid);
} // namespace fillin
