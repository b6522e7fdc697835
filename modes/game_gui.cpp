/*
 * Runs the controls around a puzzle in play or in the editor: the button columns, the yes/no,
 * message, name and chooser dialogs, the menu over a solved puzzle, and the move to the next or
 * reshuffled puzzle behind the generate screen. Each dialog pointer is non-null exactly while that
 * dialog is open. Logic runs each frame in a fixed order: it notices a solved puzzle, lets the
 * active column handle input, serves the dialogs, checks button clicks, then checks the end menu.
 * Draw and DrawMenus show the same pieces. State's finished and disabled-button flags and
 * GamePlay's mode and level are shared with the rest of the game. Hooks to screens and files live
 * in InGameLinks, and each one is checked before it is called.
 */
#include "modes/game_gui.h"

#include "modes/end_level_menu.h"
#include "modes/game_menu.h"
#include "modes/game_mode.h"
#include "modes/game_mode_editor.h"
#include "modes/game_play.h"
#include "modes/highscore_list.h"
#include "modes/kept_puzzle.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/system.h"
#include "puzzle/generate_screen.h"
#include "puzzle/generation_job.h"
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/game_text.h"
#include "shell/music_rotation.h"
#include "toolkit/animation.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/game_image.h"
#include "toolkit/game_sound.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/particle_list.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/sound_bank.h"
#include "toolkit/text_input.h"
#include "toolkit/toggle_helpers.h"
#include "toolkit/toolkit_globals.h"

#include <cstdio>
#include <filesystem>

// InGamePressableButtons reads this global object directly.
TGameGUI GameGUI;
// Each hook in this object may be empty, and every use here tests it first.
TInGameLinks InGameLinks;

namespace {
constexpr int ColumnGap = 6;
constexpr int MainColumnX = 924, CustomColumnX = 25, ColumnY = 25;
constexpr int ToggleDrop = 28; // the clear and highlight buttons stand apart from the others
constexpr int VictoryMs = 5000;
// Levels 1 to 99 look for a next file. Any other number, or a name that is not a number, goes to
// level 1.
constexpr int LastLevelNumber = 100;

// Without a text table, the key itself is shown.
std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

std::shared_ptr<TGameMode> Mode() {
    return GamePlay.GameMode;
}

bool HasClearButton(int gameType) {
    return gameType == gametype::Fillin || gameType == gametype::Cipher;
}

// Null when the current mode is not an editor.
std::shared_ptr<TGameModeEditor> Editor() {
    return std::dynamic_pointer_cast<TGameModeEditor>(GamePlay.GameMode);
}

// A null screen is ignored, so a missing hook leaves the player where they are.
void FadeTo(const std::shared_ptr<TScreen>& screen) {
    if (!screen) {
        return;
    }
    Game.GameFade.Init(FadeTime, 1, nullptr, 1, 0, nullptr);
    Game.DestinationTScreen = screen;
}

std::string PlayerName() {
    return InGameLinks.PlayerName ? InGameLinks.PlayerName() : Game.ProfileName;
}

void Append(std::vector<std::shared_ptr<TButton>>& into, const std::shared_ptr<TMenu>& menu) {
    if (menu) {
        auto buttons = menu->Buttons();
        into.insert(into.end(), buttons.begin(), buttons.end());
    }
}
} // namespace

// Levels are looked up in the jigsaw folder for Jigsaw and in the normal folder for every other
// mode. For "007" in Fill-in, the result is "layouts/normal/008.layout" if that file exists,
// otherwise "layouts/normal/001.layout". stoi also reads leading digits, so "12b" counts as 12.
std::string NextLevelPath(const std::string& levelPath, int gameType) {
    const std::string folder =
        Game.DataPrefix + (gameType == gametype::Jigsaw ? "layouts/jigsaw/" : "layouts/normal/");
    auto levelFile = [&folder](int number) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", number);
        return folder + digits + ".layout";
    };
    const std::string stem = StripFolderAndExtension(levelPath);
    int number = 0;
    try {
        number = std::stoi(stem);
    } catch (const std::exception&) {
        number = 0; // not a numbered level
    }
    if (number > 0 && number < LastLevelNumber) {
        std::string next = levelFile(number + 1);
        // The error_code overload turns a filesystem error into "no such file" instead of an
        // exception.
        std::error_code error;
        if (std::filesystem::is_regular_file(next, error)) {
            return next;
        }
    }
    return levelFile(1);
}

