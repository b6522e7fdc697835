/*
 * Checks the save-game chooser built by TSaveGameManager against the temporary profiles folder of
 * the FrontEndTest fixture. It covers which files the chooser lists, how its list box scrolls and
 * selects, and how Load, Cancel, Escape and Delete end a frame. Each test writes files with
 * profiles.Write and opens a chooser with Open or a factory. It then drives the chooser through
 * simulated clicks, key hits and button presses, calling Manage once per frame: 0 means nothing is
 * decided yet, 1 means a file is chosen and -1 means the chooser closed. The last three tests
 * check that FileInFolder and the text input dialog keep every resulting path directly inside the
 * given folder, and that a name pushed into the list by hand is never loaded or deleted.
 */
#include "level_test_support.h"

#include "screens/savegame_manager.h"
#include "shell/game_text.h"
#include "toolkit/button.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/geometry.h"
#include "toolkit/menu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace level_test;

namespace {

class SaveGameChooserTest : public FrontEndTest {
protected:
    // Kills a chooser a test left open before the base fixture's own teardown runs.
    void TearDown() override {
        if (chooser) {
            chooser->Kill();
        }
        FrontEndTest::TearDown();
    }

    std::shared_ptr<TSaveGameManager> Open(const std::string& extension = "fsave") {
        // Create takes a title, a background image from ImageBank, three zero arguments, the
        // extension to list, the folder to read and the text of the delete question. The result is
        // kept in chooser so that TearDown and the helpers can reach it.
        chooser = TSaveGameManager::Create("Choose", ImageBank->Find("manager"), 0, 0, 0, extension,
                                           profiles.Folder(), "Delete?");
        return chooser;
    }

    void SaveGames(int count) const {
        for (int n = 0; n < count; ++n) {
            // Names are zero-padded to two digits, so n = 3 gives game03.fsave and the sorted list
            // order matches n for up to 100 games.
            profiles.Write("game" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".fsave",
                           "x");
        }
    }

    // The centre of visible line i of the list.
    void ClickLine(int line, bool doubleClick = false) const {
        const auto& box = *chooser->ListBox->Box;
        const float lineY = box.Y + static_cast<float>(chooser->ListBox->LineHeight) *
                                        (static_cast<float>(line) + 0.5f);
        ClickAt(static_cast<int>(box.X + box.W / 2), static_cast<int>(lineY), doubleClick);
    }

    // Presses the named button of the menu and runs one frame of the chooser.
    int Press(TMenu& menu, const std::string& name) {
        auto button = menu.FindButton(name);
        EXPECT_TRUE(button) << name;
        if (!button) {
            // A missing button gives 0, the same value Manage returns when nothing is decided.
            return 0;
        }
        // The button is held down during one Manage call and released afterwards, so each Press is
        // one complete press.
        PressButton(*button);
        const int result = chooser->Manage();
        Release();
        return result;
    }

