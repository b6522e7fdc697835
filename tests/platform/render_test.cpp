// Headless drawing and input through the real SDL window (dummy video driver).

#include "platform/display_internal.h"
#include "platform/events.h"
#include "platform/render.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using platform::Event;
using Kind = platform::Event::Kind;

// Fixed path to a TrueType font; the tests that need it skip when it is absent.
constexpr const char* kCarlito = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

struct Rgb {
    int r, g, b;
};

class HeadlessDisplay : public ::testing::Test {
protected:
    // One display is opened for the whole suite. setenv with 0 keeps a driver already chosen in
    // the environment; otherwise the dummy driver is used.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    static void TearDownTestSuite() { platform::ShutdownVideo(); }

    // Each test starts from a black screen, default draw state, the full 1024x768 viewport and no
    // pending input.
    void SetUp() override {
        ASSERT_TRUE(platform::DisplayIsOpen());
        platform::ResetDrawState();
        platform::SetViewport(0, 0, 1024, 768);
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
        platform::FlushEvents();
    }

    // Reads one screen pixel back. A failed grab gives {-1,-1,-1}, so a colour check fails instead
    // of crashing.
    static Rgb At(int x, int y) {
        auto pixmap = platform::GrabPixmap(x, y, 1, 1);
        if (!pixmap) {
            return {-1, -1, -1};
        }
        const uint8_t* p = pixmap->Pixel(0, 0);
        return {p[0], p[1], p[2]};
    }

    // A size x size white square with the given alpha in every pixel, turned into an image by
    // FromPixmap.
    static std::shared_ptr<platform::Image> Square(int size, uint8_t alpha) {
        auto pixmap = std::make_shared<platform::Pixmap>(size, size);
        for (uint8_t& byte : pixmap->Bytes()) {
            byte = 255;
        }
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                pixmap->Pixel(x, y)[3] = alpha;
            }
        }
        return platform::Image::FromPixmap(pixmap, 0);
    }

    // Polls until the queue is empty and returns the events in arrival order.
    static std::vector<Event> Drain() {
        std::vector<Event> events;
        Event event;
        while (platform::PollEvent(event)) {
            events.push_back(event);
        }
        return events;
    }
};

