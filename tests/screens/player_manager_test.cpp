// The first-run name prompt of the title screen and the player chooser: creating, choosing and
// deleting players through the dialogs, with their limits and messages.
#include "platform/clock.h"
#include "platform/render.h"
#include "screens/player_manager.h"
#include "screens/title_screen.h"
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/game_text.h"
#include "shell/ini_file.h"
#include "shell/profile.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/dialog_text_input.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/game_image.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/list_box.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/text_input.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Skips the test when the generated art is missing. Otherwise it builds a temporary root with a
// profiles folder, keeps the settings file in the root, uses a virtual clock, clears the profile
// name and input, and loads a title screen whose Logic runs the dialogs.
class PlayerChoiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
    }
    // The suite's display is closed with ShutdownVideo after the last test.
    static void TearDownTestSuite() { platform::ShutdownVideo(); }

    void SetUp() override {
        if (!fs::exists("data/menus/Create.png")) {
            GTEST_SKIP() << "the generated art is not built";
        }
        std::string pattern = (fs::temp_directory_path() / "lm-choice-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "profiles");
        platform::UseVirtualClock(1000);
        Game.DataPrefix = "";
        Game.SetDefaultPaths();
        Game.SubPath = root_.string() + "/";
        Game.ProfilePath = (root_ / "profiles").string() + "/";
        Game.Ini->FileName = Game.SubPath + "lattice-marquee";
        Game.ProfileName.clear();
        Game.Mouse->Active = 1;
        Game.Mouse->ClearButtons();
        Game.GameFade.Active = 0;
        Game.Channels.reset();
        Game.IgnoreEscapeKey = 0;
        Game.BlockKeys = 0;
        Game.FixedRateLogic.Framerate = 200;
        Game.FixedRateLogic.CalcMS();
        Delta = 1;
        FlushKeys();
        PlayerProfile.reset();
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath("data/graphics/");
        for (const char* name : {"input", "inputlong", "manager"}) {
            ImageBank->Load(name, "", -1, 1);
        }
        GameText.reset(); // texts then read as their keys
        title_ = std::make_shared<TTitleScreen>();
        title_->Load();
    }

    void TearDown() override {
        if (title_) {
            title_->Kill();
        }
        PlayerProfile.reset();
        ImageBank.reset();
        FlushKeys();
        Game.IgnoreEscapeKey = 0;
        Game.BlockKeys = 0;
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Writes a four-byte name.dat file for each name; an empty name gives the bare file ".dat".
    void AddPlayers(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            std::ofstream(root_ / "profiles" / (std::string(name) + ".dat"), std::ios::binary)
                << std::string("\x01\x00\x00\x00", 4);
        }
    }
    bool HasFile(const std::string& name) const { return fs::exists(root_ / "profiles" / name); }
    // Collects the relative paths of every regular file under the root, recursively, so a test can
    // compare the files before and after.
    std::set<std::string> AllFiles() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.is_regular_file()) {
                files.insert(fs::relative(entry.path(), root_).string());
            }
        }
        return files;
    }

    // Logic frames of the title screen (which runs the open dialogs).
    void Frames(int count) {
        // Mouse buttons and keys are cleared after every frame, so any press or key counts for one
        // frame only.
        for (int i = 0; i < count; ++i) {
            title_->Logic();
            Game.Mouse->ClearButtons();
            FlushKeys();
        }
    }
    // Presses the named button of the open dialog, as the harness does.
    bool Press(const std::string& name) {
        // Returns false when no dialog is open or no visible, active button matches. Button names
        // are compared upper-cased, so "Create" matches CREATE.
        TDialog* dialog = TDialog::Current();
        if (!dialog) {
            return false;
        }
        std::string upper = name;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        for (const auto& button : dialog->Buttons()) {
            if (button->name == upper && button->visible && button->Active) {
                Click(static_cast<int>(button->x + button->offx) + button->w / 2,
                      static_cast<int>(button->y + button->offy) + button->h / 2);
                return true;
            }
        }
        return false;
    }
    void Click(int x, int y) {
        Game.Mouse->x = x;
        Game.Mouse->y = y;
        Game.Mouse->b1 = Game.Mouse->h1 = 1;
        Game.Mouse->CalcButtonTotals();
        // The first frame sees the press; Frames clears it, and five more frames let the dialogs
        // react.
        Frames(1);
        Frames(5);
    }
    // Typed characters, one a frame, then Enter.
    void Type(const std::u32string& text) {
        for (char32_t c : text) {
            // Characters are queued one per frame; 13 (Enter) then submits the text, followed by
            // five frames.
            CharQueue.Push(static_cast<int>(c));
            Frames(1);
        }
        CharQueue.Push(13);
        Frames(5);
    }
    QLPlayerManager& Chooser() { return *title_->PlayerManager; }
    void Select(const std::string& name) {
        auto& strings = Chooser().ListBox->Strings;
        auto at = std::find(strings.begin(), strings.end(), name);
        ASSERT_NE(at, strings.end()) << name;
        // A failed ASSERT here only returns from Select; the calling test carries on.
        Chooser().ListBox->SetIndex(static_cast<int>(at - strings.begin()));
    }
    std::string SettingsText() const {
        std::ifstream in(Game.Ini->FileName + ".ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
    std::shared_ptr<TTitleScreen> title_;
};

} // namespace

