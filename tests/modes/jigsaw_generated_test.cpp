// Jigsaw mode on puzzles the generator fills from a real layout and the shipped word list, cut by
// a template of 3 x 3 boxes that covers exactly the layout's shape: the tray at the start, the
// scripted solver, hints and restart.
#include "engine/word_fill.h"
#include "mode_solvers.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/game_play.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "puzzle/crossword.h"
#include "puzzle/grid_fixtures.h"
#include "puzzle/jigsaw_rules.h"
#include "shell/game.h"
#include "toolkit/error_report.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("LM_SOURCE_DIR");
    return std::string(root ? root : "../..") + "/" + relative;
}

// The test layout's shape is the 11 x 11 square from column and row 4 to 14.
constexpr int ShapeFirst = 4, ShapeLast = 14;
constexpr const char* LayoutName = "04-lattice-small.layout";

// Cuts the square from first to last into boxes of 3 x 3 cells (2 wide or high along its right
// and bottom edge).
std::string BoxTemplateText(int first = ShapeFirst, int last = ShapeLast) {
    const std::string ids = "abcdefghijklmnopqrstuvwxy";
    const int across = (last - first) / 3 + 1;
    std::string text = "Lattice Marquee Layout\r\n-\r\n";
    for (int y = 1; y <= 17; ++y) {
        for (int x = 1; x <= 17; ++x) {
            bool inside = x >= first && x <= last && y >= first && y <= last;
            text += inside ? ids[((y - first) / 3) * across + (x - first) / 3] : '.';
        }
        text += "\r\n";
    }
    return text;
}

class JigsawGeneratedTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(LoadWordList(SourcePath("data/resources/words.txt").c_str()), 1);
    }
    void SetUp() override {
        platform::UseVirtualClock(100000);
        SavedMessages = InGameMessages;
        InGameMessages = 0; // a fatal report raises instead of ending the test program
        SavedPrefix = Game.DataPrefix;
        SavedMouse = Game.Mouse;
        SavedClicks = ClickMouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        ClickMouse = std::make_shared<QLMouse>();
        FlushKeys();
        WriteTemplates();
        Game.DataPrefix = Data.Folder();
        GamePlay.Init(gametype::Jigsaw);
        State.disableButtons = false;
        Mode = std::dynamic_pointer_cast<TGameModeJigsaw>(GamePlay.GameMode);
        ASSERT_TRUE(Mode);
        ASSERT_EQ(Mode->Init(SourcePath("tests/layouts/") + LayoutName, 0), generation::Ready);
    }
    void TearDown() override {
        GamePlay.GameMode = nullptr;
        Game.DataPrefix = SavedPrefix;
        Game.Mouse = SavedMouse;
        ClickMouse = SavedClicks;
        InGameMessages = SavedMessages;
    }

    TCrossword& Grid() { return *Mode->Crossword; }
    bool AllInTray() {
        for (const PiecePtr& piece : Grid().JigsawList)
            if (piece->Location != TJigsawPiece::InTray || jigsaw::IsPieceInPlace(*piece))
                return false;
        return true;
    }

    TempFolder Data;
    std::shared_ptr<TGameModeJigsaw> Mode;

    void WriteTemplates(const std::string& text = BoxTemplateText()) {
        std::filesystem::create_directories(Data.Folder() + "layouts/templates");
        for (int n = 1; n <= 10; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "layouts/templates/%03d.layout", n);
            std::ofstream(Data.File(name), std::ios::binary) << text;
        }
    }

private:
    int SavedMessages = 1;
    std::string SavedPrefix;
    std::shared_ptr<TMousePointer> SavedMouse;
    std::shared_ptr<QLMouse> SavedClicks;
};

TEST_F(JigsawGeneratedTest, ANewPuzzleStartsWithEveryPieceInTheTray) {
    ASSERT_EQ(Grid().JigsawList.size(), 16u);
    EXPECT_TRUE(AllInTray());
    EXPECT_FALSE(Grid().MovingPiece);
    EXPECT_EQ(Mode->IsGameFinished(), 0);
    EXPECT_TRUE(Mode->ShowHelpMessage);
    for (int x = ShapeFirst; x <= ShapeLast; ++x)
        for (int y = ShapeFirst; y <= ShapeLast; ++y)
            EXPECT_TRUE(Grid().Cells[x][y]->CurrentLetter.empty()) << x << "," << y;
}

// A template larger than the level's outline: the puzzle the mode builds has pieces of the
// outline's cells only, none over empty squares, and it can be finished.
TEST_F(JigsawGeneratedTest, ATemplateLargerThanTheOutlineIsCutToTheOutline) {
    WriteTemplates(BoxTemplateText(1, 15));
    ASSERT_EQ(Mode->Init(SourcePath("tests/layouts/") + LayoutName, 0), generation::Ready);
    ASSERT_FALSE(Grid().JigsawList.empty());
    for (const PiecePtr& piece : Grid().JigsawList) {
        int cells = 0;
        for (const auto& column : piece->Cells)
            for (const auto& slot : column)
                if (auto cell = slot.lock()) {
                    ++cells;
                    EXPECT_NE(cell->Contents, 0)
                        << "piece " << piece->id << " holds an empty square";
                }
        EXPECT_GT(cells, 0) << "piece " << piece->id;
    }
    EXPECT_TRUE(AllInTray());
    SolveJigsaw(*Mode);
    EXPECT_EQ(Mode->IsGameFinished(), 1);
}

TEST_F(JigsawGeneratedTest, SolveJigsawFinishesAndRestartEmptiesTheGridAgain) {
    SolveJigsaw(*Mode);
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    EXPECT_EQ(Mode->UndoList ? Mode->UndoList->size() : 0u, 16u) << "one put-down per piece";
    Mode->Undo();
    EXPECT_EQ(Mode->IsGameFinished(), 0);
    Mode->Reset();
    EXPECT_TRUE(AllInTray());
}

TEST_F(JigsawGeneratedTest, HintsAloneFinishThePuzzle) {
    int hints = 0;
    while (Mode->IsGameFinished() == 0 && hints < 100) {
        Mode->ResetHintTimer(100);
        ++hints;
    }
    EXPECT_EQ(Mode->IsGameFinished(), 1);
    EXPECT_EQ(hints, 16);
}

} // namespace
