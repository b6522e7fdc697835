/*
 * Tests the click helper QLMouse, the TMousePointer button state, the MouseInRect hit test and the
 * mouse and key repeat timers. ClickTest switches to a virtual clock, so each Tick advances
 * exactly the given milliseconds before calling UpdateMouseClicks. Presses reach the helper
 * through Game.Mouse, as window events would deliver them. KeysDown is cleared before and after
 * each test so a held Ctrl cannot leak into the next one. LeftClick and RightClick count the ticks
 * a button has been held, DoubleClick is 1 only in the tick of the second press, and Drag turns on
 * after a move of more than four pixels. The repeat tests count in 5 ms ticks: a result on the
 * press, then repeats after 400 ms and every 100 ms.
 */
#include "platform/clock.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/repeat.h"
#include "toolkit/toolkit_globals.h"
#include "toolkit_fixtures.h"

#include <vector>

namespace {

// Drives the click helper the way the game does: one update per 5 ms logic tick, with the
// pointer state coming from window events.
class ClickTest : public TickTest {
protected:
    void SetUp() override {
        TickTest::SetUp();
        platform::UseVirtualClock(100000);
        KeysDown.fill(0);
        Game.Mouse = std::make_shared<TMousePointer>();
        Tick(); // settle the helper's clock
    }
    void TearDown() override {
        KeysDown.fill(0);
        TickTest::TearDown();
    }

    // The default of 5 ms matches one logic tick.
    void Tick(int ms = 5) {
        platform::AdvanceVirtualClock(ms);
        mouse.UpdateMouseClicks();
    }
    void MoveTo(int x, int y) {
        Game.Mouse->x = x;
        Game.Mouse->y = y;
    }
    void Press(int x, int y) {
        MoveTo(x, y);
        Game.Mouse->ButtonDown(1);
        Tick();
    }
    void Release() {
        Game.Mouse->ButtonUp(1);
        Tick();
    }
    // Waits (in ticks) until ms have passed since the last press.
    void WaitSincePress(int ms) {
        // The press tick and the release tick already used 5 ms each. For 400 ms, the loop adds 78
        // ticks (395 ms in all), and the next Press's own tick lands exactly 400 ms after the
        // first press.
        for (int passed = 10; passed < ms; passed += 5) {
            Tick();
        }
    }