// ---- building ----

int TGameGUI::Load() {
    // No dialog from an earlier visit stays open on the new screen.
    ShuffleInput.reset();
    RestartInput.reset();
    QuitInput.reset();
    ResetInput.reset();
    OKInput.reset();
    SaveGameNameInput.reset();
    SaveGameManager.reset();
    LastFileName.clear();
    LeaveAfterMessage = false;
    endLevelMenu = std::make_shared<QLEndLevelMenu>();
    // Coming back from help or options onto a solved puzzle: the way on must still be there.
    if (State.stateFinished) {
        endLevelMenu->Init(-1, -1);
    }
    return 0;
}

// The clear and highlight toggles are added only for the modes that use them. For the other modes,
// FindButton returns null, and CheckPlayButtons tests for that.
int TGameGUI::Start() {
    MainMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, ColumnGap);
    CustomMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, ColumnGap);
    const int gameType = GamePlay.SelectedGameMode;
    for (const char* name : {"menu", "hint", "undo", "checkpuzzle"}) {
        MainMenu->AddQuick(name, name);
    }
    if (HasClearButton(gameType)) {
        AddToggleButton(*MainMenu, GamePlay.ClearMode, "clear2");
    }
    if (gameType == gametype::Fillin) {
        AddToggleButton(*MainMenu, GamePlay.FillinHighlight, "highlight");
    }
    auto sound = AddToggleButton(*MainMenu, Game.Music, "sound");
    for (const char* name : {"savecustom", "loadcustom", "reset", "backtomenu"}) {
        CustomMenu->AddQuick(name, name);
    }
    MainMenu->SetX(MainColumnX);
    MainMenu->SetY(ColumnY);
    CustomMenu->SetX(CustomColumnX);
    CustomMenu->SetY(ColumnY);
    for (const char* name : {"clear2", "highlight"}) {
        if (auto button = MainMenu->FindButton(name)) {
            button->MoveBy(0, ToggleDrop);
        }
    }
    // The music switch sits in the top right corner, outside the column.
    sound->MoveTo(static_cast<float>(ScreenWidth - sound->w), 0);

    // The buttons are looked up after all the moves, so the stored pointers are the placed
    // buttons.
    MusicButton = MainMenu->FindButton("sound");
    MenuButton = MainMenu->FindButton("menu");
    HintButton = MainMenu->FindButton("hint");
    UndoButton = MainMenu->FindButton("undo");
    CheckButton = MainMenu->FindButton("checkpuzzle");
    ClearButton = MainMenu->FindButton("clear2");
    HighlightButton = MainMenu->FindButton("highlight");
    return 0;
}

bool TGameGUI::IsEditor() const {
    return State.stateCustomMode || (Mode() && Mode()->GameType == gametype::Editor);
}

bool TGameGUI::AnyDialogOpen() const {
    return ShuffleInput || RestartInput || QuitInput || ResetInput || OKInput ||
           SaveGameNameInput || SaveGameManager;
}

// ---- each frame ----

int TGameGUI::Logic() {
    // Only an unsolved, non-editor game is checked, so FinishPuzzle runs once per puzzle. Dialogs
    // are served before clicks are read. An open dialog sets disableButtons, so clicks under it
    // are ignored.
    if (!State.stateFinished && !IsEditor() && Mode() && Mode()->IsGameFinished() == 1) {
        FinishPuzzle();
    }
    if (!State.disableButtons) {
        if (IsEditor()) {
            if (CustomMenu) {
                CustomMenu->Manage(0, 0);
            }
        } else if (!GameMenu.Active && MainMenu) {
            MainMenu->Manage(0, 0);
        }
    }
    CheckInputDialogs();
    CheckButtonClicks();
    CheckEndGameMenu();
    return 0;
}

