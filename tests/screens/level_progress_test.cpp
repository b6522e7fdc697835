/*
 * Checks the per-player completion files. Each one is named from the player, the mode and whether
 * the levels are custom, and is kept as <name>.ini in the profile folder, with lines such as 003=1
 * keyed by the level's file name without folder or extension. MarkLevelCompleted adds a level's
 * key and IsLevelMarkedCompleted reads it back from one named file. DeletePlayerFiles removes a
 * player's files, and in some cases nothing is written at all.
 */
#include "level_test_support.h"

#include "modes/game_mode.h"
#include "screens/level_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

using namespace level_test;

namespace {

class LevelProgressTest : public FrontEndTest {
protected:
    // The file is read in binary mode, so its CRLF line ends can be compared exactly.
    std::string Contents(const std::string& name) const {
        std::ifstream in(profiles.File(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// A name is the player, then a mode letter (f, j or c), then s for the game's levels or c for
// custom ones. The editor gets the player's name alone.
TEST_F(LevelProgressTest, FileNamesPerModeAndKind) {
    struct Case {
        int type;
        bool custom;
        const char* file;
    };
    for (const Case& c :
         {Case{gametype::Fillin, false, "Adafs"}, Case{gametype::Jigsaw, false, "Adajs"},
          Case{gametype::Cipher, false, "Adacs"}, Case{gametype::Fillin, true, "Adafc"},
          Case{gametype::Jigsaw, true, "Adajc"}, Case{gametype::Cipher, true, "Adacc"},
          Case{gametype::Editor, false, "Ada"}}) {
        EXPECT_EQ(LevelCompletionFileName("Ada", c.type, c.custom), c.file);
    }
}

// The old 007=0 line is dropped and 007=1 is written after 003. The file is then rewritten with
// its old timestamp restored, and marking again must leave that timestamp unchanged, since the
// mark is already there.
TEST_F(LevelProgressTest, MarkWritesTheKeyOnceAndReplacesOtherValues) {
    profiles.Write("Adajs.ini", "007=0\r\n003=1\r\n");
    MarkLevelCompleted("layouts/jigsaw/007.layout", gametype::Jigsaw, false);
    EXPECT_EQ(Contents("Adajs.ini"), "003=1\r\n007=1\r\n");
    const auto written = std::filesystem::last_write_time(profiles.File("Adajs.ini"));
    profiles.Write("Adajs.ini", "003=1\r\n007=1\r\n");
    std::filesystem::last_write_time(profiles.File("Adajs.ini"), written);
    MarkLevelCompleted("layouts/jigsaw/007.layout", gametype::Jigsaw, false);
    EXPECT_EQ(std::filesystem::last_write_time(profiles.File("Adajs.ini")), written)
        << "an existing mark is not rewritten";
    EXPECT_TRUE(IsLevelMarkedCompleted(Game.ProfilePath, "Adajs", "x/003.layout"));
    EXPECT_FALSE(IsLevelMarkedCompleted(Game.ProfilePath, "Adafs", "x/003.layout"));
}

// Deleting a player deletes every completion file the game wrote for it: a new player of the
// same name starts without ticks. Another player's files stay.
TEST_F(LevelProgressTest, DeletingAPlayerDeletesEveryCompletionFile) {
    // Both players write six files each. Deleting Ada must not remove Adam's, even though Adam's
    // names begin with Ada.
    for (const char* player : {"Ada", "Adam"}) {
        Game.ProfileName = player;
        for (int type : {gametype::Fillin, gametype::Jigsaw, gametype::Cipher})
            for (bool custom : {false, true})
                MarkLevelCompleted(custom ? "mine.layout" : "layouts/normal/004.layout", type,
                                   custom);
    }
    DeletePlayerFiles("Ada");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(profiles.Folder()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Adamcc.ini", "Adamcs.ini", "Adamfc.ini",
                                              "Adamfs.ini", "Adamjc.ini", "Adamjs.ini"}));
}

// An editor level writes nothing even when it is custom, and an empty player name writes nothing
// for any mode, so the profile folder stays empty.
TEST_F(LevelProgressTest, NothingIsWrittenForTheEditorOrWithoutAPlayer) {
    MarkLevelCompleted("mine.layout", gametype::Editor, true);
    Game.ProfileName = "";
    MarkLevelCompleted("layouts/normal/001.layout", gametype::Fillin, false);
    EXPECT_TRUE(std::filesystem::is_empty(profiles.Folder()));
}

} // namespace
