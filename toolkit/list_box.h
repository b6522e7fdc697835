#pragma once
// A selectable list of text rows in a box: a click selects a row, a second click on the selected
// row soon after is a double click, and Up/Down move the selection with key repeat.

#include "toolkit/game_services.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageFont;
}
class TBitmapFont;
class TBox;
class TColor;
class TFont;
class TGameImage;
class TGameSound;
class TKeyRepeat;
class TShadow;

class TListBox {
public:
    static constexpr int KeyUp = 38;
    static constexpr int KeyDown = 40;

    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    std::shared_ptr<TGameImage> Background;
    int BackgroundOffsetX = 0, BackgroundOffsetY = 0;
    int TextBorder = 10;
    int Gap = 5;
    int LineYOffset = 0;
    int LineHeight = 0;
    int Centred = 0;
    std::vector<std::string> Strings;
    int Index = -1;   // selected row
    int TopIndex = 0; // first row shown
    std::string Value;
    int Clicked = -1;
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;
    int HighlightTopBorder = 0, HighlightBottomBorder = 0;
    int DoubleClicked = -1;
    float DoubleClickTime = 100; // logic ticks
    float DoubleClickCounter = 0;
    int Limit = 0; // rows shown at most (0: all)
    int RoundHeight = 1;
    int DisplayLines = 0;
    std::shared_ptr<TGameSound> ClickSound;
    ChannelPtr ClickChannel;
    int NoShadowOnHighlighted = 0;
    int ArrowKeysMoveHighlight = 1;
    std::vector<int> LockedArray; // non-zero: the row is drawn in LockedColor
    std::shared_ptr<TColor> LockedColor;
    std::shared_ptr<void> ScrollBar; // none in this game
    float Scale = 1;
    float FontScale = 1;
    double OldScale = 0;
    std::shared_ptr<TKeyRepeat> UpKeyRepeat, DownKeyRepeat;
    int RoundTextX = 1, RoundTextY = 1;

    static std::shared_ptr<TListBox> Create(float x, float y, float w, float h, int doubleClickMs);
    void Init(float x, float y, float w, float h, int doubleClickMs);
    void SetCoords(float x, float y, float w, float h);
    void SetupBox(std::shared_ptr<TColor> color);
    void SetupFont(std::shared_ptr<platform::ImageFont> trueTypeFont, std::shared_ptr<TColor> color,
                   std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont,
                   std::shared_ptr<TColor> inverseColor);
    void SetClickSound(std::shared_ptr<TGameSound> sound);
    void SetIndex(int i);
    void SetTopIndex(int t);
    void ClearIndex();
    int GetDoubleClicked();
    void CalcLineHeight();
    int GetTempLimit() const;
    float GetIndexY() const;
    void Manage();
    void Draw();
    void DrawHighlight();
    void PlayClick();
    void Kill();

    // The row under a screen y inside the box, or -1.
    int RowAt(float pointerY) const;

private:
    void PressAt(int row);
    void MoveSelection(int by);
    void DrawRow(int row, float rowY);
};
