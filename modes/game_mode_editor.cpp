/*
 * The level editor: the mouse paints letter or block cells onto an empty grid, the right button
 * erases, and Ctrl switches the brush. Drawing darkens everything outside the layout bounds,
 * previews the brush under the pointer and shows a help text. A layout check saves the layout to a
 * temporary file in the profile, loads it into a fresh test grid and runs puzzle generation on it.
 * It runs either inline (IsLayoutValid) or as PrepareLayoutCheck, then StartLayoutCheck's job,
 * then FinishLayoutCheck, so the generation can run on a worker.
 */
#include "modes/game_mode_editor.h"

#include "modes/state.h"
#include "platform/render.h"
#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "puzzle/generation_job.h"
#include "puzzle/puzzle_generation.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/random.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toolkit_globals.h"

#include <filesystem>

namespace {
constexpr float DarkenAlpha = 0.5f;
constexpr float MessageX = 20, MessageY = 555;
constexpr int MessageLineHeight = 22;

// Either Ctrl key switches the brush.
bool CtrlHit() {
    return GameKeyHit(VK::LCtrl) || GameKeyHit(VK::RCtrl);
}
} // namespace

TGameModeEditor::TGameModeEditor() {
    GameType = gametype::Editor;
}

int TGameModeEditor::Clear() {
    if (Crossword) {
        // The old grid is cleared before it is replaced by a fresh, initialised grid marked as the
        // editor's.
        Crossword->Clear();
    }
    Crossword = std::make_shared<TCrossword>();
    Crossword->Init();
    Crossword->IsLevelEditor = true;
    return 0;
}

int TGameModeEditor::Init(const std::string& /*levelPath*/, int /*isCustom*/) {
    // The level arguments are ignored: every start has the letter brush on an empty grid.
    CellContents = grid::Letter;
    return Clear();
}

// ---- painting ----

CellPtr TGameModeEditor::PaintableCellAt(float x, float y) const {
    if (!Crossword) {
        return nullptr;
    }
    CellPtr cell = Crossword->GetCellAtMouseLocation(x, y);
    // Points with no cell, and cells that grid::IsInner rejects, cannot be painted or erased.
    if (!cell || !grid::IsInner(cell->ArrayX, cell->ArrayY)) {
        return nullptr;
    }
    return cell;
}

void TGameModeEditor::PaintAt(float x, float y) {
    CellPtr cell = PaintableCellAt(x, y);
    // A cell that already holds the brush's contents is left alone, so the walls are rebuilt only
    // on a real change.
    if (!cell || cell->Contents == CellContents) {
        return;
    }
    cell->Contents = CellContents;
    Crossword->UpdateDrawWall();
}

void TGameModeEditor::EraseAt(float x, float y) {
    CellPtr cell = PaintableCellAt(x, y);
    if (!cell || cell->Contents == grid::Empty) {
        return;
    }
    cell->Contents = grid::Empty;
    Crossword->UpdateDrawWall();
}

void TGameModeEditor::SwitchBrush() {
    // Any brush other than Letter becomes Letter.
    CellContents = CellContents == grid::Letter ? grid::Block : grid::Letter;
}

int TGameModeEditor::Logic() {
    // Both clicks in one frame paint and then erase, so the erase wins.
    if (State.disableButtons || !ClickMouse) {
        return 0;
    }
    const auto x = static_cast<float>(ClickMouse->x);
    const auto y = static_cast<float>(ClickMouse->y);
    if (ClickMouse->LeftClick() > 0) {
        PaintAt(x, y);
    }
    if (ClickMouse->RightClick() > 0) {
        EraseAt(x, y);
    }
    if (CtrlHit()) {
        SwitchBrush();
    }
    return 0;
}

// ---- pointer snapping ----

int TGameModeEditor::GetGridX(int v) {
    // Snaps down to a multiple of GridStep: with a step of 10, 37 gives 30. A negative value snaps
    // toward zero, since -7 % 10 is -7 and -7 gives 0.
    return v - (v % GridStep);
}
int TGameModeEditor::GetGridY(int v) {
    return v - (v % GridStep);
}

int TGameModeEditor::GetPositionX() const {
    // With no mouse the position is 0.
    const int x = Game.Mouse ? Game.Mouse->x : 0;
    return UseGrid ? GetGridX(x) : x;
}

int TGameModeEditor::GetPositionY() const {
    const int y = Game.Mouse ? Game.Mouse->y : 0;
    return UseGrid ? GetGridY(y) : y;
}

// ---- drawing ----

int TGameModeEditor::Draw() {
    DrawBounds();
    if (Crossword) {
        Crossword->Draw();
    }
    DrawMouseCell();
    DrawTextMessage();
    return 0;
}

void TGameModeEditor::DrawBounds() const {
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(DarkenAlpha);
    const auto width = static_cast<float>(ScreenWidth);
    const auto height = static_cast<float>(ScreenHeight);
    // Four rectangles darken the screen above, below, left and right of the bounds box, which then
    // gets a white outline.
    const float middle = BoundsBottom - BoundsTop;
    platform::DrawRect(0, 0, width, BoundsTop);
    platform::DrawRect(0, BoundsBottom, width, height - BoundsBottom);
    platform::DrawRect(0, BoundsTop, BoundsLeft, middle);
    platform::DrawRect(BoundsRight, BoundsTop, width - BoundsRight, middle);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
    DrawRectOutline(BoundsLeft, BoundsTop, BoundsRight - BoundsLeft, middle);
}

