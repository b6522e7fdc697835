/*
 * Runs a scrolling text list. Each tick, Manage turns pointer presses and Up/Down into SetIndex
 * calls, and Draw paints the background, box, highlight and rows from TopIndex. Row spacing is
 * LineHeight times Scale. Init leaves LineHeight at 0, so rows cannot be hit until SetupFont calls
 * CalcLineHeight. Index and Value hold the selection, and DoubleClicked holds a double click until
 * GetDoubleClicked takes it.
 */
#include "toolkit/list_box.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/font.h"
#include "toolkit/game_image.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/repeat.h"
#include "toolkit/text_helpers.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<TListBox> TListBox::Create(float x, float y, float w, float h, int doubleClickMs) {
    auto box = std::make_shared<TListBox>();
    box->Init(x, y, w, h, doubleClickMs);
    return box;
}

void TListBox::Init(float x, float y, float w, float h, int doubleClickMs) {
    Font = TFont::Create(nullptr, TColor::Create(255, 255, 255), nullptr, 0, nullptr, nullptr, "");
    Box = TBox::Create(x, y, w, h, TColor::Create(0, 0, 0));
    HighlightCol = TColor::Create(0, 0, 150);
    // The window is converted to logic ticks once, here, at the speed current at Init.
    DoubleClickTime = GameServices().CalcAnimLength(doubleClickMs);
    UpKeyRepeat = TKeyRepeat::Create(400, 100);
    DownKeyRepeat = TKeyRepeat::Create(400, 100);
}

void TListBox::SetCoords(float x, float y, float w, float h) {
    Box->X = x;
    Box->Y = y;
    Box->W = w;
    Box->H = h;
}

void TListBox::SetupBox(std::shared_ptr<TColor> color) {
    Box->Color = std::move(color);
}

void TListBox::SetupFont(std::shared_ptr<platform::ImageFont> trueTypeFont,
                         std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                         std::shared_ptr<TBitmapFont> bitmapFont,
                         std::shared_ptr<TColor> inverseColor) {
    Font->Init(std::move(trueTypeFont), std::move(color), std::move(shadow), 0,
               std::move(bitmapFont), std::move(inverseColor), "");
    CalcLineHeight();
    if (Font->BitmapFont) {
        OldScale = Font->BitmapFont->ScaleFactor;
    }
}

void TListBox::SetClickSound(std::shared_ptr<TGameSound> sound) {
    ClickSound = std::move(sound);
}

void TListBox::CalcLineHeight() {
    // A font 20 high with Gap 5 gives rows 30 high; with RoundHeight set, a box 100 high is cut to
    // 90, showing 3 rows.
    LineHeight = RoundToInt(Font->CalcHeight()) + 2 * Gap;
    if (LineHeight <= 0) {
        DisplayLines = 0;
        return;
    }
    if (RoundHeight) {
        Box->H =
            std::floor(Box->H / static_cast<float>(LineHeight)) * static_cast<float>(LineHeight);
    }
    DisplayLines = static_cast<int>(Box->H / static_cast<float>(LineHeight));
}

int TListBox::GetTempLimit() const {
    const int count = static_cast<int>(Strings.size());
    // With a Limit, at most Limit rows from TopIndex are shown: 10 strings, Limit 4 and TopIndex 3
    // end at 7. With fewer strings than Limit, all are shown.
    if (Limit > 0 && count >= Limit) {
        return std::min(count, TopIndex + Limit);
    }
    return count;
}

void TListBox::SetIndex(int i) {
    const int count = static_cast<int>(Strings.size());
    // Any index outside -1 to count-1 clears the selection and Value.
    if (i < -1 || i >= count) {
        i = -1;
    }
    Index = i;
    Value = i >= 0 ? Strings[static_cast<size_t>(i)] : std::string();
    if (i < 0) {
        return;
    }
    // Scrolls just enough to keep the selection visible: with Limit 4 and TopIndex 0, selecting 5
    // moves TopIndex to 2. Without a Limit, this step only scrolls upward.
    if (i < TopIndex) {
        TopIndex = i;
    } else if (Limit >= 1 && i >= TopIndex + Limit) {
        TopIndex = i - Limit + 1;
    }
}

void TListBox::SetTopIndex(int t) {
    const int count = static_cast<int>(Strings.size());
    const int shown = Limit > 0 ? Limit : DisplayLines;
    // Clamps so the last page stays full: 10 strings with 4 shown allow TopIndex 0 to 6, and fewer
    // strings than shown pin it at 0.
    t = std::min(t, count - shown);
    TopIndex = std::max(t, 0);
}

void TListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
}

int TListBox::GetDoubleClicked() {
    const int row = DoubleClicked;
    DoubleClicked = -1;
    return row;
}

float TListBox::GetIndexY() const {
    if (Index < 0) {
        return 0;
    }
    return Box->Y + static_cast<float>(Index - TopIndex) * static_cast<float>(LineHeight) * Scale;
}

int TListBox::RowAt(float pointerY) const {
    const float rowHeight = static_cast<float>(LineHeight) * Scale;
    if (rowHeight <= 0 || pointerY < Box->Y) {
        return -1;
    }
    // With rows 30 high and TopIndex 2, a pointer 65 below the box top is row 4; rows past
    // GetTempLimit give -1.
    const int row = TopIndex + static_cast<int>((pointerY - Box->Y) / rowHeight);
    return row < GetTempLimit() ? row : -1;
}

