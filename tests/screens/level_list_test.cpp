/*
 * Checks QLLevelList, the paged level chooser: which files in a folder become levels, which level
 * it opens on, how pages of eight items are laid out and walked with arrows, keys and clicks, and
 * how completion marks are read. OpenList writes numbered layouts 001, 002 and so on into a
 * temporary folder, then follows the order the level screens use: Create from a setup, set an
 * image function, Init, set CurrentLevel, then CreateImages. The image function records which
 * levels were given thumbnails and reports five cells for each, so the tests can see what was
 * built without drawing anything.
 */
#include "level_test_support.h"

#include "modes/game_mode.h"
#include "screens/level_list.h"
#include "screens/level_progress.h"
#include "toolkit/button.h"
#include "toolkit/menu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace level_test;

namespace {

class LevelListTest : public FrontEndTest {
protected:
    // A list over count levels in a folder of its own, opened like the level screens open it.
    std::shared_ptr<QLLevelList> OpenList(int count, const std::string& current = "",
                                          const std::string& completionFile = "Adafs") {
        WriteLevels(levels, "normal/", count);
        QLLevelListSetup setup;
        setup.FolderPath = levels.Folder() + "normal/";
        setup.LevelCompletedFile = completionFile;
        setup.LevelCompletedPath = Game.ProfilePath;
        setup.DrawStartX = 113;
        setup.DrawStartY = 20;
        setup.ArrowDist = 190;
        auto list = QLLevelList::Create(setup);
        // The returned image is empty; only the recorded name and the cell count matter, and the
        // count ends up in LevelSizeList as "5".
        list->CreateLevelImageFunction = [this](const std::string& path, int& cells, int) {
            madeImagesFor.push_back(StripFolderAndExtension(path));
            cells = 5;
            return ImagePtr();
        };
        list->Init();
        // CurrentLevel is set after Init but before CreateImages, so CreateImages places the page
        // around that level.
        list->CurrentLevel = current;
        list->CreateImages(true);
        return list;
    }

    TempFolder levels;
    std::vector<std::string> madeImagesFor;
};

// OpenList adds 001. The text file, the editor's scratch file and a folder named like a layout are
// all left out, and names sort as text, so 002 comes before 010.
TEST_F(LevelListTest, ScanKeepsOnlyLayoutFilesSortedByName) {
    levels.Write("normal/010.layout");
    levels.Write("normal/002.layout");
    levels.Write("normal/notes.txt");
    levels.Write("normal/layout.temp");
    levels.Write("normal/sub.layout/inner.layout"); // a folder is no level
    auto list = OpenList(1);
    EXPECT_EQ(list->LevelList, (std::vector<std::string>{"001", "002", "010"}));
}

// A level whose extension is upper case is listed, and opened by the file's own name: a path
// rebuilt with ".layout" names a file that is not there.
TEST_F(LevelListTest, ALevelIsOpenedByTheFileNameItWasListedUnder) {
    levels.Write("normal/002.LAYOUT");
    levels.Write("normal/003.Layout");
    auto list = OpenList(1);
    ASSERT_EQ(list->LevelList, (std::vector<std::string>{"001", "002", "003"}));
    // Every listed name, whatever the case of its extension, must resolve to a file that exists.
    for (const std::string name : {"001", "002", "003"}) {
        list->CurrentLevel = name;
        EXPECT_TRUE(std::filesystem::is_regular_file(list->CurrentLevelPath()))
            << list->CurrentLevelPath();
    }
    EXPECT_EQ(list->CurrentLevelPath(), levels.Folder() + "normal/003.Layout");
}

// With eight items a page, indexes 0 to 7 start at 0 and 8 to 15 start at 8. Indexes 16 to 19
// start at 12, not 16, because the last page is held at 20 - 8 = 12 so that it stays full. Index
// -1 falls back to 0.
TEST_F(LevelListTest, PagePositionsWithTwentyLevels) {
    auto list = OpenList(20);
    struct Case {
        int index, page;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{7, 0}, Case{8, 8}, Case{11, 8}, Case{12, 8},
                          Case{15, 8}, Case{16, 12}, Case{19, 12}}) {
        EXPECT_EQ(list->CalculateCurrentPagePosition(c.index), c.page) << "index " << c.index;
    }
    // The arrows walk 0, 8, 12 and stop there; the last page repeats four levels.
    std::vector<int> pages{list->CurrentPagePosition};
    // Turning right moves to the new page's first level, so on page 12 that is index 12, "013".
    // Turning left from 12 goes back 8 places, to 4.
    for (int i = 0; i < 3; ++i) {
        list->MoveRight();
        pages.push_back(list->CurrentPagePosition);
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 8, 12, 12}));
    EXPECT_EQ(list->CurrentLevel, "013");
    list->MoveLeft();
    EXPECT_EQ(list->CurrentPagePosition, 4);
}

