// Fill-in: picking a word from the list, previewing it over a slot, dropping it, and the eraser.
#include "puzzle/fillin_rules.h"

#include "puzzle/crossword.h"
#include "puzzle/grid_draw_context.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <utility>

TFillinPlay FillinPlay;

TFillinPlayScope::TFillinPlayScope(TFillinPlay play) : Previous(std::move(FillinPlay)) {
    FillinPlay = std::move(play);
}

TFillinPlayScope::~TFillinPlayScope() {
    FillinPlay = std::move(Previous);
}

namespace {
bool EraserOn() {
    return FillinPlay.EraserOn && FillinPlay.EraserOn();
}
bool PuzzleFinished() {
    return FillinPlay.Finished && FillinPlay.Finished();
}
void Call(const std::function<void()>& action) {
    if (action)
        action();
}

// The frame in which the left button went down (Ctrl + left counts as a right click instead).
bool LeftClick() {
    return ClickMouse && ClickMouse->LeftClick() == 1;
}
// Any frame in which the right button, or Ctrl + left, is held.
bool RightButtonDown() {
    return ClickMouse && ClickMouse->RightClick() > 0;
}

bool Between(float value, float low, float high) {
    return value >= low && value <= high;
}

// The top and bottom bands of a cell, where a held word goes down instead of across.
bool InDownBand(const TCell& cell, int mx, int my) {
    const float half = grid::CellSize / 2.0f;
    float top = cell.Y - half;
    bool columnInside = Between(mx, cell.X - half, cell.X + half);
    bool topBand = Between(my, top, top + fillin::DownBand);
    bool bottomBand = Between(my, top + grid::CellSize - fillin::DownBand, cell.Y + half);
    return columnInside && (topBand || bottomBand);
}

void PutHeldWordBack(TCrossword& grid) {
    grid.ClickedSolutionWord = nullptr;
    grid.PreviewSolutionWord = nullptr;
}
} // namespace

namespace fillin {
WordPtr SlotUnderPointer(const TCell& cell, int mx, int my) {
    WordPtr across = cell.WordHorizontal();
    WordPtr down = cell.WordVertical();
    if (down && (InDownBand(cell, mx, my) || !across))
        return down;
    return across;
}

void PlaceWord(TCrossword& grid, TSolutionWord& slot, const std::string& text) {
    slot.SetCellsCurrentString(text, grid);
    grid.UpdateProperlyPlacedWords();
}

std::vector<WordPtr> WordsOutOfPlace(const TCrossword& grid) {
    std::vector<WordPtr> words;
    for (const WordPtr& word : grid.Words)
        if (word->GetCellsCurrentString() != word->GetCellsCorrectString())
            words.push_back(word);
    return words;
}
} // namespace fillin

// The word list: a click on an entry picks that word up; the right button puts it back.
int TCrossword::LogicFillin() {
    if (PuzzleFinished())
        return 0;
    bool overEntry = MouseOverWord >= 0 && MouseOverWord < static_cast<int>(Words.size());
    if (overEntry && LeftClick()) {
        ClickedSolutionWord = Words[MouseOverWord];
        Call(FillinPlay.EraserOff);
        Call(FillinPlay.StopHelpMessage);
    }
    if (ClickedSolutionWord && RightButtonDown())
        PutHeldWordBack(*this);
    return 0;
}

// A grid cell: the eraser takes its letter, or a held word previews over the slot under the
// pointer and drops into it on a click when it fits.
int TCell::LogicFillin() {
    if (!Crossword)
        return 0;
    TCrossword& grid = *Crossword;
    int mx = 0, my = 0;
    GridPointer(mx, my);
    if (!IsMouseOver(mx, my))
        return 0;

    if (EraserOn()) {
        if (LeftClick() && !CurrentLetter.empty()) {
            Call(FillinPlay.AddUndo);
            CurrentLetter.clear();
            grid.UpdateProperlyPlacedWords();
        }
        return 0;
    }

    WordPtr held = grid.ClickedSolutionWord;
    if (!held)
        return 0;
    if (Contents != grid::Letter) {
        grid.PreviewSolutionWord = nullptr;
        if (LeftClick())
            grid.ClickedSolutionWord = nullptr;
        return 0;
    }

    // A letter cell on no slot (a run of one or two) previews nothing, so a click here can never
    // drop the word into a slot the pointer has already left.
    WordPtr slot = fillin::SlotUnderPointer(*this, mx, my);
    grid.PreviewSolutionWord = slot;
    if (!slot)
        return 0;
    slot->SetCellsPreviewString(held->CorrectWord);

    if (held->CellsCount == slot->CellsCount && LeftClick()) {
        Call(FillinPlay.AddUndo);
        fillin::PlaceWord(grid, *slot, held->CorrectWord);
        Call(FillinPlay.StopHelpMessage);
        PutHeldWordBack(grid);
    }
    return 0;
}
