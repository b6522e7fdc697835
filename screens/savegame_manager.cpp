/*
 * Runs a file chooser that lists the files of one folder with one extension, sorted
 * alphabetically, in an eight-line scrolling list. It has Load, Delete and Cancel buttons and
 * separate up and down arrow menus. QLListBox keeps its own StartList/EndList window and swaps it
 * with the base list's TopIndex around each Manage and Draw. TSaveGameManager::Create must build
 * the menus and arrows before FillList and Start, because Start sizes the box and places the
 * arrows from them. Manage returns 0 while open, 1 on a choice and -1 on cancel. While the error
 * or delete dialog is up, only that dialog is managed.
 */
#include "screens/savegame_manager.h"

#include "platform/render.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/font.h"
#include "toolkit/game_image.h"
#include "toolkit/game_sound.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toolkit_globals.h"

#include <algorithm>
#include <filesystem>

namespace {
constexpr int ArrowGap = 10;   // between the list and the arrows
constexpr int CaptionGap = 15; // between the caption and the list

// Listing order: by name without regard to case, then by name, so the list reads alphabetically
// whatever order the file system returns.
bool ListOrder(const std::string& a, const std::string& b) {
    // For example, "apple" sorts before "Banana". When two names differ only by case, plain byte
    // order breaks the tie, so the order is fixed.
    const std::string upperA = UpperName(a), upperB = UpperName(b);
    return upperA != upperB ? upperA < upperB : a < b;
}
} // namespace

// ---- QLListBox ----

std::shared_ptr<QLListBox> QLListBox::Create(int textBorder, int gap, int centred, int drawBox,
                                             int doubleClickMs) {
    // Limit is set to the eight visible lines, not to a count of entries.
    auto box = std::make_shared<QLListBox>();
    box->Init(0, 0, 0, 0, doubleClickMs);
    box->TextBorder = textBorder;
    box->Gap = gap;
    box->Centred = centred;
    box->DrawBox = drawBox;
    box->Limit = VisibleLines;
    box->ArrowKeysMoveHighlight = 0; // the chooser scrolls with its own arrows
    return box;
}

void QLListBox::ApplyVisibleLines() {
    TopIndex = std::max(StartList, 0);
    Limit = VisibleLines;
}

// Pulls the window back when the base list scrolled by itself, keeping EndList seven lines after
// StartList.
void QLListBox::TakeVisibleLines() {
    StartList = TopIndex;
    EndList = StartList + LastItemInList;
}

void QLListBox::ShowFirstLines() {
    StartList = 0;
    // For an empty list, EndList becomes -1.
    EndList = std::min(LastItemInList, Count() - 1);
    ApplyVisibleLines();
}

// The base list works on TopIndex, so the window is applied before it runs and read back only if
// it changed.
void QLListBox::Manage() {
    ApplyVisibleLines();
    TListBox::Manage();
    if (TopIndex != StartList) {
        TakeVisibleLines();
    }
}

void QLListBox::Draw() {
    ApplyVisibleLines();
    TListBox::Draw();
}

// folder is joined as given with no separator added, so it must already end in one. For example,
// "saves/", "game1" and "dat" give "saves/game1.dat".
std::string FileInFolder(const std::string& folder, const std::string& name,
                         const std::string& extension) {
    const bool separator = name.find_first_of("/\\") != std::string::npos;
    const bool nul = name.find('\0') != std::string::npos;
    if (name.empty() || name == "." || name == ".." || separator || nul) {
        return "";
    }
    return folder + name + "." + extension;
}

// ---- TSaveGameManager ----