// "004" is item 3 of a single page that holds only five items, so turning right has nowhere to go.
TEST_F(LevelListTest, FewerLevelsThanAPageStayOnPageZero) {
    auto list = OpenList(5, "004");
    EXPECT_EQ(list->CurrentPagePosition, 0);
    EXPECT_EQ(list->CurrentLevelID, 3);
    list->MoveRight();
    EXPECT_EQ(list->CurrentPagePosition, 0);
    EXPECT_EQ(list->ItemsOnPage(), 5);
}

// "015" is index 14: page 8, item 14 - 8 = 6. "020" is index 19: page 12, item 7. A name that is
// not listed, or an empty name, opens on the first level.
TEST_F(LevelListTest, OpensOnTheLevelPlayedLast) {
    struct Case {
        std::string level;
        int page, item;
    };
    for (const Case& c : {Case{"015", 8, 6}, Case{"020", 12, 7}, Case{"003", 0, 2},
                          Case{"missing", 0, 0}, Case{"", 0, 0}}) {
        auto list = OpenList(20, c.level);
        EXPECT_EQ(list->CurrentPagePosition, c.page) << c.level;
        EXPECT_EQ(list->CurrentLevelID, c.item) << c.level;
        const std::string expected = c.level.size() == 3 ? c.level : "001";
        EXPECT_EQ(list->CurrentLevel, expected);
    }
}

// Only the eight levels of page 8 get thumbnails, and LevelSizeList holds one entry for each of
// them.
TEST_F(LevelListTest, ThumbnailsAreMadeForTheShownPageOnly) {
    auto list = OpenList(20, "015");
    EXPECT_EQ(madeImagesFor,
              (std::vector<std::string>{"009", "010", "011", "012", "013", "014", "015", "016"}));
    EXPECT_EQ(list->LevelSizeList.size(), 8u);
    EXPECT_EQ(list->LevelSizeList[0], "5");
}

// Items 0 to 3 make the upper row and 4 to 7 the lower one, so Up takes item 7 to item 3 (index
// 15, "016"). Right on the last item of the last page does nothing.
TEST_F(LevelListTest, ArrowKeysWalkThePage) {
    auto list = OpenList(20, "020"); // last page (12), item 7
    HitKey(VK::Right);
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentPagePosition, 12);
    EXPECT_EQ(list->CurrentLevelID, 7);
    EXPECT_EQ(list->CurrentLevel, "020");

    HitKey(VK::Up);
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentLevel, "016");
    HitKey(VK::Up); // already in the upper row
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentLevelID, 3);
    HitKey(VK::Down);
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentLevelID, 7);

    // Left from item 0 of page 8 goes to item 7 of page 0, and Right from there goes forward to
    // the next page's first item.
    auto middle = OpenList(20, "009"); // page 8, item 0
    HitKey(VK::Left);
    middle->ManageKeyboard();
    EXPECT_EQ(middle->CurrentPagePosition, 0);
    EXPECT_EQ(middle->CurrentLevel, "008");
    HitKey(VK::Right); // item 7 of page 0: on to the next page, first item
    middle->ManageKeyboard();
    EXPECT_EQ(middle->CurrentPagePosition, 8);
    EXPECT_EQ(middle->CurrentLevel, "009");
}

// Down from item 2 would reach item 6, which does not exist, so nothing changes. From item 1, Down
// reaches item 5, "006".
TEST_F(LevelListTest, DownNeedsALevelBelow) {
    auto list = OpenList(6, "003"); // items 0-5: nothing below item 2
    HitKey(VK::Down);
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentLevel, "003");
    HitKey(VK::Left);
    list->ManageKeyboard(); // first page: item 1
    HitKey(VK::Down);
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentLevel, "006");
    HitKey(VK::Right); // no level after 006
    list->ManageKeyboard();
    EXPECT_EQ(list->CurrentLevel, "006");
}

