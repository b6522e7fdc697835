/*
 * Builds the game in a fixed order. ModuleInitialisation creates the shared image banks, pointer
 * and screen objects and ends a second copy of the program. MainBody sets the shell's options,
 * checks the data folder, loads the text, pak archive, fonts, settings and best-time tables, opens
 * the graphics, shows the splash when fading is on, and calls LoadAssets, which fills the banks,
 * the word list and the title screen behind a loading bar. ExitGame undoes this: it stops
 * generation workers, frees the word list, marks a good exit, shuts the shell down and saves
 * settings before std::exit. Each step reads globals that an earlier step set, so the order
 * matters.
 */
#include "app/startup.h"
#include "screens/game_screen.h"
#include "screens/help_screen.h"
#include "screens/highscore_screen.h"
#include "screens/level_screen.h"
#include "screens/options_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_registry.h"
#include "screens/title_screen.h"

#include "app/exit_game.h"
#include "engine/diagnostics.h"
#include "engine/word_fill.h"
#include "modes/game_play.h"
#include "modes/highscore_list.h"
#include "modes/state.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "platform/system.h"
#include "puzzle/generation_job.h"
#include "puzzle/wall_choice.h"
#include "shell/debug_log.h"
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/game_text.h"
#include "shell/loading_screen.h"
#include "shell/pak_file.h"
#include "shell/profile.h"
#include "shell/transitions.h"
#include "toolkit/audio_loading.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/error_report.h"
#include "toolkit/game_image.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/random.h"
#include "toolkit/sound_bank.h"
#include "toolkit/toolkit_globals.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

// Set by CheckDataFolder; the pak manager, LoadFonts and LoadAssets read it afterwards.
std::string ResourcePath;
std::shared_ptr<QLLoadingScreen> LoadingScreen;