void TGameModeEditor::DrawMouseCell() const {
    if (!Game.Mouse) {
        return;
    }
    CellPtr cell =
        PaintableCellAt(static_cast<float>(Game.Mouse->x), static_cast<float>(Game.Mouse->y));
    if (!cell) {
        return;
    }
    const ImagePtr& brush =
        CellContents == grid::Block ? Crossword->BlockImage : Crossword->CellImage;
    if (!brush || !brush->image) {
        return;
    }
    platform::SetBlend(platform::Blend::Alpha);
    // A midhandled image is drawn at the cell's point; any other image is shifted up and left by
    // half its size.
    const float left = brush->midhandled ? cell->X : cell->X - brush->w2;
    const float top = brush->midhandled ? cell->Y : cell->Y - brush->h2;
    platform::DrawImage(*brush->image, left, top);
}

void TGameModeEditor::DrawTextMessage() const {
    if (!GameText || !BitmapFont16) {
        return;
    }
    platform::SetBlend(platform::Blend::Alpha);
    float y = MessageY;
    // Each line of the help text is drawn 22 pixels below the one before, starting at (20, 555).
    for (const std::string& line : SplitLines(GameText->FindString("Editor Message 1"))) {
        BitmapFont16->DrawAlignedWithShadow(line, MessageX, y, 0, 1, 1);
        y += MessageLineHeight;
    }
}

// ---- checking, saving and loading ----

std::string TGameModeEditor::TemporaryLayoutPath() {
    return Game.ProfilePath + "layout.temp";
}

int TGameModeEditor::IsLayoutValid() {
    const auto check = PrepareLayoutCheck();
    // A check already answered while preparing (not valid or empty) returns without running
    // generation; otherwise this waits for the job.
    if (check->Answer != layoutcheck::Pending) {
        return check->Answer;
    }
    return FinishLayoutCheck(*check, StartLayoutCheck(*check)->Wait());
}

std::shared_ptr<TLayoutCheck> TGameModeEditor::PrepareLayoutCheck() {
    auto check = std::make_shared<TLayoutCheck>();
    check->TemporaryPath = TemporaryLayoutPath();
    std::error_code error;
    // A stale temporary file is removed first, and a failed removal is ignored.
    std::filesystem::remove(check->TemporaryPath, error);
    // Only a layout that saved and has filled cells gets a test grid and a generator of its own.
    if (!Crossword || !Crossword->SaveLayout(check->TemporaryPath)) {
        check->Answer = layoutcheck::NotValid;
    } else if (Crossword->GetNonEmptyCellCount() == 0) {
        check->Answer = layoutcheck::Empty;
    } else {
        check->TestGrid = std::make_shared<TCrossword>();
        check->TestGrid->Init();
        check->TestGrid->LoadLayout(check->TemporaryPath);
        check->Random = std::make_shared<TGenerationRandom>();
    }
    return check;
}

GenerationJobPtr TGameModeEditor::StartLayoutCheck(const TLayoutCheck& check) {
    // The job holds its own references to the test grid, path and generator, so they stay alive
    // while it runs, and it passes its cancel flag to generation.
    auto work = [grid = check.TestGrid, path = check.TemporaryPath, seed = GenerationSeed(),
                 random = check.Random](const std::atomic<bool>& cancel) {
        return generate::Puzzle(*grid, path, seed, *random, &cancel);
    };
    return std::make_shared<TGenerationJob>(std::move(work));
}

int TGameModeEditor::FinishLayoutCheck(const TLayoutCheck& check, int generated) {
    // Only a check that ran generation has a generator to hand to ContinueRndFrom.
    if (check.Random) {
        ContinueRndFrom(*check.Random);
    }
    // Generation result 1 means unused cells and 2 means unsolvable; the temporary file is then
    // kept. Any other result counts as valid and removes the file.
    if (generated == 1) {
        return layoutcheck::UnusedCells;
    }
    if (generated == 2) {
        return layoutcheck::Unsolvable;
    }
    std::error_code error;
    std::filesystem::remove(check.TemporaryPath, error);
    return layoutcheck::Valid;
}

std::string TGameModeEditor::LayoutCheckTextKey(int result) {
    switch (result) {
    case layoutcheck::UnusedCells:
        return "Editor Error Unused Cells";
    case layoutcheck::Unsolvable:
        return "Editor Error Unsolvable";
    case layoutcheck::Empty:
        return "Editor Error Empty";
    // NotValid and every unlisted result, Valid included, map to the not-valid text.
    default:
        return "Editor Error Not Valid";
    }
}

int TGameModeEditor::SaveLayout(const std::string& path) const {
    // Without a grid nothing is saved and the result is 0.
    return Crossword ? Crossword->SaveLayout(path) : 0;
}

int TGameModeEditor::LoadLayout(const std::string& path) {
    // Clear gives LoadLayout a fresh, empty grid; the editor flag is set again afterwards and the
    // walls are rebuilt, even when the read failed.
    Clear();
    const int read = Crossword->LoadLayout(path);
    Crossword->IsLevelEditor = true;
    Crossword->UpdateDrawWall();
    return read;
}