void TListBox::PlayClick() {
    PlayWidgetSound(ClickSound, ClickChannel);
}

void TListBox::PressAt(int row) {
    // A press on the selected row while the counter runs is a double click; any other press
    // selects the row and plays the click. The counter restarts only while no double click is
    // waiting to be taken.
    if (row == Index && DoubleClickCounter > 0) {
        DoubleClicked = row;
    } else {
        SetIndex(row);
        Clicked = row;
        PlayClick();
    }
    DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0;
}

void TListBox::MoveSelection(int by) {
    const int count = static_cast<int>(Strings.size());
    const int target = Index + by;
    // Moves stop at either end without wrapping; with nothing selected, Up is ignored and Down
    // selects row 0.
    if (count == 0 || target < 0 || target >= count) {
        return;
    }
    SetIndex(target);
    PlayClick();
}

void TListBox::Manage() {
    const auto& mouse = *GameServices().Mouse;
    const auto px = static_cast<float>(mouse.x), py = static_cast<float>(mouse.y);
    // The hit area is the box size times Scale, measured from the unscaled box corner.
    const bool inside = px >= Box->X && px < Box->X + Box->W * Scale && py >= Box->Y &&
                        py < Box->Y + Box->H * Scale;
    if (inside && GameServices().Mouse->GetMh(0) != 0) {
        GameServices().Mouse->GetMh(1); // the press is ours
        const int row = RowAt(py);
        if (row >= 0) {
            PressAt(row);
        }
    }
    if (DoubleClickCounter > 0) {
        // Counts down by the tick length and never goes below 0.
        DoubleClickCounter = std::max(0.0f, DoubleClickCounter - Delta);
    }
    if (ArrowKeysMoveHighlight) {
        if (UpKeyRepeat->GetKey(KeyUp)) {
            MoveSelection(-1);
        }
        if (DownKeyRepeat->GetKey(KeyDown)) {
            MoveSelection(1);
        }
    }
}

void TListBox::DrawHighlight() {
    // No bar is drawn while the selection is scrolled out of the visible rows.
    if (Index < TopIndex || Index >= GetTempLimit() || !HighlightCol) {
        return;
    }
    HighlightCol->Apply();
    // The top and bottom borders shrink the bar inside its row.
    platform::DrawRect(Box->X, GetIndexY() + static_cast<float>(HighlightTopBorder), Box->W * Scale,
                       static_cast<float>(LineHeight) * Scale -
                           static_cast<float>(HighlightTopBorder + HighlightBottomBorder));
    TColor::Restore();
}

void TListBox::DrawRow(int row, float rowY) {
    const std::string& text = Strings[static_cast<size_t>(row)];
    const float rowX =
        Centred ? Box->X + Box->W * Scale / 2 : Box->X + static_cast<float>(TextBorder) * Scale;
    const bool locked =
        row < static_cast<int>(LockedArray.size()) && LockedArray[static_cast<size_t>(row)] != 0;
    const bool selected = row == Index;
    if (locked && LockedColor) {
        Font->ApplyCustomColor(LockedColor);
    } else if (selected) {
        Font->ApplyInverse();
    } else {
        Font->Apply();
    }
    // The selected row loses its shadow only when NoShadowOnHighlighted is set.
    const int shadow = Font->Shadow && !(selected && NoShadowOnHighlighted) ? 1 : 0;
    const int alignment = Centred ? 1 : 0;
    if (Font->BitmapFont) {
        const int roundX = Scale == 1 ? RoundTextX : 0;
        const int roundY = Scale == 1 ? RoundTextY : 0;
        if (shadow) {
            Font->BitmapFont->DrawAlignedWithShadow(text, rowX, rowY, alignment, roundX, roundY);
        } else {
            Font->BitmapFont->DrawAligned(text, rowX, rowY, alignment, roundX, roundY, 0);
        }
    } else {
        DrawTextAligned(text, rowX, rowY, shadow, alignment, 1);
    }
    TColor::Restore();
}

void TListBox::Draw() {
    platform::SetBlend(platform::Blend::Alpha);
    if (Background && Background->image) {
        platform::DrawImage(*Background->image, Box->X + static_cast<float>(BackgroundOffsetX),
                            Box->Y + static_cast<float>(BackgroundOffsetY), 0);
    }
    if (DrawBox) {
        Box->Draw();
    }
    if (HighlightUnder) {
        DrawHighlight();
    }
    // Text starts Gap plus LineYOffset below the box top, scaled, and rows are one scaled
    // LineHeight apart.
    const float top = Box->Y + static_cast<float>(Gap + LineYOffset) * Scale;
    const float step = static_cast<float>(LineHeight) * Scale;
    if (Scale != 1) {
        Font->ApplyScale(Scale * FontScale);
    }
    for (int row = TopIndex; row < GetTempLimit(); ++row) {
        DrawRow(row, top + static_cast<float>(row - TopIndex) * step);
    }
    if (Scale != 1) {
        Font->RestoreScale();
    }
    // HighlightUnder decides whether the bar is painted before the text or over it.
    if (!HighlightUnder) {
        DrawHighlight();
    }
}

void TListBox::Kill() {
    // The click sound is stopped before its channel is released.
    if (ClickChannel) {
        ClickChannel->Stop();
        ClickChannel.reset();
    }
    Font.reset();
    Box.reset();
    Background.reset();
    ClickSound.reset();
    UpKeyRepeat.reset();
    DownKeyRepeat.reset();
    Strings.clear();
}
