/*
 * Runs the player chooser: a list of player names with OK, Create, Delete and Cancel buttons, plus
 * error, yes/no and name-prompt sub-dialogs built through caller-supplied factory functions. The
 * owner polls Manage each frame. While a sub-dialog exists, only that sub-dialog is managed;
 * otherwise the buttons and keys are read. Deleting runs DeleteProfileCheck, then the
 * confirmation, then DeleteSelected, the PlayerDeleted hook and FillList. Creating runs
 * CreateProfile, then the prompt, then CreateProfileFunc and FillList. QLPlayerManager::Create
 * builds the configured dialog, and its PlayerDeleted hands the deleted name to
 * CustomDeleteFunction through DeletedName.
 */
#include "screens/player_manager.h"

#include "shell/game.h"
#include "shell/profile.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/error_report.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/message_box.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/text_input.h"
#include "toolkit/toolkit_globals.h"

#include <algorithm>

namespace {
// The order here is the order of the buttons in the row. Manage and ClickSound look buttons up by
// these plain names, so renaming one needs the same change there.
const char* const ButtonNames[] = {"OK", "Create", "Delete", "Cancel"};
constexpr int ListTop = 80;    // below the caption
constexpr int ListBottom = 40; // space between the list and the buttons

// Does nothing on an empty pointer, so Kill can drop all three sub-dialogs without checking which
// exist.
template <typename D> void Drop(std::shared_ptr<D>& dialog) {
    if (dialog) {
        dialog->Kill();
        dialog.reset();
    }
}
} // namespace

// MenuPosition runs last so the row is placed only after MakeRow has fixed its size.
void TPlayerManager::MenuCreate(int gap, const std::string& prefix) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, gap);
    Menu->SetShadow(1, 3, 3, 0.4f);
    for (const char* name : ButtonNames) {
        Menu->AddQuick(prefix + name, name);
    }
    Menu->MakeRow(gap);
    if (auto ok = Menu->FindButton("OK")) {
        ok->OKButton = 1;
    }
    MenuPosition();
}

// Fits the list between the caption area and the button row. For example, h=400, a 40-pixel menu
// and Border=10 give a list height of 400-80-40-40-10=270. Returns early when no list box has been
// assigned yet.
void TPlayerManager::SetLabelsXY() {
    TDialog::SetLabelsXY();
    if (!ListBox) {
        return;
    }
    const int menuH = Menu ? Menu->CalcHeight() : 0;
    const float boxX = static_cast<float>(x + BoxBorderH * 2 + BoxXTweak);
    const float boxY = static_cast<float>(y + ListTop + BoxY);
    const float boxW = static_cast<float>(w - BoxBorderH * 4);
    const float boxH = static_cast<float>(h - ListTop - ListBottom - menuH - Border);
    ListBox->SetCoords(boxX, boxY, boxW, boxH);
    ListBox->CalcLineHeight();
}

// Index is checked against the string count, so -1 or an index left over from a shorter list
// yields "".
std::string TPlayerManager::SelectedName() const {
    if (!ListBox || ListBox->Index < 0 ||
        ListBox->Index >= static_cast<int>(ListBox->Strings.size())) {
        return "";
    }
    return ListBox->Strings[static_cast<size_t>(ListBox->Index)];
}

// Reloads the names, drops the selection and scrolls to the top, then reselects the current
// profile. For example, with names {"Ann","Bob"} and current player "Bob", index 1 ends up
// selected.
void TPlayerManager::FillList() {
    ListBox->Strings = ListPlayersOrFail();
    ListBox->ClearIndex();
    ListBox->SetTopIndex(0);
    if (!PlayerProfile) {
        return;
    }
    const auto& names = ListBox->Strings;
    auto found = std::find(names.begin(), names.end(), PlayerProfile->Name);
    if (found != names.end()) {
        ListBox->SetIndex(static_cast<int>(found - names.begin()));
    }
}

// Returns 0 and keeps the dialog open when nothing is selected or CreatePlayer reports failure.
int TPlayerManager::OKClick() {
    const std::string name = SelectedName();
    if (name.empty() || !CreatePlayer(name)) {
        return 0;
    }
    Close(1);
    return 1;
}

