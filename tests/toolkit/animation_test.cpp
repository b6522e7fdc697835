/*
 * Tests the toolkit's timing helpers and the three tick-driven timers, TSineCounter, TAnimation
 * and TCounter, plus TCounterList. Each fixture derives from TickTest and advances time by calling
 * Manage once per tick, with the global Delta scaling the step. The figures show a length of 5
 * becoming one tick at Delta 1, so Create(500) lasts 100 ticks and Create(10) stores a phase
 * length of 2.
 */
#include "toolkit/animation.h"
#include "toolkit/draw_helpers.h"
#include "toolkit_fixtures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---- module helpers ----

TEST(ToolkitMath, NextPowerOfTwo) {
    // Every value up to 1 gives 1, an exact power of two is returned unchanged, and anything else
    // rounds up: 513 becomes 1024.
    const std::vector<std::pair<int, int>> cases = {{-5, 1}, {0, 1},      {1, 1},      {2, 2},
                                                    {3, 4},  {513, 1024}, {1024, 1024}};
    for (auto [n, expected] : cases) {
        EXPECT_EQ(NextPowerOfTwo(n), expected) << n;
    }
}

TEST(ToolkitMath, RoundToIntIsFloorOfHalfUp) {
    // floor(x + 0.5): -0.5 becomes floor(0) = 0, -0.51 becomes floor(-0.01) = -1, and -1.5 becomes
    // floor(-1) = -1.
    const std::vector<std::pair<double, int>> cases = {{0.5, 1},    {0.49, 0},  {-0.5, 0},
                                                       {-0.51, -1}, {-1.5, -1}, {2.999, 3}};
    for (auto [x, expected] : cases) {
        EXPECT_EQ(RoundToInt(x), expected) << x;
    }
}

TEST(ToolkitMath, AnimFrameFromCounter) {
    struct Case {
        float counter, length;
        int frames, countingUp, expected;
    };
    // When counting down, the frame is based on the elapsed share, (length - counter) / length *
    // frames. For example, 30 of 40 gives 0.25 * 4 = frame 1, and 0.01 gives 3.999, which
    // truncates to 3. When counting up, the frame is counter / length * frames, so 39.9 gives
    // frame 3.
    const std::vector<Case> cases = {
        {40, 40, 4, 0, 0}, {30, 40, 4, 0, 1},    {0.01f, 40, 4, 0, 3},
        {0, 40, 4, 1, 0},  {39.9f, 40, 4, 1, 3}, {40, 40, 4, 1, 3}, // clamped to the last frame
        {-5, 40, 4, 1, 0}, {50, 40, 4, 0, 0},                       // clamped to the first frame
        {10, 0, 4, 1, 0},  {10, 40, 0, 1, 0}, // degenerate clocks show the first frame
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimFrameFromCounter(c.counter, c.length, c.frames, c.countingUp), c.expected)
            << c.counter << "/" << c.length << " frames " << c.frames << " up " << c.countingUp;
    }
}

TEST(ToolkitMath, Sine180EasesFromZeroToOne) {
    EXPECT_NEAR(Sine180(0), 0, 1e-6);
    EXPECT_NEAR(Sine180(0.5f), 0.5, 1e-6);
    EXPECT_NEAR(Sine180(1), 1, 1e-6);
    // At a tenth of the way the value is still below a tenth, which is the ease-in.
    EXPECT_LT(Sine180(0.1f), 0.1f); // slow start
}

// ---- TSineCounter ----

class SineCounterTest : public TickTest {};