    QLMouse mouse;
};

TEST_F(ClickTest, CtrlClickIsARightClickAndNeverALeftClick) {
    KeysDown[VK::LCtrl] = 1;
    Press(10, 10);
    // Either Ctrl key turns a left press into a right click. The count grows 1, 2 while the button
    // is held and drops to 0 on release.
    EXPECT_EQ(mouse.RightClick(), 1);
    EXPECT_EQ(mouse.LeftClick(), 0);
    Tick();
    EXPECT_EQ(mouse.RightClick(), 2);
    EXPECT_EQ(mouse.LeftClick(), 0);
    Release();
    EXPECT_EQ(mouse.RightClick(), 0);

    KeysDown[VK::LCtrl] = 0;
    KeysDown[VK::RCtrl] = 1;
    Press(10, 10);
    EXPECT_EQ(mouse.RightClick(), 1);
    EXPECT_EQ(mouse.LeftClick(), 0);
}

TEST_F(ClickTest, LeftAndRightButtonsCountHeldTicks) {
    Press(10, 10);
    EXPECT_EQ(mouse.LeftClick(), 1);
    Tick();
    Tick();
    EXPECT_EQ(mouse.LeftClick(), 3);
    Release();
    EXPECT_EQ(mouse.LeftClick(), 0);
    // Button 2 is the right button and counts as a right click, never a left one.
    Game.Mouse->ButtonDown(2);
    Tick();
    EXPECT_EQ(mouse.RightClick(), 1);
    EXPECT_EQ(mouse.LeftClick(), 0);
}

TEST_F(ClickTest, DoubleClickNeedsTimeAndPlace) {
    struct Case {
        int gapMs, dx, dy, expected;
    };
    // Each axis must move less than 30 pixels (29 passes, 30 fails) and the gap must be short
    // enough (400 ms passes, 600 ms fails).
    const std::vector<Case> cases = {
        {400, 10, 0, 1}, {400, 10, 10, 1},  {600, 0, 0, 0},   {400, 30, 0, 0},
        {400, 0, 30, 0}, {400, -29, 29, 1}, {100, 0, -30, 0},
    };
    for (const Case& c : cases) {
        // A fresh helper plus one settling tick keeps each case from seeing the previous case's
        // press.
        mouse = QLMouse();
        Tick();
        Press(200, 200);
        EXPECT_EQ(mouse.DoubleClick(), 0);
        Release();
        WaitSincePress(c.gapMs);
        Press(200 + c.dx, 200 + c.dy);
        EXPECT_EQ(mouse.DoubleClick(), c.expected)
            << c.gapMs << " ms, " << c.dx << "," << c.dy << " px";
        Tick();
        EXPECT_EQ(mouse.DoubleClick(), 0); // only in the tick of the press
        Release();
    }
}

TEST_F(ClickTest, AThirdPressCanCompleteAnotherDoubleClick) {
    Press(50, 50);
    Release();
    Press(50, 50);
    EXPECT_EQ(mouse.DoubleClick(), 1);
    Release();
    // After a double click, a third press 2 pixels away and soon after completes another double
    // click with the second press.
    Press(52, 50);
    EXPECT_EQ(mouse.DoubleClick(), 1);
}

TEST_F(ClickTest, AStallDoesNotExpireTheDoubleClickWindow) {
    Press(50, 50);
    Release();
    // A single update that advances the clock by five seconds must not expire the double-click
    // window.
    Tick(5000); // the game hung for five seconds
    Press(50, 50);
    EXPECT_EQ(mouse.DoubleClick(), 1);
}

TEST_F(ClickTest, DragStartsBeyondFourPixels) {
    Press(100, 100);
    EXPECT_EQ(mouse.Drag(), 0);
    // The moved distance is the sum of both axes, so 3 + 1 = 4 is not enough and 4 + 1 = 5 starts
    // the drag.
    MoveTo(103, 101); // 3 right, 1 down: 4 pixels
    Tick();
    EXPECT_EQ(mouse.Drag(), 0);
    MoveTo(104, 101);
    Tick();
    EXPECT_EQ(mouse.Drag(), 1);
    MoveTo(100, 100);
    Tick();
    EXPECT_EQ(mouse.Drag(), 1); // a started drag stays on until release
    // Release ends the drag and resets DragStartX to -1.
    Release();
    EXPECT_EQ(mouse.IsDragging, 0);
    EXPECT_EQ(mouse.DragStartX, -1);
    EXPECT_EQ(mouse.Drag(), 0);
}

TEST_F(ClickTest, MouseInRectIncludesTheEdges) {
    auto saved = ClickMouse;
    ClickMouse = std::make_shared<QLMouse>();
    ClickMouse->x = 10;
    ClickMouse->y = 20;
    // MouseInRect reads the global ClickMouse. The point (10, 20) counts as inside both on the
    // rectangle's top-left corner and on its far right-bottom corner, while one pixel past either
    // edge is outside.
    EXPECT_EQ(MouseInRect(10, 20, 30, 40), 1);
    EXPECT_EQ(MouseInRect(0, 0, 10, 20), 1);
    EXPECT_EQ(MouseInRect(11, 0, 30, 40), 0);
    EXPECT_EQ(MouseInRect(0, 21, 30, 40), 0);
    ClickMouse = saved;
}

TEST(MousePointer, ButtonEventsKeepHeldAndPressedTotals) {
    TMousePointer pointer;
    pointer.ButtonDown(1);
    pointer.ButtonDown(2);
    // GetMb counts buttons held now, and mh counts presses since the last clear; an unknown button
    // number changes neither.
    EXPECT_EQ(pointer.GetMb(), 2);
    EXPECT_EQ(pointer.mh, 2);
    pointer.ButtonUp(2);
    EXPECT_EQ(pointer.GetMb(), 1);
    EXPECT_EQ(pointer.mh, 2); // releasing does not take back a press
    pointer.ButtonDown(7);    // no such button
    EXPECT_EQ(pointer.GetMb(), 1);
    pointer.ClearButtons();
    EXPECT_EQ(pointer.GetMb(), 0);
    EXPECT_EQ(pointer.mh, 0);
}

TEST(MousePointer, GetMhWithClearingServesOneReader) {
    TMousePointer pointer;
    pointer.ButtonDown(1);
    EXPECT_EQ(pointer.GetMh(0), 1);
    // GetMh(0) only reads the count, while GetMh(1) also clears it, so a second clearing read
    // returns 0.
    EXPECT_EQ(pointer.GetMh(1), 1);
    EXPECT_EQ(pointer.GetMh(1), 0);
    EXPECT_EQ(pointer.GetMb(), 1); // the button is still held
}

TEST(MousePointer, ManageRunsTheParticleFunctionOnlyWhileActive) {
    TMousePointer pointer;
    int calls = 0;
    pointer.ParticleFunc = [&calls] { return ++calls; };
    // Manage returns the particle function's result only while the pointer is on; while it is off,
    // the function is not called.
    EXPECT_EQ(pointer.Manage(), 1);
    pointer.Off();
    EXPECT_EQ(pointer.Manage(), 0);
    pointer.On();
    EXPECT_EQ(pointer.Manage(), 1);
    EXPECT_EQ(calls, 2);
}

class RepeatTest : public TickTest {
protected:
    void SetUp() override {
        TickTest::SetUp();
        KeysDown.fill(0);
        Game.Mouse = std::make_shared<TMousePointer>();
    }
    void TearDown() override {
        KeysDown.fill(0);
        TickTest::TearDown();
    }
};

TEST_F(RepeatTest, MouseRepeatPressThenAfter400MsThenEvery100Ms) {
    auto repeat = TMouseRepeat::Create(400, 100);
    Game.Mouse->ButtonDown(1);
    std::vector<int> repeatTicks;
    // The press itself gives 1. Each later call counts as one 5 ms tick, so 400 ms is tick 80 and
    // every 100 ms after is 20 more ticks, each returning 2.
    EXPECT_EQ(repeat->GetButton(), 1);
    for (int tick = 1; tick <= 140; ++tick) {
        int result = repeat->GetButton();
        if (result != 0) {
            EXPECT_EQ(result, 2);
            repeatTicks.push_back(tick);
        }
    }
    EXPECT_EQ(repeatTicks, (std::vector<int>{80, 100, 120, 140}));

    Game.Mouse->ButtonUp(1);
    // Releasing resets both counters, so the next press gives 1 again at once.
    EXPECT_EQ(repeat->GetButton(), 0);
    EXPECT_EQ(repeat->InitialDelayCounter, 0);
    EXPECT_EQ(repeat->DelayCounter, 0);
    Game.Mouse->ButtonDown(1);
    EXPECT_EQ(repeat->GetButton(), 1);
}

TEST_F(RepeatTest, KeyRepeatReportsOneForPressAndRepeats) {
    auto repeat = TKeyRepeat::Create(400, 100);
    EXPECT_EQ(repeat->GetKey(VK::Down), 0);
    KeysDown[VK::Down] = 1;
    std::vector<int> hits;
    for (int tick = 0; tick <= 100; ++tick) {
        int result = repeat->GetKey(VK::Down);
        if (result != 0) {
            EXPECT_EQ(result, 1);
            hits.push_back(tick);
        }
    }
    // Key repeat reports 1 for both the press and each repeat: tick 0, then 80 (400 ms) and 100
    // (100 ms later). An invalid key code gives 0.
    EXPECT_EQ(hits, (std::vector<int>{0, 80, 100}));
    EXPECT_EQ(repeat->GetKey(-5), 0);
}

} // namespace