void ExpectColour(Rgb actual, Rgb expected, int tolerance, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

TEST_F(HeadlessDisplay, UsesTheSoftwareRendererWithoutADisplay) {
    // With the dummy driver the software renderer is expected, and the window counts as focused.
    EXPECT_EQ(platform::RendererName(), "software");
    EXPECT_TRUE(platform::WindowHasFocus());
}

TEST_F(HeadlessDisplay, RectangleAndTranslucentImage) {
    platform::SetColor(255, 0, 0);
    // DrawRect(10,10,20,20) covers 10..29, so 29 is its last pixel and 30 is outside.
    platform::DrawRect(10, 10, 20, 20);
    platform::SetColor(255, 255, 255);
    platform::DrawImage(*Square(8, 128), 40, 40);

    auto grab = platform::GrabPixmap(0, 0, 64, 64);
    ASSERT_TRUE(grab);
    EXPECT_EQ(grab->Width(), 64);
    EXPECT_FALSE(grab->HasAlpha());
    ExpectColour(At(15, 15), {255, 0, 0}, 0, "inside the rectangle");
    ExpectColour(At(29, 29), {255, 0, 0}, 0, "last pixel of the rectangle");
    ExpectColour(At(30, 30), {0, 0, 0}, 0, "just outside");
    // White at alpha 128 over black gives about 128 on each channel, within 2.
    ExpectColour(At(43, 43), {128, 128, 128}, 2, "half-transparent white over black");
}

TEST_F(HeadlessDisplay, ColourAlphaAndBlendModes) {
    platform::SetColor(100, 0, 0);
    platform::DrawRect(0, 0, 10, 10);
    // Light blending adds: red 100 plus green 100 gives (100,100,0).
    platform::SetBlend(platform::Blend::Light);
    platform::SetColor(0, 100, 0);
    platform::DrawRect(0, 0, 10, 10);
    ExpectColour(At(5, 5), {100, 100, 0}, 1, "additive");

    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(0.25f);
    platform::DrawRect(20, 0, 10, 10);
    // White at alpha 0.25 over black gives 255 x 0.25, about 64.
    ExpectColour(At(25, 5), {64, 64, 64}, 2, "quarter alpha");

    // Shade multiplies the tinted image by the screen: white tinted to (128,255,0) over
    // (100,100,0) gives about (50,100,0).
    platform::SetBlend(platform::Blend::Shade);
    platform::SetAlpha(1);
    platform::SetColor(128, 255, 0);
    platform::DrawImage(*Square(10, 255), 0, 0);
    ExpectColour(At(5, 5), {50, 100, 0}, 1, "multiplied");
}

TEST_F(HeadlessDisplay, ScaleAndRotationTurnAboutTheHandle) {
    auto image = Square(10, 255);
    // MidHandle puts the handle at the image's centre. At scale 2 the 10x10 square therefore
    // covers 190..209 around (200,200).
    image->MidHandle();
    platform::SetScale(2, 2);
    platform::DrawImage(*image, 200, 200);
    platform::SetScale(1, 1);
    ExpectColour(At(191, 191), {255, 255, 255}, 0, "scaled corner");
    ExpectColour(At(208, 208), {255, 255, 255}, 0, "scaled corner");
    ExpectColour(At(188, 200), {0, 0, 0}, 0, "left of the scaled image");

    platform::SetColor(0, 255, 0);
    platform::SetRotation(90); // clockwise: the 40 x 10 bar hangs down, left of x = 400
    platform::DrawRect(400, 100, 40, 10);
    platform::SetRotation(0);
    // Turned 90 degrees about (400,100), the bar covers about x 390..399 and y 100..139. So
    // (395,120) is lit and (420,105), inside the unturned bar, is dark.
    ExpectColour(At(395, 120), {0, 255, 0}, 0, "turned rectangle");
    ExpectColour(At(420, 105), {0, 0, 0}, 0, "where it was before turning");
}

// Opaque images are drawn as plain copies where blending would give the same picture; every way
// of drawing one must still look as a blend of it does.
TEST_F(HeadlessDisplay, OpaqueImagesLookTheSameInEveryDrawingState) {
    // Each case draws a blue 40x40 opaque image centred at (100,100) over a red field, and gives
    // the expected centre and corner colours.
    struct Case {
        const char* what;
        platform::Blend blend;
        float alpha;
        Rgb colour;
        float rotation;
        Rgb centre;
        Rgb corner; // just inside the unturned square's corner: outside once it is turned
    };
    // Over the red (200,0,0) field the expected colours work out as follows. Half alpha averages
    // blue and red to (100,0,100). The magenta tint leaves blue untouched. Light adds blue to red,
    // giving (200,0,200). A black tint under Light, or alpha 0, leaves red. At 45 degrees the
    // point (81,81), 19 pixels from the centre on both axes, falls outside the turned square.
    const Case cases[] = {
        {"alpha blend at full alpha",
         platform::Blend::Alpha,
         1,
         {255, 255, 255},
         0,
         {0, 0, 200},
         {0, 0, 200}},
        {"half alpha",
         platform::Blend::Alpha,
         0.5f,
         {255, 255, 255},
         0,
         {100, 0, 100},
         {100, 0, 100}},
        {"tinted", platform::Blend::Alpha, 1, {255, 0, 255}, 0, {0, 0, 200}, {0, 0, 200}},
        {"mask", platform::Blend::Mask, 1, {255, 255, 255}, 0, {0, 0, 200}, {0, 0, 200}},
        {"turned", platform::Blend::Alpha, 1, {255, 255, 255}, 45, {0, 0, 200}, {200, 0, 0}},
        {"light", platform::Blend::Light, 1, {255, 255, 255}, 0, {200, 0, 200}, {200, 0, 200}},
        {"invisible", platform::Blend::Alpha, 0, {255, 255, 255}, 0, {200, 0, 0}, {200, 0, 0}},
        {"light in black", platform::Blend::Light, 1, {0, 0, 0}, 0, {200, 0, 0}, {200, 0, 0}},
    };
    auto pixmap = std::make_shared<platform::Pixmap>(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = pixmap->Pixel(x, y);
            p[0] = 0;
            p[1] = 0;
            p[2] = 200;
            p[3] = 255;
        }
    }
    auto image = platform::Image::FromPixmap(pixmap, 0);
    image->MidHandle();
    for (const Case& c : cases) {
        platform::ResetDrawState();
        platform::SetColor(200, 0, 0);
        platform::DrawRect(0, 0, 200, 200);
        platform::SetBlend(c.blend);
        platform::SetAlpha(c.alpha);
        platform::SetColor(c.colour.r, c.colour.g, c.colour.b);
        platform::SetRotation(c.rotation);
        platform::DrawImage(*image, 100, 100);
        platform::ResetDrawState();
        ExpectColour(At(100, 100), c.centre, 2, c.what);
        ExpectColour(At(81, 81), c.corner, 2, c.what);
    }
}

