/*
 * Runs the level-choice screen shared by the three puzzle modes; each subclass only passes a
 * TLevelScreenKind with its game type, screen name, level folder, save extension and title key.
 * Start builds the thumbnail list, which TCustomLevels may adjust, and shows "Continue" when the
 * player has a kept puzzle. Logic stops at the first busy layer, in this order: message dialog,
 * save-game chooser, generating overlay, custom-level switch, and only then the menu and the list.
 * Starting a level gives two lambdas to a QLGenerateScreen overlay: OrderSelectedLevel starts the
 * job, and BuildSelectedLevel takes its result and fades to the game screen.
 */
#include "screens/level_screen.h"

#include "modes/game_gui.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/kept_puzzle.h"
#include "modes/puzzle_timer.h"
#include "platform/render.h"
#include "puzzle/level_image.h"
#include "screens/custom_levels.h"
#include "screens/level_list.h"
#include "screens/level_progress.h"
#include "screens/savegame_manager.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/sprite.h"
#include "toolkit/toolkit_globals.h"

#include "puzzle/generate_screen.h"
#include "puzzle/generation_job.h"

namespace {
constexpr float HeaderY = 95;
constexpr float MenuY = 570;
constexpr int MenuGap = 15;
constexpr float LoadSaveGameX = 412, LoadSaveGameY = 690;
constexpr float ContinueX = 412, ContinueY = 630;
constexpr float TitleX = 10, TitleY = 10;

// Refuses when there is no destination or a fade is already running, so a second click during a
// fade cannot replace the target. Otherwise it records the destination and starts the outgoing
// game fade.
bool StartFade(const std::shared_ptr<TScreen>& destination) {
    if (!destination || Game.Fading()) {
        return false;
    }
    Game.DestinationTScreen = destination;
    Game.GameFade.Init(FadeTime, 1, nullptr, 1, 0, nullptr);
    return true;
}

// Gives an empty string when no text table is loaded, so ShowGenerationFailed can test for
// emptiness and fall back to another key.
std::string TextOf(const std::string& key) {
    return GameText ? GameText->FindString(key) : std::string();
}

// Null when Generating is empty or holds another screen type, so callers test the pointer before
// they read Active.
QLGenerateScreen* Overlay(const std::shared_ptr<TScreen>& screen) {
    return dynamic_cast<QLGenerateScreen*>(screen.get());
}
} // namespace

TLevelScreen::TLevelScreen(TLevelScreenKind kind) : Kind(std::move(kind)) {
    name = Kind.ScreenName;
}

TFillinPlayScreen::TFillinPlayScreen()
    : TLevelScreen({gametype::Fillin, "fillinlevels", "layouts/normal/", "fsave", "Fillin Name"}) {}

TJigsawPlayScreen::TJigsawPlayScreen()
    : TLevelScreen({gametype::Jigsaw, "jigsawlevels", "layouts/jigsaw/", "jsave", "Jigsaw Name"}) {}

TCipherPlayScreen::TCipherPlayScreen()
    : TLevelScreen({gametype::Cipher, "cipherlevels", "layouts/normal/", "csave", "Cipher Name"}) {}

// For example, the Jigsaw screen gets the data prefix plus "layouts/jigsaw/"; Fill-in and Cipher
// share "layouts/normal/".
std::string TLevelScreen::LevelFolderPath() const {
    return Game.DataPrefix + Kind.LevelFolder;
}

void TLevelScreen::Load() {
    Image = ImageBank ? ImageBank->FindTImage("playscreen") : nullptr;
    if (Image) {
        // The handle goes at the top-left corner, so Draw can place the backdrop at 0,0.
        Image->SetHandle(0, 0);
    }
    HeaderLoad("selectlevel", static_cast<float>(ScreenWidth) / 2, HeaderY, 0);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    Menu->AddQuick("playsmall", "playsmall");
    Menu->AddQuick("backsmall", "back");
    // Only play and back are in the menu when the row is laid out and set to MenuY. The two
    // buttons added after it are placed by hand at fixed coordinates instead.
    Menu->MakeRow(MenuGap);
    Menu->SetY(MenuY);
    auto loadSaveGame = Menu->AddQuick("loadsavegame", "loadsavegame");
    loadSaveGame->MoveTo(LoadSaveGameX, LoadSaveGameY);
    auto continueButton = Menu->AddQuick("continue", "continue");
    continueButton->MoveTo(ContinueX, ContinueY);
}

