/*
 * Exercises the sprite's per-tick managers for animation, rotation, scale, glow and movement,
 * along with its screen-bound and coordinate helpers, calling each manager once per simulated tick
 * under TickTest's 5 ms ticks and Delta of 1. Animation lengths are given in milliseconds and
 * become tick counts, so 200 ms is 40 ticks; the animation tests record which frame would be drawn
 * after every tick together with ManageAnim's result, which is 1 on a tick where a pass ends.
 * Bounds tests use a 100x50 image, with or without a mid handle, on the 1024x768 screen that
 * Centre and the expected values imply.
 */
#include "toolkit/game_image.h"
#include "toolkit/sprite.h"
#include "toolkit_fixtures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// TickTest's SetUp fixes the tick length and speed so millisecond durations map to whole ticks,
// and its TearDown puts Delta back after tests that change it.
class SpriteTest : public TickTest {
protected:
    // The frame the sprite would draw after each of ticks logic ticks, and ManageAnim's results.
    static std::vector<int> DrawnFrames(TSprite& sprite, int ticks, std::vector<int>* results) {
        std::vector<int> frames;
        for (int tick = 0; tick < ticks; ++tick) {
            int result = sprite.ManageAnim();
            if (results) {
                results->push_back(result);
            }
            frames.push_back(sprite.AnimCounter > 0 ? sprite.GetAnimFrame() : sprite.ImageFrame);
        }
        return frames;
    }

    // Only the size and handle are set; w2 and h2 are the integer-halved sizes as floats, so a
    // 100x50 image gets 50 and 25.
    static std::shared_ptr<TGameImage> SizedImage(int w, int h, int midhandled) {
        auto image = std::make_shared<TGameImage>();
        image->w = w;
        image->h = h;
        image->w2 = static_cast<float>(w / 2);
        image->h2 = static_cast<float>(h / 2);
        image->midhandled = midhandled;
        return image;
    }
};

// Pins the constructor's defaults, so a change to any of them shows up here.
TEST_F(SpriteTest, DefaultsOfANewSprite) {
    TSprite sprite;
    EXPECT_EQ(sprite.visible, 1);
    EXPECT_EQ(sprite.FramesTotal, 1);
    EXPECT_EQ(sprite.AnimLength, 1000);
    EXPECT_EQ(sprite.Loop, 1);
    EXPECT_EQ(sprite.ShadowX, 3);
    EXPECT_EQ(sprite.ShadowAlpha, 0.5f);
    EXPECT_EQ(sprite.ScaleXSpeed, 0.1f);
    EXPECT_EQ(sprite.KillAttachedSprite, 1);
    EXPECT_TRUE(sprite.GlowCounter);
    EXPECT_FALSE(sprite.MiscSineCounter);
}

TEST_F(SpriteTest, LoopingAnimationShowsEachFrameTenTicksAndNeverImageFrame) {
    TSprite sprite;
    sprite.ImageFrame = 7;
    // Four frames over 40 ticks give ten ticks per frame, and the final 1 turns looping on.
    sprite.SetupAnim(4, 200, 0, 0, 0, 0, 1); // 40 ticks, counting down
    EXPECT_EQ(sprite.AnimLength, 40);
    std::vector<int> results;
    std::vector<int> frames = DrawnFrames(sprite, 80, &results);
    for (int tick = 1; tick <= 80; ++tick) {
        // After tick t the drawn frame is (t mod 40) / 10, so tick 40 wraps to frame 0 rather than
        // showing ImageFrame 7, and ManageAnim returns 1 only on those wrap ticks.
        EXPECT_EQ(frames[tick - 1], (tick % 40) / 10) << "tick " << tick;
        EXPECT_EQ(results[tick - 1], tick % 40 == 0 ? 1 : 0) << "tick " << tick;
    }
}

TEST_F(SpriteTest, NonLoopingAnimationRestsOnItsLastFrameAndKeepsReportingTheEnd) {
    TSprite sprite;
    int calls = 0;
    sprite.AnimStoppedFunction = [&calls](TSprite&) { return ++calls; };
    // With looping off the pass ends on tick 40 and the sprite rests on frame 3; ManageAnim keeps
    // returning 1 from then on, so ticks 40 to 60 call AnimStoppedFunction 21 times.
    sprite.SetupAnim(4, 200, 0, 0, 0, 0, 0);
    std::vector<int> results;
    std::vector<int> frames = DrawnFrames(sprite, 60, &results);
    for (int tick = 40; tick <= 60; ++tick) {
        EXPECT_EQ(frames[tick - 1], 3) << tick;
        EXPECT_EQ(results[tick - 1], 1) << tick;
    }
    EXPECT_EQ(calls, 21); // the callback fires on every tick at the end
}

