/*
 * Runs a Yes/No question. Create builds it through Init and, if asked, the button pair; Manage is
 * then polled each frame to turn clicks or keys into a result. Each answer flushes pending input,
 * runs the optional callback and closes with 1 for Yes or -1 for No. Later calls to Manage return
 * that close result.
 */
#include "toolkit/dialog_yes_no.h"

#include "toolkit/button.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& text,
                                                   std::shared_ptr<TGameImage> background,
                                                   int width, int height, int newX, int createMenu,
                                                   int buttonGap) {
    auto dialog = std::make_shared<TDialogYesNo>();
    dialog->Init(text, std::move(background), width, height, newX, 0);
    dialog->ButtonGap = buttonGap;
    // Without a menu, Manage returns 0 on every call until MenuCreate is called.
    if (createMenu) {
        dialog->MenuCreate(buttonGap);
    }
    return dialog;
}

void TDialogYesNo::MenuCreate(int buttonGap) {
    Menu = CreateDialogMenu(10);
    Menu->AddPair("Yes", "No", buttonGap, "");
    if (auto yes = Menu->FindButton("Yes")) {
        yes->OKButton = 1;
    }
}

void TDialogYesNo::CalcHeight() {
    const int menuH = Menu ? Menu->CalcHeight() : 0;
    // Height comes from the content, not from the height passed to Create: menu 40, caption 20,
    // Gap 50 and Border 10 give 130.
    h = static_cast<int>(static_cast<float>(menuH) + CaptionHeight() + static_cast<float>(Gap) +
                         static_cast<float>(2 * Border));
}

int TDialogYesNo::YesClick() {
    // Flushing keeps the key or click that answered from reaching whatever runs next; the
    // callback's return value is ignored.
    FlushKeysAndMouse();
    if (YesFunc) {
        YesFunc();
    }
    return Close(1);
}

int TDialogYesNo::NoClick() {
    FlushKeysAndMouse();
    if (NoFunc) {
        NoFunc();
    }
    return Close(-1);
}

void TDialogYesNo::ClickSound() {
    if (!Menu) {
        return;
    }
    if (auto yes = Menu->FindButton("Yes")) {
        yes->PlayClick();
    }
}

int TDialogYesNo::Manage() {
    ManageCore();
    if (CloseResult != 0) {
        return CloseResult;
    }
    // No input is read while the dialog is inactive or transitioning. Mouse clicks are tested
    // before keys, and Escape or N before Y.
    if (!Active || Transitioning != 0 || !Menu) {
        return 0;
    }
    if (Menu->Clicked("Yes")) {
        return YesClick();
    }
    if (Menu->Clicked("No")) {
        return NoClick();
    }
    if (GameKeyHit(VK::Escape) || GameKeyHit(KeyN)) {
        if (auto no = Menu->FindButton("No")) {
            no->SimulateClick();
        }
        return NoClick();
    }
    if (GameKeyHit(KeyY)) {
        if (auto yes = Menu->FindButton("Yes")) {
            yes->SimulateClick();
        }
        return YesClick();
    }
    return 0;
}