// The timer stops before RecordBestTime reads the stop time. Buttons are turned back on so the end
// menu and the music switch work on the solved puzzle.
void TGameGUI::FinishPuzzle() {
    State.StartFinished();
    VictoryTimer = TAnimation::Create(VictoryMs, 0, 0, 0, 0);
    VictoryTimer->Start();
    VictoryParticles = std::make_shared<TParticleList>();
    if (SoundBank && SoundBank->Sounds.count(SoundNameUpper("applause"))) {
        PlayWidgetSound(SoundBank->Find("applause"), ApplauseChannel);
    }
    StopPuzzleTimer();
    DropKeptPuzzle(); // solved: nothing left to continue
    if (InGameLinks.MarkLevelCompleted) {
        InGameLinks.MarkLevelCompleted(GamePlay.CurrentLevel, GamePlay.SelectedGameMode,
                                       GamePlay.IsCustomLevel);
    }
    RecordBestTime();
    State.disableButtons = false;
    endLevelMenu->Init(-1, -1);
}

// A place of 0 means the time does not get into the table. Otherwise the time is added and saved,
// and a message such as "Highscore Place3!" opens. The end menu waits until that message is
// closed. The caller must have a mode.
void TGameGUI::RecordBestTime() {
    auto table = Mode()->GetHighscoreList();
    if (!table) {
        return;
    }
    const int time = PuzzleStopTime - PuzzleStartTime;
    const int place = table->GetPosition(time);
    if (place == 0) {
        return;
    }
    table->Insert(PlayerName(), time);
    table->Save();
    OKInput = CreateMessageDialog(Text("Highscore Place") + std::to_string(place) + "!");
}

// A Manage result of 0 means the dialog stays open and the buttons stay off. Any other result
// closes the dialog, turns the buttons back on and is returned; callers treat 1 as yes or OK.
template <typename D> int TGameGUI::ServeDialog(std::shared_ptr<D>& dialog) {
    if (!dialog) {
        return 0;
    }
    State.disableButtons = true;
    const int result = dialog->Manage();
    if (result == 0) {
        return 0;
    }
    State.disableButtons = false;
    dialog.reset();
    // The click that closed the dialog must not also land on the grid below it (the editor
    // would paint a cell there, a held word would be dropped).
    FlushKeysAndMouse();
    if (ClickMouse) {
        ClickMouse->MBL = ClickMouse->MBR = ClickMouse->MBLDC = 0;
    }
    return result;
}

int TGameGUI::CheckInputDialogs() {
    if (SaveGameManager) {
        // A local copy is kept because ServeDialog resets SaveGameManager before the chosen file
        // is read.
        auto chooser = SaveGameManager; // kept while the chosen file is read from it
        if (const int result = ServeDialog(SaveGameManager)) {
            if (result == 1) {
                LoadChosenLayout(*chooser);
            }
            Game.Mouse->UpdateCoords();
            Game.IgnoreEscapeKey = 1;
        }
        return 0; // nothing else is served while the chooser is up
    }
    if (SaveGameNameInput) {
        // Same copy as above: the text is read after the dialog pointer is reset.
        auto input = SaveGameNameInput;
        if (const int result = ServeDialog(SaveGameNameInput)) {
            if (result == 1) {
                const std::string name = input->GetText();
                if (auto editor = Editor()) {
                    // The editor saves a ".layout" file. A play mode is given the bare name.
                    editor->SaveLayout(Game.ProfilePath + name + ".layout");
                    LastFileName = name;
                } else if (Mode()) {
                    Mode()->SaveGame(Game.ProfilePath + name);
                }
            }
            FlushKeysAndMouse();
            Game.IgnoreEscapeKey = 1;
        }
    }
    if (ServeDialog(ResetInput) == 1 && Mode()) {
        Mode()->Clear();
    }
    if (const int result = ServeDialog(RestartInput)) {
        if (result == 1 && Mode()) {
            DropKeptPuzzle();
            Mode()->Reset();
            if (GameMenu.Active) {
                GameMenu.Hide();
            }
        }
        Game.IgnoreEscapeKey = 1;
    }
    if (ServeDialog(QuitInput) == 1) {
        KeepPuzzleInProgress(); // an unsolved puzzle waits behind "Continue"
        LeaveToLevelScreen();
    }
    if (const int result = ServeDialog(ShuffleInput)) {
        if (result == 1) {
            DropKeptPuzzle(); // the puzzle it kept is replaced by a new one
            Shuffle();
        }
        Game.IgnoreEscapeKey = 1;
    }
    // LeaveAfterMessage is set when generation fails, so closing that message goes back to the
    // level list.
    if (ServeDialog(OKInput) != 0 && LeaveAfterMessage) {
        LeaveAfterMessage = false;
        LeaveToLevelScreen();
    }
    return 0;
}

