#pragma once
// The player chooser: a dialog with the list of players and "OK", "Create", "Delete" and
// "Cancel". Creating asks for a name in a prompt, deleting asks for confirmation; both keep the
// chooser open. The error message, the confirmation and the name prompt are modal over it.

#include "toolkit/dialog.h"

#include <functional>
#include <memory>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;

class TPlayerManager : public TDialog {
public:
    static constexpr int NameLength = 10;
    static constexpr const char* BannedNameChars = "\"|*\\/:;~?<>";

    int Limit = 10; // players at most; 0 or less: no limit
    int ButtonGap = 10;
    int BoxBorderH = 20, BoxBorderV = 20;
    int BoxXTweak = 0, BoxY = 0;
    int DimWhenActive = 0, DimWhenShowingDialogs = 0, DimWhenShowingEnterNamePrompt = 0;
    int UpperFirstChar = 1;
    std::string ExtraBannedChars;
    std::shared_ptr<TGameImage> FrontFrame;
    int FrontFrameX = 0, FrontFrameY = 0;
    std::shared_ptr<TGameImage> HeaderImage;
    int HeaderX = 0, HeaderY = 0;
    std::shared_ptr<TListBox> ListBox;
    int LineHeightAddition = 0;
    std::function<std::shared_ptr<TDialogOK>(const std::string&)> ErrorDialogFunc;
    std::shared_ptr<TDialogOK> DialogOK;
    std::function<std::shared_ptr<TDialogYesNo>(const std::string&)> DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::function<std::shared_ptr<TDialogTextInput>(int)> EnterNamePromptFunc;
    std::shared_ptr<TDialogTextInput> EnterName;
    std::function<int(const std::string&)> CreateProfileFunc;
    int DrawDisabled = 0;
    int AutoAcceptAfterCreate = 1;
    std::function<int(const std::string&)> DeleteProfileUserFunction;
    std::string MessageCannotCreate = "You cannot create any more players!";
    std::string MessageCannotDelete = "The list must contain at least one player!";
    std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

    void MenuCreate(int gap, const std::string& prefix);
    virtual void FillList();
    virtual int OKClick();
    virtual int CancelClick();
    int CreateProfile();
    void DeleteProfileCheck();
    void ClickSound();
    int Manage() override;
    int Draw() override;
    void Kill() override;
    void SetLabelsXY() override;

    // The selected player's name, or "" when none is selected.
    std::string SelectedName() const;
    // Whether an error message, confirmation or name prompt is open over the chooser.
    bool SubDialogOpen() const { return DialogOK || DialogYesNo || EnterName; }

protected:
    // Called after the selected player's marker file was deleted.
    virtual void PlayerDeleted(const std::string& name);

private:
    int ManageSubDialogs(bool& handled);
    void ShowError(const std::string& text);
    void DeleteSelected();
    void ResumeButtons();
};

// The game's chooser: the player's level-completion files go with a deleted player.
class QLPlayerManager : public TPlayerManager {
public:
    std::function<void(QLPlayerManager&)> CustomDeleteFunction;
    std::string DeletedName; // the player being deleted, for CustomDeleteFunction

    static std::shared_ptr<QLPlayerManager> Create(const std::string& caption,
                                                   std::shared_ptr<TGameImage> background, int a,
                                                   int x, int y, int limit,
                                                   const std::string& unused);

protected:
    void PlayerDeleted(const std::string& name) override;
};
