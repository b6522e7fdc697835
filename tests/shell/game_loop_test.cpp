// The fixed-rate loop, pause, Escape and screen changes, driven on the virtual clock without a
// window.

#include "platform/clock.h"
#include "shell/game.h"
#include "shell/pause_claim.h"
#include "shell/screen.h"
#include "toolkit/error_report.h"
#include "toolkit/mouse_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Screen that records Delta on each Logic call and counts Start and Kill calls; Start still runs
// the base TScreen::Start.
class RecordingScreen : public TScreen {
public:
    std::vector<float> deltas;
    int starts = 0;
    int kills = 0;
    void Logic() override { deltas.push_back(Delta); }
    void Start() override {
        ++starts;
        TScreen::Start();
    }
    void Kill() override { ++kills; }
};

class GameLoopTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();

    void SetUp() override {
        // Time comes from the virtual clock, starting at 100000 ms; each Frame sets LastTime
        // relative to it.
        platform::UseVirtualClock(100000);
        Game = TQuorvantaGame();
        Game.FixedRateLogic.Create();
        // Jitter correction is off so that the tick counts expected below follow from the frame
        // length alone.
        Game.FixedRateLogic.JitterCorrection = 0;
        Game.FixedRateLogic.Init();
        Game.FixedRateLogic.First = 0;
        Game.CurrentTScreen = screen;
        StartTime = platform::MilliSecs() - 10000; // past the five-second grace
        FlushKeys();
    }

    // Runs one frame whose length was ms milliseconds.
    void Frame(double ms) {
        // Backdating LastTime by ms makes MainLogicLoop see a frame of that length; a return of 1
        // means the loop goes on, while -1 ends it.
        Game.FixedRateLogic.LastTime = platform::MilliSecs() - ms;
        ASSERT_EQ(Game.MainLogicLoop(), 1);
    }
};

TEST_F(GameLoopTest, FrameTimeBecomesWholeAndPartialTicks) {
    struct Case {
        double frameMs;
        std::vector<float> deltas;
    };
    // At 5 ms per tick, 7.5 ms is one whole tick plus a partial tick with Delta 0.5, and 5 ms is
    // exactly one tick. 200 ms would be 40 ticks but is capped at 10, and 0 ms runs no logic.
    const Case cases[] = {
        {7.5, {1.0f, 0.5f}},
        {5.0, {1.0f}},
        {200.0, std::vector<float>(10, 1.0f)}, // capped at 50 ms of catch-up
        {0.0, {}},
    };
    for (const auto& c : cases) {
        screen->deltas.clear();
        Frame(c.frameMs);
        EXPECT_EQ(screen->deltas, c.deltas) << c.frameMs << " ms";
    }
}

TEST_F(GameLoopTest, TimerWrapRepeatsLastTickCount) {
    Frame(15.0);
    screen->deltas.clear();
    // LastTime after now stands for a wrapped timer; the loop then repeats the previous frame's
    // count, three ticks from the 15 ms frame.
    Game.FixedRateLogic.LastTime = platform::MilliSecs() + 1000.0; // "now" is before the last time
    Game.MainLogicLoop();
    EXPECT_EQ(screen->deltas.size(), 3u);
}

TEST_F(GameLoopTest, PauseByKeyAndClickSkipsLogic) {
    KeyHits['P'] = 1;
    Frame(5);
    EXPECT_EQ(Game.Paused, 1);
    screen->deltas.clear();
    Frame(20);
    EXPECT_TRUE(screen->deltas.empty()) << "no screen logic while paused";

    // A click anywhere unpauses and is not passed on.
    Game.Mouse->ButtonDown(1);
    Game.ReadKeys();
    EXPECT_EQ(Game.Paused, 0);
    EXPECT_EQ(Game.Mouse->GetMh(0), 0);
}

// A screen waiting for a typed letter claims "P" for one tick: that press is then a letter, and
// the next press without a claim pauses again.
TEST_F(GameLoopTest, TypingClaimHoldsPauseKeyForOneTick) {
    ClaimPauseKeyForTyping();
    KeyHits['P'] = 1;
    Game.ReadKeys();
    EXPECT_EQ(Game.Paused, 0);
    Game.ReadKeys();
    EXPECT_EQ(Game.Paused, 0) << "the claimed press must not pause a tick later";

    KeyHits['P'] = 1;
    Game.ReadKeys();
    EXPECT_EQ(Game.Paused, 1);
}

