/*
 * Tests PixmapFileCache, which decodes picture files and keeps the decoded pixels of small ones in
 * memory under a byte budget. Each fixture test writes PNG files into its own temporary folder,
 * named from the random seed and the test name so runs do not collide. Files are loaded through a
 * cache sized to hold two 4x4 pictures but not a 6x6 one. The tests check that a kept result is
 * shared, that a changed file is reloaded, that least recently used pictures are dropped to stay
 * within the budget, and that a deleted or unreadable file gives no pixmap.
 */
#include "platform/pixmap_file_cache.h"
#include "platform/render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::Pixmap;
using platform::PixmapFileCache;

// 4 decoded bytes a pixel: a 4x4 picture is 64 bytes.
constexpr std::size_t Budget = 160;  // two 4x4 pictures, not three
// A 6x6 picture is 144 bytes, which is over this limit, so it is decoded but never kept. Three 4x4
// pictures would need 192 bytes, which is over the budget.
constexpr std::size_t Largest = 100; // a 4x4 picture, not a 6x6 one

class PixmapFileCaching : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("lm-pixmap-cache-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A size x size picture filled with one shade of red, without alpha (so masking applies).
    std::string Write(const std::string& name, int size, uint8_t red) const {
        Pixmap pixmap(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                uint8_t* p = pixmap.Pixel(x, y);
                p[0] = red, p[1] = 0, p[2] = 0, p[3] = 255;
            }
        }
        // Every alpha byte is opaque but the picture is flagged as having no alpha, so a mask
        // colour can later turn matching pixels transparent.
        pixmap.SetHasAlpha(false);
        std::string path = (folder_ / name).string();
        EXPECT_TRUE(pixmap.SavePng(path));
        return path;
    }

    PixmapFileCache cache_{Budget, Largest};
    fs::path folder_;
};

TEST_F(PixmapFileCaching, SmallPictureIsDecodedOnceAndShared) {
    const std::string path = Write("button.png", 4, 200);
    auto first = cache_.Load(path);
    ASSERT_TRUE(first.pixmap);
    EXPECT_TRUE(first.kept);
    EXPECT_EQ(cache_.KeptBytes(), 64u);
    auto second = cache_.Load(path);
    EXPECT_TRUE(second.kept);
    EXPECT_EQ(second.pixmap, first.pixmap) << "not decoded again";
    EXPECT_EQ(second.pixmap->Bytes(), Pixmap::LoadFile(path)->Bytes());
}

// Images drawn from kept pixels copy them before anyone may edit them, masking included.
TEST_F(PixmapFileCaching, ImagesNeverEditTheKeptPicture) {
    const std::string path = Write("button.png", 4, 200);
    // The process-wide cache is the one whose kept pixels the images below are checked against. It
    // is cleared at the end so later tests start empty.
    auto kept = PixmapFileCache::Shared().Load(path).pixmap;
    const std::vector<uint8_t> original = kept->Bytes();
    auto edited = platform::Image::Load(path, 0);
    ASSERT_TRUE(edited);
    edited->FramePixmap(0)->Pixel(0, 0)[0] = 1;
    edited->Changed(0);
    // The mask colour is set to this picture's red, so masked loads must make pixel (0,0)
    // transparent. It is reset right after the loads so nothing else is masked.
    platform::SetMaskColor(200, 0, 0);
    auto masked = platform::Image::Load(path, platform::MASKEDIMAGE);
    auto cells = platform::Image::LoadAnim(path, 2, 2, 0, 4, platform::MASKEDIMAGE);
    platform::SetMaskColor(0, 0, 0);
    ASSERT_TRUE(masked && cells);
    EXPECT_EQ(masked->FramePixmap(0)->Pixel(0, 0)[3], 0);
    EXPECT_EQ(cells->FramePixmap(3)->Pixel(0, 0)[3], 0);
    EXPECT_EQ(kept->Bytes(), original);
    auto again = platform::Image::Load(path, 0);
    EXPECT_EQ(again->FramePixmap(0)->Pixel(0, 0)[0], 200);
    PixmapFileCache::Shared().Clear();
}

TEST_F(PixmapFileCaching, ChangedFileIsDecodedAgain) {
    const std::string path = Write("button.png", 4, 200);
    ASSERT_EQ(cache_.Load(path).pixmap->Width(), 4);
    // The test relies on the 3x3 PNG having a different file size from the 4x4 one. Afterwards 3 x
    // 3 x 4 = 36 bytes are kept.
    Write("button.png", 3, 90); // another size, so another file size
    auto reloaded = cache_.Load(path).pixmap;
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->Width(), 3);
    EXPECT_EQ(reloaded->Pixel(0, 0)[0], 90);
    EXPECT_EQ(cache_.KeptBytes(), 36u) << "the old picture is gone";
}

TEST_F(PixmapFileCaching, KeepsOnlySmallPicturesWithinTheBudget) {
    const std::string large = Write("background.png", 6, 10);
    ASSERT_TRUE(cache_.Load(large).pixmap);
    EXPECT_EQ(cache_.KeptBytes(), 0u) << "too large to keep";
    const std::string a = Write("a.png", 4, 1), b = Write("b.png", 4, 2), c = Write("c.png", 4, 3);
    // Trace: a and b fill 128 bytes, and loading a again makes b the least recent. c needs 64
    // more, which would reach 192 and go over 160, so b is dropped and 128 bytes remain.
    for (const std::string& path : {a, b, a, c}) { // b is now the least recently used
        ASSERT_TRUE(cache_.Load(path).pixmap);
        EXPECT_LE(cache_.KeptBytes(), Budget);
    }
    EXPECT_EQ(cache_.KeptBytes(), 128u);
    fs::remove(a);
    fs::remove(b);
    EXPECT_FALSE(cache_.Load(b).pixmap) << "b was dropped, and is gone from disk";
    // a is still among the kept pictures at this point, so this shows a kept entry is not returned
    // once its file is deleted.
    EXPECT_FALSE(cache_.Load(a).pixmap) << "a file gone from disk is not served from memory";
    EXPECT_EQ(cache_.Load(c).pixmap->Pixel(0, 0)[0], 3);
}

TEST_F(PixmapFileCaching, MissingOrBrokenFilesGiveNothing) {
    EXPECT_FALSE(cache_.Load((folder_ / "none.png").string()).pixmap);
    const std::string broken = (folder_ / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    EXPECT_FALSE(cache_.Load(broken).pixmap);
    EXPECT_EQ(cache_.KeptBytes(), 0u);
}

} // namespace
