/*
 * Provides a message box with one OK button. Create runs Init with a vertical position of 0 and
 * then adds the menu. Each frame Manage runs ManageCore and returns CloseResult once it is set.
 * Only an active, settled dialog with a menu reacts to the OK click, Escape or a mouse press.
 * CalcHeight stacks the menu, caption, Gap and both borders: a 40 menu, a 30 caption, a Gap of 50
 * and a Border of 20 give 160.
 */
#include "toolkit/dialog_ok.h"

#include "toolkit/button.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"

std::shared_ptr<TDialogOK> TDialogOK::Create(const std::string& text,
                                             std::shared_ptr<TGameImage> background, int width,
                                             int height, int newX) {
    auto dialog = std::make_shared<TDialogOK>();
    dialog->Init(text, std::move(background), width, height, newX, 0);
    dialog->MenuCreate();
    return dialog;
}

void TDialogOK::MenuCreate() {
    Menu = CreateDialogMenu(10);
    auto ok = Menu->AddQuick("OK", "OK");
    // OKButton lets the button take the Enter key hit, which Manage then sees through Clicked.
    ok->OKButton = 1;
}

void TDialogOK::CalcHeight() {
    const int menuH = Menu ? Menu->CalcHeight() : 0;
    h = static_cast<int>(static_cast<float>(menuH) + CaptionHeight() + static_cast<float>(Gap) +
                         static_cast<float>(2 * Border));
}

int TDialogOK::OKClick() {
    // Pending keys and mouse presses are cleared so the input that closed the box does not reach
    // the owner as well.
    FlushKeysAndMouse();
    return Close(1);
}

int TDialogOK::Manage() {
    ManageCore();
    if (CloseResult != 0) {
        return CloseResult;
    }
    if (!Active || Transitioning != 0 || !Menu) {
        return 0;
    }
    if (Menu->Clicked("OK")) {
        return OKClick();
    }
    const bool escape = GameKeyHit(VK::Escape) != 0;
    const bool anyPress = ClickAnywhereCloses && GameServices().Mouse->GetMh(1) != 0;
    if (escape || anyPress) {
        // The simulated click shows the button pressed before closing.
        if (auto ok = Menu->FindButton("OK")) {
            ok->SimulateClick();
        }
        return OKClick();
    }
    return 0;
}