TEST_F(PlayerChoiceTest, FirstRunWithNoPlayersAsksForANameAndMakesThePlayer) {
    title_->PromptForName();
    ASSERT_TRUE(title_->EnterName);
    Frames(1);
    // 27 is the Escape character.
    CharQueue.Push(27); // Escape does nothing: the first name cannot be skipped
    Frames(3);
    ASSERT_TRUE(title_->EnterName);
    Type(U"ann");
    EXPECT_FALSE(title_->EnterName);
    ASSERT_TRUE(PlayerProfile);
    EXPECT_EQ(PlayerProfile->Name, "Ann"); // first letter upper-cased
    EXPECT_TRUE(HasFile("Ann.dat"));
    // The settings file uses CRLF line ends.
    EXPECT_NE(SettingsText().find("PROFILE NAME=Ann\r\n"), std::string::npos);
}

TEST_F(PlayerChoiceTest, AtStartTheLastPlayerIsCurrentAgainWithoutAPrompt) {
    AddPlayers({"Ann", "Bob"});
    Game.ProfileName = "Bob";
    title_->PromptForName();
    // Bob is the stored last player and has a profile file, so he becomes current and no prompt
    // opens.
    EXPECT_FALSE(title_->EnterName);
    ASSERT_TRUE(PlayerProfile);
    EXPECT_EQ(PlayerProfile->Name, "Bob");
    // Taking the last player up again is no change of the settings: a crash later in this run
    // must not reset them.
    EXPECT_FALSE(fs::exists(root_ / "inichanged.dat"));
}

TEST_F(PlayerChoiceTest, PlayersButNoLastNameDropsAStrayMarkerAndAsks) {
    AddPlayers({"Ann", ""}); // "" makes the bare ".dat"
    title_->PromptForName();
    EXPECT_TRUE(title_->EnterName);
    // The stray ".dat" is removed while a real player's file is kept.
    EXPECT_FALSE(HasFile(".dat"));
    EXPECT_TRUE(HasFile("Ann.dat"));
}

TEST_F(PlayerChoiceTest, ADuplicateNameIsRefusedAndThePromptStaysOpen) {
    AddPlayers({"Ann"});
    // SetupPrompt opens the name prompt directly. "ann" becomes Ann, which matches an existing
    // player.
    title_->SetupPrompt();
    Type(U"ann");
    ASSERT_TRUE(title_->EnterName);
    EXPECT_TRUE(title_->EnterName->DialogOK) << "the Name Error message";
    EXPECT_FALSE(PlayerProfile);
}

TEST_F(PlayerChoiceTest, TypedNamesCannotReachFilesOutsideTheProfilesFolder) {
    std::ofstream(root_ / "victim.dat") << "x";
    const auto before = AllFiles();
    title_->SetupPrompt();
    // The typed text mixes path separators, dots and reserved characters. The resulting name must
    // contain none of them and no "..".
    Type(U"../..\\/:*?<>|\";~x");
    ASSERT_FALSE(title_->EnterName);
    ASSERT_TRUE(PlayerProfile);
    const std::string name = PlayerProfile->Name;
    EXPECT_EQ(name.find_first_of("/\\:*?<>|\";~"), std::string::npos) << name;
    EXPECT_EQ(name.find(".."), std::string::npos) << name;
    auto after = AllFiles();
    // Every file that existed before is still there, including victim.dat outside the profiles
    // folder; erase returns 1 only when the file is found again.
    for (const auto& file : before) {
        EXPECT_EQ(after.erase(file), 1u) << file;
    }
    for (const auto& file : after) { // the new marker and the settings only
        EXPECT_TRUE(file == "profiles/" + name + ".dat" || file == "lattice-marquee.ini" ||
                    file == "inichanged.dat")
            << file;
    }
}

TEST_F(PlayerChoiceTest, TheChooserListsThePlayersWithTheCurrentOneSelected) {
    AddPlayers({"Cleo", "Ann", "bob"});
    // With bob made current beforehand, the chooser selects him. The list is sorted ignoring case,
    // so bob sits between Ann and Cleo.
    CreatePlayer("bob");
    title_->ShowPlayerManager();
    EXPECT_EQ(Chooser().ListBox->Strings, (std::vector<std::string>{"Ann", "bob", "Cleo"}));
    EXPECT_EQ(Chooser().SelectedName(), "bob");
    EXPECT_EQ(Chooser().Limit, 7);
}

