#pragma once
// The in-game interface: the button columns around the grid, the dialogs that confirm or name
// things, finish detection and the end-of-puzzle menu.

#include <memory>
#include <string>

class TButton;
class TMenu;
class TDialog;
class TDialogYesNo;
class TDialogOK;
class TDialogTextInput;
class QLEndLevelMenu;

class TGameGUI {
public:
    std::shared_ptr<TDialogYesNo> ShuffleInput;
    std::shared_ptr<TDialogYesNo> RestartInput;
    std::shared_ptr<TDialogYesNo> QuitInput;
    std::shared_ptr<TDialogYesNo> ResetInput;
    std::shared_ptr<TDialogOK> OKInput;
    std::shared_ptr<TDialogTextInput> SaveGameNameInput;
    std::shared_ptr<TDialog> SaveGameManager; // editor: the layout chooser
    std::string LastFileName;
    std::shared_ptr<QLEndLevelMenu> endLevelMenu;
    std::shared_ptr<TButton> MusicButton, MenuButton, HintButton, UndoButton, CheckButton,
        ClearButton, HighlightButton;
    std::shared_ptr<TMenu> MainMenu;
    std::shared_ptr<TMenu> CustomMenu;

    virtual ~TGameGUI() = default;

    virtual int Load();
    virtual int Start();
    virtual int Logic();
    virtual int CheckEndGameMenu();
    virtual int CheckInputDialogs();
    virtual int GoNext();
    virtual int Shuffle();
    virtual int CheckButtonClicks();
    virtual int ReloadClearButton();
    virtual int Draw();
    virtual int DrawMenus();
    virtual int DrawDialogs();
    virtual int ShowSaveGameManager();
};

extern TGameGUI GameGUI;