TEST_F(SineCounterTest, ManageWrapsOrStopsAtTheEnds) {
    struct Case {
        float speed;
        int runOnce, ticks;
        float delta, counter;
        int active;
    };
    // The counter moves speed * Delta each tick and wraps within 0..360. For example, 4 * 100 =
    // 400 wraps to 40, and -100 wraps to 260. With runOnce set it stops at the end it reached (360
    // or 0) and goes inactive. At Delta 0.5, 3 ticks of 10 give 15.
    const std::vector<Case> cases = {
        {1, 0, 10, 1, 10, 1},    {100, 0, 4, 1, 40, 1}, {100, 1, 4, 1, 360, 0},
        {-100, 0, 1, 1, 260, 1}, {-100, 1, 1, 1, 0, 0}, {10, 0, 3, 0.5f, 15, 1},
        {90, 0, 4, 1, 0, 1}, // exactly the end point wraps to the start
    };
    for (const Case& c : cases) {
        Delta = c.delta;
        auto counter = TSineCounter::Create(0, 360, c.speed, c.runOnce);
        for (int i = 0; i < c.ticks; ++i) {
            // Manage reports 1 on every tick, including the tick on which a run-once counter
            // stops.
            EXPECT_EQ(counter->Manage(), 1);
        }
        EXPECT_NEAR(counter->Counter, c.counter, 1e-3) << c.speed << " x" << c.ticks;
        EXPECT_EQ(counter->Active, c.active);
        // ratio is the sine of Counter read as degrees.
        EXPECT_NEAR(counter->ratio, std::sin(c.counter * M_PI / 180), 1e-4);
    }
}

TEST_F(SineCounterTest, InactiveCounterStandsStill) {
    auto counter = TSineCounter::Create(0, 360, 5, 0);
    counter->Active = 0;
    EXPECT_EQ(counter->Manage(), 0);
    EXPECT_EQ(counter->Counter, 0);
    // SetCounter updates ratio even while the counter is inactive: 90 degrees gives 1.
    counter->SetCounter(90);
    EXPECT_NEAR(counter->ratio, 1, 1e-6);
}

// ---- TAnimation ----

class AnimationTest : public TickTest {};

TEST_F(AnimationTest, OneShotFinishesAfterItsLengthAndFadesIn) {
    auto timer = TAnimation::Create(500, 0, 0, 0, 0); // 100 ticks
    // Create leaves the timer idle; it only runs after Start.
    EXPECT_EQ(timer->Active, 0);
    timer->Start();
    EXPECT_NEAR(timer->GetRatioInv(), 0, 1e-6);
    float last = -1;
    for (int tick = 1; tick < 100; ++tick) {
        EXPECT_EQ(timer->Manage(), 0) << tick;
        EXPECT_GT(timer->GetRatioInv(), last);
        last = timer->GetRatioInv();
    }
    EXPECT_NEAR(last, 0.99, 1e-4);
    EXPECT_EQ(timer->Finished, 0);
    // The 100th tick ends the only phase. Manage returns 1 once; after that the timer is inactive
    // and further calls return 0.
    EXPECT_EQ(timer->Manage(), 1);
    EXPECT_EQ(timer->Finished, 1);
    EXPECT_EQ(timer->Active, 0);
    EXPECT_EQ(timer->Manage(), 0);
}

TEST_F(AnimationTest, LeaveActiveHoldsTheEnd) {
    // With the second argument set, the timer stays active after its last phase, holding phase 1
    // with a counter of 0 and an inverse ratio of 1.
    auto timer = TAnimation::Create(50, 1, 0, 0, 0);
    timer->AddPhase(50);
    timer->Start();
    for (int tick = 0; tick < 20; ++tick) {
        timer->Manage();
    }
    EXPECT_EQ(timer->Finished, 1);
    EXPECT_EQ(timer->Active, 1);
    EXPECT_EQ(timer->CurrentPhase, 1);
    EXPECT_EQ(timer->Counter, 0);
    EXPECT_NEAR(timer->GetRatioInv(), 1, 1e-6);
}

TEST_F(AnimationTest, ReverseCountsUpToTheLength) {
    // The third argument makes the counter start at 0 and count up toward the length.
    auto timer = TAnimation::Create(50, 0, 1, 0, 0); // 10 ticks
    timer->Start();
    EXPECT_EQ(timer->Counter, 0);
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_EQ(timer->Manage(), 0);
    }
    // A reversed timer needs one tick more than a forward one: it ends only when the counter
    // passes the length, not when it reaches it.
    EXPECT_EQ(timer->Manage(), 1); // ends once past the length
    EXPECT_EQ(timer->Finished, 1);
}

