#include "level_test_support.h"

#include "modes/game_mode.h"
#include "screens/custom_levels.h"
#include "screens/level_list.h"
#include "screens/level_progress.h"
#include "shell/game_text.h"
#include "toolkit/dialog_yes_no.h"

#include <gtest/gtest.h>

#include <vector>

using namespace level_test;

namespace {

// A layout with letter cells at the given places (x, y in 1..17) and nothing else.
std::string LayoutWithCells(const std::vector<std::pair<int, int>>& cells) {
    std::vector<std::string> rows(17, std::string(17, '.'));
    for (const auto& [x, y] : cells) {
        rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)] = ' ';
    }
    std::string text = "Lattice Marquee Layout\r\n-\r\n";
    for (const auto& row : rows) {
        text += row + "\r\n";
    }
    return text;
}

class CustomLevelsTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        savedText = GameText;
        GameText = TGameText::Create("gametext.txt");
        // The player's folder as the editor leaves it: two layouts, one of them reaching past the
        // jigsaw region, next to files that are no layouts.
        profiles.Write("Cross.layout", LayoutWithCells({{7, 9}, {8, 9}, {9, 9}, {9, 8}, {9, 10}}));
        profiles.Write("Wide.layout", LayoutWithCells({{11, 9}, {12, 9}, {13, 9}, {14, 9}}));
        profiles.Write("layout.temp", SmallLayoutText()); // the editor's scratch file
        profiles.Write("Ada.dat");
        profiles.Write("resume me.fsave");
    }
    void TearDown() override {
        if (custom) {
            custom->Kill();
        }
        GameText = savedText;
        FrontEndTest::TearDown();
    }

    // The list as a level screen of gameType makes it with "My Layouts" shown.
    std::shared_ptr<QLLevelList> OpenMyLayouts(int gameType) {
        custom = std::make_shared<TCustomLevels>(gameType);
        custom->Showing = true;
        QLLevelListSetup setup;
        setup.FolderPath = "layouts/normal/";
        custom->AdjustSetup(setup, Game.ProfilePath, "Ada");
        auto list = QLLevelList::Create(setup);
        list->CreateLevelImageFunction = [](const std::string&, int& cells, int) {
            cells = 5;
            return ImagePtr();
        };
        custom->AdjustList(*list);
        list->Init();
        list->CreateImages(true);
        return list;
    }

    std::shared_ptr<TGameText> savedText;
    std::shared_ptr<TCustomLevels> custom;
};

TEST_F(CustomLevelsTest, MyLayoutsListsOnlyTheLayoutFilesOfTheProfileFolder) {
    auto list = OpenMyLayouts(gametype::Fillin);
    EXPECT_EQ(list->LevelList, (std::vector<std::string>{"Cross", "Wide"}));
    EXPECT_EQ(list->CurrentLevelPath(), profiles.File("Cross.layout"));
    // Their completion marks are the custom ones, not the game levels'.
    EXPECT_EQ(list->LevelCompletedFile, LevelCompletionFileName("Ada", gametype::Fillin, true));
    EXPECT_TRUE(list->NumberByPlace);
    EXPECT_EQ(list->LevelNoteList, (std::vector<std::string>{"", ""})); // Fill-in plays both
}

TEST_F(CustomLevelsTest, JigsawNotesTheLayoutOutsideItsRegionAndRefusesIt) {
    auto list = OpenMyLayouts(gametype::Jigsaw);
    const std::string note = GameText->FindString("Layout Outside Jigsaw");
    ASSERT_FALSE(note.empty());
    EXPECT_EQ(list->LevelNoteList, (std::vector<std::string>{"", note}));
    EXPECT_TRUE(custom->Playable(profiles.File("Cross.layout")));
    EXPECT_FALSE(custom->Playable(profiles.File("Wide.layout")));
    // The game's own levels are never refused by this check.
    custom->Showing = false;
    EXPECT_TRUE(custom->Playable(profiles.File("Wide.layout")));
}

TEST_F(CustomLevelsTest, TheJigsawRegionIsColumnsOneToTwelveAndRowsOneToFourteen) {
    struct Case {
        std::vector<std::pair<int, int>> cells;
        bool fits;
    };
    const std::vector<Case> cases = {
        {{{1, 1}, {2, 1}, {3, 1}}, true},     // the top left corner
        {{{12, 14}, {12, 13}}, true},         // the bottom right corner
        {{{13, 5}, {12, 5}, {11, 5}}, false}, // one column too far right
        {{{5, 15}, {5, 14}, {5, 13}}, false}, // one row too low
        {{{17, 17}}, false},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const std::string name = "case" + std::to_string(n) + ".layout";
        profiles.Write(name, LayoutWithCells(cases[n].cells));
        EXPECT_EQ(TCustomLevels::FitsJigsawRegion(profiles.File(name)), cases[n].fits) << name;
    }
}

TEST_F(CustomLevelsTest, DeletingALayoutAsksFirstAndNoKeepsIt) {
    auto list = OpenMyLayouts(gametype::Fillin);
    HitKey(VK::Delete);
    EXPECT_EQ(custom->Manage(list.get()), TCustomLevels::Step::Busy);
    ASSERT_TRUE(custom->DeleteDialog);
    EXPECT_EQ(custom->DeletePath, profiles.File("Cross.layout"));
    EXPECT_TRUE(profiles.Has("Cross.layout")); // nothing gone before the answer
    FlushKeys();
    custom->DeleteDialog->NoClick();
    for (int frame = 0; frame < 1000 && custom->DeleteDialog; ++frame) {
        custom->Manage(list.get());
    }
    EXPECT_FALSE(custom->DeleteDialog);
    EXPECT_TRUE(profiles.Has("Cross.layout"));
}

TEST_F(CustomLevelsTest, YesDeletesTheSelectedLayoutAndTheListIsMadeAgain) {
    auto list = OpenMyLayouts(gametype::Fillin);
    HitKey(VK::Delete);
    custom->Manage(list.get());
    ASSERT_TRUE(custom->DeleteDialog);
    FlushKeys();
    custom->DeleteDialog->YesClick();
    TCustomLevels::Step step = TCustomLevels::Step::Busy;
    for (int frame = 0; frame < 1000 && step == TCustomLevels::Step::Busy; ++frame) {
        step = custom->Manage(list.get());
    }
    EXPECT_EQ(step, TCustomLevels::Step::Rebuild);
    EXPECT_FALSE(profiles.Has("Cross.layout"));
    EXPECT_TRUE(profiles.Has("Wide.layout"));
}

TEST_F(CustomLevelsTest, TheGameLevelsAreLeftAsTheyAreWhileTheyAreShown) {
    TCustomLevels levels(gametype::Fillin);
    QLLevelListSetup setup;
    setup.FolderPath = "layouts/normal/";
    levels.AdjustSetup(setup, Game.ProfilePath, "Ada");
    EXPECT_EQ(setup.FolderPath, "layouts/normal/");
    HitKey(VK::Delete); // no question over the game's levels
    EXPECT_EQ(levels.Manage(nullptr), TCustomLevels::Step::None);
    EXPECT_FALSE(levels.DeleteDialog);
}

} // namespace