std::shared_ptr<TSaveGameManager>
TSaveGameManager::Create(const std::string& title, std::shared_ptr<TGameImage> image, int x, int y,
                         int flags, const std::string& extension, const std::string& directory,
                         const std::string& deleteMessage) {
    auto manager = std::make_shared<TSaveGameManager>();
    manager->Init(title, std::move(image), 0, 0, x, y);
    // Both coordinates 0 means the dialog is centred. flags only controls dimming behind the
    // dialog.
    manager->Centre = (x == 0 && y == 0) ? 1 : 0;
    manager->DimWhenActive = flags;
    manager->Extension = extension;
    manager->Directory = directory;
    // An empty deleteMessage keeps the default question.
    if (!deleteMessage.empty()) {
        manager->DeleteMessage = deleteMessage;
    }
    manager->Shadow = TShadow::Create(3, 3, 0.4f);
    manager->DrawHighlight = 0;
    manager->ListBox = QLListBox::Create(10, 5, 0, 1, 500);
    manager->ListBox->SetupFont(TextFont20, TColor::Create(255, 255, 255),
                                TShadow::Create(1, 1, 0.6f), nullptr,
                                TColor::Create(255, 255, 255));
    manager->ListBox->SetClickSound(TGameSound::Create(Game.SoundPath + "buttonclick.wav", 0));
    manager->ErrorDialogFunc = [](const std::string& text) { return CreateErrorDialog(text); };
    manager->DialogYesNoFunc = [](const std::string& text) { return CreateYesNoDialog(text); };
    // The menus and arrows must exist before FillList and Start, because Start sizes the box from
    // the arrow width and places the arrows.
    manager->MenuCreate(manager->ButtonGap);
    manager->MenuArrowCreate();
    manager->SetupCaption(TextFont20, TColor::Create(255, 255, 255), TShadow::Create(1, 1, 0.6f),
                          nullptr);
    manager->FillList();
    manager->Start();
    Game.FixedRateLogic.Init();
    return manager;
}

void TSaveGameManager::MenuCreate(int gap) {
    Menu = CreateDialogMenu(gap);
    Menu->AddQuick("Cancel", "Cancel");
    Menu->AddQuick("Delete", "Delete");
    auto load = Menu->AddQuick("Load", "Load");
    // Marks Load as the dialog's OK button.
    load->OKButton = 1;
    Menu->MakeRow(gap);
}

void TSaveGameManager::MenuArrowCreate() {
    MenuArrowUp = CreateDialogMenu(0);
    MenuArrowUp->AddQuick("Up", "Up");
    MenuArrowDown = CreateDialogMenu(0);
    MenuArrowDown->AddQuick("Down", "Down");
}

void TSaveGameManager::CalcSize() {
    TDialog::CalcSize();
    BoxSize();
}

// Does nothing until the list box has a box. The top is BoxY when that is non-zero, otherwise 15
// pixels under the caption. For example, w=400, BoxBorderH=20 and a 40-pixel arrow give a width of
// 400-40-40-10=310. The height is always eight lines.
void TSaveGameManager::BoxSize() {
    if (!ListBox || !ListBox->Box) {
        return;
    }
    const int arrowWidth = MenuArrowUp ? MenuArrowUp->CalcWidth() : 0;
    const float captionBottom =
        static_cast<float>(y + Border) + (Caption ? Caption->CalcHeight() : 0) + CaptionGap;
    const float top = BoxY != 0 ? static_cast<float>(y + BoxY) : captionBottom;
    const float width = static_cast<float>(w - 2 * BoxBorderH - arrowWidth - ArrowGap);
    const float height = static_cast<float>(ListBox->LineHeight * QLListBox::VisibleLines);
    ListBox->SetCoords(static_cast<float>(x + BoxBorderH), top, width, height);
    ListBox->DisplayLines = QLListBox::VisibleLines;
}

void TSaveGameManager::MenuPosition() {
    TDialog::MenuPosition();
    if (!ListBox || !ListBox->Box || !MenuArrowUp || !MenuArrowDown) {
        return;
    }
    const auto& box = *ListBox->Box;
    // A non-negative NavButtonsXPosition overrides the default spot 10 pixels right of the box.
    // The up arrow aligns with the box's top and the down arrow with its bottom.
    const float arrowX = NavButtonsXPosition >= 0 ? static_cast<float>(NavButtonsXPosition)
                                                  : box.X + box.W + ArrowGap;
    MenuArrowUp->SetX(arrowX);
    MenuArrowUp->SetY(box.Y);
    MenuArrowDown->SetX(arrowX);
    MenuArrowDown->SetY(box.Y + box.H - static_cast<float>(MenuArrowDown->CalcHeight()));
}

void TSaveGameManager::FillList() {
    ListBox->Strings.clear();
    std::error_code error;
    // A missing or unreadable folder sets the error, leaves the list empty, and shows
    // EmptyListText.
    std::filesystem::directory_iterator entries(Directory, error);
    if (!error) {
        const std::string wanted = "." + Extension;
        for (const auto& entry : entries) {
            const auto fileName = entry.path().filename().string();
            if (fileName == "." || fileName == ".." || !entry.is_regular_file(error)) {
                continue;
            }
            const std::string name = StripFolderAndExtension(fileName);
            // Keeps only names that FileInFolder would turn back into a path, so every listed
            // entry can be loaded or deleted.
            if (FileExtension(fileName) == wanted && !FileInFolder("", name, Extension).empty()) {
                ListBox->Strings.push_back(name);
            }
        }
    }
    std::sort(ListBox->Strings.begin(), ListBox->Strings.end(), ListOrder);
    ListBox->ClearIndex();
    // Pulls StartList back when the list got shorter. For example, 3 files with StartList 5 gives
    // 2.
    ListBox->StartList = std::min(ListBox->StartList, std::max(ListBox->Count() - 1, 0));
}

