// Drawing the grid's cells: squares, letters, clue and cipher numbers, walls, jigsaw pieces.
#include "platform/render.h"
#include "puzzle/crossword.h"
#include "puzzle/grid_draw_context.h"
#include "puzzle/grid_draw_helpers.h"
#include "shell/game_text.h"
#include "toolkit/animation.h"
#include "toolkit/game_image.h"
#include "toolkit/toolkit_globals.h"

#include <string>

namespace {
bool AnimationRuns(const std::shared_ptr<TAnimation>& animation) {
    return animation && animation->Active;
}

// When a cell starts both an across and a down word, the across number wins: ids 7 across and 9
// down give "7". The result is empty when neither word exists.
std::string ClueNumber(const TCell& cell) {
    WordPtr word = cell.IsFirstCellInSolutionHorizontal ? cell.WordHorizontal() : nullptr;
    if (!word && cell.IsFirstCellInSolutionVertical)
        word = cell.WordVertical();
    return word ? std::to_string(word->id) : std::string();
}

// Cells with no cipher letter never match, so blank cells are not tied to a blank selection. The
// selected cell matches itself.
bool SameCipherAsSelected(const TCell& cell) {
    const CellPtr& selected = cell.Crossword ? cell.Crossword->SelectedCell : nullptr;
    return selected && !cell.CipherLetter.empty() && selected->CipherLetter == cell.CipherLetter;
}

// Fill-in's highlight: while a word is held every slot with as many cells as the word is tinted,
// the places where it can go; tinting only its own slot would give the answer away.
bool InSlotOfHeldLength(const TCell& cell, const WordPtr& held) {
    // Only cell counts are compared. A slot of another length is not tinted even if the held word
    // would fit there.
    auto fits = [&](const WordPtr& slot) { return slot && slot->CellsCount == held->CellsCount; };
    return fits(cell.WordHorizontal()) || fits(cell.WordVertical());
}
} // namespace

// jigsawPlace draws at the piece position instead of the board position. The green tint needs both
// the argument and the cell's JigsawHighlight flag, and the colour is reset to white right after
// the cell image so later overlays are not tinted.
void TCell::DrawNormalCell(bool jigsawPlace, bool highlight) {
    if (!Crossword)
        return;
    float x = jigsawPlace ? JigsawX : X, y = jigsawPlace ? JigsawY : Y;
    if (highlight && JigsawHighlight) {
        platform::SetColor(0, 255, 0);
        platform::SetAlpha(1);
    }
    griddraw::Image(Crossword->CellImage, x, y);
    platform::SetColor(255, 255, 255);
    TGridDrawContext context = CurrentGridDrawContext();
    const WordPtr& picked = Crossword->ClickedSolutionWord;
    // The selected cell is checked first, so it never gets the red slot tint.
    if (Crossword->SelectedCell.get() == this) {
        platform::SetAlpha(1);
        griddraw::Image(Crossword->CellCipherImage, x, y);
    } else if (context.FillinHighlight && picked && InSlotOfHeldLength(*this, picked)) {
        platform::SetColor(200, 0, 0);
        griddraw::Image(Crossword->CellImage, x, y);
        platform::SetColor(255, 255, 255);
    }
}

void TCell::DrawBlockCell(bool jigsawPlace, bool highlight) {
    if (!Crossword)
        return;
    if (highlight && JigsawHighlight) {
        platform::SetColor(0, 255, 0);
        platform::SetAlpha(1);
    }
    griddraw::Image(Crossword->BlockImage, jigsawPlace ? JigsawX : X, jigsawPlace ? JigsawY : Y);
    platform::SetColor(255, 255, 255);
}

// Walls, and the faint squares the editor shows where a cell may go, change only with the board,
// so they are offered to the screen's backdrop (cells do not overlap one another).
void TCell::DrawWall() {
    // Both images go through Panel, so the screen's backdrop hook may take them instead of drawing
    // them each frame.
    griddraw::Panel(WallImage, X, Y);
    griddraw::Panel(DecorationImage, X, Y);
}

void TCell::Draw() {
    if (!Crossword)
        return;
    TGridDrawContext context = CurrentGridDrawContext();
    // The outermost ring of the grid, where the editor shows no placeholder squares.
    bool onFrame =
        ArrayX == 0 || ArrayY == 0 || ArrayX == grid::Size - 1 || ArrayY == grid::Size - 1;
    // Contents other than Empty and Letter all draw as a block.
    if (Contents == grid::Empty) {
        if (Crossword->IsLevelEditor && !onFrame) {
            platform::SetAlpha(0.25f);
            griddraw::Panel(Crossword->CellImage, X, Y);
            platform::SetAlpha(1);
        }
        DrawWall();
    } else if (Contents == grid::Letter) {
        DrawNormalCell();
    } else {
        DrawBlockCell();
    }

    if (context.ShowClue && (IsFirstCellInSolutionHorizontal || IsFirstCellInSolutionVertical)) {
        platform::SetColor(0, 0, 0);
        griddraw::Text(BitmapFont13, ClueNumber(*this), X - 15, Y - 18, griddraw::Left, false);
        platform::SetColor(255, 255, 255);
    }

    const WordPtr& preview = Crossword->PreviewSolutionWord;
    bool selectedNumber = context.GameType == 4 && SameCipherAsSelected(*this);
    // A preview letter hides the cell's own letter. It is yellow when the preview is the held word
    // (compared by id), otherwise red.
    if (preview && preview->IsCellPartOfWord(this)) {
        const WordPtr& picked = Crossword->ClickedSolutionWord;
        bool own = picked && picked->id == preview->id;
        griddraw::SetColor(own ? griddraw::Yellow : griddraw::Red);
        griddraw::Text(BitmapFont25, PreviewLetter, X - 1, Y - 16, griddraw::Centre, true);
    } else if (!CurrentLetter.empty()) {
        // Priority is blue for the Cipher number matching the selected cell, then red while the
        // incorrect animation runs, then white. Blue text has no shadow.
        griddraw::SetColor(selectedNumber                      ? griddraw::Blue
                           : AnimationRuns(IncorrectAnimation) ? griddraw::Red
                                                               : griddraw::White);
        griddraw::Text(BitmapFont25, CurrentLetter, X - 1, Y - 16, griddraw::Centre,
                       !selectedNumber);
    }
    // The cipher number shows, in the smaller font, only while the cell has no letter.
    if (context.GameType == 4 && CurrentLetter.empty() && !CipherLetter.empty()) {
        griddraw::SetColor(selectedNumber ? griddraw::Blue : griddraw::Yellow);
        griddraw::Text(BitmapFont13, CipherLetter, X - 1, Y - 11, griddraw::Centre, true);
    }
    platform::SetColor(255, 255, 255);
    // Drawn last, so the help box lies over the cell.
    DrawInfo();
}

