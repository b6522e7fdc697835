// The game screen's share of the puzzle time (pauses, suspension, the open menu and a visit to
// help do not count) and its rotating backgrounds.
#include "modes/game_gui.h"
#include "modes/game_menu.h"
#include "modes/game_play.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "platform/render.h"
#include "screens/front_end.h"
#include "screens/game_screen.h"
#include "screens/help_screen.h"
#include "screens/options_screen.h"
#include "screens/screen_registry.h"
#include "shell/game.h"
#include "shell/transitions.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test gets a fresh game screen installed as the global GameScreen, the game menu loaded and
// the puzzle timer freshly started. Help and options screens are installed too, because the menu's
// helpsmall and optionssmall buttons send Game.DestinationTScreen to them.
class GameScreenTime : public ::testing::Test {
protected:
    // The display is opened once for the whole suite rather than per test; if it fails, the
    // platform's error text is shown with the failed assertion.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    static void TearDownTestSuite() { platform::ShutdownVideo(); }

    void SetUp() override {
        // The screens and the menu load their art from data/menus, so without the built images
        // every test is skipped rather than failing.
        if (!std::filesystem::exists("data/menus/helpsmall.png")) {
            GTEST_SKIP() << "the generated art is not built";
        }
        // With the virtual clock, time moves only through AdvanceVirtualClock, so each test
        // decides exactly how many milliseconds pass.
        platform::UseVirtualClock(1000);
        Game.DataPrefix = "";
        Game.SetDefaultPaths();
        // Pause, suspension, fade and mouse state are globals, so they are reset here in case an
        // earlier test left them set.
        Game.Paused = Game.Suspended = 0;
        Game.GameFade.Active = 0;
        Game.Channels.reset();
        Game.Mouse->Active = 1;
        Game.Mouse->ClearButtons();
        Game.FixedRateLogic.Framerate = 200;
        // At 200 logic frames per second, each tick is 1000 / 200 = 5 ms; the cross-fade test
        // counts its ticks from this.
        Game.FixedRateLogic.CalcMS(); // 5 ms ticks
        Delta = 1;
        ImageBank = std::make_shared<TImageBank>();
        // One 8 by 8 image is registered under each name gamescreen1 to gamescreenBackgroundCount,
        // so every background the screen can rotate to can be found in the bank.
        for (int n = 1; n <= TGameScreen::BackgroundCount; ++n) {
            ImageBankAddImage(platform::Image::Create(8, 8, 1, 0), "gamescreen" + std::to_string(n),
                              1, nullptr);
        }
        State = TState();
        GamePlay.GameMode.reset();
        GamePlay.BackgroundType = 0;
        screen = std::make_shared<TGameScreen>();
        GameScreen = screen;
        HelpScreen = std::make_shared<THelpScreen>();
        OptionsScreen = std::make_shared<TOptionsScreen>();
        GameMenu.Load();
        StartPuzzleTimer();
    }

    // Globals the tests change are restored, so the next test starts with no destination screen,
    // no pause and an empty image bank.
    void TearDown() override {
        GameMenu.Kill();
        GameScreen.reset();
        HelpScreen.reset();
        OptionsScreen.reset();
        Game.DestinationTScreen.reset();
        Game.GameFade.Active = 0;
        Game.Paused = Game.Suspended = 0;
        GameGUI = TGameGUI();
        InGameLinks = TInGameLinks();
        ImageBank.reset();
        State = TState();
    }

    // ms of game time, the screen's accounting running every 16 ms as each drawn frame does.
    void Pass(int ms) {
        // Time goes forward in steps of at most 16 ms, with an accounting call after each step.
        // For example, Pass(40) advances by 16, 16 and 8, and the last call sees the clock 40 ms
        // later.
        for (int left = ms; left > 0; left -= 16) {
            platform::AdvanceVirtualClock(std::min(left, 16));
            screen->AccountInterruptions(platform::MilliSecs());
        }
    }

    // The mouse is put at the button's centre with both b1 and h1 set, so the menu sees a fresh
    // press. The buttons are cleared after one Logic frame, so the press is not seen again.
    void ClickMenuButton(const std::string& name) {
        auto button = GameMenu.Menu->FindButton(name);
        ASSERT_TRUE(button);
        Game.Mouse->x = static_cast<int>(button->x) + button->w / 2;
        Game.Mouse->y = static_cast<int>(button->y) + button->h / 2;
        Game.Mouse->b1 = Game.Mouse->h1 = 1;
        Game.Mouse->CalcButtonTotals();
        GameMenu.Logic();
        Game.Mouse->ClearButtons();
    }

    // Show only begins opening the menu; the 100 Logic frames let it finish opening, so that later
    // button clicks land.
    void OpenMenuFully() {
        GameMenu.Show(false);
        for (int i = 0; i < 100; ++i) {
            GameMenu.Logic();
        }
    }

    std::shared_ptr<TGameScreen> screen;
};

// The lambdas in the cases capture nothing, so they convert to these plain function pointers.
struct Interruption {
    const char* what;
    void (*begin)();
    void (*end)();
};