std::string TSaveGameManager::EmptyListMessage() const {
    return ListBox && ListBox->Count() == 0 ? EmptyListText : std::string();
}

void TSaveGameManager::Start() {
    TDialog::Start();
    BoxSize();
    MenuPosition();
    // Clamps the window into the list. For example, 20 files with StartList 15 give 15..19, and an
    // empty list gives 0 to -1.
    ListBox->StartList = std::clamp(ListBox->StartList, 0, std::max(ListBox->Count() - 1, 0));
    ListBox->EndList =
        std::min(ListBox->StartList + QLListBox::LastItemInList, ListBox->Count() - 1);
}

std::string TSaveGameManager::SelectedPath() const {
    if (!ListBox || ListBox->Index < 0) {
        return "";
    }
    return FileInFolder(Directory, ListBox->Value, Extension);
}

void TSaveGameManager::ClickSound() {
    if (auto load = Menu ? Menu->FindButton("Load") : nullptr) {
        load->PlayClick();
    }
}

int TSaveGameManager::OKClick() {
    // Fails with 0, leaving the dialog open, when nothing is selected or the name cannot form a
    // path.
    if (ListBox->Index < 0 || SelectedPath().empty()) {
        return 0;
    }
    FlushKeysAndMouse();
    return Close(1);
}

// Cancelling closes with -1, which Manage returns to the owner.
int TSaveGameManager::CancelClick() {
    FlushKeysAndMouse();
    return Close(-1);
}

void TSaveGameManager::DeleteSaveGameCheck() {
    // Without a selection or a yes/no factory, Delete does nothing.
    if (ListBox->Index < 0 || !DialogYesNoFunc) {
        return;
    }
    DialogYesNo = DialogYesNoFunc(DeleteMessage);
}

void TSaveGameManager::DeleteSelectedFile() {
    const std::string path = SelectedPath();
    if (!path.empty()) {
        std::error_code error;
        // Only regular files are removed, and errors go into error rather than being thrown.
        // Either way the list is reloaded, shown from its first page and unselected.
        if (std::filesystem::is_regular_file(path, error)) {
            std::filesystem::remove(path, error);
        }
    }
    FillList();
    ListBox->ShowFirstLines();
    ListBox->ClearIndex();
}

// The error message and the delete question are modal over the chooser.
bool TSaveGameManager::ManageSubDialogs() {
    if (DialogOK) {
        // Disabled stays set while a sub-dialog is open, so the chooser itself takes no input.
        Disabled = 1;
        if (DialogOK->Manage() != 0) {
            DialogOK.reset();
            Disabled = 0;
            if (Menu) {
                Menu->ClearStates();
            }
        }
        return true;
    }
    if (DialogYesNo) {
        Disabled = 1;
        const int answer = DialogYesNo->Manage();
        // The file is deleted before the question is dropped, on a yes answer (1) only. Any
        // non-zero answer closes the question.
        if (answer == 1) {
            DeleteSelectedFile();
        }
        if (answer != 0) {
            DialogYesNo.reset();
            Disabled = 0;
            if (Menu) {
                Menu->ClearStates();
            }
        }
        return true;
    }
    return false;
}

void TSaveGameManager::ScrollUp() {
    if (ListBox->StartList > 0) {
        --ListBox->StartList;
        --ListBox->EndList;
    }
}

void TSaveGameManager::ScrollDown() {
    // The window moves one line at a time and stops at the last entry. For example, with 10 files
    // at 0..7, two clicks give 2..9 and a third does nothing.
    if (ListBox->EndList < ListBox->Count() - 1) {
        ++ListBox->StartList;
        ++ListBox->EndList;
    }
}