namespace {
// Loaded by name through ImageBank from the image folder, not from the pak archive.
const char* const BankImages[] = {"levelback",
                                  "levelhighlight",
                                  "check",
                                  "textback",
                                  "helptextback",
                                  "helptextback2",
                                  "paused",
                                  "generating",
                                  "music",
                                  "sound",
                                  "blackback",
                                  "input",
                                  "inputlong",
                                  "helpimage",
                                  "helpimage2",
                                  "helpimage3",
                                  "manager",
                                  "menu",
                                  "cellcipher",
                                  "cell",
                                  "block",
                                  "wordbox",
                                  "wordbox2",
                                  "piecebox",
                                  "cellnormalsmall",
                                  "cellmarblesmall",
                                  "cellnormalsmall2",
                                  "cellmarblesmall2"};

// Read from the pak archive; names starting with "particle" are PNG files, the rest JPEG.
const char* const ArchiveImages[] = {"gamescreen1", "gamescreen2", "gamescreen3",
                                     "gamescreen4", "gamescreen5", "playscreen",
                                     "titlescreen", "particle1",   "particle2"};

// Every wall and decoration image the wall table can choose, in a stable order.
std::vector<std::string> WallImageNames() {
    // The set drops duplicates and sorts, so a name chosen for many of the 256 side masks is
    // loaded only once; masks with no wall or decoration give empty names, which are skipped.
    std::set<std::string> names;
    for (unsigned sides = 0; sides < 256; ++sides) {
        auto choice = wallchoice::Choose(sides);
        for (const std::string& name : {choice.Wall, choice.DecorationImage}) {
            if (!name.empty()) {
                names.insert(name);
            }
        }
    }
    return {names.begin(), names.end()};
}

// The three best-time tables, in the order the game has always created them.
void LoadBestTimeTables() {
    auto table = [](const char* name) {
        auto list = std::make_shared<TCrosswordHighScoreList>();
        list->Create(name, 10);
        list->Load();
        return list;
    };
    GamePlay.HighscoreListJigsaw = table("jigsaw");
    GamePlay.HighscoreListFillin = table("fillin");
    GamePlay.HighscoreListCipher = table("cipher");
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    // The error_code form returns false on an unreadable path instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

// The data folder is checked before anything is loaded from it: started from another working
// folder the relative data paths lead nowhere, and the player is to read why, not which sound
// was missing first. The text table is then not in the working folder either; the one beside
// the program says it.
void CheckDataFolder() {
    ResourcePath = Game.DataPrefix + "data/resources/";
    if (IsFile(ResourcePath + "data.pak")) {
        return;
    }
    std::string textPath = Game.TextPath + "gametext.txt";
    const std::string besideProgram = platform::ExecutableFolder() + "data/text/gametext.txt";
    // The working folder's text is preferred; the copy beside the program is used only when that
    // one is missing.
    if (!IsFile(textPath) && IsFile(besideProgram)) {
        textPath = besideProgram;
    }
    TGameText text;
    text.Parse(ReadStreamChecked(textPath));
    ShowError(text.FindString("Data Pak Error"), 0);
}

void LoadFonts() {
    auto font = [](int size) { return PakManager->GetImageFont("calibri.ttf", size, 4); };
    TextFont16 = font(16);
    TextFont18 = font(18);
    TextFont20 = font(20);
    TextFont25 = font(25);
    TextFont34 = font(34);
    auto bitmap = [](const char* name) {
        // Bitmap fonts are read from ResourcePath directly, while the TrueType sizes come through
        // PakManager, which must exist first.
        return TBitmapFont::Create(ResourcePath + name, -1, 1, 0, ".png");
    };
    BitmapFont13 = bitmap("font13");
    BitmapFont16 = bitmap("font16");
    BitmapFont20 = bitmap("font20");
    BitmapFont25 = bitmap("font25");
    BitmapFont45 = bitmap("font45");
}
} // namespace

void ModuleInitialisation() {
    // The banks and screens exist before MainBody, whose loading steps and title prompt use them.
    ImageBank = std::make_shared<TImageBank>();
    WallBank = std::make_shared<TImageBank>();
    ClickMouse = std::make_shared<QLMouse>();
    LoadingScreen = std::make_shared<QLLoadingScreen>();
    TitleScreen = std::make_shared<TTitleScreen>();
    OptionsScreen = std::make_shared<TOptionsScreen>();
    HelpScreen = std::make_shared<THelpScreen>();
    HighScoreScreen = std::make_shared<THighScoreScreen>();
    PlayScreen = std::make_shared<TPlayScreen>();
    FillinPlayScreen = std::make_shared<TFillinPlayScreen>();
    JigsawPlayScreen = std::make_shared<TJigsawPlayScreen>();
    CipherPlayScreen = std::make_shared<TCipherPlayScreen>();
    GameScreen = std::make_shared<TGameScreen>();
    // A second copy of the game ends at once, silently.
    if (!platform::AcquireSingleInstanceLock("Lattice Marquee")) {
        // std::exit here runs none of ExitGame's steps: no settings are saved and no good-exit
        // marker is written.
        std::exit(0);
    }
    // Scripted runs switch to the virtual clock before this call, and that clock starts at 1000
    // ms, so their seed repeats from run to run.
    SeedRnd(static_cast<uint32_t>(platform::MilliSecs()));
}

void MainBody() {
    StartTime = platform::MilliSecs();
    Game.FullScreen = 1;
    Game.MusicSetVolume(50, 0);
    Game.SoundSetVolume(50, 0);
    Game.DataInAppBundle = 1;
    Game.SetSubPathWrapper("Quorvanta Games/Lattice Marquee", 0);
    // Installed again now that SubPath is known, so crash reports go to the player's folder.
    platform::InstallCrashHandler(Game.SubPath + "ErrorLog.txt");
    // Paired with TGame::MakeGoodExit in ExitGame; a run ended by the script's crash command never
    // reaches that step.
    Game.CheckGoodExit();
    Game.Init(0, 0);
    Game.ChannelsCreate(16);
    Game.IgnoreDebugKey = 1;
    Game.IgnoreFrameworkKeys = 1;
    // Taken again after Init, so StartTime counts from the end of the shell's set-up.
    StartTime = platform::MilliSecs();
    Game.FadeMouse = 1;
    Game.FixedRateLogic.JitterCorrection = 0;
    Game.MusicFadeIn = 0;
    Game.PauseOnLossOfFullScreenFocus = 1;
    InGameMessages = 0;

    // Must come first: it sets ResourcePath, which the pak manager and the fonts below read.
    CheckDataFolder();
    GameText = TGameText::Create("gametext.txt");
    Game.SetEscapeSound("buttonclick");
    PakManager = TPakFileManager::Create(ResourcePath, ".pak");
    LoadFonts();
    ImageBank->SetPath(Game.ImagePath);
    WallBank->SetPath(Game.ImagePath);
    SoundBank->SetPath(Game.SoundPath);
    MusicBank->SetPath(Game.MusicPath);
    GameSettingsStart();
    GamePlayOptionsFromSettings();
    LoadBestTimeTables();

    Game.GraphicsCreate();
    platform::ShowSystemPointer(false);
    Game.PortalSplash = 0;
    // The splash images load without mid handles; the assets loaded after it use them.
    platform::AutoMidHandle(false);
    if (Game.Fade) {
        StartSplash(Game.Sound, 0);
    }
    platform::AutoMidHandle(true);
    LoadAssets();
    FlushKeysAndMouse();
    State = TState();
    State.Clear();
    // The last player becomes current again; on the first run the title screen asks for a name.
    if (auto title = std::dynamic_pointer_cast<TTitleScreen>(TitleScreen)) {
        title->PromptForName();
    }
}

// Fades the logo in over 1250 ms, holds it for 1500 ms and fades it out over 1250 ms; a step
// returning -1 cancels the steps after it, while the clean-up at the end always runs.
void StartSplash(int sound, int withBackground) {
    std::string logoPath = Game.DataPrefix + "data/graphics/quorvantalogo.png";
    auto logo = LoadImageChecked(logoPath, -1);
    if (logo) {
        logo->Precache();
    }
    std::shared_ptr<platform::AudioSample> chime;
    if (sound) {
        chime =
            platform::LoadSound(Game.DataPrefix + "data/sound/splash.wav", platform::SOUND_LOOP);
    }
    FlushKeysAndMouse();
    TFade fade;
    fade.Init(1250, logo, nullptr);
    fade.CentreImage();
    std::string backgroundPath = Game.DataPrefix + "data/graphics/splashbg.jpg";
    // MainBody passes 0, so its splash never loads the background.
    if (withBackground && IsFile(backgroundPath)) {
        fade.Background = platform::Image::Load(backgroundPath, -1);
    }
    fade.BackgroundXSpeed = 20;
    fade.BackgroundYSpeed = 10;
    fade.BackgroundZoomSpeed = 0.02f;
    fade.BackgroundFadeTime = 250;

    platform::Cls();
    platform::Flip(1);
    if (sound && chime) {
        fade.Channel = platform::CueSound(chime);
        fade.Channel->SetRate(0.9f);
        fade.Channel->SetVolume(0);
        fade.Channel->Resume();
    }
    fade.Reset();
    bool aborted = fade.FadeDo(0) == -1;
    if (!aborted) {
        aborted = fade.WaitForTime(1500) == -1;
    }
    if (!aborted) {
        fade.Length = 1250;
        fade.Reset();
        fade.FadeDo(1);
    }
    fade.Zero();
    if (fade.Channel) {
        fade.Channel->Stop();
    }
    platform::ResetDrawState();
    FlushKeysAndMouse();
}

void LoadAssets() {
    platform::SetMaskColor(255, 0, 255);
    platform::AutoMidHandle(true);
    platform::Cls();
    platform::Flip(1);
    LoadingScreen->SpecialLoad("", "loadingbar.png", "loading.png");
    LoadingScreen->LoadingBar->Centre(ScreenHeight - 175);
    LoadingScreen->LoadingBar->Mode = 1;
    LoadingScreen->SetSteps(20);
    LoadingScreen->Draw();
    platform::Flip(1);

    auto step = [] { LoadingScreen->MoveBar(); };
    LoadSoundAssets(step);

    Game.Mouse->Load("pointer");
    for (const char* name : BankImages) {
        ImageBank->Load(name, "", -1, 1);
    }
    for (const std::string& name : WallImageNames()) {
        WallBank->Load(name, "", -1, 1);
    }
    Game.SpritePausedCreate(ImageBank->Find("paused"));
    step();

    for (const char* name : ArchiveImages) {
        // rfind(prefix, 0) == 0 tests for a prefix: "particle1" becomes "particle1.png", and
        // "gamescreen1" becomes "gamescreen1.jpg".
        std::string file =
            std::string(name) + (std::string(name).rfind("particle", 0) == 0 ? ".png" : ".jpg");
        auto image = PakManager->GetImage(file, -1);
        if (!image) {
            ShowError("Error loading bitmap " + file, 1);
        }
        ImageBankAddImage(image, name, 1, nullptr);
        step();
    }

    // The loading screen becomes current and, through the Destination set below, hands over to the
    // title screen.
    Game.CurrentTScreen = LoadingScreen;
    SetFillDiagnostics(DebugLogEnabled()); // the engine's lines are for developers only
    // Freed in ExitGame, and only after the generation workers have stopped.
    if (!LoadWordList((ResourcePath + "words.txt").c_str())) {
        ShowError("Error loading file " + ResourcePath + "words.txt", 1);
    }
    TitleScreen->Load();
    TitleScreen->Start();
    LoadingScreen->Destination = TitleScreen;
    // A window started in the background begins with the shell's suspended event raised; headless
    // runs are not held back that way.
    if (!platform::WindowHasFocus() && !platform::Headless()) {
        Game.SuspendedEvent = 1;
    }
    platform::SetMaskColor(0, 0, 0);
}

void ExitGame(int status) {
    // A call made while exiting, such as a failing step below ending the game again, goes straight
    // to std::exit.
    static bool exiting = false;
    if (exiting) {
        std::exit(status); // a failure on the way out is never a second way out
    }
    exiting = true;
    // Generation workers read the dictionary: they stop before it is freed.
    TGenerationJob::StopAll();
    FreeWordList();
    TGame::MakeGoodExit();
    Game.Kill();
    platform::ShowSystemPointer(true);
    // Cleared before the save, so the next start is not counted as a first run.
    GameSettings.FirstRun = 0;
    try {
        GameSettingsSave();
    } catch (const std::exception& error) {
        // A read-only folder or a full disk: the save has shown its message; the log keeps it
        // and the game still ends normally, with the failure in its status.
        ErrorLog(ErrorReportText(error));
        status = 1;
    }
    // std::exit runs the atexit handlers, among them the frame-stats summary.
    std::exit(status);
}