void TLevelScreen::Start() {
    TScreen::Start();
    // The incoming fade; StartFade passes 1 where this call passes 0.
    Game.GameFade.Init(FadeTime, 0, nullptr, 0, 0, nullptr);
    Particles.Start();
    if (!CustomLevels) { // kept between visits: back from a layout, its list is still shown
        CustomLevels = std::make_shared<TCustomLevels>(Kind.GameType);
    }
    // Rebuilt on every Start, so the completion marks and the last-played level read from GamePlay
    // are current.
    ShowStandardLevelList();
    ShowContinueIfKept();
}

void TLevelScreen::ShowContinueIfKept() {
    if (auto button = Menu ? Menu->FindButton("continue") : nullptr) {
        const bool kept = HasKeptPuzzle(CurrentPlayerName(), Kind.GameType);
        button->visible = kept;
        // Hidden and inactive together, so an invisible Continue cannot be clicked.
        button->Active = kept ? 1 : 0;
    }
}

void TLevelScreen::ShowStandardLevelList() {
    QLLevelListSetup setup;
    setup.FolderPath = LevelFolderPath();
    setup.FilePrefix = "layout";
    setup.CurrentLevel = "";
    setup.LevelSizeText = TextOf("Cells Field");
    setup.NoLevelsText = TextOf("No Layouts");
    setup.TrimLevelTextZeros = true;
    setup.DrawOffsetX = 0;
    setup.DrawOffsetY = 6;
    setup.LevelCompletedFile = LevelCompletionFileName(CurrentPlayerName(), Kind.GameType, false);
    setup.LevelCompletedPath = Game.ProfilePath;
    setup.DrawStartX = 113;
    setup.DrawStartY = 20;
    setup.DrawLevelInfo = false;
    setup.ArrowDist = 190;
    // TCustomLevels adjusts the setup before the list is created, and adjusts the list itself
    // afterwards but before Init.
    if (CustomLevels) {
        CustomLevels->AdjustSetup(setup, Game.ProfilePath, CurrentPlayerName());
    }
    LevelList = QLLevelList::Create(setup);
    LevelList->CreateLevelImageFunction = [](const std::string& path, int& cellCount, int index) {
        return CreateLevelImage(path, cellCount, index);
    };
    if (CustomLevels) {
        CustomLevels->AdjustList(*LevelList);
    }
    LevelList->Init();
    // The list opens on the level played last.
    LevelList->CurrentLevel = StripFolderAndExtension(GamePlay.CurrentLevel);
    LevelList->CreateImages(true);
}

void TLevelScreen::Logic() {
    Particles.Manage();
    auto* overlay = Overlay(Generating);
    const bool generating = overlay && overlay->Active;
    if (generating) {
        overlay->Logic(); // its fades run under a message too
    }
    // An open message blocks everything below it. When Manage returns non-zero the dialog is
    // dropped, and keys and mouse are flushed so the input that closed it is not seen again.
    if (MessageDialog) {
        if (MessageDialog->Manage() != 0) {
            MessageDialog.reset();
            FlushKeysAndMouse();
        }
        return;
    }
    // While the chooser exists it takes all input.
    if (SaveGameManager) {
        ManageChooser();
        return;
    }
    // While the overlay is active, the list and the menu stay frozen.
    if (generating) {
        return;
    }
    // Reached only when no overlay is active, so an overlay that finished or faded away is
    // released here.
    Generating.reset();
    if (CustomLevels) {
        // Rebuild remakes the list from a fresh setup; any step other than None uses up this
        // frame.
        const auto step = CustomLevels->Manage(LevelList.get());
        if (step == TCustomLevels::Step::Rebuild) {
            ShowStandardLevelList();
        }
        if (step != TCustomLevels::Step::None) {
            return;
        }
    }
    TScreen::Logic();
    // Both play and a level started from the list go through StartLevel. Continue and loadsavegame
    // return at once, so the list gets no input in that frame.
    if (Menu->Clicked("playsmall")) {
        StartLevel();
    } else if (Menu->Clicked("continue")) {
        ContinueKeptPuzzle();
        return;
    } else if (Menu->Clicked("loadsavegame")) {
        ShowSaveGameManager();
        return;
    } else if (Menu->Clicked("back")) {
        StartFade(PlayScreen);
    }
    if (LevelList) {
        LevelList->Manage();
        if (LevelList->StartLevel) {
            StartLevel();
        }
    }
}

