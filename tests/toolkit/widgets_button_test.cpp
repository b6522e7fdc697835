/*
 * Drives menus of buttons, plus a slider, through simulated pointer and key input, with one Manage
 * call per tick, and checks when a press counts as a click and how it is reported. Images are
 * registered in an image folder by name and size, and AddQuickAuto picks up the hover and pressed
 * variants when images with those names exist. A button's Clicked is a one-tick pulse, the menu's
 * Clicked(name) reads it once by name in any case, and a press taken by one button is consumed so
 * overlapping buttons see nothing. Layout tests check stacking, pairing, columns and rows against
 * the image sizes.
 */
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/menu.h"
#include "toolkit/slider.h"
#include "toolkit/toggle_helpers.h"
#include "widgets_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    // Every image the tests ask for is registered up front: the MO names supply hover images,
    // btn_down a pressed image and the On names the switched toggle and check box images; the menu
    // puts its first button at y 100 with a 10-pixel gap between buttons.
    void SetUp() override {
        ResetInput();
        for (const char* name :
             {"plain", "plainMO", "btn", "btnMO", "btn_down", "music", "musicMO", "musicOn",
              "musicOnMO", "check", "checkMO", "checkOn", "checkOnMO"}) {
            images.Add(name, 100, 40);
        }
        images.Add("tall", 60, 70);
        images.Add("tallMO", 60, 70);
        menu = TMenu::Create("", "", 0, 100, 10);
    }

    // One logic tick of the menu.
    void Tick() { menu->Manage(0, 0); }

    // Centre of a button on screen.
    static int CentreX(const TButton& b) { return static_cast<int>(b.x) + b.w / 2; }
    static int CentreY(const TButton& b) { return static_cast<int>(b.y) + b.h / 2; }

    void PressOn(const TButton& b) { PressMouse(CentreX(b), CentreY(b)); }

    ImageFolder images;
    std::shared_ptr<TMenu> menu;
};

// Both buttons share one rectangle; the first, earlier in the menu, takes the press and the second
// sees it consumed.
TEST_F(ButtonTest, OnePressOverOverlappingButtonsClicksOnlyTheFirst) {
    auto first = menu->AddQuick("plain", "first");
    auto second = menu->AddQuick("plain", "second");
    second->MoveTo(first->x, first->y);
    PressOn(*first);
    Tick();
    EXPECT_EQ(first->Clicked, 1);
    EXPECT_EQ(second->Clicked, 0) << "the press was consumed by the first button";
    EXPECT_EQ(menu->Clicked("first"), 1);
    EXPECT_EQ(menu->Clicked("second"), 0);
}

// Names are upper-cased when a button is created, so a lookup in any case matches.
TEST_F(ButtonTest, ClickedIsReportedOnceAndMatchesAnyCase) {
    auto b = menu->AddQuick("plain", "Start");
    EXPECT_EQ(b->name, "START");
    PressOn(*b);
    Tick();
    EXPECT_EQ(menu->Clicked("start"), 1);
    EXPECT_EQ(menu->Clicked("start"), 0) << "a click is reported once";
    EXPECT_EQ(menu->MouseOver("START"), 1);
    EXPECT_EQ(menu->MouseOver("start"), 1) << "mouse-over is not cleared by reading";
    HoldMouse();
    Tick();
    EXPECT_EQ(b->Clicked, 0) << "Clicked is a one-frame pulse";
}

TEST_F(ButtonTest, ClicksHappenOnThePressAndOnlyInsideTheHalfOpenRectangle) {
    auto b = menu->AddQuick("plain", "a");
    const int right = static_cast<int>(b->x) + b->w;
    const int bottom = static_cast<int>(b->y) + b->h;
    struct Case {
        int x, y;
        int clicked;
    };
    // The rectangle is half open: its top-left pixel is inside, while x + w or y + h is outside,
    // so on a 100x40 button the last clickable pixel is 99 across and 39 down.
    const std::vector<Case> cases = {{static_cast<int>(b->x), static_cast<int>(b->y), 1},
                                     {right - 1, bottom - 1, 1},
                                     {right, bottom - 1, 0},
                                     {right - 1, bottom, 0}};
    for (const auto& c : cases) {
        // ResetInput and ClearStates before each case keep one case's press or pulse out of the
        // next.
        ResetInput();
        menu->ClearStates();
        PressMouse(c.x, c.y);
        Tick();
        EXPECT_EQ(b->Clicked, c.clicked) << c.x << "," << c.y;
    }
}