TEST_F(GameScreenTime, TimeAwayFromPlayIsNotCounted) {
    const Interruption cases[] = {
        {"pause", [] { Game.Paused = 1; }, [] { Game.Paused = 0; }},
        {"suspension", [] { Game.Suspended = 1; }, [] { Game.Suspended = 0; }},
        {"open menu", [] { GameMenu.Show(false); }, [] { GameMenu.Active = false; }},
    };
    // The timer is restarted and any recorded interruption is forgotten before each case, so one
    // case cannot carry over into the next. Trace: after 10 s of play and 60 s interrupted, the
    // timer still shows 10 s; 5 s after the interruption ends, it shows 15 s.
    for (const auto& c : cases) {
        StartPuzzleTimer();
        screen->ForgetInterruption();
        Pass(10000);
        c.begin();
        Pass(60000);
        EXPECT_EQ(PuzzleElapsedTime() / 1000, 10) << c.what << ": the clock stands";
        c.end();
        Pass(5000);
        EXPECT_EQ(PuzzleElapsedTime() / 1000, 15) << c.what;
        EXPECT_EQ(screen->DidPauseOrSuspend, TGameScreen::NoInterruption) << c.what;
    }
}

// Play lasts 42 s, then the menu is open for 3 s that do not count. The help click records 42 s in
// GameMenu.ClockTime, and the minute spent on help must not count either.
TEST_F(GameScreenTime, HelpFromTheMenuKeepsTheTimer) {
    Pass(42000);
    OpenMenuFully();
    Pass(3000);
    ClickMenuButton("helpsmall");
    EXPECT_EQ(Game.DestinationTScreen, HelpScreen);
    EXPECT_EQ(GameMenu.ClockTime / 1000, 42);

    // A minute on the help screen, then its "ok" hands back to the puzzle.
    Pass(60000);
    // ResumeGameFromFrontScreen is a callable that the game screen must have set; it is checked
    // before being called.
    ASSERT_TRUE(ResumeGameFromFrontScreen) << "the game screen installs the way back";
    ResumeGameFromFrontScreen();
    screen->Start();
    EXPECT_FALSE(GameMenu.Active);
    EXPECT_EQ(PuzzleElapsedTime() / 1000, 42) << "the timer shows the same time as before";
    Pass(2000);
    EXPECT_EQ(PuzzleElapsedTime() / 1000, 44) << "and runs on";
}

// The timer is stopped at 30 s, and 40 s pass around the visit to options. Resuming the screen
// must not start the stopped timer again.
TEST_F(GameScreenTime, ASolvedPuzzleKeepsItsTimeAfterAVisitToOptions) {
    Pass(30000);
    StopPuzzleTimer();
    State.StartFinished();
    // The buttons are enabled again after StartFinished, so the click on optionssmall below is
    // taken.
    State.disableButtons = false;
    OpenMenuFully();
    ClickMenuButton("optionssmall");
    EXPECT_EQ(Game.DestinationTScreen, OptionsScreen);
    Pass(20000);
    ResumeGameFromFrontScreen();
    screen->Start();
    Pass(20000);
    EXPECT_EQ(PuzzleElapsedTime() / 1000, 30) << "the solving time stays fixed";
}

// Restarting the timer while the menu is open leaves 5 s of play after the menu closes. The menu
// opened afterwards must still freeze the timer at 5 s for 30 s.
TEST_F(GameScreenTime, AfterARestartFromTheMenuTheNextMenuStillStopsTheTimer) {
    Pass(10000);
    GameMenu.Show(false);
    Pass(1000);
    StartPuzzleTimer(); // restart while the menu is open
    GameMenu.Active = false;
    Pass(5000);
    EXPECT_EQ(PuzzleElapsedTime() / 1000, 5);
    GameMenu.Show(false);
    Pass(30000);
    EXPECT_EQ(PuzzleElapsedTime() / 1000, 5);
}

// The background set to image 5 wraps to image 1 exactly when RotateEveryMs has passed since
// LastFade; one millisecond earlier, nothing changes.
TEST_F(GameScreenTime, BackgroundsCrossFadeEveryFiveMinutesAndWrap) {
    screen->Load();
    screen->Start();
    Game.GameFade.Active = 0;
    screen->SetBackground(5, false);
    screen->LastFade = platform::MilliSecs();

    platform::AdvanceVirtualClock(TGameScreen::RotateEveryMs - 1);
    screen->Logic();
    EXPECT_EQ(screen->LastImage, 5);
    EXPECT_FALSE(screen->CrossFade);

    platform::AdvanceVirtualClock(1);
    screen->Logic();
    EXPECT_EQ(screen->LastImage, 1);
    ASSERT_TRUE(screen->CrossFade);
    // The clock is not advanced here, so each Logic call counts as one 5 ms tick: 400 calls cover
    // the 2000 ms fade, plus 2 spare.
    for (int tick = 0; tick < 2000 / 5 + 2; ++tick) {
        screen->Logic();
    }
    EXPECT_FALSE(screen->CrossFade) << "the cross-fade takes two seconds";

    // With a fixed background type, a full rotation period passes without any change. The type is
    // set back to 0 afterwards.
    GamePlay.BackgroundType = 3; // a fixed background does not rotate
    platform::AdvanceVirtualClock(TGameScreen::RotateEveryMs);
    screen->Logic();
    EXPECT_EQ(screen->LastImage, 1);
    GamePlay.BackgroundType = 0;
}

} // namespace