void TCell::DrawInfo() {
    TGridDrawContext context = CurrentGridDrawContext();
    // Only the hovered cell of a word shows its lengths, and never with the eraser, a help
    // message, the menu or a finished puzzle.
    if (!IsMouseOver() || context.ClearMode || context.HelpMessageShowing || context.MenuOpen ||
        context.Finished || !BelongsToWord())
        return;
    griddraw::Image(FindGridImage("helptextback"), 653, 716);
    platform::SetColor(255, 255, 255);
    WordPtr across = WordHorizontal(), down = WordVertical();
    // A missing direction gives an empty count. Across 5 with no down word shows the across label
    // with 5 and the vertical label bare.
    std::string acrossCount = across ? std::to_string(across->CellsCount) : "";
    std::string downCount = down ? std::to_string(down->CellsCount) : "";
    griddraw::Text(BitmapFont20, griddraw::GameString("Horizontal Length Field") + acrossCount, 423,
                   700, griddraw::Left, true);
    griddraw::Text(BitmapFont20, griddraw::GameString("Vertical Length Field") + downCount, 883,
                   700, griddraw::Right, true);
}

// The board under the pieces: walls and the faint cells still waiting for their piece stay put
// until a piece lands or leaves, so they are offered to the screen's backdrop; the green
// highlight follows the carried piece and is drawn as it is.
void TCell::DrawJigsawHighlight() {
    if (!Crossword)
        return;
    if (Contents == grid::Empty) {
        DrawWall();
        return;
    }
    TGridDrawContext context = CurrentGridDrawContext();
    // The green highlight needs both the cell's flag and the player's Jigsaw highlight option.
    if (JigsawHighlight && context.JigsawHighlight) {
        platform::SetColor(0, 255, 0);
        platform::SetAlpha(1);
        griddraw::Image(Contents == grid::Block ? Crossword->BlockImage : Crossword->CellImage, X,
                        Y);
        platform::SetColor(255, 255, 255);
    } else if (JigsawX != X || JigsawY != Y) {
        platform::SetAlpha(0.35f);
        bool asBlock = Contents == grid::Block && context.JigsawHighlight;
        griddraw::Panel(asBlock ? Crossword->BlockImage : Crossword->CellImage, X, Y);
        platform::SetAlpha(1);
    }
}

void TCell::DrawJigsaw(bool hovered) {
    if (!Crossword || Contents == grid::Empty)
        return;
    bool wrong = AnimationRuns(IncorrectAnimation);
    // One pass normally. A hovered piece gets a second pass in light blend with grey, which
    // brightens it, and its letter shadow is drawn only on the first pass.
    for (int pass = 0; pass < (hovered ? 2 : 1); ++pass) {
        if (pass == 1) {
            platform::SetBlend(platform::Blend::Light);
            platform::SetColor(150, 150, 150);
        } else if (wrong) {
            platform::SetColor(255, 0, 0);
        }
        if (Contents == grid::Letter) {
            griddraw::Image(Crossword->CellImage, JigsawX, JigsawY);
            griddraw::Text(BitmapFont25, CorrectLetter, JigsawX - 1, JigsawY - 16, griddraw::Centre,
                           pass == 0);
        } else {
            griddraw::Image(Crossword->BlockImage, JigsawX, JigsawY);
        }
        platform::SetColor(255, 255, 255);
    }
    // Restores alpha blending after the light pass.
    platform::SetBlend(platform::Blend::Alpha);
}

void TSolutionWord::DrawMarkCells() const {
    for (const auto& cell : CellList())
        platform::DrawRect(cell->X - 2, cell->Y - 2, 5, 5);
}

int TCrossword::DrawCells() {
    // Empty grid slots are skipped. The return value is always 0.
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell)
                cell->Draw();
    return 0;
}

int TCrossword::Draw() {
    int type = CurrentGridDrawContext().GameType;
    // Jigsaw draws its own board in DrawJigsaw, so the ordinary cells are skipped. Any other mode,
    // the editor included, draws the cells.
    if (type != 3)
        DrawCells();
    if (type == 4)
        DrawCipherWords();
    else if (type == 2)
        DrawFillinWords();
    else if (type == 3)
        DrawJigsaw();
    return 0;
}
