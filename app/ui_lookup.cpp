#include "app/ui_lookup.h"

#include "shell/game.h"
#include "shell/screen.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/game_image.h"
#include "toolkit/menu.h"

#include <vector>

namespace {
using ButtonList = std::vector<std::shared_ptr<TButton>>;

ButtonList CandidateButtons() {
    ButtonList buttons;
    auto add = [&buttons](const ButtonList& more) {
        buttons.insert(buttons.end(), more.begin(), more.end());
    };
    // An open dialog is modal: only its buttons can be pressed.
    if (TDialog* dialog = TDialog::Current()) {
        add(dialog->Buttons());
        return buttons;
    }
    if (Game.CurrentTScreen && Game.CurrentTScreen->Menu) {
        add(Game.CurrentTScreen->Menu->Buttons());
    }
    return buttons;
}

bool Pressable(const TButton& button) {
    return button.visible && button.Active && !button.Disabled;
}

ButtonTarget Centre(const TButton& button) {
    bool midHandled = button.image && button.image->midhandled;
    // A sliding dialog carries its buttons' offset.
    float x = (midHandled ? button.x : button.x + button.w2) + button.offx;
    float y = (midHandled ? button.y : button.y + button.h2) + button.offy;
    return {static_cast<int>(x), static_cast<int>(y)};
}
} // namespace

std::optional<ButtonTarget> FindPressableButton(const std::string& upperName, std::string& error) {
    for (const auto& button : CandidateButtons()) {
        if (button && button->name == upperName && Pressable(*button)) {
            return Centre(*button);
        }
    }
    error = "no visible, active button named '" + upperName + "'";
    return std::nullopt;
}

bool SolveCurrentPuzzle(int, std::string& error) {
    error = "no puzzle is being played";
    return false;
}
