// Going on from a solved puzzle: which layout comes next, and the next-puzzle button doing it
// behind the generating screen.
#include "gui_fixtures.h"

#include "puzzle/generate_screen.h"
#include "puzzle/generation_job.h"

#include <fstream>

using namespace gui_test;

namespace {

// A data folder with the levels 001 to 100 of both folders, except the numbers listed as missing.
class LevelFolders {
public:
    // Only the files' presence matters; their content is a placeholder. Numbers listed as missing
    // are skipped in both folders.
    explicit LevelFolders(std::initializer_list<int> missing = {}) {
        for (const char* kind : {"layouts/normal/", "layouts/jigsaw/"}) {
            std::filesystem::create_directories(root.Path() + kind);
            for (int n = 1; n <= 100; ++n) {
                if (std::find(missing.begin(), missing.end(), n) == missing.end()) {
                    std::ofstream(root.Path() + kind + Name(n)) << "layout\n";
                }
            }
        }
    }
    // Pads to three digits, so 7 gives "007.layout".
    static std::string Name(int n) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d.layout", n);
        return digits;
    }
    std::string Path() const { return root.Path(); }

private:
    TempFolder root;
};

struct NextCase {
    const char* current;
    int gameType;
    const char* expected;
};

TEST(NextLevelPath, WalksTheNumbersAndWrapsToTheFirst) {
    LevelFolders levels({51});
    Game.DataPrefix = levels.Path();
    const std::string normal = levels.Path() + "layouts/normal/";
    const std::string jigsaw = levels.Path() + "layouts/jigsaw/";
    // Traced: 100 wraps to 001; after 050 the missing 051 sends it back to 001 rather than on to
    // 052; a path outside the layout folders, 000 or an empty path starts at normal 001; jigsaw
    // uses its own folder, while cipher, like fill-in, uses the normal one. Every result carries
    // the data prefix.
    const NextCase cases[] = {
        {"layouts/normal/001.layout", gametype::Fillin, "layouts/normal/002.layout"},
        {"layouts/normal/099.layout", gametype::Cipher, "layouts/normal/100.layout"},
        {"layouts/normal/100.layout", gametype::Fillin, "layouts/normal/001.layout"},
        {"layouts/normal/050.layout", gametype::Fillin, "layouts/normal/001.layout"}, // 051 missing
        {"layouts/jigsaw/009.layout", gametype::Jigsaw, "layouts/jigsaw/010.layout"},
        {"layouts/jigsaw/100.layout", gametype::Jigsaw, "layouts/jigsaw/001.layout"},
        {"profiles/mine.layout", gametype::Fillin, "layouts/normal/001.layout"},
        {"layouts/normal/000.layout", gametype::Fillin, "layouts/normal/001.layout"},
        {"", gametype::Fillin, "layouts/normal/001.layout"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextLevelPath(c.current, c.gameType), levels.Path() + c.expected)
            << "after " << c.current;
    }
    // Game is global, so the prefix is put back for later tests.
    Game.DataPrefix = "";
}

class GoingOn : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The game-screen link returns a known screen, so tests can tell whether going on returns
        // to it.
        Game.DataPrefix = levels.Path();
        gameScreen = std::make_shared<TScreen>();
        InGameLinks.GameScreen = [this] { return gameScreen; };
    }
    void TearDown() override {
        Game.DataPrefix = "";
        // The destination, fade and generating screen are cleared before the base teardown, so
        // nothing carries over into the next test.
        Game.DestinationTScreen.reset();
        Game.GameFade.Active = 0;
        GenerateScreen.reset();
        InGameTest::TearDown();
    }

    // Solves the puzzle, closes the best-time message and presses "next puzzle".
    void SolveAndGoOn() {
        // Time is advanced before solving so the solve gets a table place and the best-time
        // message that must be closed.
        platform::AdvanceVirtualClock(30000);
        mode->finished = true;
        Frames(2);
        ASSERT_TRUE(Answer("OK"));
        ASSERT_TRUE(Press("nextpuzzle"));
        ASSERT_TRUE(GenerateScreen) << "the next level is built behind the generating screen";
        ASSERT_TRUE(GenerateScreen->GenerateFunction);
        ASSERT_TRUE(GenerateScreen->FinishFunction);
        // What the overlay does: start the work, and take its result once it is there.
        const auto job = GenerateScreen->GenerateFunction();
        // If no job is returned, Ready is handed to the finish step as if generation had succeeded
        // at once.
        GenerateScreen->FinishFunction(job ? job->Wait() : generation::Ready);
    }

    LevelFolders levels;
    std::shared_ptr<TScreen> gameScreen;
};

TEST_F(GoingOn, NextAfterLevel100IsLevel001) {
    GamePlay.CurrentLevel = levels.Path() + "layouts/normal/100.layout";
    SolveAndGoOn();

    EXPECT_EQ(mode->initPath, levels.Path() + "layouts/normal/001.layout");
    EXPECT_FALSE(State.stateFinished);
    EXPECT_EQ(Game.DestinationTScreen, gameScreen) << "back to the game screen with the new puzzle";
    // The old puzzle's time must not carry over into the new one.
    EXPECT_EQ(PuzzleElapsedTime(), 0) << "the new puzzle's time starts at zero";
}

TEST_F(GoingOn, NextAfterLevel007IsLevel008) {
    GamePlay.CurrentLevel = levels.Path() + "layouts/normal/007.layout";
    SolveAndGoOn();
    EXPECT_EQ(mode->initPath, levels.Path() + "layouts/normal/008.layout");
}

// A mode whose next puzzle cannot be generated.
class HopelessMode : public FakeMode {
public:
    int Init(const std::string& levelPath, int isCustom) override {
        FakeMode::Init(levelPath, isCustom);
        // Marks the failure before reporting GaveUp, as a real failed generation would.
        GenerationFailed = true;
        return generation::GaveUp;
    }
};

TEST_F(GoingOn, AGenerationThatGivesUpSaysSoAndLeavesForTheLevelList) {
    auto hopeless = std::make_shared<HopelessMode>();
    hopeless->GameType = gametype::Fillin;
    // Shares the fixture's table so the best-time message still appears, and GamePlay must point
    // at the new mode for going on to use it.
    hopeless->table = mode->table;
    mode = hopeless;
    GamePlay.GameMode = hopeless;
    auto levelScreen = std::make_shared<TScreen>();
    int askedFor = 0;
    // Records which game type the level list was asked for.
    InGameLinks.LevelScreen = [&](int gameType) {
        askedFor = gameType;
        return levelScreen;
    };
    GamePlay.CurrentLevel = levels.Path() + "layouts/normal/003.layout";
    SolveAndGoOn();

    ASSERT_TRUE(GameGUI.OKInput) << "the player is told";
    // While the failure message is open, the game has not gone back to the game screen; only
    // closing it sends the player to the level list.
    EXPECT_NE(Game.DestinationTScreen, gameScreen);
    ASSERT_TRUE(Answer("OK"));
    EXPECT_EQ(Game.DestinationTScreen, levelScreen);
    EXPECT_EQ(askedFor, gametype::Fillin);
}

} // namespace
