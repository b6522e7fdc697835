// One logic frame of the grid: every cell's rule for the running mode, then the grid-level rule.
// The cell rules run first; Jigsaw relies on that order (a click on a cell is noted before the
// grid decides what the click means).

#include "puzzle/crossword.h"
#include "puzzle/grid_draw_context.h"
#include "toolkit/animation.h"

namespace {
constexpr int IncorrectFlashMs = 3000;
constexpr int CannotPlaceFlashMs = 1000;

// The mode and the finished flag come from the play controller's live state (the same record
// grid drawing reads), so the grid does not depend on the controller.
int RunningGameType() {
    return CurrentGridDrawContext().GameType;
}

std::shared_ptr<TAnimation> RunningFlash(int lengthMs) {
    auto flash = TAnimation::Create(lengthMs, 0, 0, 0, 0);
    flash->Start();
    return flash;
}
} // namespace

int TCrossword::Logic() {
    LogicCells();
    LogicWords();
    switch (RunningGameType()) {
    case 3:
        LogicJigsaw();
        break;
    case 2:
        LogicFillin();
        break;
    case 4:
        LogicCipher();
        break;
    default:
        break;
    }
    return 0;
}

int TCrossword::LogicCells() {
    JigsawClickedOnCell = false;
    if (CurrentGridDrawContext().Finished) {
        return 0;
    }
    for (auto& column : Cells) {
        for (const CellPtr& cell : column) {
            if (cell) {
                cell->JigsawHighlight = false;
            }
        }
    }
    // Columns outer, rows inner. A rule may replace cells' state but never the array itself.
    for (int x = 0; x < grid::Size; ++x) {
        for (int y = 0; y < grid::Size; ++y) {
            if (CellPtr cell = Cells[x][y]) {
                cell->Logic();
            }
        }
    }
    return 0;
}

int TCrossword::LogicWords() {
    return 0;
}

int TCell::Logic() {
    switch (RunningGameType()) {
    case 2:
        LogicFillin();
        break;
    case 3:
        LogicJigsaw();
        break;
    case 4:
        LogicCipher();
        break;
    default:
        break;
    }
    return LogicAnimations();
}

int TCell::LogicAnimations() {
    if (IncorrectAnimation) {
        IncorrectAnimation->Manage();
        if (!IncorrectAnimation->Active) {
            IncorrectAnimation.reset();
        }
    }
    return 0;
}

void TCell::StartIncorrectAnimation() {
    IncorrectAnimation = RunningFlash(IncorrectFlashMs);
}

void TCell::StartCannotPlaceAnimation() {
    IncorrectAnimation = RunningFlash(CannotPlaceFlashMs);
}
