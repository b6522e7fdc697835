/*
 * Tests the mode level screens (fill-in, cipher, jigsaw) against layout folders written into a
 * temporary data folder. It covers reopening on the last level, the completion file each mode
 * reads, the escape and back routes, the save-game chooser, and the generating overlay.
 * LevelScreenTest builds on the shared front-end fixture: it opens a display, points the data
 * prefix at its own folder, and swaps in fresh play and game screens, which TearDown swaps back
 * along with the current level. Open runs Load then Start on a new screen before the test uses it.
 * Screens kept in fillin or cipher are killed in TearDown, and any other screen is killed by its
 * own test.
 */
#include "level_test_support.h"

#include "modes/game_play.h"
#include "modes/state.h"
#include "platform/render.h"
#include "puzzle/generate_screen.h"
#include "puzzle/generation_job.h"
#include "screens/custom_levels.h"
#include "screens/level_list.h"
#include "screens/level_progress.h"
#include "screens/level_screen.h"
#include "screens/play_screen.h"
#include "screens/savegame_manager.h"
#include "screens/screen_registry.h"
#include "toolkit/button.h"
#include "toolkit/menu.h"

#include <gtest/gtest.h>

using namespace level_test;

namespace {

// The level screens make real thumbnails, so a (headless) display is open.
class LevelScreenTest : public FrontEndTest {
protected:
    // The display is opened once for the whole suite; if it fails, the assertion stops the suite
    // and shows the platform's error text.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    static void TearDownTestSuite() { platform::CloseDisplay(); }

    void SetUp() override {
        FrontEndTest::SetUp();
        // The bank's PARTICLE1 entry reuses the check image that is already loaded, so a lookup
        // under that name finds an image.
        ImageBank->Images["PARTICLE1"] = ImageBank->Find("check");
        // The level screens read their layout folders below DataPrefix, so each test reads only
        // the layouts it wrote itself (test 70 checks FolderPath against this folder).
        Game.DataPrefix = data.Folder();
        // The globals are saved here and restored in TearDown; destination checks compare against
        // these fresh objects by pointer.
        savedLevel = GamePlay.CurrentLevel;
        savedPlay = PlayScreen;
        savedGame = GameScreen;
        PlayScreen = std::make_shared<TPlayScreen>();
        GameScreen = std::make_shared<TScreen>();
    }
    void TearDown() override {
        // Only the screens stored in these two members are killed here, and a null one is skipped
        // because a test may open just one of them.
        for (auto* screen : {&fillin, &cipher}) {
            if (*screen) {
                (*screen)->Kill();
            }
        }
        GamePlay.CurrentLevel = savedLevel;
        PlayScreen = savedPlay;
        GameScreen = savedGame;
        FrontEndTest::TearDown();
    }

    template <typename S> std::shared_ptr<S> Open() {
        auto screen = std::make_shared<S>();
        screen->Load();
        screen->Start();
        // This is cleared after Start, so whatever fade Start set does not hold back the test's
        // first Logic call.
        Game.GameFade.Active = 0; // past the fade-in
        return screen;
    }