void TLevelScreen::ManageChooser() {
    const int result = SaveGameManager->Manage();
    // Manage gives 0 while the chooser is open. 1 takes the selected name; any other value closes
    // it with no choice. The name is copied before Kill because the chooser and its ListBox are
    // then released.
    if (result == 0) {
        return;
    }
    const std::string chosen = result == 1 ? SaveGameManager->ListBox->Value : std::string();
    SaveGameManager->Kill();
    SaveGameManager.reset();
    if (!chosen.empty()) {
        ResumeSavedGame(chosen);
    }
}

bool TLevelScreen::ResumeSavedGame(const std::string& name) {
    // An empty path means no such file, and nothing is resumed.
    const std::string path = FileInFolder(Game.ProfilePath, name, Kind.SaveExtension);
    return !path.empty() && ResumeGameFile(path);
}

bool TLevelScreen::ContinueKeptPuzzle() {
    if (Game.GameFade.Active) {
        return false;
    }
    const std::string path = KeptPuzzlePath(CurrentPlayerName(), Kind.GameType);
    // No path returns false with no message, and a successful load returns true. Only a failed
    // load goes on to drop the kept puzzle.
    if (path.empty() || ResumeGameFile(path)) {
        return !path.empty();
    }
    // A damaged file is never offered again.
    DropKeptPuzzle();
    ShowContinueIfKept();
    return false;
}

bool TLevelScreen::ResumeGameFile(const std::string& path) {
    // The timer, the mode and the GUI are set up before LoadGame, so a mode exists to read the
    // file into.
    StartPuzzleTimer();
    GamePlay.Init(Kind.GameType);
    GameGUI.Start();
    if (!GamePlay.GameMode->LoadGame(path)) {
        // Damaged or cut short: it is not played (it would count as solved at once).
        MessageDialog = CreateMessageDialog(TextOf("Saved Game Damaged"));
        return false;
    }
    Game.Mouse->Off();
    StartFade(GameScreen);
    return true;
}

void TLevelScreen::StartLevel() {
    // Does nothing during a fade, without a list, or while an overlay is still building, so a
    // double click cannot start two jobs.
    if (Game.GameFade.Active || !LevelList) {
        return;
    }
    if (auto* building = Overlay(Generating); building && building->Active) {
        return;
    }
    const std::string levelPath = LevelList->CurrentLevelPath();
    if (levelPath.empty()) {
        return; // no level to start: never a puzzle from a file that is not there
    }
    if (CustomLevels && !CustomLevels->Playable(levelPath)) {
        MessageDialog = CreateMessageDialog(TextOf("Layout Outside Jigsaw"));
        return;
    }
    // Read now, not when the lambda runs, so the flag matches the list the player picked from.
    const int isCustom = CustomLevels && CustomLevels->Showing ? 1 : 0;
    Game.Mouse->Off();
    auto overlay = std::make_shared<QLGenerateScreen>();
    // Shared by both lambdas: OrderSelectedLevel fills it and BuildSelectedLevel reads it, and it
    // lives as long as the overlay keeps the lambdas.
    auto order = std::make_shared<PuzzleOrderPtr>();
    overlay->GenerateFunction = [this, levelPath, order, isCustom] {
        return OrderSelectedLevel(levelPath, *order, isCustom);
    };
    overlay->FinishFunction = [this, order](int result) {
        return BuildSelectedLevel(*order, result);
    };
    // Escape while the level is built: the overlay fades away and the list stays.
    overlay->Load();
    overlay->Show();
    // Held in Generating, which this screen drives, and in the shared GenerateScreen. Kill clears
    // the shared one only while it still points at this overlay.
    Generating = overlay;
    GenerateScreen = overlay;
}