TEST_F(ButtonTest, PressedDisplayRefusesASecondClickUnlessClickWhenDown) {
    auto b = menu->AddQuickAuto("btn", "b");
    ASSERT_TRUE(b->ImageMouseClick);
    // AddQuickAuto found btn_down, so the pressed image shows for 200 ms of ticks after a click.
    EXPECT_FLOAT_EQ(b->MouseClickDuration, Ticks(200));
    PressOn(*b);
    Tick();
    EXPECT_EQ(menu->Clicked("b"), 1);
    EXPECT_GT(b->MouseClickCounter, 0);

    // A new press while MouseClickCounter is still above zero is refused.
    ReleaseMouse();
    Tick();
    PressOn(*b);
    Tick();
    EXPECT_EQ(b->Clicked, 0) << "refused while the pressed image shows";
    EXPECT_EQ(menu->Clicked("b"), 0);

    ReleaseMouse();
    for (int i = 0; i < Ticks(200); ++i) {
        Tick();
    }
    EXPECT_FLOAT_EQ(b->MouseClickCounter, 0);
    PressOn(*b);
    Tick();
    EXPECT_EQ(menu->Clicked("b"), 1) << "accepted once the pressed display ran out";

    b->ClickWhenDown = 1;
    ReleaseMouse();
    Tick();
    PressOn(*b);
    Tick();
    EXPECT_EQ(menu->Clicked("b"), 1) << "ClickWhenDown accepts clicks during the display";
}

TEST_F(ButtonTest, StayDownKeepsThePressedDisplay) {
    auto b = menu->AddQuickAuto("btn", "b");
    // StayDown holds MouseClickCounter at its full duration, so the pressed image never runs out,
    // even after 1000 ms.
    b->StayDown = 1;
    PressOn(*b);
    Tick();
    ReleaseMouse();
    for (int i = 0; i < Ticks(1000); ++i) {
        Tick();
    }
    EXPECT_FLOAT_EQ(b->MouseClickCounter, b->MouseClickDuration);
}

TEST_F(ButtonTest, HoldingWithMouseRepeatClicksOnPressThenAfterTheDelaysThenRegularly) {
    auto b = menu->AddQuick("plain", "r");
    // SetupMouseRepeat(500, 100) clicks on the press, again after 500 ms of holding, then every
    // 100 ms, giving clicks at 0, 500, 600, 700 and 800 ms; HoldMouse each tick turns the fresh
    // press into a held button.
    b->SetupMouseRepeat(500, 100);
    std::vector<int> clickTicks;
    PressOn(*b);
    for (int tick = 0; tick <= Ticks(800); ++tick) {
        Tick();
        if (menu->Clicked("r")) {
            clickTicks.push_back(tick);
        }
        HoldMouse();
    }
    const std::vector<int> expected = {0, Ticks(500), Ticks(600), Ticks(700), Ticks(800)};
    EXPECT_EQ(clickTicks, expected);
    ReleaseMouse();
    Tick();
    EXPECT_EQ(b->Clicked, 0);
}

TEST_F(ButtonTest, OKButtonTakesEnterAndSpaceWhereverThePointerIs) {
    struct Case {
        int useSpace;
        int key;
        bool pointerOver;
        int clicked;
    };
    // Enter always clicks an OKButton, Space only with OKButtonUseSpace, other keys never, and the
    // pointer's position plays no part.
    const std::vector<Case> cases = {
        {1, VK::Enter, false, 1}, {1, VK::Space, false, 1}, {0, VK::Space, false, 0},
        {0, VK::Enter, false, 1}, {1, VK::Enter, true, 1},  {1, 'A', false, 0},
    };
    auto b = menu->AddQuick("plain", "ok");
    b->OKButton = 1;
    for (const auto& c : cases) {
        ResetInput();
        menu->ClearStates();
        b->OKButtonUseSpace = c.useSpace;
        if (c.pointerOver) {
            MoveMouse(CentreX(*b), CentreY(*b));
        }
        HitKey(c.key);
        Tick();
        EXPECT_EQ(menu->Clicked("ok"), c.clicked)
            << "key " << c.key << " useSpace " << c.useSpace << " over " << c.pointerOver;
    }
}

