/*
 * The game screen's frame: Logic runs the victory sparks, background rotation and cross-fade, then
 * the generating overlay, the in-game interface and menu, and play; Draw builds the frame over the
 * backdrop layer. The constructor wires the in-game interface to the other screens and installs
 * the grid's panel hook, which asks this screen's Backdrop whether a word box is already in the
 * composed background. Interruptions (pause, suspension, open menu) are recorded at their start
 * and, at their end, shift the puzzle's start time so the timer skips them.
 */
#include "screens/game_screen.h"

#include "modes/game_gui.h"
#include "modes/game_menu.h"
#include "modes/game_play.h"
#include "modes/kept_puzzle.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "puzzle/generate_screen.h"
#include "puzzle/grid_draw_helpers.h"
#include "screens/front_end.h"
#include "screens/help_screen.h"
#include "screens/level_progress.h"
#include "screens/options_screen.h"
#include "screens/savegame_manager.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "shell/transitions.h"
#include "toolkit/animation.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/color.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/particle.h"
#include "toolkit/particle_list.h"
#include "toolkit/random.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toolkit_globals.h"

namespace {
constexpr int BurstParticles = 50;
constexpr int BurstMinMs = 250, BurstMaxMs = 750;
constexpr int BurstMargin = 100;
constexpr int SparkLifeMs = 1600;

// Null when the image bank is not loaded or has no such background.
std::shared_ptr<TGameImage> BackgroundImage(int n) {
    return ImageBank ? ImageBank->Find("gamescreen" + std::to_string(n)) : nullptr;
}

std::shared_ptr<TScreen> LevelScreenOf(int gameType) {
    switch (gameType) {
    case gametype::Fillin:
        return FillinPlayScreen;
    case gametype::Jigsaw:
        return JigsawPlayScreen;
    case gametype::Cipher:
        return CipherPlayScreen;
    default:
        return PlayScreen; // the editor is reached from the play screen
    }
}

TGameScreen* CurrentGameScreen() {
    // Null when the game screen is another kind of screen, which turns the hooks below into
    // no-ops.
    return dynamic_cast<TGameScreen*>(GameScreen.get());
}

int GameTypeNow() {
    return GamePlay.GameMode ? GamePlay.GameMode->GameType : 0;
}
} // namespace

TGameScreen::TGameScreen() {
    name = "game";
    InGameLinks.GameScreen = [] { return GameScreen; };
    InGameLinks.LevelScreen = LevelScreenOf;
    InGameLinks.VisitHelp = [] { return ShowHelpScreenFrom(frontend::FromGame); };
    InGameLinks.VisitOptions = [] { return ShowOptionsScreenFrom(frontend::FromGame); };
    InGameLinks.OpenLayoutChooser = []() -> std::shared_ptr<TDialog> {
        return CreateLayoutChooser();
    };
    InGameLinks.ChosenFilePath = ChosenFilePath;
    InGameLinks.MarkLevelCompleted = MarkLevelCompleted;
    InGameLinks.PlayerName = CurrentPlayerName;
    InGameLinks.ForgetInterruption = [] {
        if (auto* screen = CurrentGameScreen()) {
            screen->ForgetInterruption();
        }
    };
    ResumeGameFromFrontScreen = [] { GameMenu.ResumeAfterVisit(); };
    Game.KeepPlayFunction = [] { KeepPuzzleInProgress(); };
    // True only when this screen's backdrop already shows the panel, in which case the grid code
    // does not draw it.
    griddraw::SetPanelHook([](const std::shared_ptr<platform::Image>& panel, float x, float y) {
        TGameScreen* screen = CurrentGameScreen();
        return screen && screen->Backdrop.Offer(panel, x, y);
    });
}

void TGameScreen::Load() {
    // Background type 0 means rotating backgrounds, which start on a random one of the five; any
    // other type is that fixed background.
    SetBackground(GamePlay.BackgroundType == 0 ? Rand(1, BackgroundCount) : GamePlay.BackgroundType,
                  false);
    if (Game.Mouse) {
        if (Game.Mouse->ParticleList) {
            Game.Mouse->ParticleList->Clear();
        }
        Game.Mouse->ParticleFunc = nullptr;
    }
    GameGUI.VictoryParticles.reset();
    CrossFade.reset();
    Game.FadeMusic = 0;
    GameGUI.Load();
    if (GenerateScreen) {
        GenerateScreen->Load();
    }
    GameMenu.Load();
}