void TGameGUI::LeaveToLevelScreen() {
    if (InGameLinks.LevelScreen) {
        // The editor returns to the editor's own level screen.
        FadeTo(InGameLinks.LevelScreen(IsEditor() ? gametype::Editor : GamePlay.SelectedGameMode));
    }
}

int TGameGUI::CheckButtonClicks() {
    if (State.disableButtons) {
        return 0;
    }
    if (IsEditor()) {
        CheckEditorButtons();
        return 0;
    }
    if (MainMenu && MainMenu->Clicked("menu")) {
        GameMenu.Show(true);
    }
    // The music switch works on a solved puzzle too.
    if (MainMenu && MainMenu->Clicked("sound")) {
        ToggleMusicButton();
    }
    if (!State.stateFinished) {
        CheckPlayButtons();
    }
    return 0;
}

// The else-if chain acts on at most one button per frame. Escape asks the same question as the
// back button.
void TGameGUI::CheckEditorButtons() {
    if (!CustomMenu) {
        return;
    }
    if (CustomMenu->Clicked("savecustom")) {
        CheckLayoutBeforeSaving();
    } else if (CustomMenu->Clicked("loadcustom")) {
        ShowSaveGameManager();
    } else if (CustomMenu->Clicked("reset")) {
        ResetInput = CreateYesNoDialog(Text("Clear Puzzle"));
    } else if (CustomMenu->Clicked("backtomenu") || GameKeyHit(VK::Escape)) {
        QuitInput = CreateYesNoDialog(Text("Exit Editor"));
    }
}

// A layout that needs no test fill (empty, unwritable) is answered at once; the test fill runs
// behind the generating overlay, and Escape there goes back to editing.
void TGameGUI::CheckLayoutBeforeSaving() {
    // A missing check is answered as not valid, and a check that already has an answer is answered
    // at once. A pending check runs behind the generate screen, whose closures keep the check
    // alive until it finishes.
    auto editor = Editor();
    auto check = editor ? editor->PrepareLayoutCheck() : nullptr;
    if (!check) {
        AnswerLayoutCheck(layoutcheck::NotValid);
        return;
    }
    if (check->Answer != layoutcheck::Pending) {
        AnswerLayoutCheck(check->Answer);
        return;
    }
    StartBehindGenerateScreen([check] { return TGameModeEditor::StartLayoutCheck(*check); },
                              [this, check](int generated) {
                                  if (GenerateScreen) {
                                      GenerateScreen->Hide();
                                  }
                                  AnswerLayoutCheck(
                                      TGameModeEditor::FinishLayoutCheck(*check, generated));
                                  return 0;
                              });
}

// A valid layout asks for a name, filled in with the last saved name and the cursor after it. Any
// other answer shows the message chosen for that result.
void TGameGUI::AnswerLayoutCheck(int check) {
    if (check == layoutcheck::Valid) {
        SaveGameNameInput = CreateTextInputDialog(1, Text("Enter Layout Name"));
        if (!LastFileName.empty() && SaveGameNameInput->TextInput) {
            SaveGameNameInput->TextInput->Text = LastFileName;
            SaveGameNameInput->TextInput->CurrentChar =
                static_cast<int>(LastFileName.size() + 1); // the cursor after the kept name
        }
    } else {
        OKInput = CreateMessageDialog(Text(TGameModeEditor::LayoutCheckTextKey(check)));
    }
}

// The clear toggle changes only in memory, while the highlight toggle is written to the settings
// file at once.
void TGameGUI::CheckPlayButtons() {
    if (!MainMenu || !Mode()) {
        return;
    }
    if (MainMenu->Clicked("undo")) {
        Mode()->Undo();
    } else if (MainMenu->Clicked("hint")) {
        Mode()->ResetHintTimer(100);
    } else if (MainMenu->Clicked("checkpuzzle")) {
        Mode()->Check();
    } else if (ClearButton && MainMenu->Clicked("clear2")) {
        GamePlay.ClearMode = !GamePlay.ClearMode;
        ReloadClearButton();
    } else if (HighlightButton && MainMenu->Clicked("highlight")) {
        GamePlay.FillinHighlight = !GamePlay.FillinHighlight;
        GamePlayOptionsToSettings();
        GameSettingsSave();
        SetToggleState(*MainMenu, *HighlightButton, GamePlay.FillinHighlight);
    }
}

