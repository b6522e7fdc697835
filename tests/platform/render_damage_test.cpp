// Drawing only the tiles that changed must give the picture a whole redraw gives, whatever
// changed between two frames.

#include "platform/render.h"
#include "platform/render_damage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

using Scene = std::function<void(int frame)>;

// Builds a w x h image whose channels vary with position and seed, so pictures with different
// seeds differ pixel by pixel. An alpha below 255 flags the pixmap as translucent.
std::shared_ptr<platform::Image> Picture(int w, int h, uint8_t alpha, int seed) {
    auto pixmap = std::make_shared<platform::Pixmap>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = pixmap->Pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 3 + seed);
            p[1] = static_cast<uint8_t>(y * 5 + seed * 7);
            p[2] = static_cast<uint8_t>((x ^ y) + seed * 13);
            p[3] = alpha;
        }
    }
    pixmap->SetHasAlpha(alpha != 255);
    return platform::Image::FromPixmap(pixmap, 0);
}

class DrawOnlyChanges : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver already set in the environment; otherwise the dummy
        // driver lets the suite run without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
        backdrop = Picture(1024, 768, 255, 1);
        glass = Picture(90, 70, 140, 2);
    }
    static void TearDownTestSuite() {
        backdrop.reset();
        glass.reset();
        platform::ShutdownVideo();
    }

    void SetUp() override {
        platform::ResetDrawState();
        platform::SetViewport(0, 0, 1024, 768);
        // Each test starts in the mode under test, where a flip draws only the changed tiles.
        platform::detail::SetDrawOnlyChanges(true);
    }

    // The backdrop, a translucent pane and whatever the scene adds, flipped, then read back.
    static std::shared_ptr<platform::Pixmap> Frame(const Scene& scene, int frame) {
        // Resetting first makes each frame independent of whatever the previous frame or test left
        // set.
        platform::ResetDrawState();
        platform::SetViewport(0, 0, 1024, 768);
        platform::SetBlend(platform::Blend::Solid);
        platform::DrawImage(*backdrop, 0, 0);
        platform::SetBlend(platform::Blend::Alpha);
        platform::DrawImage(*glass, 600, 500);
        scene(frame);
        // State and viewport are reset before the flip, so the read-back covers the full 1024x768
        // screen whatever viewport the scene set.
        platform::ResetDrawState();
        platform::SetViewport(0, 0, 1024, 768);
        platform::Flip(0);
        return platform::GrabPixmap(0, 0, 1024, 768);
    }

    // Renders the same frame with change tracking off to get the reference picture. It then turns
    // tracking back on for the next case.
    static std::shared_ptr<platform::Pixmap> WholeRedraw(const Scene& scene, int frame) {
        platform::detail::SetDrawOnlyChanges(false);
        auto picture = Frame(scene, frame);
        platform::detail::SetDrawOnlyChanges(true);
        return picture;
    }

    static int DifferentPixels(const platform::Pixmap& a, const platform::Pixmap& b) {
        int different = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                // Only the first three bytes are compared, so any difference in the read-back
                // alpha byte is ignored.
                different += std::memcmp(a.Pixel(x, y), b.Pixel(x, y), 3) != 0;
            }
        }
        return different;
    }

    static inline std::shared_ptr<platform::Image> backdrop;
    static inline std::shared_ptr<platform::Image> glass;
};

struct Change {
    const char* name;
    Scene scene;
    // When true, the test also demands that fewer tiles were drawn than the screen has. The
    // cleared case sets it to false because clearing touches every tile.
    bool partial = true; // only some tiles need drawing again
};

