#pragma once
// A small Fill-in puzzle and a pointer the tests move and click by hand, one logic frame at a time.
//
//   row 1   STARE     across, sharing S with SHOP and E with EARN (both down)
//   rows 2-4 H...A
//            O...R
//            P...N
//   row 6   CAT#      a lone across word and a block
//   row 8   DOG       a lone across word of CAT's length
//   row 10  PLANT     a lone across word of STARE's length
//   row 12  ..        two letter cells that form no word

#include "mode_solvers.h"
#include "modes/game_mode_fillin.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "puzzle/fillin_rules.h"
#include "puzzle/grid_fixtures.h"
#include "shell/game.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class FillinTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavedMouse = Game.Mouse;
        SavedClicks = ClickMouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        ClickMouse = std::make_shared<QLMouse>();
        GamePlay.SelectedGameMode = gametype::Fillin;
        GamePlay.ClearMode = false;
        State.Clear();
        State.disableButtons = false;
        Mode.GameType = gametype::Fillin;
        Mode.Crossword = GridOf(
            {"     ", " ... ", " ... ", " ... ", "", "   #", "", "   ", "", "     ", "", "  "});
        SolveWith(*Mode.Crossword,
                  {"STARE", "H...A", "O...R", "P...N", "", "CAT#", "", "DOG", "", "PLANT"});
        Mode.AddOriginalUndo();
        MoveTo(10, 10); // off the grid, away from every cell
    }
    void TearDown() override {
        GamePlay.ClearMode = false;
        Game.Mouse = SavedMouse;
        ClickMouse = SavedClicks;
    }

    TCrossword& Grid() { return *Mode.Crossword; }
    TCell& CellAt(int x, int y) { return *Grid().Cells[x][y]; }
    WordPtr Word(const std::string& answer) {
        for (const WordPtr& word : Grid().Words)
            if (word->CorrectWord == answer)
                return word;
        ADD_FAILURE() << "no word " << answer;
        return nullptr;
    }
    int IndexOf(const std::string& answer) {
        for (size_t i = 0; i < Grid().Words.size(); ++i)
            if (Grid().Words[i]->CorrectWord == answer)
                return static_cast<int>(i);
        return -1;
    }
    // Screen centre of cell [x, y] in the normal layout.
    static int CentreX(int x) { return 315 + 32 * x; }
    static int CentreY(int y) { return 96 + 32 * y; }

    void MoveTo(int mx, int my) {
        Game.Mouse->x = mx;
        Game.Mouse->y = my;
    }
    void Frame() { Mode.Logic(); }
    void LeftClickFrame() {
        ClickMouse->MBL = 1;
        Frame();
        ClickMouse->MBL = 0;
    }
    void RightClickFrame() {
        ClickMouse->MBR = 1;
        Frame();
        ClickMouse->MBR = 0;
    }
    // A click on the list entry of answer (the list drawing finds the entry under the pointer).
    void Pick(const std::string& answer) {
        MoveTo(10, 10);
        Grid().MouseOverWord = IndexOf(answer);
        LeftClickFrame();
        Grid().MouseOverWord = -1;
    }
    // Hover over cell [x, y] at (dx, dy) from its centre, then click there.
    void ClickCell(int x, int y, int dx = 0, int dy = 0) {
        MoveTo(CentreX(x) + dx, CentreY(y) + dy);
        Frame();
        LeftClickFrame();
    }
    // Pick answer from the list and drop it on cell [x, y]; down picks the cell's top band.
    void Drop(const std::string& answer, int x, int y, bool down = false) {
        Pick(answer);
        ClickCell(x, y, 0, down ? -14 : 0);
    }
    // The answers of the previewed slot and of the held word, "-" for none.
    std::string Previewed() { return Answer(Grid().PreviewSolutionWord); }
    std::string Held() { return Answer(Grid().ClickedSolutionWord); }
    static std::string Answer(const WordPtr& word) { return word ? word->CorrectWord : "-"; }
    std::string Current(const std::string& answer) { return Word(answer)->GetCellsCurrentString(); }
    size_t UndoSteps() const { return Mode.UndoList ? Mode.UndoList->size() : 0; }

    TGameModeFillin Mode;

private:
    std::shared_ptr<TMousePointer> SavedMouse;
    std::shared_ptr<QLMouse> SavedClicks;
};