TEST_F(AnimationTest, PhaseBoundaryReportsOneWithoutFinishing) {
    auto timer = TAnimation::Create(50, 0, 0, 0, 0);
    timer->AddPhase(100);
    timer->Start();
    std::vector<int> endTicks;
    for (int tick = 1; tick <= 40 && timer->Active == 1; ++tick) {
        if (timer->Manage() == 1) {
            endTicks.push_back(tick);
        }
    }
    // Phases of 10 and 20 ticks: the end of the first phase reports 1 at tick 10 while the timer
    // keeps running, and the last phase ends at tick 30.
    EXPECT_EQ(endTicks, (std::vector<int>{10, 30}));
    EXPECT_EQ(timer->Finished, 1);
}

TEST_F(AnimationTest, CyclingPingPongRunsPhasesForwardsThenBackwards) {
    // Cycling with ping-pong: the phases run 0, 1, then reversed 1, 0, and repeat. Each phase is
    // 10 ticks, so 80 ticks cover the seven transitions checked below.
    auto timer = TAnimation::Create(50, 0, 0, 1, 1);
    timer->AddPhase(50);
    timer->Start();
    std::vector<std::pair<int, int>> phases{{timer->CurrentPhase, timer->Reverse}};
    for (int tick = 0; tick < 80; ++tick) {
        timer->Manage();
        std::pair<int, int> now{timer->CurrentPhase, timer->Reverse};
        if (now != phases.back()) {
            phases.push_back(now);
        }
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {1, 1}, {0, 1},
                                                       {0, 0}, {1, 0}, {1, 1}};
    ASSERT_GE(phases.size(), expected.size());
    phases.resize(expected.size());
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(timer->Active, 1);
    EXPECT_EQ(timer->Finished, 0);
}

TEST_F(AnimationTest, LoopTotalEndsACyclingTimer) {
    auto timer = TAnimation::Create(50, 0, 0, 1, 0);
    timer->LoopTotal = 3;
    timer->Start();
    int ticks = 0;
    // The 1000-tick cap only stops a broken timer from looping forever.
    while (timer->Active == 1 && ticks < 1000) {
        timer->Manage();
        ++ticks;
    }
    // 3 loops of one 10-tick phase give 30 ticks.
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(timer->LoopCount, 3);
    EXPECT_EQ(timer->Finished, 1);
}

TEST_F(AnimationTest, StopFinishesANonCyclingTimerAtOnce) {
    auto timer = TAnimation::Create(500, 0, 0, 0, 0);
    timer->AddPhase(500);
    timer->Start();
    timer->Manage();
    // Stop ends a non-cycling timer in the middle of a phase, with no further ticks needed.
    timer->Stop();
    EXPECT_EQ(timer->Finished, 1);
    EXPECT_EQ(timer->Active, 0);
}

TEST_F(AnimationTest, InsertAndAddPhasesStayInsideTheTable) {
    auto timer = TAnimation::Create(10, 0, 0, 0, 0);
    timer->AddPhase(30);
    // Lengths go in as 10, 30 and 20, divided by 5. Inserting at index 1 pushes the 30 to index 2.
    timer->InsertPhase(20, 1);
    EXPECT_EQ(timer->TotalPhases, 3);
    EXPECT_FLOAT_EQ(timer->Length[0], 2);
    EXPECT_FLOAT_EQ(timer->Length[1], 4);
    EXPECT_FLOAT_EQ(timer->Length[2], 6);
    for (int i = 0; i < 100; ++i) {
        timer->AddPhase(5);
    }
    // Once the table holds MAX_PHASES entries, neither insert changes the count or the first
    // length, even with the out-of-range index -1.
    timer->InsertPhase(5, 0);
    timer->InsertPhase(5, -1);
    EXPECT_EQ(timer->TotalPhases, TAnimation::MAX_PHASES);
    EXPECT_FLOAT_EQ(timer->Length[0], 2);
}

TEST_F(AnimationTest, ClearKeepsTheLengths) {
    auto timer = TAnimation::Create(50, 1, 1, 1, 1);
    timer->AddPhase(100);
    timer->Start();
    timer->Manage();
    timer->Clear();
    EXPECT_EQ(timer->Active, 0);
    // Clear resets the phase count to 1 and the running state, but the second phase's length of 20
    // stays in the table.
    EXPECT_EQ(timer->TotalPhases, 1);
    EXPECT_EQ(timer->Reverse, 0);
    EXPECT_EQ(timer->Counter, 0);
    EXPECT_FLOAT_EQ(timer->Length[1], 20);
}