TEST_F(ButtonTest, DisabledButtonReactsOnlyWithClickDisabled) {
    auto b = menu->AddQuick("plain", "d");
    b->Disabled = 1;
    PressOn(*b);
    Tick();
    EXPECT_EQ(b->MouseOver, 1);
    EXPECT_EQ(menu->Clicked("d"), 1) << "ClickDisabled defaults to 1";

    // With ClickDisabled off the disabled button neither hovers nor takes the press, so the
    // mouse's mh stays 1.
    b->ClickDisabled = 0;
    ResetInput();
    PressOn(*b);
    Tick();
    EXPECT_EQ(b->MouseOver, 0);
    EXPECT_EQ(b->Clicked, 0);
    EXPECT_EQ(Game.Mouse->mh, 1) << "an inert button leaves the press to others";
}

TEST_F(ButtonTest, InactiveButtonIsNeitherManagedNorDrawn) {
    auto b = menu->AddQuick("plain", "i");
    b->Active = 0;
    PressOn(*b);
    Tick();
    EXPECT_EQ(b->Clicked, 0);
    EXPECT_EQ(b->Draw(), 0);
    // AlwaysDraw overrides Active for drawing only; Draw returns 1 when it draws.
    b->AlwaysDraw = 1;
    EXPECT_EQ(b->Draw(), 1);
}

TEST_F(ButtonTest, MouseOverUserFunctionCanVetoTheHover) {
    auto b = menu->AddQuick("plain", "v");
    // A MouseOverUserFunction returning nonzero cancels the hover and with it the click.
    b->MouseOverUserFunction = [] { return 1; };
    PressOn(*b);
    Tick();
    EXPECT_EQ(b->MouseOver, 0);
    EXPECT_EQ(b->Clicked, 0);
}

TEST_F(ButtonTest, MenuIgnoresInputDuringAFadeOrWithThePointerOff) {
    auto b = menu->AddQuick("plain", "f");
    // Manage returns 0 and takes no input while a game fade is active or the pointer is inactive,
    // and 1 once the click lands.
    Game.GameFade.Active = 1;
    PressOn(*b);
    EXPECT_EQ(menu->Manage(0, 0), 0);
    EXPECT_EQ(b->Clicked, 0);
    Game.GameFade.Active = 0;
    Game.Mouse->Active = 0;
    EXPECT_EQ(menu->Manage(0, 0), 0);
    EXPECT_EQ(b->Clicked, 0);
    Game.Mouse->Active = 1;
    EXPECT_EQ(menu->Manage(0, 0), 1);
    EXPECT_EQ(b->Clicked, 1);
}

TEST_F(ButtonTest, MenuOffsetMovesTheHitArea) {
    auto b = menu->AddQuick("plain", "o");
    // Manage's offsets shift where buttons are hit: a press 300 pixels right of the button's own
    // centre clicks it when the menu is managed at 300 across.
    PressMouse(CentreX(*b) + 300, CentreY(*b));
    menu->Manage(300, 0);
    EXPECT_EQ(menu->Clicked("o"), 1);
}

TEST_F(ButtonTest, GrowOnHoverRisesToItsMaximumAndFallsBack) {
    auto b = menu->AddQuick("plain", "g");
    // ScaleOnMO rises 0.05 a tick while hovered and stops at 1.2 within the ten ticks, then falls
    // 0.1 a tick once left: 1.1 after one tick, then 1.0 and no lower.
    b->SetupScaleOnMO(1.2f, 0.05f, 0.1f);
    MoveMouse(CentreX(*b), CentreY(*b));
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.2f);
    MoveMouse(0, 0);
    Tick();
    EXPECT_NEAR(b->ScaleOnMO, 1.1f, 1e-5);
    Tick();
    Tick();
    EXPECT_FLOAT_EQ(b->ScaleOnMO, 1.0f);
}

