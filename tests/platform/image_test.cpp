/*
 * Checks how Image turns in-memory pixmaps into images. The mask colour clears alpha only on
 * pixels of exactly that colour, and only when MASKEDIMAGE is among the flags and the pixmap has
 * no alpha of its own. Animation sheets are split into cells from a given start, and handles are
 * centred when auto mid-handle is on. Mask colour and mid-handle are global settings, so the
 * fixture resets them after each test.
 */
#include "platform/render.h"

#include <gtest/gtest.h>

namespace {

using platform::Image;
using platform::Pixmap;

// Black, magenta and red pixels in a row, without an alpha channel of their own.
std::shared_ptr<Pixmap> OpaqueRow() {
    auto pixmap = std::make_shared<Pixmap>(3, 1);
    const uint8_t colours[3][3] = {{0, 0, 0}, {255, 0, 255}, {255, 0, 0}};
    for (int x = 0; x < 3; ++x) {
        uint8_t* p = pixmap->Pixel(x, 0);
        p[0] = colours[x][0], p[1] = colours[x][1], p[2] = colours[x][2], p[3] = 255;
    }
    pixmap->SetHasAlpha(false);
    return pixmap;
}

class ImageLoading : public ::testing::Test {
protected:
    void TearDown() override {
        platform::SetMaskColor(0, 0, 0);
        platform::AutoMidHandle(false);
    }
    // Reads the alpha of each pixel in row 0 of frame 0; the test pixmaps are one row high.
    static std::vector<int> Alphas(const Image& image) {
        auto pixmap = image.FramePixmap(0);
        std::vector<int> alphas;
        for (int x = 0; x < pixmap->Width(); ++x) {
            alphas.push_back(pixmap->Pixel(x, 0)[3]);
        }
        return alphas;
    }
};

TEST_F(ImageLoading, MaskColourClearsExactlyThatColour) {
    struct Case {
        int r, g, b;
        int flags;
        std::vector<int> alphas;
    };
    const Case cases[] = {
        {0, 0, 0, platform::MASKEDIMAGE, {0, 255, 255}},         // default: black
        {255, 0, 255, platform::MASKEDIMAGE, {255, 0, 255}},     // magenta
        {255, 0, 255, -1, {255, 0, 255}},                        // -1 holds every flag
        {255, 0, 255, platform::FILTEREDIMAGE, {255, 255, 255}}, // not masked
        {254, 0, 255, platform::MASKEDIMAGE, {255, 255, 255}},   // exact colour only
    };
    for (const Case& c : cases) {
        platform::SetMaskColor(c.r, c.g, c.b);
        auto source = OpaqueRow();
        auto image = Image::FromPixmap(source, c.flags);
        ASSERT_TRUE(image);
        EXPECT_EQ(Alphas(*image), c.alphas) << c.r << "," << c.g << "," << c.b;
        // Masking must work on a copy: the black source pixel keeps alpha 255 even in the case
        // where the image's copy got 0.
        EXPECT_EQ(source->Pixel(0, 0)[3], 255) << "the caller's pixmap stays as it was";
    }
}

TEST_F(ImageLoading, OwnAlphaIsNeverMasked) {
    auto pixmap = OpaqueRow();
    pixmap->SetHasAlpha(true);
    auto image = Image::FromPixmap(pixmap, platform::MASKEDIMAGE);
    EXPECT_EQ(Alphas(*image), (std::vector<int>{255, 255, 255}));
}

TEST_F(ImageLoading, AnimationCellsAndHandles) {
    auto sheet = std::make_shared<Pixmap>(8, 4); // two rows of four 2x2 cells
    // Marks the top-left pixel of each 2x2 cell with cell*10, counting cells left to right and
    // then row by row, so cell 5 is at (2,2).
    for (int cell = 0; cell < 8; ++cell) {
        sheet->Pixel((cell % 4) * 2, (cell / 4) * 2)[0] = static_cast<uint8_t>(cell * 10);
    }
    auto image = Image::FromPixmapAnim(sheet, 2, 2, 3, 4, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Frames(), 4);
    EXPECT_EQ(image->Width(), 2);
    // Frame f must show cell f+3: frame 0 is cell 3, at the end of the top row, and frame 1 is
    // cell 4, at the start of the second.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(image->FramePixmap(frame)->Pixel(0, 0)[0], (frame + 3) * 10);
    }
    EXPECT_FALSE(Image::FromPixmapAnim(sheet, 2, 2, 5, 4, 0)) << "not enough cells";
    EXPECT_FALSE(Image::FromPixmapAnim(sheet, 0, 2, 0, 1, 0));
    EXPECT_EQ(image->HandleX(), 0.0f);

    platform::AutoMidHandle(true);
    // With mid-handle on, a 10x6 image gets its handle at half of each size: 5 and 3.
    auto centred = Image::Create(10, 6, 2, 0);
    EXPECT_EQ(centred->HandleX(), 5.0f);
    EXPECT_EQ(centred->HandleY(), 3.0f);
    EXPECT_FALSE(Image::FromPixmap(nullptr, 0));
    EXPECT_FALSE(Image::Load("/no/such/file.png", 0));
}

} // namespace
