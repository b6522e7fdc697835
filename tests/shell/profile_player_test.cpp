// Players as marker files in the profiles folder: creating, listing, choosing and deleting them,
// and keeping every file they name inside that folder.
#include "shell/game.h"
#include "shell/game_settings.h"
#include "shell/game_text.h"
#include "shell/ini_file.h"
#include "shell/profile.h"
#include "toolkit/error_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary root with shared/profiles inside and a new Game pointing at it.
// The GameText and InGameMessages globals are saved and cleared, so player code writes only under
// the root and tests do not share state.
class PlayerFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lm-players-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "shared" / "profiles");
        Game = TQuorvantaGame();
        // Trailing slashes are kept because file names are appended straight onto these strings,
        // as in Game.SubPath + "inichanged.dat".
        Game.SubPath = (root_ / "shared").string() + "/";
        Game.ProfilePath = (root_ / "shared" / "profiles").string() + "/";
        // Derived from the Game set up just above; the settings file itself is that name plus
        // .ini.
        Game.Ini->FileName = FrameworkSettingsBase(Game);
        savedText_ = GameText;
        GameText.reset();
        savedMode_ = InGameMessages;
        InGameMessages = 0;
        PlayerProfile.reset();
    }
    // Undoes SetUp: the profile is dropped first, then the saved globals are restored, the root is
    // removed and Game is reset.
    void TearDown() override {
        PlayerProfile.reset();
        InGameMessages = savedMode_;
        GameText = savedText_;
        fs::remove_all(root_);
        Game = TQuorvantaGame();
    }

    void Touch(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "x";
    }
    fs::path Profiles() const { return root_ / "shared" / "profiles"; }
    // Every file under the temporary root, relative to it.
    std::set<std::string> AllFiles() const {
        std::set<std::string> files;
        // Walks the root recursively and records only regular files, so a snapshot shows any file
        // created or removed anywhere under it.
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.is_regular_file()) {
                files.insert(fs::relative(entry.path(), root_).string());
            }
        }
        return files;
    }
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path root_;

private:
    std::shared_ptr<TGameText> savedText_;
    int savedMode_ = 1;
};

} // namespace

