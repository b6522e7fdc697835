/*
 * Tests TImageBank, the named store of loaded images, against PNG files written into a per-process
 * folder under the system temp directory, together with the name helpers it uses. The fixture
 * saves three PNGs of known sizes, turns InGameMessages off so failed lookups and loads throw
 * TGameError, and restores the flag and deletes the folder afterwards. The tests check that names
 * are stored upper-cased so lookups ignore case and that a name with no extension gets ".png".
 * They also check how half sizes, handles, frame counts and memory estimates are derived, and the
 * exact error messages.
 */
#include "platform/pixmap.h"
#include "platform/render.h"
#include "toolkit/error_report.h"
#include "toolkit/game_image.h"
#include "toolkit_fixtures.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ImageBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing files.
        folder = fs::temp_directory_path() / ("lm-toolkit-bank-" + std::to_string(getpid()));
        fs::create_directories(folder);
        Save("LevelBack.png", 40, 30);
        Save("strip.png", 64, 16); // four 16 x 16 cells
        // This name carries its own extension, so Load must use it as given rather than add
        // ".png".
        Save("photo.jpeg.png", 8, 8);
        savedMode = InGameMessages;
        InGameMessages = 0; // errors are raised, not ending the process
        bank.SetPath(folder.string());
    }
    void TearDown() override {
        InGameMessages = savedMode;
        fs::remove_all(folder);
    }
    void Save(const std::string& name, int w, int h) {
        platform::Pixmap pixmap(w, h);
        ASSERT_TRUE(pixmap.SavePng((folder / name).string()));
    }

    fs::path folder;
    int savedMode = 1;
    TImageBank bank;
};

TEST(ImageNames, FolderAndExtensionHelpers) {
    // Both kinds of folder separator are stripped, but only the last extension goes. A dot in a
    // folder name is not an extension, so "dir.d/file" has none.
    EXPECT_EQ(StripFolderAndExtension("data/graphics/Level.Back.png"), "Level.Back");
    EXPECT_EQ(StripFolderAndExtension("c:\\x\\pointer"), "pointer");
    EXPECT_EQ(StripFolderAndExtension("dir.d/file"), "file");
    EXPECT_EQ(FileExtension("dir.d/file"), "");
    EXPECT_EQ(FileExtension("a/b.JPG"), ".JPG");
    EXPECT_EQ(UpperName("levelBack1"), "LEVELBACK1");
}

TEST_F(ImageBankTest, SetPathEndsInASlash) {
    TImageBank other;
    other.SetPath("data/graphics");
    EXPECT_EQ(other.Path, "data/graphics/");
    other.SetPath("data/graphics/");
    EXPECT_EQ(other.Path, "data/graphics/");
    other.SetPath("data\\graphics\\");
    EXPECT_EQ(other.Path, "data\\graphics\\");
}

TEST_F(ImageBankTest, LoadWithoutExtensionUsesTheBankExtensionAndFindIgnoresCase) {
    // The last argument 1 mid-handles the image: the half sizes of 40 x 30 are 20 x 15, and the
    // handle sits at x 20.
    auto image = bank.Load("LevelBack", "", -1, 1);
    EXPECT_EQ(image->name, "LEVELBACK");
    EXPECT_EQ(image->w, 40);
    EXPECT_EQ(image->h, 30);
    EXPECT_EQ(image->w2, 20);
    EXPECT_EQ(image->h2, 15);
    EXPECT_EQ(image->midhandled, 1);
    EXPECT_EQ(image->image->HandleX(), 20);
    EXPECT_EQ(bank.Find("levelback"), image);
    EXPECT_EQ(bank.FindTImage("LEVELBACK"), image->image);
    // RAM is 4 bytes per pixel of the real size, 40 x 30 x 4 = 4800. The VRAM estimate rounds each
    // side up to a power of two, 64 x 32 x 4 = 8192.
    EXPECT_EQ(image->CalcRAM(), 40 * 4 * 30);
    EXPECT_EQ(image->CalcVRAM(), 64 * 4 * 32);
}

TEST_F(ImageBankTest, LoadKeepsTheFileOwnExtensionAndAGivenName) {
    // The second argument sets the stored name, so the file name is not a key and
    // FindTImage("photo") finds nothing.
    auto image = bank.Load("photo.jpeg.png", "snapshot", -1, 0);
    EXPECT_EQ(image->name, "SNAPSHOT");
    EXPECT_EQ(image->midhandled, 0);
    EXPECT_EQ(bank.Find("Snapshot"), image);
    EXPECT_FALSE(bank.FindTImage("photo"));
}

TEST_F(ImageBankTest, LoadAnimCutsCellsAndMidHandlesOnlyOnOne) {
    // A 64 x 16 strip cut into 16 x 16 cells gives four frames, and a last argument of 2 does not
    // mid-handle.
    auto image = bank.LoadAnim("strip", 16, 16, 0, 4, -1, 2);
    EXPECT_EQ(image->name, "STRIP");
    EXPECT_EQ(image->image->Frames(), 4);
    EXPECT_EQ(image->w, 16);
    EXPECT_EQ(image->midhandled, 0);
    // The bank total is reported in kilobytes: four 16 x 16 frames at 4 bytes per pixel are 4096
    // bytes, which gives 4.
    EXPECT_EQ(bank.CalcRAM(), 16 * 4 * 16 * 4 / 1024);
}

TEST_F(ImageBankTest, MissingImagesAreFatalErrors) {
    try {
        bank.Find("nothing");
        FAIL() << "no error raised";
    } catch (const TGameError& error) {
        // The name in the message is upper-cased, as the bank stores it.
        EXPECT_EQ(std::string(error.what()), "Image 'NOTHING' was Not found in the ImageBank");
    }
    try {
        bank.Load("absent", "", -1, 1);
        FAIL() << "no error raised";
    } catch (const TGameError& error) {
        // The load error shows the bank path plus the name with the default ".png" appended.
        EXPECT_EQ(std::string(error.what()), "Error loading bitmap " + bank.Path + "absent.png");
    }
}

TEST_F(ImageBankTest, AddImageWrapsALoadedImage) {
    auto bankPtr = std::make_shared<TImageBank>();
    auto loaded = platform::Image::Load((folder / "LevelBack.png").string(), -1);
    // The already-loaded image is wrapped and added to the given bank under its upper-cased name,
    // with the size taken from the image.
    auto image = ImageBankAddImage(loaded, "titleScreen", 1, bankPtr);
    EXPECT_EQ(image->name, "TITLESCREEN");
    EXPECT_EQ(image->w, 40);
    EXPECT_EQ(bankPtr->Find("titlescreen"), image);
}

} // namespace