// A screen-sized opaque picture is converted for the renderer a band of rows at a time: every
// row, the last ones of an uneven band included, must land where it belongs.
TEST_F(HeadlessDisplay, LargeOpaqueImageArrivesRowForRow) {
    // 701 rows do not split evenly, so the last rows form a short band. The rows checked include
    // neighbouring pairs such as 64/65 and 127/128, and the final rows 699 and 700.
    constexpr int Width = 1000;
    constexpr int Height = 701;
    auto pixmap = std::make_shared<platform::Pixmap>(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            uint8_t* p = pixmap->Pixel(x, y);
            p[0] = static_cast<uint8_t>(y % 256);
            // Green holds y / 256 times 60, so rows 256 apart still differ.
            p[1] = static_cast<uint8_t>(y / 256 * 60);
            p[2] = static_cast<uint8_t>(x % 256);
            p[3] = 255;
        }
    }
    platform::DrawImage(*platform::Image::FromPixmap(pixmap, 0), 0, 0);
    for (int y : {0, 1, 64, 65, 127, 128, 300, 699, 700}) {
        SCOPED_TRACE(y);
        for (int x : {0, 999}) {
            ExpectColour(At(x, y), {y % 256, y / 256 * 60, x % 256}, 0, "row");
        }
    }
}

// Large translucent rectangles take a faster road than small ones; both must give the same
// colours, cover the same pixels and keep to the viewport.
TEST_F(HeadlessDisplay, TranslucentRectanglesOfEverySize) {
    struct Case {
        const char* what;
        float x, y, w, h;
        int insideX, insideY, outsideX, outsideY;
    };
    // Blue at alpha 0.4 over (200,100,0) gives 200 x 0.6 = 120, 100 x 0.6 = 60 and 250 x 0.4 =
    // 100. An outside point of -1 means no pixel outside the rectangle lies on the screen.
    const Case cases[] = {
        {"small", 10, 10, 20, 20, 29, 29, 30, 30},
        {"whole screen", 0, 0, 1024, 768, 1023, 767, -1, -1},
        {"larger than the screen", -50, -50, 2000, 2000, 0, 0, -1, -1},
        {"fractional edges", 100.6f, 100.6f, 300.7f, 200.9f, 399, 299, 400, 299},
        {"cut by the viewport", 600, 400, 400, 300, 699, 499, 700, 500},
    };
    for (const Case& c : cases) {
        platform::ResetDrawState();
        platform::SetViewport(0, 0, 1024, 768);
        platform::SetColor(200, 100, 0);
        platform::DrawRect(0, 0, 1024, 768);
        // This case narrows the viewport to 700x500, so the rectangle reaching to (1000,700) stops
        // at (699,499).
        if (std::string(c.what) == "cut by the viewport") {
            platform::SetViewport(0, 0, 700, 500);
        }
        platform::SetColor(0, 0, 250);
        platform::SetAlpha(0.4f);
        platform::DrawRect(c.x, c.y, c.w, c.h);
        platform::ResetDrawState();
        platform::SetViewport(0, 0, 1024, 768);
        ExpectColour(At(c.insideX, c.insideY), {120, 60, 100}, 1, c.what);
        if (c.outsideX >= 0) {
            ExpectColour(At(c.outsideX, c.outsideY), {200, 100, 0}, 0, c.what);
        }
    }
}