void TGameGUI::ToggleMusicButton() {
    // Music turns on only with a non-zero volume. When music is off and the volume is 0, a click
    // changes nothing but still writes the settings.
    if (!Game.Music && Game.MusicVolume != 0) {
        Game.MusicOn();
        MusicNext(1);
    } else if (Game.Music) {
        Game.MusicOff();
    }
    Game.IniUpdate(1);
    if (MusicButton) {
        SetToggleState(*MainMenu, *MusicButton, Game.Music);
    }
}

int TGameGUI::ReloadClearButton() {
    if (ClearButton && MainMenu) {
        SetToggleState(*MainMenu, *ClearButton, GamePlay.ClearMode);
    }
    return 0;
}

int TGameGUI::CheckEndGameMenu() {
    if (!State.stateFinished || AnyDialogOpen() || GameMenu.Active || !endLevelMenu) {
        return 0;
    }
    // Next is offered only for a level that is not custom. Restart and back ask for confirmation
    // first; Next starts right away.
    endLevelMenu->Logic(!GamePlay.IsCustomLevel, true, true);
    switch (endLevelMenu->Selected) {
    case QLEndLevelMenu::NextPuzzle:
        GoNext();
        break;
    case QLEndLevelMenu::Restart:
        RestartInput = CreateYesNoDialog(Text("Restart Puzzle"));
        break;
    case QLEndLevelMenu::BackToMenu:
        QuitInput = CreateYesNoDialog(Text("Exit Playing"));
        break;
    default:
        break;
    }
    return 0;
}

// ---- going on ----

int TGameGUI::GoNext() {
    // The order is shared, so the start step fills it and the finish step reads it. A custom level
    // or a missing mode orders nothing, and TakeOrder treats that as ready.
    auto order = std::make_shared<PuzzleOrderPtr>();
    StartBehindGenerateScreen(
        [order]() -> GenerationJobPtr {
            if (GamePlay.IsCustomLevel || !Mode()) {
                return nullptr;
            }
            *order = Mode()->OrderNewPuzzle(
                NextLevelPath(GamePlay.CurrentLevel, GamePlay.SelectedGameMode), 0);
            return *order ? (*order)->Job : nullptr;
        },
        [this, order](int result) { return TakeOrder(*order, result); });
    return 0;
}

int TGameGUI::Shuffle() {
    auto order = std::make_shared<PuzzleOrderPtr>();
    StartBehindGenerateScreen(
        [order]() -> GenerationJobPtr {
            *order = Mode() ? Mode()->OrderShuffle() : nullptr;
            return *order ? (*order)->Job : nullptr;
        },
        [this, order](int result) { return TakeOrder(*order, result); });
    return 0;
}

// Escape while the next or reshuffled puzzle is built leaves the puzzle on screen as it was.
void TGameGUI::StartBehindGenerateScreen(std::function<GenerationJobPtr()> start,
                                         std::function<int(int)> finish) {
    // The mouse stays off until the game screen takes over or, on failure, until ComeBackOrLeave
    // turns it back on.
    if (Game.Mouse) {
        Game.Mouse->Off();
    }
    GenerateScreen = std::make_shared<QLGenerateScreen>();
    GenerateScreen->GenerateFunction = std::move(start);
    GenerateScreen->FinishFunction = std::move(finish);
    GenerateScreen->Load();
    GenerateScreen->Show();
}

int TGameGUI::TakeOrder(const PuzzleOrderPtr& order, int result) {
    // With an order but no mode, the generation result is passed on unchanged.
    if (order && Mode()) {
        result = Mode()->TakePuzzle(*order, result);
    } else if (!order) {
        result = generation::Ready; // nothing was ordered: the work is done already
    }
    return ComeBackOrLeave(result);
}