TEST_F(AnimationTest, AnimFrameRunsThroughAPhase) {
    auto timer = TAnimation::Create(100, 1, 0, 0, 0); // 20 ticks
    timer->Start();
    std::vector<int> frames;
    for (int tick = 0; tick < 20; ++tick) {
        // The frame is sampled before each tick, so the sequence starts at the first frame and
        // must never step backwards.
        frames.push_back(timer->GetAnimFrame(4));
        timer->Manage();
    }
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames.back(), 3);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));

    auto backwards = TAnimation::Create(100, 1, 1, 0, 0);
    backwards->Start();
    for (int tick = 0; tick < 19; ++tick) {
        backwards->Manage();
    }
    EXPECT_EQ(backwards->GetAnimFrame(4), 3);
    // On a reversed timer near its end the two accessors disagree: GetAnimFrame gives 3 and
    // GetAnimFrameProper gives 0.
    EXPECT_EQ(backwards->GetAnimFrameProper(4), 0);
}

TEST_F(AnimationTest, ZeroLengthPhaseHasNoNaNRatio) {
    auto timer = TAnimation::Create(0, 1, 0, 0, 0);
    timer->Start();
    // A zero-length phase gives ratio 0 rather than a 0 / 0 NaN, and ends on the first tick.
    EXPECT_EQ(timer->GetRatio(), 0);
    EXPECT_EQ(timer->Manage(), 1);
    EXPECT_EQ(timer->Finished, 1);
}

TEST_F(AnimationTest, RatioHelpers) {
    auto timer = TAnimation::Create(100, 0, 0, 0, 0);
    timer->Start();
    for (int tick = 0; tick < 10; ++tick) {
        timer->Manage();
    }
    // After 10 of 20 ticks the ratio is 0.5. The sine variants map it to sin(0.5 * 90 degrees) =
    // sin(pi/4), and Sine180 of 0.5 stays 0.5.
    EXPECT_NEAR(timer->GetRatio(), 0.5, 1e-6);
    EXPECT_NEAR(timer->GetRatioInv(), 0.5, 1e-6);
    EXPECT_NEAR(timer->GetRatioSine(), std::sin(M_PI / 4), 1e-5);
    EXPECT_NEAR(timer->GetRatioInvSine(), std::sin(M_PI / 4), 1e-5);
    EXPECT_NEAR(timer->GetRatioSine180(), 0.5, 1e-5);
}

// ---- TCounter, TCounterList ----

class CounterTest : public TickTest {};

TEST_F(CounterTest, RunsOutAfterItsLength) {
    // The second argument starts the counter active; with 0 it stays idle and Manage returns 0.
    auto counter = TCounter::Create(100, 1); // 20 ticks
    EXPECT_EQ(counter->Active, 1);
    EXPECT_FLOAT_EQ(counter->GetRatio(), 1);
    for (int tick = 1; tick < 20; ++tick) {
        EXPECT_EQ(counter->Manage(), 0);
    }
    // After 19 of 20 ticks, 1/20 of the time remains.
    EXPECT_FLOAT_EQ(counter->GetRatio(), 0.05f);
    EXPECT_EQ(counter->Manage(), 1);
    EXPECT_EQ(counter->Active, 0);
    EXPECT_EQ(counter->Counter, 0);
    EXPECT_EQ(counter->Manage(), 0);

    auto idle = TCounter::Create(100, 0);
    EXPECT_EQ(idle->Active, 0);
    EXPECT_EQ(idle->Manage(), 0);
}

TEST_F(CounterTest, ListRemovesFinishedCountersWhenAsked) {
    TCounterList list;
    auto shortOne = list.AddNew(50);
    auto longOne = list.AddNew(100);
    for (int tick = 0; tick < 10; ++tick) {
        // With argument 1, finished counters are removed: the 10-tick counter is dropped and the
        // 20-tick one remains.
        list.Manage(1);
    }
    ASSERT_EQ(list.Counters.size(), 1u);
    EXPECT_EQ(list.Counters.front(), longOne);

    TCounterList keeping;
    keeping.AddNew(50);
    for (int tick = 0; tick < 10; ++tick) {
        // With argument 0, finished counters stay in the list.
        keeping.Manage(0);
    }
    EXPECT_EQ(keeping.Counters.size(), 1u);
}

} // namespace
