/*
 * Tests Pixmap, the four-bytes-per-pixel picture buffer: saving and loading PNG files, decoding
 * PNG and JPEG from memory, refusing damaged data, and copying a clipped rectangle with Window.
 * Fixture tests work in a per-test temporary folder that is removed on teardown. Gradient builds
 * pictures where neighbouring pixels differ, so a byte-for-byte comparison catches misplaced rows
 * or channels. EncodeJpeg produces JPEG bytes in memory with libjpeg, so no data file is needed.
 */
#include "platform/pixmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <jpeglib.h>

namespace {

namespace fs = std::filesystem;

class PixmapFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("lm-pixmap-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

platform::Pixmap Gradient(int w, int h, bool alpha) {
    platform::Pixmap pixmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = pixmap.Pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 17);
            p[1] = static_cast<uint8_t>(y * 29);
            p[2] = static_cast<uint8_t>((x + y) * 7);
            // When alpha is off the alpha byte is 255, so a round trip without alpha can still
            // compare all four bytes as equal.
            p[3] = alpha ? static_cast<uint8_t>(x * 40 + y) : 255;
        }
    }
    pixmap.SetHasAlpha(alpha);
    return pixmap;
}

// A small JPEG made here so the test needs no data file.
std::vector<uint8_t> EncodeJpeg(int w, int h, int components, uint8_t r, uint8_t g, uint8_t b) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest has libjpeg allocate the output buffer and fill in its size once compression
    // finishes. The bytes are copied into the vector before the buffer is freed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Quality 100 keeps decoding error within the tolerance of 4 used by the colour checks.
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * components);
    for (int x = 0; x < w; ++x) {
        if (components == 3) {
            row[x * 3] = r, row[x * 3 + 1] = g, row[x * 3 + 2] = b;
        } else {
            row[x] = r;
        }
    }
    // Every scanline is the same row, so the image is one flat colour and any pixel may be
    // checked.
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> data(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return data;
}

TEST_F(PixmapFiles, PngRoundTripKeepsPixelsAndAlpha) {
    for (bool alpha : {true, false}) {
        platform::Pixmap original = Gradient(7, 5, alpha);
        std::string path = Path(alpha ? "rgba.png" : "rgb.png");
        ASSERT_TRUE(original.SavePng(path));
        // Once SavePng succeeds, no ".part" file may be left beside the saved PNG.
        EXPECT_FALSE(fs::exists(path + ".part"));
        auto loaded = platform::Pixmap::LoadFile(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Width(), 7);
        EXPECT_EQ(loaded->Height(), 5);
        EXPECT_EQ(loaded->HasAlpha(), alpha);
        EXPECT_EQ(loaded->Bytes(), original.Bytes());
    }
}

TEST_F(PixmapFiles, SavingIntoAMissingFolderFails) {
    EXPECT_FALSE(Gradient(2, 2, true).SavePng(Path("no/such/folder/x.png")));
}

TEST(PixmapDecode, JpegDecodesWithoutAlpha) {
    auto colour = EncodeJpeg(16, 8, 3, 200, 40, 90);
    auto pixmap = platform::Pixmap::LoadMemory(colour.data(), colour.size());
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->Width(), 16);
    EXPECT_EQ(pixmap->Height(), 8);
    EXPECT_FALSE(pixmap->HasAlpha());
    const uint8_t* p = pixmap->Pixel(5, 3);
    EXPECT_NEAR(p[0], 200, 4);
    EXPECT_NEAR(p[1], 40, 4);
    EXPECT_NEAR(p[2], 90, 4);
    EXPECT_EQ(p[3], 255);

    auto grey = EncodeJpeg(9, 9, 1, 120, 0, 0);
    auto greyPixmap = platform::Pixmap::LoadMemory(grey.data(), grey.size());
    ASSERT_TRUE(greyPixmap);
    // A greyscale JPEG must come back with its grey level in the green channel too, within 2.
    EXPECT_NEAR(greyPixmap->Pixel(4, 4)[1], 120, 2);
}

TEST_F(PixmapFiles, BrokenDataGivesNone) {
    std::string png = Path("good.png");
    ASSERT_TRUE(Gradient(40, 30, true).SavePng(png));
    std::vector<uint8_t> pngBytes = ReadAll(png);
    std::vector<uint8_t> jpegBytes = EncodeJpeg(64, 48, 3, 10, 20, 30);
    ASSERT_TRUE(platform::Pixmap::LoadMemory(pngBytes.data(), pngBytes.size()));
    ASSERT_TRUE(platform::Pixmap::LoadMemory(jpegBytes.data(), jpegBytes.size()));

    for (const auto* source : {&pngBytes, &jpegBytes}) {
        // The cuts range from inside the signature to just short of the end, so both header checks
        // and data decoding must fail cleanly.
        for (size_t keep :
             {size_t{2}, size_t{8}, size_t{20}, source->size() / 2, source->size() - 20}) {
            std::vector<uint8_t> cut(source->begin(), source->begin() + keep);
            EXPECT_FALSE(platform::Pixmap::LoadMemory(cut.data(), cut.size())) << keep;
        }
    }
    std::vector<uint8_t> scrambled = pngBytes;
    // Flipping every third byte from offset 40 leaves the PNG signature and header chunk intact.
    // The data is therefore still recognised as PNG while its content is damaged.
    for (size_t i = 40; i < scrambled.size(); i += 3) {
        scrambled[i] ^= 0x5A;
    }
    EXPECT_FALSE(platform::Pixmap::LoadMemory(scrambled.data(), scrambled.size()));
    const uint8_t text[] = "not a picture at all";
    EXPECT_FALSE(platform::Pixmap::LoadMemory(text, sizeof text));
    EXPECT_FALSE(platform::Pixmap::LoadMemory(nullptr, 0));
    EXPECT_FALSE(platform::Pixmap::LoadFile(Path("missing.png")));
}

TEST(PixmapWindow, CopiesTheClippedRectangle) {
    platform::Pixmap source = Gradient(6, 6, true);
    // This asks for a 5x2 window at (4,3) in a 6x6 picture. Clipped at x = 6 it is 2 wide, so part
    // (1,1) is source (5,4).
    auto part = source.Window(4, 3, 5, 2);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Width(), 2);
    EXPECT_EQ(part->Height(), 2);
    EXPECT_EQ(part->Pixel(1, 1)[0], source.Pixel(5, 4)[0]);
    // A rectangle lying wholly outside gives an empty pixmap, not null.
    EXPECT_EQ(source.Window(10, 10, 3, 3)->Width(), 0);
}

} // namespace