TEST_F(SpriteTest, LoopCountPlaysTwoPassesThenRests) {
    TSprite sprite;
    int calls = 0;
    sprite.AnimStoppedFunction = [&calls](TSprite&) { return ++calls; };
    sprite.SetupAnim(4, 200, 0, 0, 0, 0, 1);
    // LoopCount 2 lets the first pass wrap into a second that starts again from frame 0; when the
    // second pass ends Loop is cleared and the sprite rests on frame 3.
    sprite.LoopCount = 2;
    std::vector<int> frames = DrawnFrames(sprite, 120, nullptr);
    EXPECT_EQ(frames[40], 0); // second pass started
    for (int tick = 80; tick <= 120; ++tick) {
        EXPECT_EQ(frames[tick - 1], 3) << tick;
    }
    EXPECT_EQ(sprite.Loop, 0);
    EXPECT_EQ(calls, 1 + 40); // the first wrap, then every tick after the rest began
}

TEST_F(SpriteTest, PingPongTurnsWithoutDoublingTheEndFrames) {
    TSprite sprite;
    // The sixth argument turns on ping-pong, so play turns at frames 3 and 0 instead of wrapping.
    sprite.SetupAnim(4, 200, 0, 0, 0, 1, 1);
    std::vector<int> frames = DrawnFrames(sprite, 200, nullptr);
    std::vector<int> sequence;
    std::vector<int> runs;
    // Collapses the per-tick frames into the sequence of distinct frames and the number of ticks
    // each lasted.
    for (int frame : frames) {
        if (sequence.empty() || sequence.back() != frame) {
            sequence.push_back(frame);
            runs.push_back(0);
        }
        ++runs.back();
    }
    const std::vector<int> expected = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0};
    ASSERT_GE(sequence.size(), expected.size());
    EXPECT_EQ(std::vector<int>(sequence.begin(), sequence.begin() + expected.size()), expected);
    // The first and last runs are skipped because the start of play or the 200-tick limit can cut
    // them short.
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        EXPECT_LE(runs[i], 11) << "run " << i; // an end frame is shown about one frame long
        EXPECT_GE(runs[i], 9) << "run " << i;
    }
}

TEST_F(SpriteTest, ReversedAnimationPlaysFramesBackwards) {
    TSprite sprite;
    // The fourth argument reverses play: AnimCounter starts just above zero instead of at the full
    // length, so the first tick already shows frame 3 and the frames fall to 0 by tick 39.
    sprite.SetupAnim(4, 200, 0, 1, 0, 0, 1);
    EXPECT_FLOAT_EQ(sprite.AnimCounter, 0.01f);
    std::vector<int> frames = DrawnFrames(sprite, 39, nullptr);
    EXPECT_EQ(frames.front(), 3);
    EXPECT_EQ(frames.back(), 0);
    // Read back to front the frames must be non-decreasing, which means the played frames never
    // rise.
    EXPECT_TRUE(std::is_sorted(frames.rbegin(), frames.rend()));
}

TEST_F(SpriteTest, CountingUpClockStartsAtZeroAndRandomStartStaysInside) {
    TSprite sprite;
    // The third argument makes the counter count up from 0, and with reverse also set it starts
    // from the full 40 instead; the fifth picks a random start, which must stay from 0.01 up to
    // but not including 40.
    sprite.SetupAnim(4, 200, 1, 0, 0, 0, 1);
    EXPECT_EQ(sprite.AnimCounter, 0);
    sprite.SetupAnim(4, 200, 1, 1, 0, 0, 1);
    EXPECT_EQ(sprite.AnimCounter, 40);
    for (int i = 0; i < 50; ++i) {
        sprite.SetupAnim(4, 200, 0, 0, 1, 0, 1);
        EXPECT_GE(sprite.AnimCounter, 0.01f);
        EXPECT_LT(sprite.AnimCounter, 40);
    }
    // StopAnim returns the sprite to one frame, after which ManageAnim has nothing to report.
    sprite.StopAnim();
    EXPECT_EQ(sprite.ManageAnim(), 0);
    EXPECT_EQ(sprite.FramesTotal, 1);
}

TEST_F(SpriteTest, TooShortAnimationDoesNotDivideByZero) {
    TSprite sprite;
    // With AnimLength 0, ManageAnim must still keep frame within 0 to 3 without dividing by the
    // zero length, and with zero frames it reports 0.
    sprite.SetupAnim(4, 2, 0, 0, 0, 1, 1); // 0.4 ticks truncate to 0
    EXPECT_EQ(sprite.AnimLength, 0);
    for (int tick = 0; tick < 5; ++tick) {
        sprite.ManageAnim();
        EXPECT_GE(sprite.frame, 0);
        EXPECT_LT(sprite.frame, 4);
    }
    sprite.SetupAnim(0, 200, 0, 0, 0, 0, 1);
    EXPECT_EQ(sprite.ManageAnim(), 0);
}

