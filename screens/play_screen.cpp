/*
 * Runs the mode-choice screen. The three mode buttons fade to their level screens, back fades to
 * the title, and hovering a mode shows its two description lines. Start clears the current level
 * and the custom flag, so a level screen opened from here has no last-played level. Shift+F10
 * opens the editor directly.
 */
#include "screens/play_screen.h"

#include "modes/game_gui.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/puzzle_timer.h"
#include "platform/render.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/sprite.h"
#include "toolkit/toolkit_globals.h"

#include <array>

namespace {
constexpr float HeaderY = 100;
constexpr float ModeRowY = 250;
constexpr int ModeGap = 40;
constexpr float BackY = 570;
constexpr float MessageX = 515;
constexpr float MessageLine1Y = 493, MessageLine2Y = 518;

struct ModeButton {
    const char* Name;       // button and image
    const char* TextPrefix; // "Fillin" -> "Fillin Message 1"
};
constexpr std::array<ModeButton, 3> ModeButtons = {
    {{"fillin", "Fillin"}, {"jigsaw", "Jigsaw"}, {"cipher", "Cipher"}}};

bool StartFade(const std::shared_ptr<TScreen>& destination) {
    if (!destination || Game.Fading()) {
        return false;
    }
    Game.DestinationTScreen = destination;
    Game.GameFade.Init(FadeTime, 1, nullptr, 1, 0, nullptr);
    return true;
}

std::string TextOf(const std::string& key) {
    return GameText ? GameText->FindString(key) : std::string();
}

// Looks the name up upper-cased in the bank's map and gives null when it is missing.
std::shared_ptr<TGameImage> BankImage(const std::string& name) {
    if (!ImageBank) {
        return nullptr;
    }
    auto found = ImageBank->Images.find(UpperName(name));
    return found == ImageBank->Images.end() ? nullptr : found->second;
}

bool ShiftHeld() {
    return GameKeyDown(VK::LShift) || GameKeyDown(VK::RShift);
}
} // namespace

TPlayScreen::TPlayScreen() {
    name = "play";
}

void TPlayScreen::Load() {
    Image = ImageBank ? ImageBank->FindTImage("playscreen") : nullptr;
    if (Image) {
        Image->SetHandle(0, 0);
    }
    HeaderLoad("playoptionsheader", static_cast<float>(ScreenWidth) / 2, HeaderY, 0);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    for (const auto& mode : ModeButtons) {
        Menu->AddQuick(mode.Name, mode.Name);
    }
    Menu->MakeRow(ModeGap);
    Menu->SetY(ModeRowY);
    auto back = Menu->AddQuick("backsmall", "back");
    back->MoveTo(static_cast<float>(ScreenWidth - back->w) / 2, BackY);
}

void TPlayScreen::Start() {
    TScreen::Start();
    Game.GameFade.Init(FadeTime, 0, nullptr, 0, 0, nullptr);
    Particles.Start();
    GamePlay.IsCustomLevel = false;
    GamePlay.CurrentLevel = "";
}

void TPlayScreen::Logic() {
    Particles.Manage();
    TScreen::Logic();
    if (Menu->Clicked("fillin")) {
        StartFade(FillinPlayScreen);
    } else if (Menu->Clicked("jigsaw")) {
        StartFade(JigsawPlayScreen);
    } else if (Menu->Clicked("cipher")) {
        StartFade(CipherPlayScreen);
    } else if (Menu->Clicked("back")) {
        StartFade(TitleScreen);
    }
    // Checked every frame after the menu clicks, with either Shift key.
    if (ShiftHeld() && GameKeyHit(VK::F10)) {
        OpenEditor();
    }
}

// Same setup order as resuming a saved game: timer, mode, GUI. The editor mode is then initialised
// with an empty level.
void TPlayScreen::OpenEditor() {
    if (Game.Fading()) {
        return;
    }
    StartPuzzleTimer();
    GamePlay.Init(gametype::Editor);
    GameGUI.Start();
    GamePlay.GameMode->Init("", 0);
    StartFade(GameScreen);
}

void TPlayScreen::DrawModeMessage() const {
    for (const auto& mode : ModeButtons) {
        // Only a hovered mode draws anything, and each one found hovered draws its own panel and
        // lines.
        auto button = Menu->FindButton(mode.Name);
        if (!button || !button->MouseOver) {
            continue;
        }
        if (auto back = BankImage("textback")) {
            // The panel sits at the middle of the two lines plus 10: (493+518)/2 + 10 = 515.5.
            back->Draw(MessageX, (MessageLine1Y + MessageLine2Y) / 2 + 10);
        }
        if (BitmapFont20) {
            const std::string prefix = mode.TextPrefix;
            BitmapFont20->DrawAlignedWithShadow(TextOf(prefix + " Message 1"), MessageX,
                                                MessageLine1Y, 1, 1, 1);
            BitmapFont20->DrawAlignedWithShadow(TextOf(prefix + " Message 2"), MessageX,
                                                MessageLine2Y, 1, 1, 1);
        }
    }
}

void TPlayScreen::Draw() {
    platform::SetBlend(platform::Blend::Solid);
    if (Image) {
        platform::DrawImage(*Image, 0, 0);
    } else {
        platform::Cls();
    }
    platform::SetBlend(platform::Blend::Alpha);
    Particles.Draw();
    platform::SetBlend(platform::Blend::Alpha);
    if (Header) {
        Header->Draw();
    }
    Menu->Draw(0, 0);
    DrawModeMessage();
}

int TPlayScreen::SetEscDestination() {
    // Escape from here always leads to the title screen.
    Game.DestinationTScreen = TitleScreen;
    return 0;
}

void TPlayScreen::Kill() {
    // Particles are cleared before the base Kill; Start seeds them again on the next visit.
    Particles.Clear();
    TScreen::Kill();
}
