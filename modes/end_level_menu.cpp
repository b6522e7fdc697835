/*
 * Shows three buttons over a backdrop: next puzzle, restart and back. Init builds the menu and
 * shows it. PositionMenu centres it on the requested point, or on the screen when the x given is
 * negative. Logic and Draw run each frame with the same three switches. Both take switched-off
 * buttons out of the menu for good. Logic also sets Selected, which holds only that frame's
 * choice.
 */
#include "modes/end_level_menu.h"

#include "platform/render.h"
#include "shell/game.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"

#include <algorithm>
#include <string>

namespace {
constexpr int MenuGap = 10;
const char* const NextName = "nextpuzzle";
const char* const RestartName = "restartpuzzle";
const char* const BackName = "backtomenu";
} // namespace

// Each button is added under a name that is also its image name.
int QLEndLevelMenu::Init(int x, int y) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, MenuGap);
    for (const char* name : {NextName, RestartName, BackName}) {
        Menu->AddQuick(name, name);
    }
    orgX = x;
    orgY = y;
    PositionMenu();
    Backdrop = TGameImage::Create(Game.ImagePath + "endlevelback.png", -1, 1);
    Show = true;
    Selected = None;
    return 0;
}

// With no requested point, MakeColumn's centring stays and X, Y become the screen centre for the
// backdrop. Otherwise the menu is centred on the point: orgX 500 with a menu 200 wide gives x 400.
int QLEndLevelMenu::PositionMenu() {
    if (!Menu) {
        return 0;
    }
    Menu->MakeColumn(MenuGap); // also centres it on the screen
    if (orgX < 0) {
        X = ScreenWidth / 2;
        Y = ScreenHeight / 2;
        return 0;
    }
    X = orgX;
    Y = orgY;
    Menu->SetX(static_cast<float>(X - Menu->CalcWidth() / 2));
    Menu->SetY(static_cast<float>(Y - Menu->CalcHeight() / 2));
    return 0;
}

// Each click is checked together with its switch, so a switched-off choice can never be selected.
// If more than one reports a click, the later check wins.
int QLEndLevelMenu::Logic(bool nextOn, bool restartOn, bool backOn) {
    Selected = None;
    if (!Show || !Menu) {
        return 0;
    }
    DropDisabledButtons(nextOn, restartOn, backOn);
    Menu->Manage(0, 0);
    if (nextOn && Menu->Clicked(NextName)) {
        Selected = NextPuzzle;
    }
    if (restartOn && Menu->Clicked(RestartName)) {
        Selected = Restart;
    }
    if (backOn && Menu->Clicked(BackName)) {
        Selected = BackToMenu;
    }
    return 0;
}

// Names are compared in their UpperName form. A removed button is not put back when its switch
// comes on again; only Init builds a new menu. The layout is redone only when something was
// removed.
void QLEndLevelMenu::DropDisabledButtons(bool nextOn, bool restartOn, bool backOn) {
    auto switchedOff = [&](const std::shared_ptr<TButton>& button) {
        return (!nextOn && button->name == UpperName(NextName)) ||
               (!restartOn && button->name == UpperName(RestartName)) ||
               (!backOn && button->name == UpperName(BackName));
    };
    auto& list = Menu->List;
    auto firstDropped = std::remove_if(list.begin(), list.end(), switchedOff);
    if (firstDropped == list.end()) {
        return;
    }
    list.erase(firstDropped, list.end());
    PositionMenu();
}

// The backdrop is drawn before the menu so the buttons sit on it. Buttons are dropped here too, so
// Draw shows the right set even before Logic has run.
int QLEndLevelMenu::Draw(bool nextOn, bool restartOn, bool backOn) {
    if (!Show || !Menu) {
        return 0;
    }
    platform::SetBlend(platform::Blend::Alpha);
    if (Backdrop) {
        Backdrop->Draw(static_cast<float>(X), static_cast<float>(Y));
    }
    DropDisabledButtons(nextOn, restartOn, backOn);
    Menu->Draw(0, 0);
    return 0;
}
