// Drawing beside the grid: the Fill-in word list, the Cipher letter panel and the Jigsaw tray.
#include "platform/render.h"
#include "platform/utf8.h"
#include "puzzle/crossword.h"
#include "puzzle/grid_draw_context.h"
#include "puzzle/grid_draw_helpers.h"
#include "puzzle/piece_draw.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/toolkit_globals.h"

#include <algorithm>

namespace {
// Pixel layout of the Fill-in list: origin, row height, step between columns, and the depth at
// which a column wraps.
constexpr int ListX = 12, ListY = 15, RowHeight = 15, ColumnWidth = 100, ColumnBottom = 705;

// The first "NNN" in the text is replaced by the length, otherwise the length is appended. With no
// text table, a length of 5 gives just "5".
std::string LengthHeading(size_t length) {
    std::string text = griddraw::GameString("Letters Field");
    size_t at = text.find("NNN");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(length));
    else
        text += std::to_string(length);
    return text;
}
} // namespace

// Words is sorted in place each frame, so MouseOverWord indexes the sorted order. The pass also
// records the list's bounds in WordListX1/Y1/X2/Y2.
int TCrossword::DrawFillinWords() {
    if (!DrawWordList)
        return 0;
    TGridDrawContext context = CurrentGridDrawContext();
    int mx = 0, my = 0;
    GridPointer(mx, my);
    // No hover or held-word label while the menu is open or the puzzle is finished.
    bool pointerLive = !context.MenuOpen && !context.Finished;
    griddraw::PanelTopLeft(WordBoxImage, 0, 0);
    WordListX1 = ListX;
    WordListY1 = ListY;
    // -1 means no word is under the pointer.
    MouseOverWord = -1;
    // By length, shortest first; a stable sort keeps each length alphabetical.
    std::stable_sort(Words.begin(), Words.end(), [](const WordPtr& a, const WordPtr& b) {
        return platform::utf8::CountCharacters(a->CorrectWord) <
               platform::utf8::CountCharacters(b->CorrectWord);
    });
    // g is the offset down the current column, h the offset across to it, and lowest the deepest g
    // reached in any column.
    int g = 0, h = 0, lowest = 0;
    size_t previousLength = 0;
    auto newColumn = [&] {
        g = 0;
        h += ColumnWidth;
        multipleColumns = true;
    };
    for (size_t i = 0; i < Words.size(); ++i) {
        const WordPtr& word = Words[i];
        size_t length = platform::utf8::CountCharacters(word->CorrectWord);
        // Each new length group gets a 7 pixel gap unless it tops a column. At g 690 the gap gives
        // 697, and 697 + 15 reaches 705, so the heading opens a new column at g 0, h + 100.
        if (i == 0 || length != previousLength) {
            if (g != 0)
                g += 7;
            if (g + RowHeight >= ColumnBottom)
                newColumn();
            griddraw::SetColor(griddraw::Green);
            griddraw::Text(BitmapFont16, LengthHeading(length), ListX + h, ListY + g,
                           griddraw::Left, true);
            g += RowHeight;
            previousLength = length;
        }
        // A word row wraps the same way once the column is full.
        if (g >= ColumnBottom)
            newColumn();
        // The hit area starts 5 pixels left of the text. The first of several columns gets 100
        // pixels, the column step, so its hit area stops where the next column begins.
        int hitWidth = (!multipleColumns || h > 0) ? 165 : 100;
        bool over = pointerLive && my >= ListY + g && my <= ListY + g + RowHeight &&
                    mx >= ListX + h - 5 && mx <= ListX + h - 5 + hitWidth;
        if (over)
            MouseOverWord = static_cast<int>(i);
        griddraw::SetColor(over                   ? griddraw::Yellow
                           : word->ProperlyPlaced ? griddraw::Grey90
                                                  : griddraw::White);
        griddraw::Text(BitmapFont16, word->CorrectWord, ListX + h, ListY + g, griddraw::Left, true);
        g += RowHeight;
        lowest = std::max(lowest, g);
    }
    // The right edge assumes the last column is 165 pixels wide.
    WordListX2 = ListX + h + 165;
    WordListY2 = ListY + lowest;
    if (ClickedSolutionWord && pointerLive) {
        griddraw::SetColor(griddraw::Cyan);
        // The held word follows the pointer, 30 pixels to its right.
        griddraw::Text(BitmapFont16, ClickedSolutionWord->CorrectWord, mx + 30, my, griddraw::Left,
                       true);
        // With F10 and either Shift held, the held word's cells are marked.
        if (GameKeyDown(VK::F10) && (GameKeyDown(VK::LShift) || GameKeyDown(VK::RShift)))
            ClickedSolutionWord->DrawMarkCells();
    }
    griddraw::SetColor(griddraw::White);
    return 0;
}

