/*
 * Checks the particle list's per-tick lifecycle: each Manage call advances every particle, and a
 * particle leaves Count once its life, fade, phases, the screen edge or its scale ends it, with
 * dead entries erased from Items at the end of the pass. Particles are made through AddNew and
 * then adjusted (fades, delays, phases, attachments) before ticks run, so the set-up order in each
 * test matters. Times are in milliseconds and become tick counts through Ticks, and most checks
 * sit one tick before and at the expected change to pin the exact tick. The last two tests cover
 * slide lines, whose position moves evenly along one or more straight legs.
 */
#include "toolkit/color.h"
#include "toolkit/particle.h"
#include "toolkit/particle_list.h"
#include "toolkit/slide_line.h"
#include "widgets_test_support.h"

#include <gtest/gtest.h>

using namespace widgets_test;

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    // Each test starts from ResetInput so presses from an earlier test cannot reach this one.
    void SetUp() override { ResetInput(); }

    // A still particle in the middle of the screen with the given fade and life.
    std::shared_ptr<TParticle> AddStill(int fadeMs, int lifeMs) {
        // Only position, fade and life vary; the other tests show that the fourth argument moves x
        // each tick and the twelfth changes the 1 in the eleventh place each tick, so zeros there
        // keep this particle still and unshrinking.
        return list.AddNew(500, 400, nullptr, 0, 0, 0, fadeMs, 0, 0, 0, 1, 0, lifeMs, 0);
    }

    // Manages the list for the given number of ticks.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            list.Manage();
        }
    }

    TParticleList list;
};

