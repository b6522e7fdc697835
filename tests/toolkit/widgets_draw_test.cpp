// Drawing on the headless display: each widget state shows exactly the image it should, and the
// dialogs, editor, list box and particles draw without leaving the renderer changed.

#include "platform/render.h"
#include "toolkit/button.h"
#include "toolkit/color.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/game_image.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/particle.h"
#include "toolkit/particle_list.h"
#include "toolkit/slide_line.h"
#include "toolkit/slider.h"
#include "toolkit/text_input.h"
#include "toolkit/toolkit_globals.h"
#include "widgets_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace widgets_test;

namespace {

// One pixel's colour; the defaulted == lets EXPECT_EQ compare two of them, and the operator<<
// below makes a failing check print the triple instead of raw bytes.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class WidgetDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Other suites of this program may close the display; open it when it is not.
        if (!platform::DisplayIsOpen()) {
            // The dummy video driver lets the display open with no real screen; the final 0 keeps
            // any driver already set in the environment.
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            std::string error;
            platform::OpenDisplay(platform::DisplaySettings{}, error);
        }
        // TearDown reads this flag and returns early when no display opened, since set-up then
        // swapped nothing.
        opened = platform::DisplayIsOpen();
        if (!opened) {
            GTEST_SKIP() << "no display";
        }
        ResetInput();
        // Each state image of the button is a different solid colour, so a single pixel tells
        // which one was drawn: red normal, green mouse-over, blue pressed, yellow disabled.
        images.Add("face", 100, 40, 255, 0, 0);
        images.Add("faceMO", 100, 40, 0, 255, 0);
        images.Add("face_down", 100, 40, 0, 0, 255);
        images.Add("face_disabled", 100, 40, 255, 255, 0);
        for (const char* name :
             {"OK", "OKMO", "Cancel", "CancelMO", "Yes", "YesMO", "No", "NoMO"}) {
            images.Add(name, 80, 30);
        }
        images.Add("input", 400, 200, 30, 30, 60);
        // The global bank is replaced by a fresh one reading from the temporary folder and put
        // back in TearDown, so other suites keep their own images.
        savedBank = ImageBank;
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath(images.Path());
        ImageBank->Load("input", "", -1, 0);
        ImageBank->Load("input", "inputlong", -1, 0);
        // Dialog sounds are emptied while these tests run and restored in TearDown.
        savedSounds = {DialogMenuSoundMO, DialogMenuSoundClick};
        DialogMenuSoundMO.clear();
        DialogMenuSoundClick.clear();
        // Starting from the default draw state and a black screen lets ExpectNeutralRenderer
        // compare against defaults and makes undrawn pixels read (0,0,0).
        platform::ResetDrawState();
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
    }

    void TearDown() override {
        if (!opened) {
            return;
        }
        ImageBank = savedBank;
        DialogMenuSoundMO = savedSounds.first;
        DialogMenuSoundClick = savedSounds.second;
        Game.BlockKeys = 0;
        Game.IgnoreEscapeKey = 0;
    }

    // A failed grab returns (-1,-1,-1), which no real pixel can equal, so a check on it fails
    // instead of passing.
    static Rgb At(int x, int y) {
        auto pixmap = platform::GrabPixmap(x, y, 1, 1);
        if (!pixmap) {
            return {-1, -1, -1};
        }
        const uint8_t* p = pixmap->Pixel(0, 0);
        return {p[0], p[1], p[2]};
    }

    // A widget that changes scale, alpha, colour or rotation and does not restore it would leak
    // into everything drawn after it; these are the renderer defaults: scale 1, alpha 1, white, no
    // rotation.
    static void ExpectNeutralRenderer() {
        float sx = 0, sy = 0;
        platform::GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, 1);
        EXPECT_FLOAT_EQ(sy, 1);
        EXPECT_FLOAT_EQ(platform::GetAlpha(), 1);
        int r = 0, g = 0, b = 0;
        platform::GetColor(r, g, b);
        EXPECT_EQ(Rgb({r, g, b}), Rgb({255, 255, 255}));
        EXPECT_FLOAT_EQ(platform::GetRotation(), 0);
    }

    bool opened = false;
    ImageFolder images;
    std::shared_ptr<TImageBank> savedBank;
    std::pair<std::string, std::string> savedSounds;
};