TEST_F(PlayerFilesTest, CreatingAPlayerWritesTheMarkerAndRemembersTheName) {
    ASSERT_TRUE(CreatePlayer("Ann"));
    // The marker is the 32-bit value 1, written little-endian.
    EXPECT_EQ(Read(Profiles() / "Ann.dat"), std::string("\x01\x00\x00\x00", 4));
    ASSERT_TRUE(PlayerProfile);
    EXPECT_EQ(PlayerProfile->Name, "Ann");
    EXPECT_EQ(Game.ProfileName, "Ann");
    // The settings file receives the name as a CR LF terminated line.
    EXPECT_NE(Read(Game.Ini->FileName + ".ini").find("PROFILE NAME=Ann\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(Game.SubPath + "inichanged.dat")); // a settings change by the player
}

TEST_F(PlayerFilesTest, ChoosingAPlayerWhoseMarkerVanishedRecreatesIt) {
    ASSERT_TRUE(CreatePlayer("Ann"));
    fs::remove(Profiles() / "Ann.dat");
    // Load on a missing marker returns 0 and writes the marker again, so the next Load returns 1.
    EXPECT_EQ(PlayerProfile->Load(), 0);
    EXPECT_TRUE(fs::exists(Profiles() / "Ann.dat"));
    EXPECT_EQ(PlayerProfile->Load(), 1);
}

TEST_F(PlayerFilesTest, OnlyMarkerFilesWithTheExactExtensionArePlayers) {
    for (const char* name : {"bob.dat", "Ann.dat", "carl.dat", ".dat", "Dora.DAT", "eve.dat.bak",
                             "fillin.hsdat", "Annn.ini"}) {
        Touch(Profiles() / name);
    }
    fs::create_directories(Profiles() / "folder.dat");
    std::vector<std::string> names;
    ASSERT_TRUE(ListPlayers(names));
    // Only names ending in lowercase .dat with a non-empty stem count, and folders are skipped.
    // Directory order is unspecified, so the list must come back sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "bob", "carl"}));
}

TEST_F(PlayerFilesTest, AnUnreadableProfilesFolderIsFatalWithTheFailedReadText) {
    Game.ProfilePath = (root_ / "gone").string() + "/";
    std::vector<std::string> names;
    EXPECT_FALSE(ListPlayers(names));
    try {
        ListPlayersOrFail();
        FAIL() << "no error";
    } catch (const TGameError& error) {
        // The exact message, with the folder path in single quotes.
        EXPECT_EQ(std::string(error.what()), "Failed Read Directory'" + Game.ProfilePath + "'");
    }
}

TEST_F(PlayerFilesTest, AMarkerThatCannotBeWrittenIsFatal) {
    Game.ProfilePath = (root_ / "gone").string() + "/";
    try {
        CreatePlayer("Ann");
        FAIL() << "no error";
    } catch (const TGameError& error) {
        EXPECT_NE(std::string(error.what()).find("Could Not Create File"), std::string::npos);
        // The message names the full marker path that could not be written.
        EXPECT_NE(std::string(error.what()).find(Game.ProfilePath + "Ann.dat'"), std::string::npos);
    }
}

TEST_F(PlayerFilesTest, NamesThatCouldLeaveTheFolderNeverNameAFile) {
    Touch(root_ / "shared" / "victim.dat");
    Touch(root_ / "victim.dat");
    // Decoys beside and above the profiles folder, so any write or delete escaping it changes this
    // snapshot.
    const auto before = AllFiles();
    const std::vector<std::string> names = {"",
                                            ".",
                                            "..",
                                            "...",
                                            "a/b",
                                            "../victim",
                                            "../../victim",
                                            "..\\victim",
                                            "/tmp/x",
                                            "tab\there",
                                            std::string("nul\0x", 5)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PlayerNameUsable(name));
        EXPECT_FALSE(CreatePlayer(name));
        // Deleting must also touch nothing for these names, even though no file for them exists.
        DeletePlayerFiles(name);
    }
    EXPECT_EQ(AllFiles(), before);
    EXPECT_FALSE(PlayerProfile);
    // Dots, spaces and non-ASCII letters are still accepted.
    for (const std::string name : {"Ann", "Zoë", "J.R.", "a b", "Łucja"}) {
        EXPECT_TRUE(PlayerNameUsable(name)) << name;
    }
}

TEST_F(PlayerFilesTest, DeletingAPlayerRemovesOnlyThatPlayersFiles) {
    // Level completion files are the player's name, the mode (f, j, c) and s (standard levels)
    // or c (custom levels); the puzzles left unsolved are the name, the mode and ".kept".
    // Saved games and best-time tables belong to nobody.
    for (const char* name :
         {"Ann.dat", "Annfs.ini", "Annfc.ini", "Annjs.ini", "Annjc.ini", "Anncs.ini", "Anncc.ini",
          "Annf.kept", "Annj.kept", "Annc.kept", "Anna.dat", "Annafs.ini", "Annacs.ini",
          "Annaf.kept", "Bob.dat", "Bobfs.ini", "fillin.hsdat", "Ann.fsave"}) {
        Touch(Profiles() / name);
    }
    // Anna's files share the prefix Ann yet stay. Deletion matches only names built from the whole
    // player name, and leaves .fsave and .hsdat files alone.
    DeletePlayerFiles("Ann");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Profiles())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"Ann.fsave", "Anna.dat", "Annacs.ini", "Annaf.kept",
                                        "Annafs.ini", "Bob.dat", "Bobfs.ini", "fillin.hsdat"}));
    DeletePlayerFiles("Ann"); // already gone: harmless
}
