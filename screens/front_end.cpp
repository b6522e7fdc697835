/*
 * The shared pieces of the front-end screens: the fade that hands over to a destination screen and
 * the panel screen look. A TPanelScreen subclass calls LoadPanel in its Load and DrawPanel at the
 * start of its Draw; Start starts the particles and fades the screen in, and Kill drops them with
 * the panel.
 */
#include "screens/front_end.h"

#include "platform/render.h"
#include "shell/game.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/sprite.h"
#include "toolkit/toolkit_globals.h"

std::function<void()> ResumeGameFromFrontScreen;

namespace {
constexpr float HeaderY = 70;
constexpr float PanelRaise = 20; // the panel sits slightly above the screen centre
} // namespace

bool FadeToScreen(const std::shared_ptr<TScreen>& destination, bool fadeMusic) {
    // Refusing while a fade runs keeps a second request from replacing the destination mid-fade.
    if (!destination || Game.Fading()) {
        return false;
    }
    Game.DestinationTScreen = destination;
    // The music channel is passed only when asked, so the music otherwise keeps playing; Start
    // below uses 0 where this uses 1.
    Game.GameFade.Init(FadeTime, 1, fadeMusic ? Game.MusicChannel : nullptr, 1, 0, nullptr);
    return true;
}

void TPanelScreen::LoadPanel(const std::string& headerImage) {
    Image = ImageBank->FindTImage("titlescreen");
    if (Image) {
        // The background is handled at its top-left corner because DrawPanel draws it at (0, 0).
        Image->SetHandle(0, 0);
    }
    auto header = TGameImage::Create(Game.ImagePath + headerImage + ".png", -1, 1);
    Header = TSprite::Create(header, static_cast<float>(ScreenWidth) / 2, HeaderY);
    Panel = ImageBank->Find("blackback");
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->SetShadow(1, 3, 3, 0.4f);
}

float TPanelScreen::PanelX() const {
    // Centred; on a screen 1024 wide, a panel 600 wide starts at 212.
    return Panel ? static_cast<float>(ScreenWidth - Panel->w) / 2 : 0;
}

float TPanelScreen::PanelY() const {
    return Panel ? static_cast<float>(ScreenHeight - Panel->h) / 2 - PanelRaise : 0;
}

void TPanelScreen::Start() {
    TScreen::Start();
    Particles.Start();
    Game.GameFade.Init(FadeTime, 0, nullptr, 0, 0, nullptr);
}

void TPanelScreen::Kill() {
    Particles.Clear();
    Panel.reset();
    TScreen::Kill();
}

void DrawChosenMark(const TButton& button) {
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(242, 199, 102);
    // A bar 4 pixels high, 6 below the button, inset 12 on each side.
    platform::DrawRect(button.x + 12, button.y + static_cast<float>(button.h) + 6,
                       static_cast<float>(button.w) - 24, 4);
    platform::SetColor(255, 255, 255);
}

void TPanelScreen::DrawPanel() {
    // The background is opaque, so it is copied without blending; with none, the screen is cleared
    // instead.
    platform::SetBlend(platform::Blend::Solid);
    if (Image) {
        platform::DrawImage(*Image, 0, 0);
    } else {
        platform::Cls();
    }
    platform::SetBlend(platform::Blend::Alpha);
    Particles.Draw();
    platform::SetBlend(platform::Blend::Alpha);
    if (Panel && Panel->image) {
        // PanelX and PanelY are the panel's top-left corner; a mid-handled image is moved by half
        // its size so it still lands there.
        const float half = Panel->midhandled ? 0.5f : 0;
        platform::DrawImage(*Panel->image, PanelX() + half * static_cast<float>(Panel->w),
                            PanelY() + half * static_cast<float>(Panel->h), 0);
    }
    if (Header) {
        Header->Draw();
    }
}