// If the current player's name is no longer listed, the first remaining name is loaded. When the
// list is empty, the profile and its ini entry are cleared instead.
int TPlayerManager::CancelClick() {
    const auto& names = ListBox->Strings;
    if (PlayerProfile &&
        std::find(names.begin(), names.end(), PlayerProfile->Name) == names.end()) {
        // The current player was deleted: the first one left takes over, or nobody.
        if (names.empty()) {
            Game.ProfileName.clear();
            PlayerProfile.reset();
            Game.IniUpdate(1);
        } else {
            CreatePlayer(names.front());
        }
    }
    Close(1);
    return 0;
}

// Without an error-dialog factory, a plain 400x100 message box is shown instead.
void TPlayerManager::ShowError(const std::string& text) {
    if (!ErrorDialogFunc) {
        ShowMessageBox(text, 400, 100);
        return;
    }
    DialogOK = ErrorDialogFunc(text);
    if (DialogOK) {
        DialogOK->ReenableEscapeKey = 0;
    }
}

// Returns 1 only when the name prompt is open. A Limit of 0 or less skips the count check.
int TPlayerManager::CreateProfile() {
    if (Limit > 0 && static_cast<int>(ListBox->Strings.size()) >= Limit) {
        ShowError(MessageCannotCreate);
        return 0;
    }
    if (!EnterNamePromptFunc) {
        return 0;
    }
    EnterName = EnterNamePromptFunc(1);
    if (!EnterName) {
        return 0;
    }
    EnterName->ReenableEscapeKey = 0;
    auto& input = *EnterName->TextInput;
    input.MaxLength = NameLength;
    // The input is limited to NameLength characters, BannedNameChars plus any ExtraBannedChars,
    // and file-name-safe text.
    input.BannedChars = std::string(BannedNameChars) + ExtraBannedChars;
    input.AllowExtendedChars = 1;
    input.FileNameSafe = 1;
    return 1;
}

// The last remaining player can never be deleted. Without a yes/no factory the request does
// nothing.
void TPlayerManager::DeleteProfileCheck() {
    if (SelectedName().empty()) {
        return;
    }
    if (ListBox->Strings.size() == 1) {
        ShowError(MessageCannotDelete);
        return;
    }
    if (!DialogYesNoFunc) {
        return; // without a confirmation nothing is deleted
    }
    DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
    if (DialogYesNo) {
        DialogYesNo->ReenableEscapeKey = 0;
    }
}

// The user callback and PlayerDeleted both run before FillList, so they still see the deleted name
// selected in the old list.
void TPlayerManager::DeleteSelected() {
    const std::string name = SelectedName();
    if (name.empty()) {
        return;
    }
    if (DeleteProfileUserFunction) {
        DeleteProfileUserFunction(name);
    }
    DeletePlayerMarker(name);
    PlayerDeleted(name);
    ListBox->ClearIndex();
    FillList();
}

void TPlayerManager::PlayerDeleted(const std::string&) {}

void TPlayerManager::ClickSound() {
    if (auto ok = Menu ? Menu->FindButton("OK") : nullptr) {
        ok->PlayClick();
    }
}

// Clearing the button states and flushing input keeps the click that closed a sub-dialog from also
// acting on the chooser.
void TPlayerManager::ResumeButtons() {
    if (Menu) {
        Menu->ClearStates();
    }
    FlushKeysAndMouse();
}

