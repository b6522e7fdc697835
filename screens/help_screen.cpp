/*
 * The help screen: a picture and wrapped text for one of the three play modes, three mode buttons
 * that switch pages, and an ok button that returns to where the screen was opened from.
 * ShowHelpScreenFrom records that entry mark, and when called from a game it opens on that game's
 * mode, before fading over; Esc and ok both go back by the mark.
 */
#include "screens/help_screen.h"

#include "modes/game_play.h"
#include "platform/render.h"
#include "screens/options_screen.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/menu.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toolkit_globals.h"

namespace {
constexpr float ModeButtonsY = 524;
constexpr int ModeButtonGap = 30;
constexpr float OkY = 622;
constexpr float LineHeight = 27;

std::string Text(const std::string& key) {
    // Without game text the key itself is shown, so the screen still draws something readable.
    return GameText ? GameText->FindString(key) : key;
}

struct PageButton {
    const char* name;
    const char* image;
    int page;
};
// The button names are what Logic and Draw look up in the menu; page is the mode whose help each
// shows.
const PageButton PageButtons[] = {{"fillin", "fillinbutton", gametype::Fillin},
                                  {"jigsaw", "jigsawbutton", gametype::Jigsaw},
                                  {"cipher", "cipherbutton", gametype::Cipher}};

int CurrentModePage() {
    int type = GamePlay.GameMode ? GamePlay.GameMode->GameType : GamePlay.SelectedGameMode;
    // The playing mode wins over the chosen one; any type outside Fillin to Cipher opens the
    // fill-in page.
    return type >= gametype::Fillin && type <= gametype::Cipher ? type : gametype::Fillin;
}
} // namespace

bool ShowHelpScreenFrom(int entryMark) {
    auto screen = std::dynamic_pointer_cast<THelpScreen>(HelpScreen);
    if (!screen || Game.Fading()) {
        return false;
    }
    screen->EntryMark = entryMark;
    if (entryMark == frontend::FromGame) {
        // Opened from the title, the page seen last is kept.
        screen->Page = CurrentModePage();
    }
    return FadeToScreen(screen);
}

const char* THelpScreen::PictureName(int page) {
    switch (page) {
    case gametype::Jigsaw:
        return "helpimage2";
    case gametype::Cipher:
        return "helpimage3";
    default:
        return "helpimage";
    }
}

const char* THelpScreen::TextKey(int page) {
    switch (page) {
    case gametype::Jigsaw:
        return "Help Message Jigsaw";
    case gametype::Cipher:
        return "Help Message Cipher";
    default:
        return "Help Message Fillin";
    }
}

void THelpScreen::Load() {
    LoadPanel("helpheader");
    for (const auto& button : PageButtons) {
        Menu->AddQuick(button.image, button.name);
    }
    // The three mode buttons form one row 30 pixels apart; ok is added after and centred on its
    // own below.
    Menu->MakeRow(ModeButtonGap);
    Menu->SetY(ModeButtonsY);
    auto ok = Menu->AddQuick("oksmall", "ok");
    ok->MoveTo(static_cast<float>(ScreenWidth - ok->w) / 2, OkY);
}

void THelpScreen::Logic() {
    Particles.Manage();
    Menu->Manage(0, 0);
    // Clicks are ignored while a fade runs, so a second click cannot start another.
    if (Game.Fading()) {
        return;
    }
    if (Menu->Clicked("ok")) {
        GoBack();
        return;
    }
    for (const auto& button : PageButtons) {
        if (Menu->Clicked(button.name)) {
            Page = button.page;
        }
    }
}

void THelpScreen::GoBack() {
    ReturnFromFrontScreen(EntryMark);
}

int THelpScreen::SetEscDestination() {
    Game.DestinationTScreen =
        EntryMark == frontend::FromGame && GameScreen ? GameScreen : TitleScreen;
    if (Game.DestinationTScreen == GameScreen && ResumeGameFromFrontScreen) {
        ResumeGameFromFrontScreen();
    }
    return 0;
}

void THelpScreen::Draw() {
    DrawPanel();
    if (auto picture = ImageBank->Find(PictureName(Page)); picture && picture->image) {
        // PictureX and PictureY are the picture's centre either way: an image handled at its
        // corner is moved back by half its size.
        const float half = picture->midhandled ? 0 : 0.5f;
        platform::DrawImage(*picture->image, PictureX - half * static_cast<float>(picture->w),
                            PictureY - half * static_cast<float>(picture->h), 0);
    }
    SetTextShadow(2, 2, 0.6f);
    platform::SetImageFont(TextFont20);
    platform::SetColor(247, 241, 225);
    // The help text is split at its own line breaks, then wrapped to TextWidth; lines are drawn 27
    // pixels apart from TextY.
    auto lines = WrapLines(SplitLines(Text(TextKey(Page))), TextWidth, nullptr, 1);
    float lineY = TextY;
    for (const auto& line : lines) {
        DrawTextLeft(line, TextX, lineY, 1, 1);
        lineY += LineHeight;
    }
    platform::SetColor(255, 255, 255);
    for (const auto& button : PageButtons) {
        auto shown = Menu->FindButton(button.name);
        // Only the shown page's button gets the mark.
        if (shown && button.page == Page) {
            DrawChosenMark(*shown);
        }
    }
    Menu->Draw(0, 0);
}