TEST_F(SpriteTest, SetScaleXYUsesXForAMissingY) {
    TSprite sprite;
    // A zero y scale is taken to mean the x scale.
    sprite.SetScaleXY(2, 0);
    EXPECT_EQ(sprite.ScaleX, 2);
    EXPECT_EQ(sprite.ScaleY, 2);
    sprite.SetScaleXY(2, 3);
    EXPECT_EQ(sprite.ScaleY, 3);
    sprite.w = 10;
    sprite.h = 20;
    // Width and Height come out as 10 x 2 and 20 x 3, so the BaseScaleX of 5 does not enter them.
    sprite.BaseScaleX = 5;
    EXPECT_EQ(sprite.Width(), 20);
    EXPECT_EQ(sprite.Height(), 60);
}

TEST_F(SpriteTest, LoopingRotationWrapsIntoOneTurn) {
    struct Case {
        float start, speed, expected;
    };
    // Each case is one ManageRotation step: 359 + 2 wraps to 1, 1 - 2 to 359, and 358 + 2 lands on
    // 0 rather than 360.
    const std::vector<Case> cases = {{359, 2, 1}, {1, -2, 359}, {100, 10, 110}, {358, 2, 0}};
    for (const Case& c : cases) {
        TSprite sprite;
        sprite.SetupRotation(c.speed, 0, 1, 0);
        sprite.Rotation = c.start;
        sprite.ManageRotation();
        EXPECT_FLOAT_EQ(sprite.Rotation, c.expected) << c.start << " + " << c.speed;
    }
}

TEST_F(SpriteTest, TimedRotationAndScaleStopAfterTheirLength) {
    TSprite sprite;
    // 50 ms is 10 ticks, so only ten of the 30 ticks change anything: 10 x 3 gives rotation 30,
    // and the scales rise from 1 by 0.1 and 0.2 a tick to 2 and 3.
    sprite.SetupRotation(3, 50, 0, 0);
    sprite.SetupScale(0.1f, 0.2f, 50);
    for (int tick = 0; tick < 30; ++tick) {
        sprite.ManageRotation();
        sprite.ManageScale();
    }
    EXPECT_FLOAT_EQ(sprite.Rotation, 30);
    EXPECT_NEAR(sprite.ScaleX, 2, 1e-5);
    EXPECT_NEAR(sprite.ScaleY, 3, 1e-5);
}

TEST_F(SpriteTest, BoundsCheckKeepsTheImageOnScreen) {
    struct Case {
        float x, y, expectedX, expectedY;
    };
    // With a mid handle the position is the image's centre, so BoundsCheck holds it between 50 and
    // 974 across and 25 and 743 down, half the 100x50 image in from each edge of the 1024x768
    // screen.
    const std::vector<Case> cases = {
        {0, 0, 50, 25}, {2000, 2000, 974, 743}, {500, 300, 500, 300}, {-10, 900, 50, 743}};
    for (const Case& c : cases) {
        auto sprite = TSprite::Create(SizedImage(100, 50, 1), c.x, c.y);
        sprite->BoundsCheck();
        EXPECT_EQ(sprite->x, c.expectedX);
        EXPECT_EQ(sprite->y, c.expectedY);
    }
}

TEST_F(SpriteTest, MoveHelpersStopAtTheScreenEdge) {
    auto sprite = TSprite::Create(SizedImage(100, 50, 1), 60, 30);
    sprite->xspeed = 20;
    sprite->yspeed = 20;
    // The move helpers step by xspeed and yspeed but clamp like BoundsCheck: from 60 a 20-pixel
    // step left stops at 50, from 30 a step up stops at 25, and the steps back land on 70 and 45.
    sprite->MoveLeft();
    EXPECT_EQ(sprite->x, 50);
    sprite->MoveUp();
    EXPECT_EQ(sprite->y, 25);
    sprite->MoveRight();
    sprite->MoveDown();
    EXPECT_EQ(sprite->x, 70);
    EXPECT_EQ(sprite->y, 45);
}