void TGameScreen::Start() {
    TScreen::Start();
    Game.GameFade.Init(FadeTime, 0, nullptr, 0, 0, nullptr);
    LastMouseZ = Game.Mouse ? Game.Mouse->z : 0;
    ForgetInterruption();
    if (Game.Mouse) {
        Game.Mouse->On();
    }
    Game.IgnoreEscapeKey = 1; // the in-game interface handles Escape
    FlushKeysAndMouse();
    // Rotation waits a full interval counted from the screen's start.
    LastFade = platform::MilliSecs();
    NextBurstTime = 0;
    Game.FixedRateLogic.Init();
}

void TGameScreen::Kill() {
    TScreen::Kill();
    Background.reset();
    CrossFade.reset();
    Backdrop.Clear();
}

void TGameScreen::SetBackground(int n, bool crossFade) {
    auto next = BackgroundImage(n);
    // A cross-fade needs both the current and the next background; otherwise the switch is
    // immediate.
    if (crossFade && Background && next) {
        CrossFade = TCrossFade::Create(Background->image, next->image, CrossFadeMs);
        CrossFade->SetImage1Coords(ScreenWidth / 2.0f, ScreenHeight / 2.0f);
        CrossFade->SetImage2Coords(ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    }
    // Set even when the image is missing; DrawBackground then skips the backdrop.
    Background = next;
    LastImage = n;
}

// ---- logic ----

void TGameScreen::Logic() {
    ManageVictoryEffects();
    if (GameGUI.VictoryParticles) {
        GameGUI.VictoryParticles->Manage();
    }
    RotateBackground(platform::MilliSecs());
    if (CrossFade) {
        CrossFade->Manage();
        // A cross-fade with no animation, or a finished one, is dropped so the backdrop takes over
        // again.
        if (!CrossFade->Anim || !CrossFade->Anim->Active) {
            CrossFade.reset();
        }
    }
    if (GenerateScreen) {
        // Held: taking a finished puzzle may replace the global overlay.
        auto overlay = GenerateScreen;
        overlay->Logic();
        if (overlay->Working()) {
            return; // a puzzle is being built; while the overlay fades out play goes on
        }
    }
    GameGUI.Logic();
    // The editor does not run the in-game menu's logic, and neither does any frame with buttons
    // disabled.
    if (!State.disableButtons && GamePlay.GameMode && GameTypeNow() != gametype::Editor) {
        GameMenu.Logic();
    }
    // While the menu is open, play is frozen.
    if (!GameMenu.Active) {
        GamePlay.Logic();
    }
}

void TGameScreen::ManageVictoryEffects() {
    // Once the victory timer has run out and been reset, this returns early, so bursts stop with
    // the timer.
    if (!(State.stateFinished || GamePlay.ShowVictoryParticles) || !GameGUI.VictoryTimer) {
        return;
    }
    GameGUI.VictoryTimer->Manage();
    if (!GameGUI.VictoryTimer->Active) {
        GameGUI.VictoryTimer.reset();
    }
    if (!GameGUI.VictoryParticles) {
        return;
    }
    const int now = platform::MilliSecs();
    // Bursts follow each other after a random 250 to 750 ms.
    if (NextBurstTime == 0 || now >= NextBurstTime) {
        StartVictoryBurst();
        NextBurstTime = now + Rand(BurstMinMs, BurstMaxMs);
    }
}

void TGameScreen::StartVictoryBurst() {
    auto image = ImageBank ? ImageBank->Find("particle2") : nullptr;
    if (!image) {
        return;
    }
    // Burst centres stay at least 100 pixels from every edge.
    const float x = static_cast<float>(Rand(BurstMargin, ScreenWidth - BurstMargin));
    const float y = static_cast<float>(Rand(BurstMargin, ScreenHeight - BurstMargin));
    // Scaled by the particle setting as a percentage: at 60, 50 * 60 / 100 = 30 sparks; integer
    // division makes a setting of 1 give none.
    const int count = BurstParticles * Game.Particles / 100;
    for (int i = 0; i < count; ++i) {
        // A round burst of sparks that drift down a little as they fade.
        const float angle = Rnd(0, 360);
        const float speed = Rnd(0.3f, 1.6f);
        auto spark = GameGUI.VictoryParticles->AddNew(
            x, y, image, speed * CosDeg(angle), speed * SinDeg(angle), Rnd(0, 360), SparkLifeMs, 1,
            Rand(0, 1) * 2 - 1, Rnd(0.5f, 2.0f), Rnd(0.4f, 1.0f), 0, SparkLifeMs, 0);
        // A slight downward pull makes the sparks sink as they fade.
        spark->ygravity = 0.004f;
        spark->Color = TColor::Create(Rand(100, 255), Rand(100, 255), Rand(100, 255));
    }
}

void TGameScreen::RotateBackground(int now) {
    if (GamePlay.BackgroundType != 0 || now - LastFade < RotateEveryMs) {
        return;
    }
    // Cycles through 1 to 5: after background 5 comes 5 % 5 + 1 = 1.
    SetBackground(LastImage % BackgroundCount + 1, true);
    LastFade = now;
}

// ---- interruptions ----

void TGameScreen::ForgetInterruption() {
    DidPauseOrSuspend = NoInterruption;
    // LastTime 0 marks that no interruption is being timed.
    LastTime = 0;
}

bool TGameScreen::InterruptionOver() const {
    switch (DidPauseOrSuspend) {
    case ByPause:
        return !Game.Paused;
    case BySuspension:
        return !Game.Suspended;
    case ByMenu:
        return !GameMenu.Active;
    default:
        // With no recorded cause nothing can end, so no resume happens.
        return false;
    }
}

void TGameScreen::AccountInterruptions(int now) {
    // Pause outranks suspension, which outranks the open menu, when several hold at once.
    int cause = NoInterruption;
    if (Game.Paused) {
        cause = ByPause;
    } else if (Game.Suspended) {
        cause = BySuspension;
    } else if (GameMenu.Active) {
        cause = ByMenu;
    }
    // Only an interruption's first frame is recorded; a finished puzzle's timer is not stopped.
    if (cause != NoInterruption && LastTime == 0) {
        if (!State.stateFinished) {
            PuzzleStopTime = now;
            LastTime = PuzzleStopTime;
        }
        DidPauseOrSuspend = cause;
    }
    if (LastTime != 0 && InterruptionOver()) {
        // A timer restarted meanwhile (restart from the menu) has nothing to resume, but the
        // record is still cleared so that the next interruption is counted.
        if (PuzzleStopTime != 0 && !State.stateFinished) {
            // The start moves forward by the time the puzzle ran before the stop: started at
            // 10000, stopped at 25000, resumed at 40000 gives a start of 25000, so 15000 ms still
            // show as played.
            PuzzleStartTime = now - (PuzzleStopTime - PuzzleStartTime);
            PuzzleStopTime = 0;
        }
        ForgetInterruption();
    }
}

// ---- drawing ----

void TGameScreen::Draw() {
    DrawFrame();
    // The second EndFrame's answer is not checked, so a frame is drawn at most twice.
    if (Backdrop.EndFrame()) {
        // The cached backdrop still showed a panel this frame no longer draws; it has been made
        // again, so the same frame drawn once more is right.
        platform::ResetDrawState();
        DrawFrame();
        Backdrop.EndFrame();
    }
    platform::ResetDrawState();
}

void TGameScreen::DrawFrame() {
    platform::Cls();
    platform::SetBlend(platform::Blend::Alpha);
    SetTextShadow(2, 2, 0.6f);
    DrawBackground();
    if (!State.stateCustomMode) {
        DrawTimer();
    }
    AccountInterruptions(platform::MilliSecs());
    // The editor draws play under its menus; other modes draw the menus first and play over them.
    if (GameTypeNow() == gametype::Editor) {
        GamePlay.Draw();
        GameGUI.DrawMenus();
    } else {
        GameGUI.DrawMenus();
        GamePlay.Draw();
    }
    if (GameGUI.VictoryParticles) {
        GameGUI.VictoryParticles->Draw();
    }
    GameMenu.Draw();
    GameGUI.Draw();
    if (GenerateScreen) {
        GenerateScreen->Draw();
    }
}

void TGameScreen::DrawBackground() {
    if (CrossFade) {
        // With no composed background this frame, the panels are drawn one by one as usual.
        Backdrop.SkipFrame();
        CrossFade->Draw();
    } else if (Background && Background->image) {
        Backdrop.DrawBackground(Background->image, ScreenWidth / 2.0f, ScreenHeight / 2.0f);
    } else {
        Backdrop.SkipFrame();
    }
}

void TGameScreen::DrawTimer() {
    // Colour is reset even when no timer is drawn.
    platform::SetColor(255, 255, 255);
    if (!GamePlay.ShowTimer || !BitmapFont45) {
        return;
    }
    const std::string label = GameText ? GameText->FindString("Time Field") : "";
    // Right-aligned, so that the time ends clear of the button column.
    BitmapFont45->DrawAlignedWithShadow(label + PuzzleTimeText(), TimerX, TimerY, 2, 1, 1);
}