TEST_F(DrawOnlyChanges, SecondFrameMatchesAWholeRedraw) {
    auto sprite = Picture(64, 64, 200, 3);
    auto edited = Picture(50, 40, 255, 4);
    std::shared_ptr<platform::Image> replaced;
    const Change changes[] = {
        {"nothing changes", [&](int) { platform::DrawImage(*sprite, 100, 100); }},
        {"moves one pixel", [&](int f) { platform::DrawImage(*sprite, 100.0f + f, 100); }},
        {"moves less than a pixel",
         [&](int f) { platform::DrawImage(*sprite, 100.4f + 0.3f * f, 90); }},
        {"tint",
         [&](int f) {
             // Frame 0 draws untinted and frame 1 lowers green to 255 - 90 = 165, so only the tint
             // differs.
             platform::SetColor(255, 255 - 90 * f, 255);
             platform::DrawImage(*sprite, 100, 100);
         }},
        {"alpha",
         [&](int f) {
             // Alpha goes from 1.0 to 0.6 while the sprite sits over the glass pane drawn at
             // (600,500).
             platform::SetAlpha(1.0f - 0.4f * static_cast<float>(f));
             platform::DrawImage(*sprite, 610, 520);
         }},
        {"gone",
         [&](int f) {
             if (f == 0) {
                 platform::DrawImage(*sprite, 300, 300);
             }
         }},
        {"scaled sprite drifts under a pane",
         [&](int f) {
             // The scaled sprite moves 7.5 pixels, so its edges land on fractional positions. The
             // pane drawn after it covers part of it.
             platform::SetScale(0.61f, 0.61f);
             platform::DrawImage(*sprite, 580.0f + 7.5f * static_cast<float>(f), 480);
             platform::SetScale(1, 1);
             platform::DrawImage(*glass, 560, 470);
         }},
        {"scaled sprite still, another moves over it",
         [&](int f) {
             // Only the pane moves, by 33 pixels. The tiles it leaves and enters hold the unmoved
             // scaled sprite, which must show there as a whole redraw shows it.
             platform::SetScale(1.7f, 1.3f);
             platform::DrawImage(*sprite, 200, 200);
             platform::SetScale(1, 1);
             platform::DrawImage(*glass, 260.0f + 33.0f * static_cast<float>(f), 230);
         }},
        {"turns",
         [&](int f) {
             platform::SetRotation(10.0f + 25.0f * static_cast<float>(f));
             platform::DrawImage(*sprite, 400, 300);
         }},
        {"pixels edited",
         [&](int f) {
             // The same image object is drawn in both frames, but one pixel changes and Changed(0)
             // reports it, so its tiles must count as changed.
             edited->FramePixmap(0)->Pixel(10, 10)[0] = static_cast<uint8_t>(f ? 0 : 255);
             edited->Changed(0);
             platform::DrawImage(*edited, 700, 100);
         }},
        {"image made anew",
         [&](int f) {
             // Each frame builds a new image object with different pixels and draws it at the same
             // place.
             replaced = Picture(50, 40, 255, 10 + f);
             platform::DrawImage(*replaced, 720, 160);
         }},
        {"viewport",
         [&](int f) {
             // The viewport grows from 200 to 260 wide, so only the clip changes what shows.
             platform::SetViewport(100, 100, 200 + 60 * f, 150);
             platform::DrawImage(*sprite, 120, 120);
             platform::DrawImage(*glass, 200, 140);
         }},
        {"text", [&](int f) { platform::DrawText(f ? "Fill-in" : "Jigsaw", 40, 700); }},
        {"line",
         [&](int f) {
             platform::SetColor(255, 200, 0);
             platform::DrawLine(10, 10, 300.0f + 40.0f * static_cast<float>(f), 120);
         }},
        {"oval",
         [&](int f) {
             platform::SetColor(30, 200, 90);
             platform::SetAlpha(0.5f);
             platform::DrawOval(500.0f + 3.0f * static_cast<float>(f), 50, 80, 60);
         }},
        {"translucent veil",
         [&](int f) {
             platform::SetColor(0, 0, 0);
             platform::SetAlpha(0.3f + 0.2f * static_cast<float>(f));
             platform::DrawRect(0, 0, 512, 768);
         }},
        {"cleared",
         [&](int f) {
             // Only frame 1 clears the screen, which touches every tile; hence partial is false
             // for this case.
             if (f == 1) {
                 platform::SetClsColor(20, 40, 60);
                 platform::Cls();
                 platform::DrawImage(*sprite, 10, 10);
             }
         },
         false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Forgetting the last frame makes frame 0 a full draw, so frame 1 is compared against a
        // known previous frame.
        platform::detail::ForgetLastFrame();
        Frame(change.scene, 0);
        auto kept = Frame(change.scene, 1);
        // The damage counts are read here, before the flip in WholeRedraw makes a newer last
        // frame.
        const auto damage = platform::detail::LastFrameDamage();
        auto whole = WholeRedraw(change.scene, 1);
        ASSERT_TRUE(kept && whole);
        EXPECT_EQ(DifferentPixels(*kept, *whole), 0);
        if (change.partial) {
            EXPECT_LT(damage.drawn, damage.total) << "the change should not redraw everything";
        }
    }
}

TEST_F(DrawOnlyChanges, NothingChangedDrawsNothing) {
    const Scene still = [](int) {};
    platform::detail::ForgetLastFrame();
    Frame(still, 0);
    // Both frames use frame number 0 and an empty scene, so they are identical and no tile needs
    // drawing.
    Frame(still, 0);
    EXPECT_EQ(platform::detail::LastFrameDamage().drawn, 0);
}

TEST_F(DrawOnlyChanges, ReadingBackMidFrameSeesTheDrawsSoFar) {
    auto sprite = Picture(64, 64, 255, 5);
    platform::detail::ForgetLastFrame();
    // After one full frame, the draws below are read back twice. Before the flip, the sprite must
    // already show at (0,0); after the backdrop covers it and the frame is flipped, the backdrop
    // must show.
    Frame([](int) {}, 0);
    platform::SetBlend(platform::Blend::Solid);
    platform::DrawImage(*sprite, 0, 0);
    auto early = platform::GrabPixmap(0, 0, 1, 1);
    platform::DrawImage(*backdrop, 0, 0);
    platform::Flip(0);
    auto late = platform::GrabPixmap(0, 0, 1, 1);
    ASSERT_TRUE(early && late);
    EXPECT_EQ(early->Pixel(0, 0)[1], sprite->FramePixmap(0)->Pixel(0, 0)[1]);
    EXPECT_EQ(late->Pixel(0, 0)[1], backdrop->FramePixmap(0)->Pixel(0, 0)[1]);
}

TEST_F(DrawOnlyChanges, ImageEditedBetweenTwoDrawsOfOneFrame) {
    auto edited = Picture(40, 40, 255, 6);
    // Within one frame the image is drawn, edited, then drawn again. Each draw must show the
    // pixels as they were at that moment: 0 at the first place and 100 + f at the second.
    const Scene scene = [&](int f) {
        auto pixmap = edited->FramePixmap(0);
        pixmap->Pixel(5, 5)[2] = 0;
        edited->Changed(0);
        platform::DrawImage(*edited, 100, 100);
        pixmap->Pixel(5, 5)[2] = static_cast<uint8_t>(100 + f);
        edited->Changed(0);
        platform::DrawImage(*edited, 200, 100);
    };
    platform::detail::ForgetLastFrame();
    Frame(scene, 0);
    auto kept = Frame(scene, 1);
    auto whole = WholeRedraw(scene, 1);
    ASSERT_TRUE(kept && whole);
    EXPECT_EQ(DifferentPixels(*kept, *whole), 0);
    EXPECT_EQ(kept->Pixel(105, 105)[2], 0);
    EXPECT_EQ(kept->Pixel(205, 105)[2], 101);
}

// The image is released after it is drawn but before the flip. The flip must still show its
// pixels, checked here by the green byte of its top-left pixel at (50,50).
TEST_F(DrawOnlyChanges, ImageFreedAfterItsDrawStillShows) {
    platform::detail::ForgetLastFrame();
    Frame([](int) {}, 0);
    auto doomed = Picture(30, 30, 255, 7);
    const uint8_t green = doomed->FramePixmap(0)->Pixel(0, 0)[1];
    platform::SetBlend(platform::Blend::Solid);
    platform::DrawImage(*doomed, 50, 50);
    doomed.reset(); // its texture goes before the flip
    platform::Flip(0);
    auto shown = platform::GrabPixmap(50, 50, 1, 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Pixel(0, 0)[1], green);
}

} // namespace