TEST_F(HeadlessDisplay, AnEditedImageThatGainsTransparencyShowsThrough) {
    auto image = Square(10, 255);
    // The image is drawn once while fully opaque, then one pixel gets alpha 0 and Changed(0)
    // reports it. The second draw, over green, must let green through at that pixel only.
    platform::DrawImage(*image, 0, 0);
    image->FramePixmap(0)->Pixel(5, 5)[3] = 0;
    image->Changed(0);
    platform::SetColor(0, 200, 0);
    platform::DrawRect(0, 0, 20, 20);
    platform::SetColor(255, 255, 255);
    platform::DrawImage(*image, 0, 0);
    ExpectColour(At(5, 5), {0, 200, 0}, 0, "the pixel made transparent");
    ExpectColour(At(4, 5), {255, 255, 255}, 0, "its opaque neighbour");
}

TEST_F(HeadlessDisplay, OriginAndViewport) {
    // SetOrigin shifts later draws by (100,50), so the rectangle at (0,0) lands on 100..103 by
    // 50..53.
    platform::SetOrigin(100, 50);
    platform::SetColor(0, 0, 255);
    platform::DrawRect(0, 0, 4, 4);
    platform::SetOrigin(0, 0);
    ExpectColour(At(101, 51), {0, 0, 255}, 0, "moved by the origin");

    platform::SetViewport(300, 300, 10, 10);
    // The 40x40 rectangle from (290,290) is clipped to the viewport's 300..309, so (315,305) stays
    // black.
    platform::DrawRect(290, 290, 40, 40);
    platform::SetViewport(0, 0, 1024, 768);
    ExpectColour(At(305, 305), {0, 0, 255}, 0, "inside the viewport");
    ExpectColour(At(315, 305), {0, 0, 0}, 0, "clipped");
}

TEST_F(HeadlessDisplay, ImagesSurviveARecreatedRenderer) {
    auto image = Square(6, 255);
    // The image is drawn once before the display is closed and reopened. The second draw, tinted
    // yellow, must work with the new renderer.
    platform::DrawImage(*image, 0, 0);
    platform::CloseDisplay();
    std::string error;
    ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    platform::Cls();
    platform::SetColor(255, 255, 0);
    platform::DrawImage(*image, 50, 50);
    ExpectColour(At(52, 52), {255, 255, 0}, 0, "re-uploaded and tinted");
}

TEST_F(HeadlessDisplay, GrabbedImageHasTheLogicalSize) {
    platform::SetColor(10, 20, 30);
    platform::DrawRect(0, 0, 1024, 768);
    // The 100x100 grab at (1000,700) runs off the 1024x768 screen. It keeps the requested size,
    // and the part outside reads as 0.
    auto image = platform::GrabImage(1000, 700, 100, 100);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 100);
    EXPECT_EQ(image->FramePixmap(0)->Pixel(10, 10)[2], 30);
    EXPECT_EQ(image->FramePixmap(0)->Pixel(50, 50)[2], 0) << "outside the screen";
}

TEST_F(HeadlessDisplay, TrueTypeTextDrawsPixels) {
    if (!std::filesystem::exists(kCarlito)) {
        GTEST_SKIP() << "Carlito is not installed";
    }
    auto font = platform::ImageFont::Load(kCarlito, 25, 4);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Size(), 25);
    EXPECT_GT(font->Ascend(), 0);
    EXPECT_LT(font->Descend(), 0);
    EXPECT_GT(font->TextWidth("Lattice"), font->TextWidth("Lat"));
    EXPECT_EQ(font->TextWidth(""), 0);

    // The loop runs first with the loaded font and then with no font, so both text paths are
    // checked.
    for (auto chosen : {font, std::shared_ptr<platform::ImageFont>()}) {
        platform::Cls();
        platform::SetImageFont(chosen);
        platform::SetColor(255, 200, 0);
        platform::DrawText("Marquee \xC3\xA9\xE2\x82\xAC", 20, 20);
        EXPECT_GT(platform::TextWidth("Marquee"), 0);
        EXPECT_GT(platform::TextHeight("Marquee"), 0);
        auto grab = platform::GrabPixmap(0, 0, 300, 80);
        int lit = 0;
        bool onlyTinted = true;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 300; ++x) {
                const uint8_t* p = grab->Pixel(x, y);
                lit += p[0] > 0;
                // With colour (255,200,0), any lit pixel has red above 0 and blue of 0, so any
                // blue means the text was not drawn in the set colour.
                onlyTinted = onlyTinted && p[2] == 0;
            }
        }
        EXPECT_GT(lit, 50);
        EXPECT_TRUE(onlyTinted);
    }
    platform::SetImageFont(nullptr);
}

