// Drawing through the real renderer on a headless display, read back from the back buffer.

#include "platform/display_internal.h"
#include "platform/pixmap.h"
#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/color.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/game_image.h"
#include "toolkit/sprite.h"
#include "toolkit_fixtures.h"

#include <cstdlib>

namespace {

class DrawTest : public TickTest {
protected:
    // One display is opened for the whole suite. Overwrite 0 keeps a video driver already chosen
    // in the environment, and otherwise the dummy driver lets the tests run without a screen.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    static void TearDownTestSuite() { platform::CloseDisplay(); }

    void SetUp() override {
        TickTest::SetUp();
        ASSERT_TRUE(platform::DisplayIsOpen());
        // Each test starts from default draw state on a black back buffer, so an untouched pixel
        // reads 0.
        platform::ResetDrawState();
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
    }

    static int Red(int x, int y) {
        auto pixmap = platform::GrabPixmap(x, y, 1, 1);
        // Reads a 1 x 1 grab and returns its first byte as the red value, or -1 if the grab
        // failed.
        return pixmap ? pixmap->Pixel(0, 0)[0] : -1;
    }

    static std::shared_ptr<platform::Image> White(int w, int h) {
        auto pixmap = std::make_shared<platform::Pixmap>(w, h);
        // Every byte is set to 255, so all channels, alpha included, are full.
        for (uint8_t& byte : pixmap->Bytes()) {
            byte = 255;
        }
        return platform::Image::FromPixmap(pixmap, 0);
    }

    // Every character a solid 10 x 12 block advancing 10 pixels.
    static std::shared_ptr<TBitmapFont> BlockFont() {
        auto font = std::make_shared<TBitmapFont>();
        font->Image = White(64, 32);
        // A handle at (0, 0) makes the glyphs draw down and right from the given position.
        font->Image->SetHandle(0, 0);
        for (char c : std::string("AB")) {
            font->width[c] = 10;
            font->height[c] = 12;
            font->xAdvance[c] = 10;
        }
        return font;
    }
};

TEST_F(DrawTest, RightAlignedBitmapTextEndsAtX) {
    auto font = BlockFont();
    // Alignment 2 is right-aligned: two 10-pixel blocks end at x 200 and so cover 180 to 199.
    // Pixels 179 and 200 stay black.
    font->DrawAligned("AB", 200, 100, 2, 1, 1, 0);
    EXPECT_EQ(Red(180, 105), 255);
    EXPECT_EQ(Red(199, 105), 255);
    EXPECT_EQ(Red(200, 105), 0);
    EXPECT_EQ(Red(179, 105), 0);
}

TEST_F(DrawTest, CentredBitmapTextAndScaleFactor) {
    auto font = BlockFont();
    font->ScaleFactor = 0.5;
    font->DrawAligned("AB", 300, 100, 1, 1, 1, 0); // 10 pixels wide at half scale
    // Half scale turns 20 pixels into 10, so centring on 300 covers 295 to 304; the checks at 293
    // and 306 leave a one-pixel margin.
    EXPECT_EQ(Red(295, 102), 255);
    EXPECT_EQ(Red(304, 102), 255);
    EXPECT_EQ(Red(306, 102), 0);
    EXPECT_EQ(Red(293, 102), 0);
    EXPECT_EQ(Red(300, 107), 0); // only 6 pixels high
}

TEST_F(DrawTest, SpriteDrawsItsShadowAndRestoresTheRenderer) {
    platform::SetClsColor(100, 100, 100);
    platform::Cls();
    auto image = TGameImage::CreateFromImage(White(10, 10), "BLOCK", 0);
    auto sprite = TSprite::Create(image, 50, 50);
    sprite->SetShadow(1, 20, 0, 1);
    sprite->Color = TColor::Create(255, 0, 0, 1);
    // Scale 2 makes the sprite span x 50 to 69. The shadow, 20 pixels on, covers 70 to 89, and x
    // 95 shows the grey clear colour.
    sprite->ScaleX = 2;
    sprite->Draw();
    EXPECT_EQ(Red(55, 55), 255); // the tinted sprite
    EXPECT_EQ(Red(85, 55), 0);   // the black shadow, 20 pixels on
    EXPECT_EQ(Red(95, 55), 100); // the background beyond it
    int r = 0, g = 0, b = 0;
    // After Draw, green reads 255, the scale reads 1 and the alpha reads 1, so the red tint, the
    // scale and the shadow state were undone.
    platform::GetColor(r, g, b);
    EXPECT_EQ(g, 255);
    float sx = 0, sy = 0;
    platform::GetScale(sx, sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(platform::GetAlpha(), 1);
}

TEST_F(DrawTest, RectOutlineLeavesTheInsideEmpty) {
    // A 20 x 20 outline at (10, 10) touches 10 and 29 on its edges. The centre at 20 and the pixel
    // at 30 just outside stay black.
    DrawRectOutline(10, 10, 20, 20);
    EXPECT_EQ(Red(10, 10), 255);
    EXPECT_EQ(Red(29, 29), 255);
    EXPECT_EQ(Red(20, 20), 0);
    EXPECT_EQ(Red(30, 30), 0);
}

TEST_F(DrawTest, DimScreenDarkensEverything) {
    platform::SetClsColor(200, 200, 200);
    platform::Cls();
    DimScreen(0.5f);
    int red = Red(500, 500);
    // A grey of 200 dimmed by half should read about 100; the range from 90 to 110 leaves room for
    // blending and rounding.
    EXPECT_GT(red, 90);
    EXPECT_LT(red, 110);
}

} // namespace