std::shared_ptr<TGenerationJob> TLevelScreen::OrderSelectedLevel(const std::string& levelPath,
                                                                 PuzzleOrderPtr& order,
                                                                 int isCustom) {
    // A fresh mode of this kind is made for each order. A missing mode or order gives a null job.
    GamePlay.Init(Kind.GameType);
    GameGUI.Start();
    order = GamePlay.GameMode ? GamePlay.GameMode->OrderNewPuzzle(levelPath, isCustom) : nullptr;
    return order ? order->Job : nullptr;
}

int TLevelScreen::BuildSelectedLevel(const PuzzleOrderPtr& order, int result) {
    const auto& mode = GamePlay.GameMode;
    // TakePuzzle runs only when both mode and order exist. A missing mode or GenerationFailed
    // shows the failure and keeps this screen.
    if (mode && order) {
        mode->TakePuzzle(*order, result);
    }
    if (!mode || mode->GenerationFailed) {
        ShowGenerationFailed();
        return 0;
    }
    DropKeptPuzzle(); // another level started: the one left unsolved is given up
    StartPuzzleTimer();
    StartFade(GameScreen);
    return 0;
}

void TLevelScreen::ShowGenerationFailed() {
    // Hides the overlay and turns the mouse back on, since StartLevel turned it off, before the
    // message is shown.
    if (auto* overlay = Overlay(Generating)) {
        overlay->Hide();
    }
    Game.Mouse->On();
    // The key in GenerationFailedTextKey is tried first; when it has no string, the general
    // unsolvable text is used.
    std::string message = TextOf(GenerationFailedTextKey);
    if (message.empty()) {
        message = TextOf("Editor Error Unsolvable");
    }
    MessageDialog = CreateMessageDialog(message);
}

void TLevelScreen::ShowSaveGameManager() {
    SaveGameManager = CreateSaveGameChooser(Kind.SaveExtension);
}

void TLevelScreen::DrawTitle() const {
    if (BitmapFont45) {
        BitmapFont45->DrawAlignedWithShadow(TextOf(Kind.TitleTextKey), TitleX, TitleY, 0, 1, 1);
    }
}

// Drawn back to front, so the overlay and then the message dialog cover the list and the menu.
void TLevelScreen::Draw() {
    platform::SetBlend(platform::Blend::Solid);
    if (Image) {
        platform::DrawImage(*Image, 0, 0);
    } else {
        platform::Cls();
    }
    platform::SetBlend(platform::Blend::Alpha);
    Particles.Draw();
    platform::SetBlend(platform::Blend::Alpha);
    if (Header) {
        Header->Draw();
    }
    Menu->Draw(0, 0);
    if (LevelList) {
        LevelList->Draw();
    }
    if (SaveGameManager) {
        SaveGameManager->Draw();
    }
    DrawTitle();
    if (CustomLevels) {
        CustomLevels->Draw(LevelList.get());
    }
    if (Generating) {
        Generating->Draw();
    }
    if (MessageDialog) {
        MessageDialog->Draw();
    }
}

// Only sets where Escape leads; this method starts no fade.
int TLevelScreen::SetEscDestination() {
    Game.DestinationTScreen = PlayScreen;
    return 0;
}

void TLevelScreen::Kill() {
    if (SaveGameManager) {
        SaveGameManager->Kill();
        SaveGameManager.reset();
    }
    if (MessageDialog) {
        MessageDialog->Kill();
        MessageDialog.reset();
    }
    if (GenerateScreen == Generating) {
        GenerateScreen.reset();
    }
    Generating.reset();
    // CustomLevels is killed but the pointer is kept, so the next Start reuses it.
    if (CustomLevels) {
        CustomLevels->Kill();
    }
    LevelList.reset();
    Particles.Clear();
    TScreen::Kill();
}