    TempFolder data;
    std::string savedLevel;
    std::shared_ptr<TScreen> savedPlay, savedGame;
    std::shared_ptr<TLevelScreen> fillin, cipher;
};

TEST_F(LevelScreenTest, ListReopensOnTheLevelPlayedLast) {
    WriteLevels(data, "layouts/normal/", 20);
    // There are 20 levels and eight thumbnails a page, so level 015 lies on the page that starts
    // at index 8 (level 009), in slot 6; the page holds eight images.
    GamePlay.CurrentLevel = data.Folder() + "layouts/normal/015.layout";
    fillin = Open<TFillinPlayScreen>();
    ASSERT_TRUE(fillin->LevelList);
    EXPECT_EQ(fillin->name, "fillinlevels");
    EXPECT_EQ(fillin->LevelList->FolderPath, data.Folder() + "layouts/normal/");
    EXPECT_EQ(fillin->LevelList->CurrentPagePosition, 8);
    EXPECT_EQ(fillin->LevelList->CurrentLevel, "015");
    EXPECT_EQ(fillin->LevelList->CurrentLevelID, 6);
    ASSERT_EQ(fillin->LevelList->ImageList.size(), 8u);
    EXPECT_TRUE(fillin->LevelList->ImageList[0]);
    // Each written layout has a single five-letter word, and the list shows "5" as its size.
    EXPECT_EQ(fillin->LevelList->LevelSizeList[0], "5");
}

TEST_F(LevelScreenTest, EachModeReadsItsOwnFolderAndMarks) {
    WriteLevels(data, "layouts/normal/", 8);
    WriteLevels(data, "layouts/jigsaw/", 3);
    // Level 007 (list index 6) is marked only in the fill-in completion file, so the cipher list
    // must still read "0" for it.
    MarkLevelCompleted(data.Folder() + "layouts/normal/007.layout", gametype::Fillin, false);
    fillin = Open<TFillinPlayScreen>();
    cipher = Open<TCipherPlayScreen>();
    auto jigsaw = Open<TJigsawPlayScreen>();
    // Each completion file name is the profile name Ada, then the mode letter, then s for standard
    // levels.
    EXPECT_EQ(fillin->LevelList->LevelCompletedFile, "Adafs");
    EXPECT_EQ(cipher->LevelList->LevelCompletedFile, "Adacs");
    EXPECT_EQ(jigsaw->LevelList->LevelCompletedFile, "Adajs");
    EXPECT_EQ(fillin->LevelList->LevelCompletedList[6], "1");
    EXPECT_EQ(cipher->LevelList->LevelCompletedList[6], "0");
    EXPECT_EQ(jigsaw->LevelList->LevelList.size(), 3u);
    // jigsaw is a local, so it is killed here rather than in TearDown.
    jigsaw->Kill();
}

// No layouts are written, so StartLevel finds nothing: no overlay is made and the pointer stays
// visible.
TEST_F(LevelScreenTest, PlayWithoutLevelsStartsNothing) {
    fillin = Open<TFillinPlayScreen>();
    EXPECT_TRUE(fillin->LevelList->LevelList.empty());
    fillin->StartLevel();
    EXPECT_FALSE(fillin->Generating);
    EXPECT_TRUE(Game.Mouse->Active);
}

TEST_F(LevelScreenTest, EscapeAndBackLeadToThePlayScreen) {
    fillin = Open<TFillinPlayScreen>();
    Game.GameFade.Active = 0;
    // SetEscDestination aims at the PlayScreen global that SetUp installed.
    fillin->SetEscDestination();
    EXPECT_EQ(Game.DestinationTScreen, PlayScreen);
    // The destination is reset so that the next expectation can only come from the back button.
    Game.DestinationTScreen.reset();
    // The next Logic sees the press, and Release clears it afterwards so that it cannot repeat in
    // a later frame.
    PressButton(*fillin->Menu->FindButton("back"));
    fillin->Logic();
    Release();
    EXPECT_EQ(Game.DestinationTScreen, PlayScreen);
}

TEST_F(LevelScreenTest, LoadSaveGameOpensTheChooserOfTheModesGames) {
    // There is one cipher save (.csave) and one fill-in save (.fsave). The cipher chooser lists
    // only its own save, shown without the extension.
    profiles.Write("first.csave");
    profiles.Write("other.fsave");
    cipher = Open<TCipherPlayScreen>();
    PressButton(*cipher->Menu->FindButton("loadsavegame"));
    cipher->Logic();
    Release();
    ASSERT_TRUE(cipher->SaveGameManager);
    EXPECT_EQ(cipher->SaveGameManager->ListBox->Strings, (std::vector<std::string>{"first"}));
    // Escape is read by the next Logic, which closes the chooser without loading anything or
    // choosing a destination.
    HitKey(VK::Escape);
    cipher->Logic();
    EXPECT_FALSE(cipher->SaveGameManager) << "the chooser closes without loading";
    EXPECT_FALSE(Game.DestinationTScreen);
}

TEST_F(LevelScreenTest, StartingALevelShowsTheGeneratingOverlay) {
    WriteLevels(data, "layouts/normal/", 3);
    fillin = Open<TFillinPlayScreen>();
    Game.GameFade.Active = 0;
    // Level 002 is chosen directly, without clicking a thumbnail.
    fillin->LevelList->CurrentLevel = "002";
    fillin->StartLevel();
    auto* overlay = dynamic_cast<QLGenerateScreen*>(fillin->Generating.get());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->Active);
    EXPECT_FALSE(Game.Mouse->Active) << "the pointer hides while the level is built";
    fillin->StartLevel(); // a second start while building does nothing
    EXPECT_EQ(fillin->Generating.get(), overlay);
}

} // namespace

namespace {

// The player's own layouts: started with the custom flag, and one no words can fill ends in the
// "Generation Failed" message on the level screen like a level would.
TEST_F(LevelScreenTest, AnOwnLayoutThatCannotBeFilledIsACustomLevelThatFailsToGenerate) {
    // One standard level is written so that the normal list is not empty.
    WriteLevels(data, "layouts/normal/", 1);
    // The layout is 17 rows of 17 spaces, so every cell is open.
    std::string open = "Lattice Marquee Layout\r\n-\r\n";
    for (int y = 1; y <= 17; ++y) {
        open += std::string(17, ' ') + "\r\n"; // every cell a letter: no word list fills it
    }
    profiles.Write("Open.layout", open);
    fillin = Open<TFillinPlayScreen>();
    fillin->CustomLevels->Showing = true;
    fillin->ShowStandardLevelList();
    // Starting must take the layout from the profile folder, not the standard level.
    ASSERT_EQ(fillin->LevelList->CurrentLevelPath(), profiles.File("Open.layout"));
    fillin->StartLevel();
    auto* overlay = dynamic_cast<QLGenerateScreen*>(fillin->Generating.get());
    ASSERT_TRUE(overlay);
    // The test runs the generation job itself: Wait gives the job's result, and FinishFunction
    // handles it as the overlay would at the end.
    auto job = overlay->GenerateFunction();
    ASSERT_TRUE(job);
    overlay->FinishFunction(job->Wait());
    EXPECT_TRUE(GamePlay.IsCustomLevel);
    EXPECT_EQ(GamePlay.CurrentLevel, profiles.File("Open.layout"));
    EXPECT_TRUE(fillin->MessageDialog) << "the Generation Failed message";
    // A failed build leaves the player on the level screen, so no destination is set.
    EXPECT_FALSE(Game.DestinationTScreen);
}

} // namespace
