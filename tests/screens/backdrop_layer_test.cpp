// The game screen's cached backdrop: the background with the word boxes composed over it must look
// like the background with the word boxes drawn over it, and must follow the panels drawn.
#include "platform/pixmap.h"
#include "platform/render.h"
#include "screens/backdrop_layer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Panel = TBackdropLayer::Panel;

// Pixels are four bytes in the order red, green, blue, alpha.
std::shared_ptr<platform::Pixmap> Filled(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto pixmap = std::make_shared<platform::Pixmap>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = pixmap->Pixel(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = a;
        }
    }
    return pixmap;
}

std::shared_ptr<platform::Image> ImageOf(std::shared_ptr<platform::Pixmap> pixmap) {
    return platform::Image::FromPixmap(std::move(pixmap), 0);
}

TEST(BackdropCompose, PanelsBlendOverTheBackgroundByTheirAlphaTintAndFade) {
    struct Case {
        const char* what;
        uint8_t alpha;
        uint8_t tintRed, fade;
        // The expected red follows 200 × alpha/255 × tint/255 × fade/255 over a red 0 background:
        // 230 gives 180, 128 gives 100, and tint and fade at 128 together give 50.
        int expectedRed; // the background is red 0, the panel red 200
    };
    const Case cases[] = {
        {"a clear panel leaves the background", 0, 255, 255, 0},
        {"an opaque panel replaces it", 255, 255, 255, 200},
        {"a translucent panel mixes", 230, 255, 255, 180},
        {"a tint scales the panel's colour", 255, 128, 255, 100},
        {"a fade scales the panel's alpha", 255, 255, 128, 100},
        {"both", 255, 128, 128, 50},
    };
    // Green is 50 in both the background and the panel, so any mix of the two keeps green at 50.
    auto background = Filled(8, 6, 0, 50, 100, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto panel = ImageOf(Filled(4, 4, 200, 50, 100, c.alpha));
        Panel drawn{panel, 2, 1};
        drawn.red = c.tintRed;
        drawn.alpha = c.fade;
        auto composed = TBackdropLayer::Compose(*background, {drawn});
        ASSERT_TRUE(composed);
        EXPECT_FALSE(composed->HasAlpha());
        // Pixel (3,2) lies inside the panel, which covers columns 2–5 and rows 1–4.
        EXPECT_NEAR(composed->Pixel(3, 2)[0], c.expectedRed, 1);
        EXPECT_NEAR(composed->Pixel(3, 2)[1], 50, 2) << "the renderer truncates, so may we";
        EXPECT_EQ(composed->Pixel(3, 2)[3], 255);
        EXPECT_EQ(composed->Pixel(0, 0)[0], 0) << "outside the panel";
        EXPECT_EQ(composed->Pixel(6, 5)[0], 0) << "outside the panel";
    }
}

TEST(BackdropCompose, PanelsHangingOffTheEdgesAreCutAndSeeThroughBackgroundsRefused) {
    auto background = Filled(8, 6, 0, 0, 0, 255);
    auto panel = ImageOf(Filled(4, 4, 255, 255, 255, 255));
    // A white panel at (-2,-2) is cut to columns and rows 0–1, so (1,1) is white and (2,2) black.
    // One at (6,4) is cut to columns 6–7 and rows 4–5, so (7,5) is white.
    auto composed = TBackdropLayer::Compose(*background, {{panel, -2, -2}, {panel, 6, 4}});
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->Pixel(1, 1)[0], 255);
    EXPECT_EQ(composed->Pixel(2, 2)[0], 0);
    EXPECT_EQ(composed->Pixel(7, 5)[0], 255);

    // A single background pixel that is not fully opaque makes Compose refuse and return nothing.
    background->Pixel(4, 4)[3] = 254;
    EXPECT_FALSE(TBackdropLayer::Compose(*background, {{panel, 0, 0}}));
}

class BackdropOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The display is opened once for the whole suite and shut down after its last test.
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    static void TearDownTestSuite() { platform::ShutdownVideo(); }

    void SetUp() override {
        platform::ResetDrawState();
        // Red follows the column and green the row, so a panel composed in the wrong place shows
        // up as a difference.
        auto pixels = Filled(platform::LogicalWidth(), platform::LogicalHeight(), 0, 0, 0, 255);
        for (int y = 0; y < pixels->Height(); ++y) {
            for (int x = 0; x < pixels->Width(); ++x) {
                pixels->Pixel(x, y)[0] = static_cast<uint8_t>(x);
                pixels->Pixel(x, y)[1] = static_cast<uint8_t>(y);
            }
        }
        background = ImageOf(pixels);
        // An alpha of 230 makes the panel translucent, so the background it covers must show
        // through.
        panel = ImageOf(Filled(300, 200, 30, 40, 90, 230));
    }

    // One frame as the game screen draws it: the backdrop, then the panel (in the drawing state
    // setUp leaves) unless the backdrop already shows it, and the whole frame once more when the
    // backdrop says it was wrong. Returns whether the panel was drawn on the first pass.
    bool Frame(
        bool withPanel, void (*setUp)() = [] {}) {
        bool drawn = Pass(withPanel, setUp);
        // EndFrame reports that the frame just drawn was wrong, so the whole frame is drawn again.
        if (layer.EndFrame()) {
            Pass(withPanel, setUp);
            EXPECT_FALSE(layer.EndFrame()) << "a second pass is always right";
        }
        platform::ResetDrawState();
        return drawn;
    }

    bool Pass(bool withPanel, void (*setUp)()) {
        platform::ResetDrawState();
        platform::Cls();
        layer.DrawBackground(background, 0, 0);
        setUp();
        // Offer returns true when the backdrop already shows this panel at this place; only
        // otherwise is the panel drawn directly.
        if (withPanel && !layer.Offer(panel, 10, 20)) {
            platform::DrawImage(*panel, 10, 20);
            return true;
        }
        return false;
    }

    std::shared_ptr<platform::Pixmap> Reference(
        bool withPanel, void (*setUp)() = [] {}) {
        platform::ResetDrawState();
        platform::Cls();
        platform::DrawImage(*background, 0, 0);
        setUp();
        if (withPanel) {
            platform::DrawImage(*panel, 10, 20);
        }
        platform::ResetDrawState();
        return Screen();
    }

    static std::shared_ptr<platform::Pixmap> Screen() {
        return platform::GrabPixmap(0, 0, platform::LogicalWidth(), platform::LogicalHeight());
    }

    static int LargestDifference(const platform::Pixmap& a, const platform::Pixmap& b) {
        int largest = 0;
        for (size_t i = 0; i < a.Bytes().size(); ++i) {
            // Alpha bytes (every fourth byte) are skipped, so only the colours are compared. Both
            // pixmaps are the size of the logical screen.
            if (i % 4 != 3) {
                largest = std::max(largest, std::abs(a.Bytes()[i] - b.Bytes()[i]));
            }
        }
        return largest;
    }

    TBackdropLayer layer;
    std::shared_ptr<platform::Image> background, panel;
};