int TSaveGameManager::Manage() {
    if (!Active) {
        return CloseResult;
    }
    if (ManageSubDialogs()) {
        return 0;
    }
    ManageCore();
    // ManageCore may already have closed the dialog, and its result is returned unchanged.
    if (CloseResult != 0 || !Active) {
        return CloseResult;
    }
    MenuArrowUp->Manage(0, 0);
    MenuArrowDown->Manage(0, 0);
    ListBox->Manage();
    // A double-click and Load both go through OKClick. A failed OKClick falls through to the other
    // checks.
    if (ListBox->GetDoubleClicked() >= 0) {
        ClickSound();
        if (int chosen = OKClick()) {
            return chosen;
        }
    }
    if (Menu->Clicked("Load")) {
        if (int chosen = OKClick()) {
            return chosen;
        }
    }
    // Escape is checked before the Cancel button and plays the Load button's click.
    if (GameKeyHit(VK::Escape)) {
        ClickSound();
        return CancelClick();
    }
    if (Menu->Clicked("Cancel")) {
        return CancelClick();
    }
    if (Menu->Clicked("Delete")) {
        DeleteSaveGameCheck();
    }
    if (MenuArrowUp->Clicked("Up")) {
        ScrollUp();
    }
    if (MenuArrowDown->Clicked("Down")) {
        ScrollDown();
    }
    return 0;
}

int TSaveGameManager::Draw() {
    if (!Active) {
        return 0;
    }
    // Dimming comes first so the dialog and list draw over it. The sub-dialogs draw last, on top.
    if (DimWhenActive) {
        DimScreen(0.5f);
    }
    TDialog::Draw();
    ListBox->Draw();
    DrawEmptyListText();
    MenuArrowUp->Draw(0, 0);
    MenuArrowDown->Draw(0, 0);
    if (DialogYesNo || DialogOK) {
        if (DimWhenShowingDialogs) {
            DimScreen(0.5f);
        }
        if (DialogYesNo) {
            DialogYesNo->Draw();
        }
        if (DialogOK) {
            DialogOK->Draw();
        }
    }
    return 1;
}

void TSaveGameManager::DrawEmptyListText() const {
    const std::string text = EmptyListMessage();
    if (text.empty() || !ListBox->Box) {
        return;
    }
    const auto& box = *ListBox->Box;
    platform::SetImageFont(TextFont20);
    platform::SetColor(255, 255, 255);
    SetTextShadow(1, 1, 0.6f);
    // Centres the text vertically. For example, a box at Y 100 with H 200 and 20-pixel text puts
    // its top at 190.
    const float top = box.Y + (box.H - static_cast<float>(platform::TextHeight(text))) / 2;
    DrawTextCentred(text, box.X + box.W / 2, top, 1, 1);
}

void TSaveGameManager::Kill() {
    if (DialogYesNo) {
        DialogYesNo->Kill();
        DialogYesNo.reset();
    }
    if (DialogOK) {
        DialogOK->Kill();
        DialogOK.reset();
    }
    // Each arrow menu is killed and released. Null pointers are skipped.
    for (auto* arrows : {&MenuArrowUp, &MenuArrowDown}) {
        if (*arrows) {
            (*arrows)->Kill();
            arrows->reset();
        }
    }
    if (ListBox) {
        ListBox->Kill();
    }
    TDialog::Kill();
}

// ---- the game's two choosers ----

namespace {
std::string ChooserText(const std::string& key) {
    // Without GameText, the captions and messages are empty.
    return GameText ? GameText->FindString(key) : std::string();
}

// Returns the image named "MANAGER", or null when there is no bank or no such image.
std::shared_ptr<TGameImage> ChooserBackdrop() {
    if (!ImageBank) {
        return nullptr;
    }
    auto found = ImageBank->Images.find("MANAGER");
    return found == ImageBank->Images.end() ? nullptr : found->second;
}
} // namespace

// x and y of 0 centre the chooser, and flags 0 means no dimming.
std::shared_ptr<TSaveGameManager> CreateSaveGameChooser(const std::string& extension) {
    auto chooser =
        TSaveGameManager::Create(ChooserText("Choose Savegame"), ChooserBackdrop(), 0, 0, 0,
                                 extension, Game.ProfilePath, ChooserText("Delete File"));
    chooser->EmptyListText = ChooserText("No Saved Games");
    return chooser;
}

std::shared_ptr<TSaveGameManager> CreateLayoutChooser() {
    return TSaveGameManager::Create(ChooserText("Choose Layout"), ChooserBackdrop(), 0, 0, 0,
                                    "layout", Game.ProfilePath, ChooserText("Delete File"));
}

std::string ChosenFilePath(const TDialog& chooser) {
    // Returns "" for any dialog that is not a TSaveGameManager.
    const auto* manager = dynamic_cast<const TSaveGameManager*>(&chooser);
    return manager ? manager->SelectedPath() : std::string();
}
