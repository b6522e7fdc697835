// The end of a puzzle: finish detection, the completion mark, the best-time entry and the
// end-of-puzzle menu.
#include "gui_fixtures.h"

#include "modes/end_level_menu.h"
#include "screens/level_progress.h"
#include "shell/ini_file.h"
#include "toolkit/button.h"
#include "toolkit/dialog_ok.h"
#include "toolkit/menu.h"

#include <algorithm>

using namespace gui_test;

namespace {

// Replaces the base fixture's recording-only link with one that also calls the real
// MarkLevelCompleted, so tests can read the completion files written to the temporary profile
// folder.
class PuzzleEnd : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        // GTEST_SKIP in the base SetUp only leaves that function, so this one must check and
        // return itself before installing the link.
        if (IsSkipped()) {
            return;
        }
        // The real completion files, counted.
        InGameLinks.MarkLevelCompleted = [this](const std::string& path, int type, bool custom) {
            marks.push_back({path, type, custom});
            MarkLevelCompleted(path, type, custom);
        };
    }

    // Solves the puzzle after ms of play and runs a few frames.
    void SolveAfter(int ms) {
        // The clock moves before the finish flag is set, so the time recorded at the finish
        // includes ms; the five frames let the interface notice the finish and run its end steps.
        platform::AdvanceVirtualClock(ms);
        mode->finished = true;
        Frames(5);
    }

    int EntriesNamed(const std::string& name) const {
        // Reads the table back from its file into a fresh list, so the count reflects what was
        // saved, not the in-memory list.
        TCrosswordHighScoreList reread;
        reread.filepath = mode->table->filepath;
        reread.Load();
        return static_cast<int>(std::count_if(reread.Entries.begin(), reread.Entries.end(),
                                              [&](const auto& e) { return e.name == name; }));
    }
};

TEST_F(PuzzleEnd, WritesTheCompletionMarkAndTheBestTimeOnce) {
    SolveAfter(65000);

    EXPECT_TRUE(State.stateFinished);
    EXPECT_EQ(PuzzleElapsedTime(), 65000) << "the timer stops at the solve";
    ASSERT_EQ(marks.size(), 1u);
    // The mark goes into the profile's "fs.ini" file, keyed by the level number from the fixture's
    // layout path.
    EXPECT_EQ(IniFileReadValue(Game.ProfilePath + "Annfs.ini", "007"), "1");
    ASSERT_EQ(EntriesNamed("Ann"), 1);
    EXPECT_EQ(mode->table->Entries.front().name, "Ann");
    EXPECT_EQ(mode->table->Entries.front().time, 65000);
    ASSERT_TRUE(GameGUI.OKInput);
    EXPECT_NE(GameGUI.OKInput->Caption, nullptr);

    // Closing the message and playing on (more frames, more time) records nothing again.
    ASSERT_TRUE(Answer("OK"));
    Frames(20);
    // Advancing the clock between frames shows both that the timer stays stopped and that no
    // second mark or table entry is written.
    platform::AdvanceVirtualClock(5000);
    Frames(20);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(EntriesNamed("Ann"), 1);
    EXPECT_EQ(PuzzleElapsedTime(), 65000);
}

TEST_F(PuzzleEnd, ATimeOutsideTheTableGivesNoPlaceMessage) {
    mode->table->Entries.clear();
    // Every place holds 1000 ms, so a 65000 ms solve is slower than the tenth and gets no place.
    for (int i = 0; i < TCrosswordHighScoreList::numPositions; ++i) {
        mode->table->Add("Quick", 1000);
    }
    SolveAfter(65000);

    EXPECT_TRUE(State.stateFinished);
    EXPECT_FALSE(GameGUI.OKInput);
    EXPECT_EQ(marks.size(), 1u) << "the level still counts as completed";
    EXPECT_TRUE(Pressable("nextpuzzle"));
    EXPECT_TRUE(Pressable("restartpuzzle"));
    EXPECT_TRUE(Pressable("backtomenu"));
}

TEST_F(PuzzleEnd, ACustomLevelHasNoNextButtonAndItsOwnCompletionFile) {
    // For a custom level the mark goes into "fc.ini" under the layout's file name without its
    // extension, and "fs.ini" gets nothing for it.
    GamePlay.CurrentLevel = Game.ProfilePath + "mine.layout";
    GamePlay.IsCustomLevel = true;
    SolveAfter(65000);
    ASSERT_TRUE(Answer("OK"));
    Frames(1);
    GameGUI.Draw();

    EXPECT_FALSE(Pressable("nextpuzzle"));
    EXPECT_TRUE(Pressable("restartpuzzle"));
    EXPECT_TRUE(Pressable("backtomenu"));
    EXPECT_EQ(IniFileReadValue(Game.ProfilePath + "Annfc.ini", "mine"), "1");
    EXPECT_EQ(IniFileReadValue(Game.ProfilePath + "Annfs.ini", "mine"), "");
}

TEST_F(PuzzleEnd, TheEditorNeverFinishes) {
    // With the editor game type and a custom start, setting the finish flag never makes the state
    // finished or writes a mark.
    mode->GameType = gametype::Editor;
    State.StartCustom();
    SolveAfter(1000);
    EXPECT_FALSE(State.stateFinished);
    EXPECT_TRUE(marks.empty());
}

TEST_F(PuzzleEnd, RestartFromTheEndMenuAsksFirstAndStartsOver) {
    SolveAfter(65000);
    ASSERT_TRUE(Answer("OK"));
    ASSERT_TRUE(Press("restartpuzzle"));
    ASSERT_TRUE(GameGUI.RestartInput);
    EXPECT_FALSE(Pressable("restartpuzzle")) << "the question is modal";
    ASSERT_TRUE(Answer("Yes"));

    EXPECT_EQ(mode->resets, 1);
    EXPECT_FALSE(State.stateFinished);
    EXPECT_FALSE(State.disableButtons);
    EXPECT_FALSE(GameGUI.RestartInput);
}

TEST_F(PuzzleEnd, TheMenuButtonStillOpensTheMenuOnASolvedPuzzle) {
    SolveAfter(65000);
    ASSERT_TRUE(Answer("OK"));
    ASSERT_TRUE(Press("menu"));
    EXPECT_TRUE(GameMenu.Active);
    EXPECT_FALSE(Pressable("nextpuzzle")) << "the end menu waits under the in-game menu";
    ASSERT_TRUE(Press("savegame"));
    EXPECT_FALSE(GameGUI.SaveGameNameInput) << "a solved puzzle is not saved";
}

} // namespace