TEST_F(WidgetDrawTest, EachButtonStateDrawsItsOwnImage) {
    auto menu = TMenu::Create("", "", 0, 300, 10);
    auto button = menu->AddQuickAuto("face", "face");
    // The centre of the 100x40 face image, a point every state image covers.
    const int cx = static_cast<int>(button->x) + 50, cy = static_cast<int>(button->y) + 20;
    auto drawn = [&] {
        platform::Cls();
        menu->Draw(0, 0);
        return At(cx, cy);
    };
    EXPECT_EQ(drawn(), Rgb({255, 0, 0})) << "normal";
    MoveMouse(cx, cy);
    menu->Manage(0, 0);
    EXPECT_EQ(drawn(), Rgb({0, 255, 0})) << "mouse over";
    // PressMouse marks the button as held and newly hit, so this Manage sees a fresh press and
    // shows the down image.
    PressMouse(cx, cy);
    menu->Manage(0, 0);
    EXPECT_EQ(drawn(), Rgb({0, 0, 255})) << "pressed";
    ReleaseMouse();
    MoveMouse(0, 0);
    menu->ClearStates();
    // With the pointer moved away at (0,0), the disabled button must show its own yellow image.
    button->Disabled = 1;
    menu->Manage(0, 0);
    EXPECT_EQ(drawn(), Rgb({255, 255, 0})) << "disabled";
    MoveMouse(cx, cy);
    menu->Manage(0, 0);
    EXPECT_EQ(drawn(), Rgb({0, 255, 0})) << "disabled but clickable, under the pointer";
    ExpectNeutralRenderer();
}

TEST_F(WidgetDrawTest, GrowOnHoverGrowsAboutTheCentre) {
    auto menu = TMenu::Create("", "", 0, 300, 10);
    auto button = menu->AddQuick("face", "face");
    button->SetupScaleOnMO(1.2f, 1.0f, 0.01f);
    button->SetupCaption("Go", nullptr, TColor::Create(255, 255, 255), nullptr, nullptr, nullptr);
    const int left = static_cast<int>(button->x), top = static_cast<int>(button->y);
    // The pointer sits on the centre of the 100x40 button so the hover growth starts.
    MoveMouse(left + 50, top + 20);
    menu->Manage(0, 0);
    platform::Cls();
    menu->Draw(0, 0);
    // A pixel 5 px left of the original edge is green only if the mouse-over image was drawn wider
    // and stretched to both sides of the centre; with a 100 px width this needs at least 110 px,
    // spanning left-5 to left+104.
    EXPECT_EQ(At(left - 5, top + 20), Rgb({0, 255, 0})) << "grown past its left edge";
    EXPECT_EQ(At(left + 104, top + 20), Rgb({0, 255, 0})) << "and past its right edge";
    ExpectNeutralRenderer();
}

TEST_F(WidgetDrawTest, DialogsEditorListAndParticlesDraw) {
    auto dialog = CreateTextInputDialog(1, "Your name?");
    dialog->SetTransitions(100, 100, 0.5f, 1, 2, 1);
    // Each of the 40 frames runs Manage then Draw, and Draw must return 1 on every frame, during
    // the transitions as well as after them.
    for (int i = 0; i < 40; ++i) {
        if (i == 25) {
            TypeText(U"Zoë"); // after the opening slide, which flushes the input as it ends
        }
        dialog->Manage();
        platform::Cls();
        EXPECT_EQ(dialog->Draw(), 1);
    }
    EXPECT_EQ(dialog->GetText(), "Zoë");
    ExpectNeutralRenderer();
    // A point 5 px inside the left edge and 100 px down must show the panel colour (30,30,60) of
    // the "input" image, proving the dialog ended its transition at its own position.
    const int insideX = dialog->x + 5, insideY = dialog->y + 100;
    EXPECT_EQ(At(insideX, insideY), Rgb({30, 30, 60})) << "the panel is in place";

    TListBox list;
    list.Init(100, 100, 200, 100, 500);
    list.SetupFont(nullptr, TColor::Create(255, 255, 255), nullptr, nullptr,
                   TColor::Create(255, 255, 0));
    list.Strings = {"Ann", "Bob"};
    // Index 1 selects "Bob", the second row.
    list.SetIndex(1);
    platform::Cls();
    list.Draw();
    // One pixel inside the top-left of the selected row must carry the highlight colour (0,0,150).
    EXPECT_EQ(At(101, static_cast<int>(list.GetIndexY()) + 1), Rgb({0, 0, 150}))
        << "the highlight sits on the selected row";
    ExpectNeutralRenderer();

    TParticleList particles;
    auto glow = ImageBank->Find("input");
    // Particles and slide lines are only drawn here; the test checks that they leave the renderer
    // as they found it, not their pixels.
    particles.AddNew(500, 400, glow, 1, 0, 0, 300, 1, 1, 2, 1, 0, 0, 0);
    particles.Manage();
    particles.Draw();
    TSlideLineList lines;
    lines.Add("Row", 0, 0, 100, 100, 100);
    lines.Start();
    lines.Manage();
    lines.Draw();
    ExpectNeutralRenderer();
    // Blending must also be back to the alpha mode.
    EXPECT_EQ(platform::GetBlend(), platform::Blend::Alpha);
}

} // namespace