// Only the first existing sub-dialog, in the order OK, yes/no, prompt, is managed. handled stays
// true even while it remains open, so the chooser ignores input until it closes.
int TPlayerManager::ManageSubDialogs(bool& handled) {
    handled = true;
    if (DialogOK) {
        if (DialogOK->Manage() != 0 || !DialogOK->Active) {
            Drop(DialogOK);
            ResumeButtons();
        }
        return 0;
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer != 0 || !DialogYesNo->Active) {
            Drop(DialogYesNo);
            ResumeButtons();
            // Only a yes answer (1) deletes. Any other closing answer or deactivation just drops
            // the question.
            if (answer == 1) {
                DeleteSelected();
            }
        }
        return 0;
    }
    if (EnterName) {
        const int result = EnterName->Manage();
        if (result != 0 || !EnterName->Active) {
            std::string name = EnterName->GetText();
            Drop(EnterName);
            ResumeButtons();
            if (result == 1) {
                // Uppercases the first code point, not the first byte, so "émile" becomes "Émile".
                if (UpperFirstChar && !name.empty()) {
                    auto codePoints = Utf8ToCodePoints(name);
                    codePoints[0] = UpperCodePoint(codePoints[0]);
                    name = CodePointsToUtf8(codePoints);
                }
                if (CreateProfileFunc) {
                    CreateProfileFunc(name);
                }
                FillList();
            }
        }
        return 0;
    }
    handled = false;
    return 0;
}

int TPlayerManager::Manage() {
    if (!Active) {
        return CloseResult;
    }
    bool handled = false;
    const int subResult = ManageSubDialogs(handled);
    if (handled) {
        return subResult;
    }
    ManageCore();
    if (!Active) {
        return CloseResult;
    }
    // While the dialog is transitioning, the list and buttons are not read.
    if (Transitioning != 0) {
        return 0;
    }
    ListBox->Manage();
    // A double-click accepts the line like OK and returns CloseResult directly.
    if (ListBox->GetDoubleClicked() >= 0) {
        ClickSound();
        OKClick();
        return CloseResult;
    }
    if (Menu->Clicked("OK")) {
        OKClick();
    } else if (GameKeyHit(VK::Escape)) {
        ClickSound();
        CancelClick();
    } else if (Menu->Clicked("Cancel")) {
        CancelClick();
    } else if (Menu->Clicked("Create")) {
        CreateProfile();
    } else if (Menu->Clicked("Delete") || GameKeyHit(VK::Delete)) {
        DeleteProfileCheck();
    }
    return Active ? 0 : CloseResult;
}

// The sub-dialogs are drawn after the list so they appear over it.
int TPlayerManager::Draw() {
    if (!Active) {
        return 0;
    }
    TDialog::Draw();
    ListBox->Draw();
    if (DialogOK) {
        DialogOK->Draw();
    }
    if (DialogYesNo) {
        DialogYesNo->Draw();
    }
    if (EnterName) {
        EnterName->Draw();
    }
    return 1;
}

void TPlayerManager::Kill() {
    Drop(DialogOK);
    Drop(DialogYesNo);
    Drop(EnterName);
    if (ListBox) {
        ListBox->Kill();
    }
    TDialog::Kill();
}

// The limit goes to both the manager and the list box. x and y are set again after FillList.
std::shared_ptr<QLPlayerManager> QLPlayerManager::Create(const std::string& caption,
                                                         std::shared_ptr<TGameImage> background,
                                                         int a, int x, int y, int limit,
                                                         const std::string&) {
    auto manager = std::make_shared<QLPlayerManager>();
    manager->Init(caption, std::move(background), a, 0, x, y);
    manager->ListBox = TListBox::Create(10, 5, 0, 1, 500);
    manager->ListBox->SetupFont(TextFont20, TColor::Create(247, 241, 225),
                                TShadow::Create(1, 1, 0.6f), nullptr,
                                TColor::Create(255, 255, 255));
    manager->ListBox->SetupBox(TColor::Create(11, 16, 38, 0.85f));
    manager->ListBox->HighlightCol = TColor::Create(201, 146, 46, 0.8f);
    manager->MenuCreate(manager->ButtonGap, "");
    manager->Limit = limit;
    manager->ListBox->Limit = limit;
    manager->FillList();
    manager->x = x;
    manager->y = y;
    return manager;
}

// DeletedName holds the name only for the duration of the callback and is cleared afterwards.
void QLPlayerManager::PlayerDeleted(const std::string& name) {
    DeletedName = name;
    if (CustomDeleteFunction) {
        CustomDeleteFunction(*this);
    }
    DeletedName.clear();
}