TEST_F(ButtonTest, FixedGlowIsFullWhileHoveringAndFadesAfterwards) {
    auto b = menu->AddQuick("plain", "glow");
    // The glow is high after two hovered ticks and, once the pointer leaves, drops 0.25 a tick,
    // reaching 0 within five ticks.
    b->SetFixedGlowOnMO(1.0f, 0.25f, 0);
    MoveMouse(CentreX(*b), CentreY(*b));
    Tick();
    Tick();
    EXPECT_GT(b->Glow, 0.7f);
    MoveMouse(0, 0);
    for (int i = 0; i < 5; ++i) {
        Tick();
    }
    EXPECT_FLOAT_EQ(b->Glow, 0.0f);
}

TEST_F(ButtonTest, AddingStacksButtonsAndCountsTheHeight) {
    auto a = menu->AddQuick("plain", "a");
    auto b = menu->AddQuick("tall", "b");
    // Each added button sits below the last plus the 10-pixel gap, and h adds heights and the gaps
    // between them but none after the last.
    EXPECT_FLOAT_EQ(a->y, 100);
    EXPECT_FLOAT_EQ(b->y, 100 + 40 + 10);
    EXPECT_EQ(menu->h, 40 + 10 + 70);
    EXPECT_FLOAT_EQ(a->x, (ScreenWidth - 100) / 2) << "added buttons are centred on the screen";
    EXPECT_EQ(a->UseMenuPath, 1);
}

TEST_F(ButtonTest, AddQuickAutoWithoutVariantsMakesAPlainButton) {
    auto b = menu->AddQuickAuto("plain", "p");
    EXPECT_TRUE(b->ImageMouseOver);
    EXPECT_FALSE(b->ImageDisabled);
    EXPECT_FALSE(b->ImageMouseClick);
}

TEST_F(ButtonTest, PairsSitSideBySideWithPrefixedNames) {
    // AddPair prefixes both names with q, places the second image 30 pixels right of the first's
    // 100-pixel width and counts only the taller height; SetPairX puts the first at 10 and the
    // second 100 + 30 further on, at 140.
    menu->AddPair("plain", "tall", 30, "q");
    auto first = menu->FindButton("qplain");
    auto second = menu->FindButton("QTALL");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(second->x, first->x + 100 + 30);
    EXPECT_EQ(menu->h, 70) << "the taller of the two";
    menu->SetPairX("qplain", "qtall", 10);
    EXPECT_FLOAT_EQ(first->x, 10);
    EXPECT_FLOAT_EQ(second->x, 140);
}

TEST_F(ButtonTest, ColumnAndRowLayoutsAreCentred) {
    menu->AddQuick("plain", "a");
    menu->AddQuick("plain", "b");
    // MakeColumn restacks with a 20-pixel gap, 40 + 20 + 40 tall and 100 wide; MakeRow lays them
    // side by side, 100 + 20 + 100 = 220 wide, and CalcCoords centres the result on the screen.
    menu->MakeColumn(20);
    EXPECT_EQ(menu->CalcHeight(), 40 + 20 + 40);
    EXPECT_EQ(menu->CalcWidth(), 100);
    menu->CalcCoords();
    EXPECT_FLOAT_EQ(menu->x, (ScreenWidth - 100) / 2);
    EXPECT_FLOAT_EQ(menu->y, (ScreenHeight - 100) / 2);
    menu->MakeRow(20);
    EXPECT_EQ(menu->CalcWidth(), 220);
    menu->CalcCoords();
    EXPECT_FLOAT_EQ(menu->x, (ScreenWidth - 220) / 2);
}