    std::shared_ptr<TSaveGameManager> chooser;
};

TEST_F(SaveGameChooserTest, ListsTheFilesOfItsExtensionOnly) {
    profiles.Write("beta.fsave");
    profiles.Write("Alpha.fsave");
    profiles.Write("gamma.jsave");
    profiles.Write("delta.layout");
    profiles.Write(".fsave"); // no name
    profiles.Write("folder.fsave/inside.fsave");
    // Only plain files directly in the folder with the given extension are listed, without the
    // extension and sorted regardless of case, so Alpha comes before beta. Nothing is selected at
    // first, so SelectedPath is empty.
    Open();
    EXPECT_EQ(chooser->ListBox->Strings, (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_EQ(chooser->ListBox->Index, -1);
    EXPECT_EQ(chooser->SelectedPath(), "");
}

TEST_F(SaveGameChooserTest, MissingFolderGivesAnEmptyList) {
    // A folder that does not exist still gives a working chooser, here with no image and an empty
    // delete question.
    chooser = TSaveGameManager::Create("Choose", nullptr, 0, 0, 0, "fsave",
                                       profiles.Folder() + "none/", "");
    EXPECT_TRUE(chooser->ListBox->Strings.empty());
    EXPECT_EQ(Press(*chooser->Menu, "Load"), 0) << "loading with no selection does nothing";
    // Delete with nothing selected opens no yes/no dialog.
    Press(*chooser->Menu, "Delete");
    EXPECT_FALSE(chooser->DialogYesNo);
}

// An empty chooser says that there are no saved games instead of showing a bare box; the text
// goes as soon as there is a game to choose.
TEST_F(SaveGameChooserTest, AnEmptyChooserSaysThereAreNoSavedGames) {
    const auto savedText = GameText;
    // GameText is swapped for the real text file only while the factory builds the chooser. The
    // test then expects the message to still come from that file after GameText is restored.
    GameText = TGameText::Create("gametext.txt");
    chooser = CreateSaveGameChooser("fsave");
    GameText = savedText;
    const std::string message = chooser->EmptyListMessage();
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message, TGameText::Create("gametext.txt")->FindString("No Saved Games"));
    SaveGames(1);
    // FillList rereads the folder, and once a game is listed the message is empty.
    chooser->FillList();
    EXPECT_EQ(chooser->EmptyListMessage(), "");
}

TEST_F(SaveGameChooserTest, TwelveGamesScrollOneLineAtATime) {
    SaveGames(12);
    Open();
    EXPECT_EQ(chooser->ListBox->StartList, 0);
    EXPECT_EQ(chooser->ListBox->EndList, 7);
    std::vector<int> ends;
    for (int i = 0; i < 6; ++i) {
        Press(*chooser->MenuArrowDown, "Down");
        ends.push_back(chooser->ListBox->EndList);
    }
    // Each Down moves the window one line until EndList reaches the last index, 11. Later presses
    // leave it there, so StartList ends at 11 - 7 = 4.
    EXPECT_EQ(ends, (std::vector<int>{8, 9, 10, 11, 11, 11}));
    EXPECT_EQ(chooser->ListBox->StartList, 4);
    Press(*chooser->MenuArrowUp, "Up");
    EXPECT_EQ(chooser->ListBox->StartList, 3);

    ClickLine(0); // the first visible line is game03
    // The next Manage handles the click and picks the entry at the visible position plus StartList
    // 3.
    chooser->Manage();
    EXPECT_EQ(chooser->ListBox->Value, "game03");
}

TEST_F(SaveGameChooserTest, SingleClickSelectsDoubleClickChooses) {
    SaveGames(3);
    Open();
    ClickLine(1);
    // A first click only selects, so Manage returns 0.
    EXPECT_EQ(chooser->Manage(), 0);
    EXPECT_EQ(chooser->ListBox->Value, "game01");
    // Releasing and running one frame in between lets the second click on the same line act as a
    // double click, which returns 1 and makes that file the chosen one.
    Release();
    chooser->Manage();
    ClickLine(1);
    EXPECT_EQ(chooser->Manage(), 1);
    EXPECT_EQ(chooser->SelectedPath(), profiles.File("game01.fsave"));
    EXPECT_EQ(ChosenFilePath(*chooser), profiles.File("game01.fsave"));
}

TEST_F(SaveGameChooserTest, LoadChoosesTheSelectedFile) {
    SaveGames(2);
    Open();
    // SetIndex selects without a click, and Load then returns 1 just as a double click does.
    chooser->ListBox->SetIndex(1);
    EXPECT_EQ(Press(*chooser->Menu, "Load"), 1);
    EXPECT_EQ(chooser->ListBox->Value, "game01");
}

TEST_F(SaveGameChooserTest, EscapeAndCancelCloseWithoutLoading) {
    SaveGames(2);
    Open();
    chooser->ListBox->SetIndex(0);
    HitKey(VK::Escape);
    // Escape, like Cancel below, makes Manage return -1 with nothing loaded.
    EXPECT_EQ(chooser->Manage(), -1);
    EXPECT_EQ(Game.IgnoreEscapeKey, 0) << "Escape is the screen's again";
    // The first chooser is killed before Open replaces the pointer to it.
    chooser->Kill();
    Open();
    EXPECT_EQ(Press(*chooser->Menu, "Cancel"), -1);
}

TEST_F(SaveGameChooserTest, DeleteAsksThenRemovesOnlyTheSelectedFile) {
    SaveGames(10);
    // A file with the same base name but another extension must survive the delete.
    profiles.Write("game05.jsave", "other mode");
    Open();
    // Scrolling one line before selecting index 5 lets the test check afterwards that the view
    // goes back to the top.
    Press(*chooser->MenuArrowDown, "Down");
    chooser->ListBox->SetIndex(5);
    // Delete only opens the yes/no dialog and returns 0.
    EXPECT_EQ(Press(*chooser->Menu, "Delete"), 0);
    ASSERT_TRUE(chooser->DialogYesNo);
    EXPECT_TRUE(profiles.Has("game05.fsave")) << "nothing happens before the answer";

    // Answering N closes the dialog and keeps the file.
    HitKey(TDialogYesNo::KeyN);
    chooser->Manage();
    EXPECT_FALSE(chooser->DialogYesNo);
    EXPECT_TRUE(profiles.Has("game05.fsave"));

    Press(*chooser->Menu, "Delete");
    HitKey(TDialogYesNo::KeyY);
    EXPECT_EQ(chooser->Manage(), 0);
    EXPECT_FALSE(profiles.Has("game05.fsave"));
    EXPECT_TRUE(profiles.Has("game05.jsave"));
    EXPECT_EQ(chooser->ListBox->Strings.size(), 9u);
    EXPECT_EQ(chooser->ListBox->Index, -1);
    EXPECT_EQ(chooser->ListBox->StartList, 0);
    EXPECT_EQ(chooser->ListBox->EndList, 7);
}

TEST_F(SaveGameChooserTest, FileNamesStayInsideTheirFolder) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // A name that is empty, a single dot or two dots, or that contains a slash or backslash, gives
    // an empty path. A name that merely contains two dots, such as a..b, is accepted.
    for (const Case& c :
         {Case{"good", true}, Case{"two words", true}, Case{"a..b", true}, Case{"", false},
          Case{".", false}, Case{"..", false}, Case{"../up", false}, Case{"a/b", false},
          Case{"a\\b", false}, Case{"/etc/passwd", false}}) {
        const std::string path = FileInFolder("/profiles/", c.name, "fsave");
        EXPECT_EQ(!path.empty(), c.accepted) << c.name;
        if (c.accepted) {
            // An accepted name lands directly in the folder, and parent_path drops the trailing
            // slash.
            EXPECT_EQ(std::filesystem::path(path).parent_path(), "/profiles");
        }
    }
}

TEST_F(SaveGameChooserTest, AForgedEntryCannotDeleteOutsideTheFolder) {
    TempFolder outside;
    outside.Write("victim.fsave", "keep me");
    profiles.Write("mine.fsave");
    Open();
    // A relative path from the profiles folder to another temporary folder is pushed straight into
    // the list's strings as if it were a listed game.
    const std::string escape =
        std::filesystem::relative(outside.Folder(), profiles.Folder()).string() + "/victim";
    chooser->ListBox->Strings.push_back(escape);
    chooser->ListBox->SetIndex(1);
    // SelectedPath is empty for that entry, so neither Delete nor Load acts on it, and both the
    // outside file and the real game remain.
    EXPECT_EQ(chooser->SelectedPath(), "");
    Press(*chooser->Menu, "Delete");
    HitKey(TDialogYesNo::KeyY);
    chooser->Manage();
    EXPECT_TRUE(outside.Has("victim.fsave"));
    EXPECT_TRUE(profiles.Has("mine.fsave"));
    // The name is pushed again at the end and selected by the last index, whatever the list holds
    // after the delete attempt.
    chooser->ListBox->Strings.push_back(escape);
    chooser->ListBox->SetIndex(static_cast<int>(chooser->ListBox->Strings.size()) - 1);
    EXPECT_EQ(Press(*chooser->Menu, "Load"), 0) << "a forged name is never chosen";
}

TEST_F(SaveGameChooserTest, TypedNamesCannotLeaveTheFolder) {
    for (const std::u32string typed :
         {U"../../evil", U"..\\..\\evil", U"a/b", U"..", U"/etc/passwd", U"sub/../../x"}) {
        // Each typed string is fed character by character into a new text input dialog's queue,
        // and three frames of Manage let the dialog take the characters in.
        auto dialog = CreateTextInputDialog(1, "Name");
        for (char32_t c : typed) {
            CharQueue.Push(static_cast<int>(c));
        }
        for (int frame = 0; frame < 3; ++frame) {
            dialog->Manage();
        }
        const std::string name = dialog->GetText();
        dialog->Kill();
        // The dialog's text never keeps a slash or backslash. If FileInFolder still accepts the
        // name, the path must sit directly in the profiles folder, whose string ends in a slash.
        EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << name;
        const std::string path = FileInFolder(profiles.Folder(), name, "layout");
        if (!path.empty()) {
            EXPECT_EQ(std::filesystem::path(path).parent_path().string() + "/", profiles.Folder());
        }
    }
}

} // namespace
