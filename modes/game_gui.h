#pragma once
// The in-game interface: the button columns around the grid, the dialogs that confirm or name
// things, finish detection and the end-of-puzzle menu.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TScreen;
class TMenu;
class TDialog;
class TDialogYesNo;
class TDialogOK;
class TDialogTextInput;
class QLEndLevelMenu;
class TAnimation;
class TParticleList;
class TGenerationJob;
struct TPuzzleOrder;
namespace platform {
class AudioChannel;
}

using ChannelPtr = std::shared_ptr<platform::AudioChannel>;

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

    // The victory shower of a solved puzzle: the game screen throws particles while the timer
    // runs.
    std::shared_ptr<TAnimation> VictoryTimer; // 5000 ms
    std::shared_ptr<TParticleList> VictoryParticles;
    // Generation of the next level or a new puzzle gave up: leave for the level screen once the
    // message is closed.
    bool LeaveAfterMessage = false;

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

    bool IsEditor() const;
    bool AnyDialogOpen() const;

private:
    void FinishPuzzle();
    void RecordBestTime();
    void CheckEditorButtons();
    void CheckPlayButtons();
    void ToggleMusicButton();
    void CheckLayoutBeforeSaving();
    void AnswerLayoutCheck(int check);
    void StartBehindGenerateScreen(std::function<std::shared_ptr<TGenerationJob>()> start,
                                   std::function<int(int)> finish);
    int TakeOrder(const std::shared_ptr<TPuzzleOrder>& order, int result);
    int ComeBackOrLeave(int generationResult);
    void LeaveToLevelScreen();
    void ShowMessage(const std::string& textKey);
    void LoadChosenLayout(const TDialog& chooser);
    template <typename D> int ServeDialog(std::shared_ptr<D>& dialog);
    ChannelPtr ApplauseChannel;
};

extern TGameGUI GameGUI;

// What the in-game interface needs from the screens around the puzzle. The screens build on this
// folder, not the other way round, so the game screen fills these in when it is created; an
// unset link is skipped.
struct TInGameLinks {
    std::function<std::shared_ptr<TScreen>(int gameType)> LevelScreen; // where leaving leads
    std::function<std::shared_ptr<TScreen>()> GameScreen;
    // Fade to the help or options screen marked as entered from the puzzle; false when the
    // switch cannot happen now.
    std::function<bool()> VisitHelp, VisitOptions;
    std::function<void(const std::string& levelPath, int gameType, bool customLevel)>
        MarkLevelCompleted;
    std::function<std::string()> PlayerName;
    std::function<void()> ForgetInterruption; // the game screen's pause/menu record
    // The layout editor's chooser of the player's layouts, and the path of the file it chose
    // ("" for none).
    std::function<std::shared_ptr<TDialog>()> OpenLayoutChooser;
    std::function<std::string(const TDialog& chooser)> ChosenFilePath;
};
extern TInGameLinks InGameLinks;

// The layout that follows levelPath in the level folder of gameType: the next number while it is
// below 100 and its file exists, else "001".
std::string NextLevelPath(const std::string& levelPath, int gameType);

// Every button of the in-game interface a player can press now, topmost first: the open dialog's
// alone while one is open, else the in-game menu's while it is open, else the end-of-puzzle menu
// and the button column. The script harness finds buttons by name through this.
std::vector<std::shared_ptr<TButton>> InGamePressableButtons();