// A click exactly half a width and half a height from item 5's centre still selects it, because
// the edge belongs to the item; one pixel further lands on no item. A double click sets StartLevel
// for a single frame.
TEST_F(LevelListTest, ClickSelectsAndDoubleClickStarts) {
    auto list = OpenList(20);
    const int x = static_cast<int>(list->ItemX(5));
    const int y = static_cast<int>(list->ItemY(5));
    ClickAt(x + QLLevelList::ItemHalfWidth, y - QLLevelList::ItemHalfHeight); // edge counts
    list->ManageLevels();
    EXPECT_EQ(list->CurrentLevel, "006");
    EXPECT_FALSE(list->StartLevel);

    ClickAt(x, y, true);
    list->ManageLevels();
    EXPECT_TRUE(list->StartLevel);
    Release();
    list->ManageLevels();
    EXPECT_FALSE(list->StartLevel) << "lives for one frame";

    ClickAt(x + QLLevelList::ItemHalfWidth + 1, y); // between two items
    list->ManageLevels();
    EXPECT_EQ(list->CurrentLevel, "006");
}

// With no levels, the current path is empty, and keys, turning pages and double clicks neither
// select nor start anything.
TEST_F(LevelListTest, NoLevelsMeansNothingToSelectOrStart) {
    std::filesystem::create_directories(levels.File("normal"));
    auto list = OpenList(0);
    EXPECT_TRUE(list->LevelList.empty());
    EXPECT_EQ(list->CurrentLevelPath(), "");
    HitKey(VK::Right);
    list->ManageKeyboard();
    list->MoveRight();
    ClickAt(static_cast<int>(list->ItemX(0)), static_cast<int>(list->ItemY(0)), true);
    list->ManageLevels();
    EXPECT_FALSE(list->StartLevel);
    EXPECT_EQ(list->CurrentLevel, "");
}

// A folder that does not exist gives an empty list with no items on the page; nothing here fails.
TEST_F(LevelListTest, MissingFolderListsNothing) {
    QLLevelListSetup setup;
    setup.FolderPath = levels.Folder() + "nowhere/";
    auto list = QLLevelList::Create(setup);
    list->Init();
    list->CreateImages(true);
    EXPECT_TRUE(list->LevelList.empty());
    EXPECT_EQ(list->ItemsOnPage(), 0);
}

// Each mark goes to a file chosen by mode and kind. The game-level lists for Fill-in, Cipher and
// Jigsaw each see only their own marks, and the custom Fill-in mark for 003 goes to Adafc.ini,
// which none of them read.
TEST_F(LevelListTest, CompletionTicksBelongToTheirMode) {
    MarkLevelCompleted(levels.Folder() + "normal/007.layout", gametype::Fillin, false);
    MarkLevelCompleted(levels.Folder() + "normal/002.layout", gametype::Cipher, false);
    MarkLevelCompleted(levels.Folder() + "normal/003.layout", gametype::Fillin, true);

    auto fillin = OpenList(8, "", LevelCompletionFileName("Ada", gametype::Fillin, false));
    auto cipher = OpenList(8, "", LevelCompletionFileName("Ada", gametype::Cipher, false));
    auto jigsaw = OpenList(8, "", LevelCompletionFileName("Ada", gametype::Jigsaw, false));
    EXPECT_EQ(fillin->LevelCompletedList,
              (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "1", "0"}));
    EXPECT_EQ(cipher->LevelCompletedList,
              (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(jigsaw->LevelCompletedList, std::vector<std::string>(8, "0"));
    EXPECT_TRUE(profiles.Has("Adafc.ini")) << "custom levels keep their own file";
}

// LevelCompletedList is read while the images are built, so a mark made later shows only after
// CreateImages runs again.
TEST_F(LevelListTest, CompletionMarksAppearWhenTheImagesAreRebuilt) {
    auto list = OpenList(8);
    EXPECT_EQ(list->LevelCompletedList[4], "0");
    MarkLevelCompleted(list->LevelPath("005"), gametype::Fillin, false);
    list->CreateImages(true);
    EXPECT_EQ(list->LevelCompletedList[4], "1");
}

// The navigation menu holds two buttons, and the right arrow sits 450 below DrawStartY (20).
// Pressing it moves the page from 0 to 8.
TEST_F(LevelListTest, ArrowButtonsTurnThePage) {
    auto list = OpenList(20);
    auto right = list->NavigationMenu->FindButton("arrowRight");
    ASSERT_TRUE(right);
    ASSERT_EQ(list->NavigationMenu->List.size(), 2u);
    EXPECT_NEAR(right->y, 20 + 450, 1);
    PressButton(*right);
    list->ManageMenu();
    Release();
    EXPECT_EQ(list->CurrentPagePosition, 8);
}

} // namespace