TEST_F(ParticlesTest, DiesWhenItsLifeRunsOut) {
    auto particle = AddStill(0, 300);
    // Ticks(300) - 1 ticks leave the particle alive and the next tick uses up its life, so the
    // pair of checks brackets the exact tick of death.
    Run(Ticks(300) - 1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(particle->active, 1);
    Run(1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(particle->Killed());
    EXPECT_TRUE(list.Items.empty()) << "dead entries are erased after the pass";
}

// With life and fade both zero nothing limits the particle, so 1000 ticks pass without it dying.
TEST_F(ParticlesTest, WithoutLifeOrFadeLivesOn) {
    AddStill(0, 0);
    Run(1000);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ParticlesTest, FadeInSustainAndOut) {
    auto particle = AddStill(0, 0);
    // SetFade(100, 200, 300) replaces the fade given to AddNew: alpha climbs from 0 to 1 over 100
    // ms, stays at 1 for 200 ms, then falls to 0 over 300 ms, and the particle is killed when the
    // fall ends.
    particle->SetFade(100, 200, 300);
    EXPECT_FLOAT_EQ(particle->FadeAlpha(), 0.0f);
    Run(Ticks(50));
    EXPECT_NEAR(particle->FadeAlpha(), 0.5f, 1e-4);
    Run(Ticks(50));
    EXPECT_FLOAT_EQ(particle->FadeAlpha(), 1.0f) << "full after 100 ms";
    Run(Ticks(200));
    EXPECT_FLOAT_EQ(particle->FadeAlpha(), 1.0f) << "held for 200 ms";
    // 150 of the 300 fade-out ms leave alpha at 1 - 150/300 = 0.5.
    Run(Ticks(150));
    EXPECT_NEAR(particle->FadeAlpha(), 0.5f, 1e-4);
    Run(Ticks(150) - 1);
    EXPECT_EQ(list.Count(), 1);
    Run(1);
    EXPECT_EQ(list.Count(), 0) << "gone 300 ms after the hold";
}

TEST_F(ParticlesTest, FadeWithoutKillOnFadeStaysInvisible) {
    auto particle = AddStill(100, 0);
    // With KillOnFade cleared the particle outlives its 100 ms fade and stays in the list at alpha
    // 0, invisible but not removed.
    particle->KillOnFade = 0;
    Run(Ticks(200));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FLOAT_EQ(particle->FadeAlpha(), 0.0f);
}

TEST_F(ParticlesTest, DelayedParticleNeitherMovesNorShowsUntilTheDelayEnds) {
    // The fourth argument, 2, is the per-tick x movement that the delay holds back.
    auto particle = list.AddNew(500, 400, nullptr, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    int finished = 0;
    particle->DelayFinished = [&finished](TParticle&) { ++finished; };
    // SetDelay after AddNew hides the particle and freezes its movement for 100 ms of ticks;
    // DelayFinished runs once, on the tick the delay ends.
    particle->SetDelay(100);
    Run(Ticks(100) - 1);
    EXPECT_FLOAT_EQ(particle->x, 500);
    EXPECT_EQ(particle->Hidden, 1);
    EXPECT_EQ(particle->Draw(), 0) << "hidden particles draw nothing";
    EXPECT_EQ(finished, 0);
    Run(1);
    EXPECT_EQ(particle->Hidden, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(particle->x, 502) << "moves in the tick the delay runs out";
}

TEST_F(ParticlesTest, TwoPhasesRunTheirCallbacksAndEndTheParticle) {
    auto particle = AddStill(0, 0);
    int firstEnded = 0;
    // StartPhases applies the first phase; when its 100 ms end its UserFunction runs and the
    // second phase's values replace the first's, which is why dx drops back to 0 while dy becomes
    // 2.
    auto first = particle->AddPhase(100);
    first->dx = 1;
    first->UserFunction = [&firstEnded](TParticle&) { ++firstEnded; };
    auto second = particle->AddPhase(50);
    second->dy = 2;
    particle->StartPhases();

    Run(Ticks(100) - 1);
    EXPECT_EQ(firstEnded, 0);
    Run(1);
    EXPECT_EQ(firstEnded, 1);
    EXPECT_FLOAT_EQ(particle->dy, 2) << "the second phase is applied";
    EXPECT_FLOAT_EQ(particle->dx, 0);
    // The second phase lasts 50 ms, and with no phase after it the particle dies as it ends.
    Run(Ticks(50) - 1);
    EXPECT_EQ(list.Count(), 1);
    Run(1);
    EXPECT_EQ(list.Count(), 0) << "dies when the last phase ends";
}

TEST_F(ParticlesTest, FadeAllEmptiesTheList) {
    for (int i = 0; i < 5; ++i) {
        AddStill(0, 0);
    }
    // FadeAll gives every particle in the list the same 500 ms fade, so all five leave on the same
    // tick.
    list.FadeAll(500);
    Run(Ticks(500) - 1);
    EXPECT_EQ(list.Count(), 5);
    Run(1);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ParticlesTest, LeavingTheScreenOrShrinkingToNothingKills) {
    // Starting at x 1020 and moving 10 a tick carries the runaway off the right edge within the
    // four ticks run, while the shrinking particle's 1 drops by 0.25 a tick and reaches 0 on the
    // fourth.
    auto runaway = list.AddNew(1020, 400, nullptr, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    auto shrinking = list.AddNew(500, 400, nullptr, 0, 0, 0, 0, 0, 0, 0, 1, -0.25f, 0, 0);
    auto kept = list.AddNew(1020, 400, nullptr, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // NoOutOfBounds keeps an otherwise identical particle alive past the edge, so leaving the
    // screen is what ends the runaway.
    kept->NoOutOfBounds = 1;
    Run(4);
    EXPECT_TRUE(runaway->Killed());
    EXPECT_TRUE(shrinking->Killed());
    EXPECT_FALSE(kept->Killed());
}

TEST_F(ParticlesTest, KillingTakesTheAttachedParticleAlong) {
    auto leader = AddStill(0, 0);
    auto follower = AddStill(0, 0);
    // Kill follows AttachedParticle, so the follower dies with the leader and its UserKill runs
    // once; both leave Count at once, but Items only empties on the next Manage pass.
    leader->AttachedParticle = follower;
    int userKills = 0;
    follower->UserKill = [&userKills](TParticle&) { ++userKills; };
    leader->Kill();
    EXPECT_TRUE(follower->Killed());
    EXPECT_EQ(userKills, 1);
    EXPECT_EQ(list.Count(), 0);
    list.Manage();
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(ParticlesTest, SpinWrapsBothWays) {
    // The sixth argument is the starting Rotation, and the ninth (1 or -1) with the tenth (2) turn
    // it 2 degrees one way or the other per tick, so 359 + 2 wraps to 1 and 1 - 2 wraps to 359.
    auto clockwise = list.AddNew(500, 400, nullptr, 0, 0, 359, 0, 0, 1, 2, 1, 0, 0, 0);
    auto anticlockwise = list.AddNew(500, 400, nullptr, 0, 0, 1, 0, 0, -1, 2, 1, 0, 0, 0);
    Run(1);
    EXPECT_FLOAT_EQ(clockwise->Rotation, 1);
    EXPECT_FLOAT_EQ(anticlockwise->Rotation, 359);
}

TEST(SlideLineTest, TwoPhaseLineEndsOnItsEndPoint) {
    ResetInput();
    TSlideLine line;
    // The first leg runs from (0,0) to (100,50) in 100 ms, and AddPhaseSpecial appends a second
    // from (100,50) to (300,50) over 200 ms; 50 ms in, the position is halfway, (50,25).
    line.InitLine("Ann", 0, 0, 100, 50, 100);
    line.AddPhaseSpecial(100, 50, 300, 50, 200);
    line.Start();
    for (int i = 0; i < Ticks(50); ++i) {
        line.Manage();
    }
    EXPECT_NEAR(line.GetX(), 50, 1e-3);
    EXPECT_NEAR(line.GetY(), 25, 1e-3);
    for (int i = 0; i < Ticks(50); ++i) {
        line.Manage();
    }
    EXPECT_NEAR(line.GetX(), 100, 1e-3) << "the second leg starts where the first ended";
    for (int i = 0; i < Ticks(100); ++i) {
        line.Manage();
    }
    // 100 ms into the 200 ms second leg covers half of 100 to 300, giving x 200.
    EXPECT_NEAR(line.GetX(), 200, 1e-3);
    // The extra three ticks past the end show the line turns inactive and holds exactly on its end
    // point instead of overshooting.
    for (int i = 0; i < Ticks(100) + 3; ++i) {
        line.Manage();
    }
    EXPECT_EQ(line.Active, 0);
    EXPECT_FLOAT_EQ(line.GetX(), 300);
    EXPECT_FLOAT_EQ(line.GetY(), 50);
}

TEST(SlideLineTest, ListGivesItsColourAndStartsEveryLine) {
    ResetInput();
    TSlideLineList lines;
    // A Color set on the list before Add is given to each line it creates, and Start on the list
    // activates every line.
    lines.Color = TColor::Create(10, 20, 30);
    auto a = lines.Add("a", 0, 0, 10, 0, 100);
    auto b = lines.Add("b", 0, 10, 10, 10, 200);
    EXPECT_EQ(a->Color, lines.Color);
    lines.Start();
    EXPECT_EQ(a->Active, 1);
    EXPECT_EQ(b->Active, 1);
}

} // namespace