TEST_F(SpriteTest, OutOfBoundsDependsOnTheHandle) {
    struct Case {
        int mid;
        float x, y;
        int expected;
    };
    // With the centre handle a sprite is out once more than half the image is past an edge (x -51
    // or 1075, y -26); with the top-left handle it must lie wholly past the left or top edge (x
    // -101), while x 1025 or y 769 is already out.
    const std::vector<Case> cases = {
        {1, -49, 300, 0},  {1, -51, 300, 1},  {1, 1074, 300, 0}, {1, 1075, 300, 1},
        {1, 500, -26, 1},  {1, 500, 793, 0},  {0, -99, 300, 0},  {0, -101, 300, 1},
        {0, 1024, 300, 0}, {0, 1025, 300, 1}, {0, 500, 769, 1},  {0, 500, -50, 0},
    };
    for (const Case& c : cases) {
        auto sprite = TSprite::Create(SizedImage(100, 50, c.mid), c.x, c.y);
        EXPECT_EQ(sprite->OutOfBounds(), c.expected) << c.mid << " " << c.x << "," << c.y;
    }
}

TEST_F(SpriteTest, MoveAppliesVelocityThenGravity) {
    TSprite sprite;
    sprite.dx = 2;
    sprite.dy = -1;
    sprite.ygravity = 0.5f;
    // Move adds velocity times Delta before gravity changes dy: x gets 2 x 0.5 = 1, y gets -1 x
    // 0.5 = -0.5, then dy becomes -1 + 0.5 x 0.5 = -0.75.
    Delta = 0.5f;
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.x, 1);
    EXPECT_FLOAT_EQ(sprite.y, -0.5f);
    EXPECT_FLOAT_EQ(sprite.dy, -0.75f);

    TSprite forward;
    forward.speed = 2;
    // Delta is still 0.5 here, so the speed of 2 moves one pixel along Rotation.
    forward.MoveForward();
    EXPECT_NEAR(forward.y, -1, 1e-5); // rotation 0 moves up the screen
    forward.Rotation = 90;
    forward.MoveForward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
}

TEST_F(SpriteTest, GlowFadesOrPulses) {
    TSprite fading;
    // Called this way the glow falls linearly from 1 by 0.1 a tick, so five ticks leave 0.5, and
    // it stops at 0 instead of going negative.
    fading.SetGlow(2, 1, 0.1f, 0, 1);
    for (int tick = 0; tick < 5; ++tick) {
        fading.ManageGlow();
    }
    EXPECT_NEAR(fading.Glow, 0.5, 1e-5);
    for (int tick = 0; tick < 20; ++tick) {
        fading.ManageGlow();
    }
    EXPECT_EQ(fading.Glow, 0);

    TSprite pulsing;
    // Called with 3 the glow pulses: a sine angle advancing 45 degrees a tick is mapped between
    // the 0.2 floor and 1, giving 0.2 + 0.8 sin 45, then 1 at 90 degrees and back to 0.2 at 180.
    pulsing.SetGlow(3, 0, 45, 0.2f, 1);
    pulsing.ManageGlow();
    EXPECT_NEAR(pulsing.Glow, 0.2 + 0.8 * std::sin(M_PI / 4), 1e-5);
    pulsing.ManageGlow();
    EXPECT_NEAR(pulsing.Glow, 1, 1e-5);
    pulsing.ManageGlow();
    pulsing.ManageGlow();
    EXPECT_NEAR(pulsing.Glow, 0.2, 1e-5);
}

TEST_F(SpriteTest, KillDropsTheAttachedSpriteAndKillsItWhenAsked) {
    auto first = std::make_shared<TSprite>();
    auto second = std::make_shared<TSprite>();
    auto third = std::make_shared<TSprite>();
    first->AttachedSprite = second;
    second->AttachedSprite = third;
    // Kill clears the first sprite's link and, because KillAttachedSprite is on by default, kills
    // the second, which clears its link to the third in turn.
    first->Kill();
    EXPECT_FALSE(first->AttachedSprite);
    EXPECT_FALSE(second->AttachedSprite);

    second->AttachedSprite = third;
    first->AttachedSprite = second;
    // With KillAttachedSprite off the attached sprite is not killed, so its own link to the third
    // survives.
    first->KillAttachedSprite = 0;
    first->Kill();
    EXPECT_TRUE(second->AttachedSprite);
}

TEST_F(SpriteTest, CoordinateHelpers) {
    TSprite sprite;
    // StoreOriginalCoords keeps (10,20) and ScaleOriginalCoords multiplies that stored point by
    // the base scales into (20,10); Centre then moves to the middle of the 1024x768 screen, and
    // SetName stores names upper-cased.
    sprite.SetPosition(10, 20);
    sprite.StoreOriginalCoords();
    sprite.BaseScaleX = 2;
    sprite.BaseScaleY = 0.5f;
    sprite.ScaleOriginalCoords();
    EXPECT_EQ(sprite.x, 20);
    EXPECT_EQ(sprite.y, 10);
    sprite.Centre();
    EXPECT_EQ(sprite.x, 512);
    EXPECT_EQ(sprite.y, 384);
    sprite.SetName("playButton");
    EXPECT_EQ(sprite.name, "PLAYBUTTON");
}

} // namespace