TEST(ImageFontLoading, BadDataGivesNone) {
    // Empty data, five bytes that are no font, a missing path and size 0 must all give no font.
    EXPECT_FALSE(platform::ImageFont::FromMemory({}, 20, 0));
    EXPECT_FALSE(platform::ImageFont::FromMemory({1, 2, 3, 4, 5}, 20, 0));
    EXPECT_FALSE(platform::ImageFont::Load("/no/such/font.ttf", 20, 0));
    if (std::filesystem::exists(kCarlito)) {
        EXPECT_FALSE(platform::ImageFont::Load(kCarlito, 0, 0));
    }
}

TEST_F(HeadlessDisplay, PushedInputComesBackTranslated) {
    // Builds an event of one kind, lets the lambda fill its fields, and queues it.
    auto push = [](Kind kind, auto&& fill) {
        Event event;
        event.kind = kind;
        fill(event);
        platform::PushEvent(event);
    };
    push(Kind::KeyDown, [](Event& e) { e.key = 65; });
    push(Kind::KeyUp, [](Event& e) { e.key = 65; });
    push(Kind::KeyDown, [](Event& e) { e.key = 13; });
    push(Kind::MouseMove, [](Event& e) { e.x = 1023, e.y = 0; });
    push(Kind::MouseDown, [](Event& e) { e.x = 100, e.y = 200, e.button = 1; });
    push(Kind::MouseUp, [](Event& e) { e.x = 100, e.y = 200, e.button = 2; });
    push(Kind::MouseWheel, [](Event& e) { e.wheel = -2; });
    push(Kind::KeyChar, [](Event& e) { e.character = 0xE9; });
    push(Kind::KeyChar, [](Event& e) { e.character = 'x'; });
    push(Kind::Suspend, [](Event&) {});
    push(Kind::Resume, [](Event&) {});
    push(Kind::Close, [](Event&) {});

    std::vector<Event> events;
    for (const Event& event : Drain()) {
        if (event.kind != Kind::Resume || !events.empty()) {
            events.push_back(event); // the window may report its focus once at the start
        }
    }
    // Twelve events were pushed, and the Enter key down also yields a KeyChar of 13, making 13 in
    // all.
    ASSERT_EQ(events.size(), 13u);
    EXPECT_EQ(events[0].kind, Kind::KeyDown);
    EXPECT_EQ(events[0].key, 65);
    EXPECT_EQ(events[1].kind, Kind::KeyUp);
    EXPECT_EQ(events[2].kind, Kind::KeyDown);
    EXPECT_EQ(events[2].key, 13);
    EXPECT_EQ(events[3].kind, Kind::KeyChar) << "Enter also arrives as a character";
    EXPECT_EQ(events[3].character, 13);
    EXPECT_EQ(events[4].kind, Kind::MouseMove);
    EXPECT_EQ(events[4].x, 1023);
    EXPECT_EQ(events[4].y, 0);
    EXPECT_EQ(events[5].kind, Kind::MouseDown);
    EXPECT_EQ(events[5].x, 100);
    EXPECT_EQ(events[5].y, 200);
    EXPECT_EQ(events[5].button, 1);
    EXPECT_EQ(events[6].kind, Kind::MouseUp);
    EXPECT_EQ(events[6].button, 2);
    EXPECT_EQ(events[7].kind, Kind::MouseWheel);
    EXPECT_EQ(events[7].wheel, -2);
    EXPECT_EQ(events[8].kind, Kind::KeyChar);
    EXPECT_EQ(events[8].character, 0xE9);
    EXPECT_EQ(events[9].character, 'x');
    EXPECT_EQ(events[10].kind, Kind::Suspend);
    EXPECT_EQ(events[11].kind, Kind::Resume);
    EXPECT_EQ(events[12].kind, Kind::Close);
}

