#pragma once
// The file chooser of saved games and layouts: a dialog listing the files of one folder that have
// one extension, with Load, Delete (after a yes/no question) and Cancel, and two arrows that
// scroll the list. The owner polls Manage(): 0 while open, 1 when a file was chosen (its name
// without extension is ListBox->Value), -1 when cancelled.

#include "toolkit/dialog.h"
#include "toolkit/list_box.h"

#include <functional>
#include <memory>
#include <string>

class TDialogOK;
class TDialogYesNo;
class TMenu;

// A text list showing eight lines from StartList to EndList, with a highlighted selection and
// double-click detection.
class QLListBox : public TListBox {
public:
    static constexpr int LastItemInList = 7; // EndList of a full first page
    static constexpr int VisibleLines = LastItemInList + 1;

    int StartList = 0;
    int EndList = LastItemInList;

    static std::shared_ptr<QLListBox> Create(int textBorder, int gap, int centred, int drawBox,
                                             int doubleClickMs);
    void Manage();
    void Draw();
    // Shows lines 0 to 7 (fewer for a shorter list).
    void ShowFirstLines();
    int Count() const { return static_cast<int>(Strings.size()); }

private:
    void ApplyVisibleLines();
    void TakeVisibleLines();
};

// The path of name + "." + extension inside folder, or "" when the name could leave the folder or
// is no file name at all (empty, ".", "..", or holding a path separator).
std::string FileInFolder(const std::string& folder, const std::string& name,
                         const std::string& extension);

class TSaveGameManager : public TDialog {
public:
    int ButtonGap = 10;
    int BoxBorderH = 20, BoxBorderV = 20;
    int BoxY = 0;
    int DimWhenActive = 0, DimWhenShowingDialogs = 0;
    int UpperFirstChar = 1;
    std::string Extension = "dat";
    std::string Directory;
    std::string DeleteMessage = "Do you want to delete this file?";
    // Shown in the list's box while there is no file to choose ("" shows nothing).
    std::string EmptyListText;
    std::shared_ptr<QLListBox> ListBox;
    std::function<std::shared_ptr<TDialogOK>(const std::string&)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    std::function<std::shared_ptr<TDialogYesNo>(const std::string&)> DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::shared_ptr<TMenu> MenuArrowUp, MenuArrowDown;
    int NavButtonsXPosition = -1;

    // A chooser on the game's look: the caption in the 20-pixel font, the game's message and
    // question dialogs. Returned open.
    static std::shared_ptr<TSaveGameManager> Create(const std::string& title,
                                                    std::shared_ptr<TGameImage> image, int x, int y,
                                                    int flags, const std::string& extension,
                                                    const std::string& directory,
                                                    const std::string& deleteMessage);

    void MenuArrowCreate();
    void Start() override;
    void CalcSize() override;
    void BoxSize();
    void MenuCreate(int gap);
    void MenuPosition() override;
    void FillList();
    // EmptyListText while the list is empty, else "".
    std::string EmptyListMessage() const;
    int Manage() override;
    void DrawEmptyListText() const;
    void DeleteSaveGameCheck();
    int OKClick();
    int CancelClick();
    void ClickSound();
    int Draw() override;
    void Kill() override;

    // The chosen (or selected) file's full path; "" when none is selected.
    std::string SelectedPath() const;

private:
    bool ManageSubDialogs();
    void DeleteSelectedFile();
    void ScrollUp();
    void ScrollDown();
};

// The chooser of the player's saved games of one kind ("fsave", "jsave", "csave"), titled
// "Choose Savegame".
std::shared_ptr<TSaveGameManager> CreateSaveGameChooser(const std::string& extension);
// The layout editor's chooser of the player's own layouts, titled "Choose Layout".
std::shared_ptr<TSaveGameManager> CreateLayoutChooser();
// The full path of the file a chooser returned, or "" when the dialog is no chooser or has no
// usable selection.
std::string ChosenFilePath(const TDialog& chooser);