TEST_F(BackdropOnScreen, AKeptPanelIsSkippedAndTheFrameLooksTheSame) {
    struct Case {
        const char* what;
        void (*setUp)();
    };
    const Case cases[] = {
        {"as it is", [] {}},
        {"tinted", [] { platform::SetColor(255, 0, 0); }},
        {"faded", [] { platform::SetAlpha(0.35f); }},
        {"tinted and faded",
         [] {
             platform::SetColor(0, 255, 0);
             platform::SetAlpha(0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a cached layer, so its first frame must draw the panel itself.
        layer.Clear();
        const auto withPanel = Reference(true, c.setUp);
        EXPECT_TRUE(Frame(true, c.setUp)) << "the first frame draws the panel itself";
        EXPECT_TRUE(layer.HasLayer());
        EXPECT_FALSE(Frame(true, c.setUp)) << "later frames find it on the backdrop";
        auto shown = Screen();
        ASSERT_TRUE(shown && withPanel);
        // The frame drawn through the cached backdrop matches the direct drawing exactly.
        EXPECT_EQ(LargestDifference(*shown, *withPanel), 0);
    }

    // The panel goes away: the very first frame without it shows the plain background, although
    // the backdrop it started from still had the panel.
    Frame(false);
    EXPECT_FALSE(layer.HasLayer());
    EXPECT_EQ(LargestDifference(*Screen(), *Reference(false)), 0);

    // It moves: the frame shows it once, where it is now.
    Frame(true);
    Frame(true);
    layer.DrawBackground(background, 0, 0);
    // After two frames the backdrop holds the panel at (10,20); at (40,20) it is refused and drawn
    // directly.
    EXPECT_FALSE(layer.Offer(panel, 40, 20));
    platform::DrawImage(*panel, 40, 20);
    EXPECT_TRUE(layer.EndFrame()) << "the backdrop showed it at its old place";

    // A new background starts over.
    Frame(true);
    background = ImageOf(Filled(platform::LogicalWidth(), platform::LogicalHeight(), 9, 9, 9, 255));
    // The new background drops the cached layer, so the panel is drawn directly again.
    EXPECT_TRUE(Frame(true));
}

TEST_F(BackdropOnScreen, PanelsDrawnAnyOtherWayAreNeverSkipped) {
    struct Case {
        const char* what;
        void (*setUp)();
        float x;
    };
    const Case cases[] = {
        {"scaled", [] { platform::SetScale(2, 2); }, 10},
        {"turned", [] { platform::SetRotation(90); }, 10},
        {"added as light", [] { platform::SetBlend(platform::Blend::Light); }, 10},
        {"clipped", [] { platform::SetViewport(0, 0, 100, 100); }, 10},
        {"between pixels", [] {}, 10.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int frame = 0; frame < 3; ++frame) {
            platform::ResetDrawState();
            // The viewport is restored to the full screen each frame so that only the case's own
            // setting differs.
            platform::SetViewport(0, 0, platform::LogicalWidth(), platform::LogicalHeight());
            layer.DrawBackground(background, 0, 0);
            c.setUp();
            EXPECT_FALSE(layer.Offer(panel, c.x, 20));
            // Three frames give the layer time to be built, if it ever would be; afterwards there
            // must still be no layer.
            layer.EndFrame();
        }
        EXPECT_FALSE(layer.HasLayer());
    }
    platform::ResetDrawState();
    platform::SetViewport(0, 0, platform::LogicalWidth(), platform::LogicalHeight());

    // Outside the game screen's frame (another screen drawing a grid) nothing is skipped.
    Frame(true);
    Frame(true);
    // A layer was built by the two frames, but without DrawBackground in this frame Offer refuses,
    // and it refuses again after SkipFrame.
    EXPECT_FALSE(layer.Offer(panel, 10, 20));
    layer.SkipFrame(); // a cross-fade frame
    EXPECT_FALSE(layer.Offer(panel, 10, 20));
}

} // namespace