TEST_F(PlayerChoiceTest, CreateMakesANewPlayerAndKeepsTheChooserOpen) {
    AddPlayers({"Ann"});
    CreatePlayer("Ann");
    title_->ShowPlayerManager();
    // Create opens a name prompt inside the chooser, which stays open after the new player is
    // made.
    ASSERT_TRUE(Press("Create"));
    ASSERT_TRUE(Chooser().EnterName);
    Type(U"zed");
    ASSERT_TRUE(title_->PlayerManager);
    EXPECT_FALSE(Chooser().EnterName);
    // "zed" is stored as Zed and becomes both the selected and the current player.
    EXPECT_TRUE(HasFile("Zed.dat"));
    EXPECT_EQ(Chooser().SelectedName(), "Zed");
    EXPECT_EQ(PlayerProfile->Name, "Zed");
}

TEST_F(PlayerChoiceTest, SevenPlayersRefuseAnEighth) {
    // Seven players reach the chooser's limit of 7, so Create shows a message instead of a prompt.
    AddPlayers({"A1", "A2", "A3", "A4", "A5", "A6", "A7"});
    CreatePlayer("A1");
    title_->ShowPlayerManager();
    ASSERT_TRUE(Press("Create"));
    EXPECT_TRUE(Chooser().DialogOK) << "the Player No More message";
    EXPECT_FALSE(Chooser().EnterName);
    ASSERT_TRUE(Press("OK")); // dismisses the message
    EXPECT_FALSE(Chooser().DialogOK);
    EXPECT_TRUE(title_->PlayerManager);
}

TEST_F(PlayerChoiceTest, TheLastPlayerCannotBeDeleted) {
    AddPlayers({"Ann"});
    CreatePlayer("Ann");
    title_->ShowPlayerManager();
    // With a single player, Delete shows only a message, no confirmation, and the file stays.
    ASSERT_TRUE(Press("Delete"));
    EXPECT_TRUE(Chooser().DialogOK) << "the Player One Player message";
    EXPECT_FALSE(Chooser().DialogYesNo);
    EXPECT_TRUE(HasFile("Ann.dat"));
}

TEST_F(PlayerChoiceTest, DeletingTheCurrentPlayerThenCancelMakesTheFirstOneLeftCurrent) {
    AddPlayers({"Ann", "Bob", "Cleo"});
    // Level-completion files: name, mode (f, j, c), s for standard or c for custom levels.
    for (const char* file : {"Annfs.ini", "Anncc.ini", "Bobfs.ini", "Bobjc.ini"}) {
        std::ofstream(root_ / "profiles" / file) << "x";
    }
    CreatePlayer("Bob");
    title_->ShowPlayerManager();
    Select("Bob");
    ASSERT_TRUE(Press("Delete"));
    ASSERT_TRUE(Chooser().DialogYesNo);
    // Answering No keeps the player and its file.
    ASSERT_TRUE(Press("No"));
    EXPECT_TRUE(HasFile("Bob.dat"));
    Select("Bob");
    ASSERT_TRUE(Press("Delete"));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_FALSE(HasFile("Bob.dat"));
    // Deleting a player also removes its completion files, whatever the mode, while other players'
    // files stay.
    EXPECT_FALSE(HasFile("Bobfs.ini") || HasFile("Bobjc.ini"));
    EXPECT_TRUE(HasFile("Ann.dat") && HasFile("Annfs.ini") && HasFile("Anncc.ini"));
    EXPECT_EQ(Chooser().ListBox->Strings, (std::vector<std::string>{"Ann", "Cleo"}));
    // Bob was current and is gone, so Cancel makes Ann, the first name left, current and writes
    // her to the settings.
    ASSERT_TRUE(Press("Cancel"));
    EXPECT_FALSE(title_->PlayerManager);
    EXPECT_EQ(PlayerProfile->Name, "Ann");
    EXPECT_NE(SettingsText().find("PROFILE NAME=Ann\r\n"), std::string::npos);
}

TEST_F(PlayerChoiceTest, DoubleClickingANameChoosesItLikeOK) {
    AddPlayers({"Ann", "Bob"});
    CreatePlayer("Ann");
    title_->ShowPlayerManager();
    auto& list = *Chooser().ListBox;
    // The click lands 20 pixels into the box, and the scan finds the first pixel row that RowAt
    // maps to row 1, which is Bob.
    const int x = static_cast<int>(list.Box->X) + 20;
    int y = -1;
    for (int py = static_cast<int>(list.Box->Y); py < list.Box->Y + list.Box->H; ++py) {
        if (list.RowAt(static_cast<float>(py)) == 1) {
            y = py;
            break;
        }
    }
    ASSERT_GE(y, 0);
    // The first click only selects Bob. The second click on the same spot closes the chooser and
    // makes Bob current, as OK would.
    Click(x, y);
    EXPECT_TRUE(title_->PlayerManager);
    EXPECT_EQ(Chooser().SelectedName(), "Bob");
    Click(x, y);
    EXPECT_FALSE(title_->PlayerManager);
    EXPECT_EQ(PlayerProfile->Name, "Bob");
}

TEST_F(PlayerChoiceTest, EscapeOnTheTitleScreenLeavesLikeExit) {
    // Escape returns 0 and aims at the exit screen.
    EXPECT_EQ(title_->SetEscDestination(), 0);
    EXPECT_EQ(Game.DestinationTScreen, Game.ExitScreen);
}