TEST_F(GameLoopTest, PausedGameRunsLogicInFirstFiveSeconds) {
    // StartTime equal to now puts the game inside its first five seconds, where logic runs even
    // while Paused is set.
    StartTime = platform::MilliSecs();
    Game.Paused = 1;
    Frame(5);
    EXPECT_EQ(screen->deltas.size(), 1u);
}

TEST_F(GameLoopTest, EscapeDuringFadeInFinishesFadeWithoutScreenChange) {
    Game.GameFade.Init(500, 0, nullptr, 0, 0, nullptr);
    ASSERT_EQ(Game.GameFade.Active, 1);
    // Escape during this fade-in ends it at ratio 1 and marks FadeInAborted, but keeps the current
    // screen and does not exit.
    KeyHits[VK::Escape] = 1;
    Frame(5);
    EXPECT_EQ(Game.GameFade.Active, 0);
    EXPECT_EQ(Game.GameFade.FadeInAborted, 1);
    EXPECT_EQ(Game.GameFade.Ratio, 1.0f);
    EXPECT_EQ(Game.CurrentTScreen, screen);
    EXPECT_EQ(Game.InstantExit, 0);
}

TEST_F(GameLoopTest, EscapeFadesOutToExitScreen) {
    KeyHits[VK::Escape] = 1;
    Frame(5);
    ASSERT_EQ(Game.GameFade.Active, 1);
    EXPECT_EQ(Game.DestinationTScreen, Game.ExitScreen);
    int result = 1;
    // Up to 40 frames of 20 ms each; the loop stops early once MainLogicLoop returns -1.
    for (int frame = 0; frame < 40 && result != -1; ++frame) {
        Game.FixedRateLogic.LastTime = platform::MilliSecs() - 20;
        result = Game.MainLogicLoop();
    }
    EXPECT_EQ(result, -1) << "the fade-out ends in the exit screen, which ends the loop";
    EXPECT_EQ(screen->kills, 1);
}

TEST_F(GameLoopTest, ScreenChangeStartsDestination) {
    auto next = std::make_shared<RecordingScreen>();
    Game.DestinationTScreen = next;
    // A fade toward DestinationTScreen; ten 20 ms frames are expected to carry it through to the
    // screen change.
    Game.GameFade.Init(100, 1, nullptr, 1, 0, nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        Frame(20);
    }
    EXPECT_EQ(Game.CurrentTScreen, next);
    EXPECT_EQ(Game.LastTScreen, screen);
    EXPECT_EQ(next->starts, 1);
}

TEST_F(GameLoopTest, ScreenChangeWithoutDestinationIsFatal) {
    InGameMessages = 0;
    // The screen name appears in the fatal error text checked below.
    screen->name = "lost";
    Game.DestinationTScreen = nullptr;
    Game.GameFade.Init(100, 1, nullptr, 1, 0, nullptr);
    try {
        for (int frame = 0; frame < 10; ++frame) {
            Frame(20);
        }
        FAIL() << "expected a fatal error";
    } catch (const TGameError& error) {
        EXPECT_STREQ(error.what(), "Screen 'lost' does not have a destination screen set!");
    }
    InGameMessages = 1;
}

TEST_F(GameLoopTest, WithFadesOffScreenChangesInSameTick) {
    // With Fade off, a fade started inside Logic finishes and changes screens within the same
    // Frame.
    Game.Fade = 0;
    auto next = std::make_shared<RecordingScreen>();
    // On each Logic call, this screen names its target as the destination and starts a fade of
    // FadeTime.
    class Leaving : public RecordingScreen {
    public:
        std::shared_ptr<TScreen> target;
        void Logic() override {
            Game.DestinationTScreen = target;
            Game.GameFade.Init(FadeTime, 1, nullptr, 1, 0, nullptr);
        }
    };
    auto leaving = std::make_shared<Leaving>();
    leaving->target = next;
    Game.CurrentTScreen = leaving;
    Frame(5);
    EXPECT_EQ(Game.CurrentTScreen, next);
}

// CharQueue holds at most 256 characters, so the 44 pushed after that are dropped. The first read
// still returns 'a', and an empty queue returns 0.
TEST(CharQueue, DropsCharactersBeyond256) {
    CharQueue.Clear();
    for (int i = 0; i < 300; ++i) {
        CharQueue.Push('a' + i % 26);
    }
    EXPECT_EQ(CharQueue.Waiting(), 256);
    EXPECT_EQ(GameGetChar(), 'a');
    CharQueue.Clear();
    EXPECT_EQ(GameGetChar(), 0);
}
} // namespace
