/*
 * Answers a script harness's questions about the running game from shared globals (Game, GameGUI,
 * GameMenu, State, GamePlay). FindPressableButton gathers the buttons a player could reach now and
 * returns the centre of the first pressable one with the name. SolveCurrentPuzzle applies the
 * current mode's hints until the puzzle reports finished. Both report failure through the error
 * string.
 */
#include "app/ui_lookup.h"

#include "modes/end_level_menu.h"
#include "modes/game_gui.h"
#include "modes/game_menu.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/screen.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/game_image.h"
#include "toolkit/menu.h"

#include <string>
#include <vector>

namespace {
using ButtonList = std::vector<std::shared_ptr<TButton>>;

// Order matters because the first matching name wins: dialog buttons shadow every menu, and the
// end-of-level menu comes before the screen's menu and the columns.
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
    auto addMenu = [&add](const std::shared_ptr<TMenu>& menu) {
        if (menu) {
            add(menu->Buttons());
        }
    };
    // Testing CurrentTScreen first keeps a null current screen from counting as the game screen.
    const bool inGame = Game.CurrentTScreen && Game.CurrentTScreen == GameScreen;
    if (inGame && GameMenu.Active) {
        addMenu(GameMenu.Menu); // the open in-game menu covers the columns
        return buttons;
    }
    if (inGame && GameGUI.endLevelMenu && GameGUI.endLevelMenu->Show) {
        addMenu(GameGUI.endLevelMenu->Menu);
    }
    if (Game.CurrentTScreen) {
        addMenu(Game.CurrentTScreen->Menu);
    }
    if (inGame) {
        addMenu(State.stateCustomMode ? GameGUI.CustomMenu : GameGUI.MainMenu);
    }
    return buttons;
}

bool Pressable(const TButton& button) {
    return button.visible && button.Active && !button.Disabled;
}

// A mid-handled image's x and y are used as they are; otherwise the half sizes are added. For
// example, x 100, w2 20 and offx 5 give 125.
ButtonTarget Centre(const TButton& button) {
    bool midHandled = button.image && button.image->midhandled;
    // A sliding dialog carries its buttons' offset.
    float x = (midHandled ? button.x : button.x + button.w2) + button.offx;
    float y = (midHandled ? button.y : button.y + button.h2) + button.offy;
    // The cast truncates toward zero.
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

bool SolveCurrentPuzzle(int maxHints, std::string& error) {
    TGameMode* mode = GamePlay.GameMode.get();
    if (!mode || State.stateCustomMode || Game.CurrentTScreen != GameScreen) {
        error = "no puzzle is being played";
        return false;
    }
    // The interface notices the finish on its next frame, as it would after a player's move.
    for (int hint = 0; hint < maxHints; ++hint) {
        // Either flag counts as finished. A puzzle already done returns before any hint is used.
        if (State.stateFinished || mode->IsGameFinished()) {
            return true;
        }
        // If maxHints is zero or less, the loop is skipped and only the final check runs.
        mode->ResetHintTimer(100);
    }
    // The loop tests only before each hint, so the last hint's effect is checked here.
    if (mode->IsGameFinished()) {
        return true;
    }
    error = "the puzzle did not report finished after " + std::to_string(maxHints) + " hints";
    return false;
}