TEST_F(ButtonTest, ClearStatesResetsEveryButton) {
    // A click, a hover, a growing scale and a glow are set up first, so ClearStates has something
    // to reset in each.
    auto b = menu->AddQuickAuto("btn", "c");
    b->SetupScaleOnMO(1.5f, 0.5f, 0.01f);
    PressOn(*b);
    Tick();
    Tick();
    menu->ClearStates();
    EXPECT_EQ(b->Clicked, 0);
    EXPECT_EQ(b->MouseOver, 0);
    EXPECT_FLOAT_EQ(b->MouseClickCounter, 0);
    EXPECT_FLOAT_EQ(b->ScaleOnMO, 1);
    EXPECT_FLOAT_EQ(b->Glow, 0);
}

TEST_F(ButtonTest, ToggleAndCheckBoxSwitchImagesAndKeepTheirNames) {
    // The toggle's images come from its base name with On and MO added, and switching swaps both
    // the image and the hover image while the button's name stays as created; the check box shows
    // CHECK or CHECKON whatever its own name.
    auto toggle = AddToggleButton(*menu, 0, "music");
    auto check = AddCheckBox(*menu, 1, "timer");
    EXPECT_EQ(toggle->name, "MUSIC");
    EXPECT_EQ(check->name, "TIMER");
    EXPECT_EQ(check->image->name, "CHECKON");

    SetToggleState(*menu, *toggle, 1);
    EXPECT_EQ(toggle->name, "MUSIC");
    EXPECT_EQ(toggle->image->name, "MUSICON");
    EXPECT_EQ(toggle->ImageMouseOver->name, "MUSICONMO");
    SetToggleState(*menu, *toggle, 0);
    EXPECT_EQ(toggle->image->name, "MUSIC");
    SetCheckBoxState(*menu, *check, 0);
    EXPECT_EQ(check->name, "TIMER");
    EXPECT_EQ(check->image->name, "CHECK");
}

TEST_F(ButtonTest, ImageNamesAreCaseBlindOnDisk) {
    // Image names are looked up without regard to case, so PLAIN finds the image registered as
    // plain.
    auto b = menu->AddQuick("PLAIN", "x");
    ASSERT_TRUE(b->image);
    EXPECT_EQ(b->w, 100);
}

TEST_F(ButtonTest, SliderValuesAtTheEndsAndTheMiddle) {
    images.Add("track", 200, 10);
    images.Add("knob", 10, 10);
    // The track is 200 pixels wide at (100, 300) with a 10-pixel knob, and values come from the
    // pointer's place on the inner 180 pixels, 10 in from each end: x 110 gives 0, 200 gives 50,
    // 290 gives 100, 155 gives 45/180 of 100 = 25, and points beyond the ends clamp.
    auto slider = TSlider::CreateSpecial("track", "knob", 100, 300, 10, "volume", 5);
    EXPECT_EQ(slider->Value, 50);
    struct Case {
        int pointerX;
        int value;
    };
    for (const Case& c : std::vector<Case>{{100 + 10, 0},
                                           {100 + 100, 50},
                                           {100 + 190, 100},
                                           {95, 0},
                                           {100 + 205, 100},
                                           {100 + 55, 25}}) {
        PressMouse(c.pointerX, 305);
        EXPECT_EQ(slider->Manage(), 1);
        EXPECT_EQ(slider->Value, c.value) << "pointer at " << c.pointerX;
    }
    // SetValue puts the knob's left edge half the 10-pixel knob before the value's point, 290 - 5
    // for 100, and clamps values above 100.
    slider->SetValue(100);
    EXPECT_EQ(slider->DotX, 100 + 10 + 180 - 5);
    slider->SetValue(150);
    EXPECT_EQ(slider->Value, 100);

    ReleaseMouse();
    MoveMouse(200, 305);
    slider->SetValue(20);
    EXPECT_EQ(slider->Manage(), 1) << "hovering reports the slider";
    EXPECT_EQ(slider->Value, 20) << "the value only follows a held button";
    // A press at y 315, the track's 10 pixels plus 5 below its top, falls outside the area Manage
    // responds to.
    PressMouse(200, 300 + 10 + 5);
    EXPECT_EQ(slider->Manage(), 0) << "below the grab area";
    EXPECT_EQ(slider->MouseOver, 0);
}

} // namespace
