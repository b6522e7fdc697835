/*
 * Shows one mode's best-time table at a time. Load lays out the three mode buttons and the
 * ok/clear pair, Start empties the rows, and PostFadeIn slides the shown table in. Each table
 * entry becomes two slide lines, name then time, and the rank drawing depends on that pairing.
 * While the clear question is open, Logic drives only the dialog, and a yes answer resets the
 * table to its defaults. The mode buttons swap the shown table, and Draw marks the button whose
 * list is shown.
 */
#include "screens/highscore_screen.h"

#include "modes/game_play.h"
#include "modes/highscore_list.h"
#include "modes/puzzle_timer.h"
#include "platform/render.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/menu.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toolkit_globals.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {
constexpr float ModeButtonsY = 140;
constexpr int ModeButtonGap = 30;
constexpr float BottomY = 622;
constexpr int BottomGap = 20;
constexpr int SlideMs = 450;      // the first row's slide
constexpr int SlideStepMs = 60;   // each further row a little later
constexpr float SlideFrom = 1100; // rows come in from beyond the right edge

std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

// Pairs each mode button's name with its list; Logic uses it to switch tables and Draw uses it to
// find the button to mark.
std::vector<std::pair<const char*, std::shared_ptr<TCrosswordHighScoreList>>> TableButtons() {
    return {{"fillin", GamePlay.HighscoreListFillin},
            {"jigsaw", GamePlay.HighscoreListJigsaw},
            {"cipher", GamePlay.HighscoreListCipher}};
}
} // namespace

void THighScoreScreen::Load() {
    LoadPanel("highscoresheader");
    for (const char* mode : {"fillin", "jigsaw", "cipher"}) {
        Menu->AddQuick(std::string(mode) + "button", mode);
    }
    Menu->MakeRow(ModeButtonGap);
    Menu->SetY(ModeButtonsY);
    auto ok = Menu->AddQuick("oksmall", "ok");
    auto clear = Menu->AddQuick("clear", "clear");
    // Centres the ok/clear pair with the gap between them: on a screen 1024 wide with buttons 100
    // and 120 wide, left is (1024 - 100 - 120 - 20) / 2 = 392.
    const float left = static_cast<float>(ScreenWidth - ok->w - clear->w - BottomGap) / 2;
    ok->MoveTo(left, BottomY);
    clear->MoveTo(left + static_cast<float>(ok->w + BottomGap), BottomY);
    // A table already chosen survives a reload; only a screen with no table yet falls back to
    // Fill-in.
    if (!Table) {
        Table = GamePlay.HighscoreListFillin;
    }
}

void THighScoreScreen::Start() {
    TPanelScreen::Start();
    // No rows show while the screen fades in; PostFadeIn builds them once it is shown.
    Rows.Lines.clear();
}

void THighScoreScreen::PostFadeIn() {
    SetSlideLines();
}

void THighScoreScreen::Kill() {
    if (ClearQuestion) {
        ClearQuestion->Kill();
        ClearQuestion.reset();
    }
    Rows.Lines.clear();
    TPanelScreen::Kill();
}

void THighScoreScreen::SetSlideLines() {
    Rows.Lines.clear();
    if (!Table) {
        return;
    }
    int row = 0;
    for (const auto& entry : Table->Entries) {
        const float rowY = FirstRowY + RowStep * static_cast<float>(row);
        // Row 0 arrives in 450 ms and row 3 in 450 + 3 × 60 = 630 ms, so the rows land one after
        // another.
        const int length = SlideMs + SlideStepMs * row;
        Rows.Add(entry.name, SlideFrom, rowY, NameX, rowY, length);
        // The time starts 310 pixels (TimeX - NameX) right of its name, so the pair keeps its
        // spacing while it slides.
        Rows.Add(FormatPuzzleTime(entry.time), SlideFrom + (TimeX - NameX), rowY, TimeX, rowY,
                 length);
        ++row;
    }
    Rows.Start();
}

void THighScoreScreen::ShowTable(const std::shared_ptr<TCrosswordHighScoreList>& table) {
    Table = table;
    SetSlideLines();
}

void THighScoreScreen::ClearTable() {
    if (!Table) {
        return;
    }
    Table->Clear();
    Table->CreateDefault(); // saves
    SetSlideLines();
}

void THighScoreScreen::Logic() {
    Particles.Manage();
    if (ClearQuestion) {
        const int answer = ClearQuestion->Manage();
        // A nonzero answer, or a dialog that went inactive without one, ends the question; only
        // answer 1 clears the table.
        if (answer != 0 || !ClearQuestion->Active) {
            ClearQuestion->Kill();
            ClearQuestion.reset();
            Menu->ManageNoSound(0, 0);
            if (answer == 1) {
                ClearTable();
            }
        }
        // Returning here keeps the rows and the menu still behind the dialog.
        return;
    }
    Rows.Manage();
    Menu->Manage(0, 0);
    // Clicks are ignored while a fade runs.
    if (Game.Fading()) {
        return;
    }
    if (Menu->Clicked("ok")) {
        FadeToScreen(TitleScreen);
    } else if (Menu->Clicked("clear")) {
        ClearQuestion = CreateYesNoDialog(Text("Clear Highscore"));
    } else {
        for (const auto& [name, table] : TableButtons()) {
            if (Menu->Clicked(name)) {
                ShowTable(table);
            }
        }
    }
}

int THighScoreScreen::SetEscDestination() {
    Game.DestinationTScreen = TitleScreen;
    return 0;
}

void THighScoreScreen::DrawHeads() {
    platform::SetColor(255, 221, 0);
    DrawTextLeft(Text("Name"), NameX, HeadY, 1, 1);
    DrawTextLeft(Text("Time"), TimeX, HeadY, 1, 1);
}

void THighScoreScreen::DrawRanks() {
    platform::SetColor(201, 146, 46);
    int rank = 1;
    // Lines alternate name and time for each entry, so stepping by two visits each entry's name
    // line. A rank is drawn once that line has stopped sliding. The check before the next step
    // stops at an odd last line instead of stepping past the end.
    for (auto line = Rows.Lines.begin(); line != Rows.Lines.end(); std::advance(line, 2)) {
        if (!(*line)->Active) {
            DrawTextRight(std::to_string(rank) + ".", RankX, (*line)->GetY(), 1, 1);
        }
        ++rank;
        if (std::next(line) == Rows.Lines.end()) {
            break;
        }
    }
}

void THighScoreScreen::DrawRows() {
    for (const auto& line : Rows.Lines) {
        if (line->Active) {
            platform::SetColor(242, 199, 102); // still sliding in
        } else {
            platform::SetColor(247, 241, 225);
        }
        DrawTextLeft(line->text, line->GetX(), line->GetY(), 1, 1);
    }
}

void THighScoreScreen::Draw() {
    DrawPanel();
    Menu->Draw(0, 0);
    SetTextShadow(2, 2, 0.6f);
    platform::SetImageFont(TextFont25);
    DrawHeads();
    DrawRanks();
    DrawRows();
    for (const auto& [name, table] : TableButtons()) {
        auto button = Menu->FindButton(name);
        // The table check keeps a missing list from matching when no table is shown.
        if (button && table && table == Table) {
            DrawChosenMark(*button);
        }
    }
    platform::SetColor(255, 255, 255);
    // The dialog is drawn last, so it sits over the table.
    if (ClearQuestion) {
        ClearQuestion->Draw();
    }
}