TEST_F(HeadlessDisplay, FlushDiscardsPendingInput) {
    Event event;
    event.kind = Kind::KeyDown;
    event.key = 27;
    platform::PushEvent(event);
    platform::FlushEvents();
    EXPECT_TRUE(Drain().empty());
}

// In a window of another size the picture is scaled and letterboxed; pointer positions and the
// grabbed back buffer stay in logical coordinates.
TEST_F(HeadlessDisplay, LetterboxedWindowKeepsLogicalCoordinates) {
    // The window is made 1600x900, a different shape from 1024x768, so the picture is scaled and
    // letterboxed. The test skips if the driver keeps the old size.
    SDL_SetWindowSize(platform::detail::ActiveWindow(), 1600, 900);
    SDL_PumpEvents();
    platform::FlushEvents();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(platform::detail::ActiveRenderer(), &outW, &outH);
    if (outW != 1600) {
        SDL_SetWindowSize(platform::detail::ActiveWindow(), 1024, 768);
        GTEST_SKIP() << "the video driver did not resize the window";
    }
    // Clicks at the corners, the centre and another point must come back with the same logical
    // coordinates after passing through the window's scaling.
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{512, 384}, std::pair{1023, 767}, std::pair{333, 101}}) {
        Event click;
        click.kind = Kind::MouseDown;
        click.x = x, click.y = y, click.button = 1;
        platform::PushEvent(click);
        auto events = Drain();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().x, x);
        EXPECT_EQ(events.back().y, y);
    }
    platform::Cls();
    platform::SetColor(255, 0, 0);
    platform::DrawRect(100, 100, 50, 50);
    // The screen is read back in logical pixels, so the 50x50 rectangle stays at 100..149, with 97
    // and 160 just outside it.
    ExpectColour(At(102, 102), {255, 0, 0}, 0, "scaled rectangle");
    ExpectColour(At(97, 125), {0, 0, 0}, 0, "left of it");
    ExpectColour(At(160, 125), {0, 0, 0}, 0, "right of it");
    // The window is put back to 1024x768 so later tests see the usual size.
    SDL_SetWindowSize(platform::detail::ActiveWindow(), 1024, 768);
    SDL_PumpEvents();
    platform::FlushEvents();
}

} // namespace

namespace {

// Run in a child process with no display in reach: OpenDisplay must fail with a reason, not
// crash and not fall back to an invisible window.
void OpenWithoutDisplay() {
    // Removing these variables takes away any display server and any driver choice, so SDL must
    // look for a display on its own.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    bool opened = platform::OpenDisplay(platform::DisplaySettings{}, error);
    if (opened) {
        // Only a real display (a console one, say) may be found; never an invisible stand-in.
        std::string driver = SDL_GetCurrentVideoDriver();
        // Exit status 5 marks an offscreen or dummy fallback, which the test counts as failure.
        // Status 0 means a real display was found.
        std::exit(driver == "offscreen" || driver == "dummy" ? 5 : 0);
    }
    std::fprintf(stderr, "%s\n", error.c_str());
    // Status 3 means failure with a message; status 4 means failure with an empty error, which the
    // test rejects.
    std::exit(error.empty() ? 4 : 3);
}

TEST(NoDisplay, OpenDisplayFailsWithAReason) {
    // The threadsafe style runs the test binary again for the child, so the child starts fresh
    // instead of inheriting this process's open display.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        OpenWithoutDisplay(),
        [](int status) {
            // Only exit status 3 (failed with a reason) or 0 (found a real display) passes.
            return WIFEXITED(status) && (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 0);
        },
        "");
}

} // namespace