// Draws 26 letters in two columns of 13, with rows 25 pixels apart. Letter 14 (index 14) lands at
// x 155, y 175.
int TCrossword::DrawCipherWords() {
    TGridDrawContext context = CurrentGridDrawContext();
    int mx = 0, my = 0;
    GridPointer(mx, my);
    WordListX1 = 70;
    WordListY1 = 150;
    griddraw::PanelTopLeft(WordBoxImage, 0, 0);
    griddraw::SetColor(griddraw::White);
    griddraw::Text(BitmapFont20, griddraw::GameString("Ciphers Field"), 141, 100, griddraw::Centre,
                   true);
    int bottom = WordListY1;
    for (int letter = 0; letter < 26; ++letter) {
        int x = letter < 13 ? 70 : 155;
        int y = 150 + 25 * (letter % 13);
        // Bottom counts unavailable letters too, so the panel's bounds do not change with the set
        // of ciphers.
        bottom = std::max(bottom, y + 25);
        if (!AvailableCiphers[letter])
            continue;
        const std::string& number = CurrentCiphers[letter];
        bool over = !context.Finished && mx >= x - 5 && mx <= x + 80 && my >= y && my <= y + 25;
        // Yellow under the pointer, grey once a number has been given, white while still open.
        griddraw::SetColor(over              ? griddraw::Yellow
                           : !number.empty() ? griddraw::Grey120
                                             : griddraw::White);
        griddraw::Text(BitmapFont20, std::string(1, static_cast<char>('A' + letter)) + ":", x, y,
                       griddraw::Left, true);
        griddraw::Text(BitmapFont20, number, x + 28, y, griddraw::Left, true);
    }
    WordListX2 = 240;
    WordListY2 = bottom;
    griddraw::SetColor(griddraw::White);
    return 0;
}

int TCrossword::DrawJigsaw() {
    TGridDrawContext context = CurrentGridDrawContext();
    if (context.PuzzleImage) {
        griddraw::Panel(PieceBoxImage, 568, 127);
        // The thumbnail is grabbed with its handle at the corner; the preview centres it in the
        // piece box like the other images of the bank.
        if (!context.PuzzleImage->midhandled) {
            context.PuzzleImage->MidHandle(1);
        }
        griddraw::Image(context.PuzzleImage, 566, 125);
        griddraw::Text(BitmapFont20, griddraw::GameString("Jigsaw Preview"), 504, 15,
                       griddraw::Left, true);
    }
    griddraw::PanelTopLeft(WordBox2Image, 0, 0);
    int mx = 0, my = 0;
    GridPointer(mx, my);
    // When pieces overlap under the pointer, the last one in the list counts as hovered.
    PiecePtr hovered;
    for (const PiecePtr& piece : JigsawList)
        if (piece->IsMouseOverAnyCell(mx, my))
            hovered = piece;
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell)
                cell->DrawJigsawHighlight();
    // Each piece reads as one object: shadows under all pieces, the cells, then the rims.
    for (const PiecePtr& piece : JigsawList)
        if (piece != MovingPiece)
            piecedraw::Shadow(*piece, piecedraw::LiftOf(*piece));
    // The moving piece's cells are skipped here and drawn last, above everything else.
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell && !(MovingPiece && MovingPiece->IsCellPartOfPiece(cell.get())))
                cell->DrawJigsaw(hovered && hovered->IsCellPartOfPiece(cell.get()));
    // Once the puzzle is finished, pieces on the grid lose their rims.
    for (const PiecePtr& piece : JigsawList)
        if (piece != MovingPiece && !(context.Finished && piece->Location == TJigsawPiece::OnGrid))
            piecedraw::Rim(*piece, piecedraw::LiftOf(*piece));
    if (MovingPiece) {
        piecedraw::Shadow(*MovingPiece, piecedraw::Lift::Lifted);
        // Only the piece's filled slots are drawn; CellAt gives none for empty slots in the
        // PieceSpan square.
        for (int i = 0; i < grid::PieceSpan; ++i)
            for (int j = 0; j < grid::PieceSpan; ++j)
                if (CellPtr cell = MovingPiece->CellAt(i, j))
                    cell->DrawJigsaw(MovingPiece == hovered);
        piecedraw::Rim(*MovingPiece, piecedraw::Lift::Lifted);
    }
    griddraw::SetColor(griddraw::White);
    griddraw::Text(BitmapFont20, griddraw::GameString("Template Field"), 242, 10, griddraw::Left,
                   true);
    return 0;
}