int TGameGUI::ComeBackOrLeave(int generationResult) {
    // The failure is either the generator giving up or the mode reporting it. On success, the
    // timer starts again before the fade; if there is no game screen hook, there is no fade.
    const bool failed =
        generationResult == generation::GaveUp || (Mode() && Mode()->GenerationFailed);
    if (failed) {
        // No puzzle to play: say so over the empty board, then go back to the level list.
        if (GenerateScreen) {
            GenerateScreen->Hide();
        }
        if (Game.Mouse) {
            Game.Mouse->On();
        }
        ShowMessage(GenerationFailedTextKey);
        LeaveAfterMessage = true;
        return 0;
    }
    StartPuzzleTimer();
    FadeTo(InGameLinks.GameScreen ? InGameLinks.GameScreen() : nullptr);
    return 0;
}

void TGameGUI::ShowMessage(const std::string& textKey) {
    OKInput = CreateMessageDialog(Text(textKey));
}

// ---- drawing ----

int TGameGUI::Draw() {
    // Jigsaw moves the finished message further right and lower. In both layouts, the backdrop
    // sits 16 pixels below the text.
    if (State.stateFinished) {
        const bool jigsaw = GamePlay.SelectedGameMode == gametype::Jigsaw;
        const float x = jigsaw ? 752.0f : 653.0f;
        const float backY = jigsaw ? 731.0f : 716.0f;
        const float textY = jigsaw ? 715.0f : 700.0f;
        if (auto back = ImageBank ? ImageBank->Find("helptextback") : nullptr) {
            back->Draw(x, backY);
        }
        if (BitmapFont25) {
            BitmapFont25->Draw(Text("Finished Puzzle Message"), x, textY, 1, 0, 1, 1, 0, 0);
        }
        if (!GameMenu.Active && endLevelMenu) {
            // Uses the same switches as the call to Logic, so both drop the same buttons.
            endLevelMenu->Draw(!GamePlay.IsCustomLevel, true, true);
        }
    }
    DrawDialogs();
    return 0;
}

int TGameGUI::DrawMenus() {
    if (IsEditor()) {
        if (CustomMenu) {
            CustomMenu->Draw(0, 0);
        }
    } else if (MainMenu) {
        MainMenu->Draw(0, 0);
    }
    return 0;
}

int TGameGUI::DrawDialogs() {
    // Later dialogs are drawn over earlier ones, so the chooser is drawn last.
    const std::shared_ptr<TDialog> inOrder[] = {RestartInput,   ResetInput, QuitInput,
                                                ShuffleInput,   OKInput,    SaveGameNameInput,
                                                SaveGameManager};
    for (const auto& dialog : inOrder) {
        if (dialog) {
            dialog->Draw();
        }
    }
    return 0;
}

void TGameGUI::LoadChosenLayout(const TDialog& chooser) {
    const std::string path =
        InGameLinks.ChosenFilePath ? InGameLinks.ChosenFilePath(chooser) : std::string();
    auto editor = Editor();
    // Nothing happens without a chosen path or outside the editor.
    if (path.empty() || !editor) {
        return;
    }
    editor->LoadLayout(path);
    if (GameMenu.Active) {
        GameMenu.Hide();
    }
}

int TGameGUI::ShowSaveGameManager() {
    if (InGameLinks.OpenLayoutChooser) {
        SaveGameManager = InGameLinks.OpenLayoutChooser();
    }
    return 0;
}

// An open dialog's buttons replace all others, and an active game menu replaces the columns.
// Otherwise the end menu's buttons come before the column's.
std::vector<std::shared_ptr<TButton>> InGamePressableButtons() {
    std::vector<std::shared_ptr<TButton>> buttons;
    if (TDialog* dialog = TDialog::Current()) {
        return dialog->Buttons();
    }
    if (GameMenu.Active) {
        Append(buttons, GameMenu.Menu);
        return buttons;
    }
    if (State.stateFinished && GameGUI.endLevelMenu && GameGUI.endLevelMenu->Show) {
        Append(buttons, GameGUI.endLevelMenu->Menu);
    }
    Append(buttons, GameGUI.IsEditor() ? GameGUI.CustomMenu : GameGUI.MainMenu);
    return buttons;
}
