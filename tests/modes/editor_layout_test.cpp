/*
 * Exercises the level editor: painting and erasing letter cells and blocks, both directly and
 * through logic frames, the layout check and its error text keys, saving a layout and reopening it
 * through the layout chooser, and pointer snapping. Each test gets a fresh editor and its own
 * temporary profile folder, named from the process id and a counter. SetUp points the game's paths
 * there and resets the global state and keys, and TearDown restores the profile path and click
 * mouse and removes the folder. The Paint helper turns row strings into PaintAt calls at cell
 * centres.
 */
#include "engine/word_fill.h"
#include "modes/game_mode_editor.h"
#include "modes/state.h"
#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "screens/savegame_manager.h"
#include "shell/game.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace {

// A private profile folder for the editor's files.
class EditorTest : public ::testing::Test {
protected:
    // LayoutNoWordsCanFillIsRefused swaps in a short list of its own and loads this one back
    // before it checks anything.
    static void SetUpTestSuite() {
        // The tests run in the game folder, which holds the shipped word list.
        ASSERT_EQ(LoadWordList("data/resources/words.txt"), 1);
    }

    void SetUp() override {
        // The counter rises with every test, so two tests never share a folder. For example, the
        // second test in process 4242 uses lm-editor-test-4242-1.
        folder = std::filesystem::temp_directory_path() /
                 ("lm-editor-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(folder);
        savedProfilePath = Game.ProfilePath;
        Game.DataPrefix = ""; // the game folder the tests run in: its art and sounds
        Game.SetDefaultPaths();
        Game.ProfilePath = folder.string() + "/";
        savedClickMouse = ClickMouse;
        ClickMouse = std::make_shared<QLMouse>();
        // A fresh state means nothing from an earlier test, such as disableButtons, carries over.
        // TearDown resets it again.
        State = TState();
        FlushKeys();
        // An empty path starts the editor on an empty grid with the letter brush, as
        // StartsEmptyWithTheLetterBrush checks.
        editor.Init("", 0);
    }
    void TearDown() override {
        Game.ProfilePath = savedProfilePath;
        ClickMouse = savedClickMouse;
        State = TState();
        FlushKeys();
        std::error_code error;
        // The error_code overload reports a failed removal in error rather than throwing out of
        // TearDown.
        std::filesystem::remove_all(folder, error);
    }

    // Screen centre of grid cell (x, y).
    static float CellX(int x) { return 315 + 32.0f * static_cast<float>(x); }
    // Cell 3 maps to x 315 + 96 = 411 and y 96 + 96 = 192.
    static float CellY(int y) { return 96 + 32.0f * static_cast<float>(y); }
    int ContentsAt(int x, int y) const { return editor.Crossword->Cells[x][y]->Contents; }

    // Paints the rows given (row 1 first; " " letter cell, "#" block, anything else empty).
    void Paint(std::initializer_list<std::string> rows) {
        // Both counters start at 1, so the first character of the first row lands on cell (1, 1).
        // Border row 0 and column 0 are never touched.
        int y = 1;
        for (const std::string& row : rows) {
            for (int x = 1; x <= static_cast<int>(row.size()); ++x) {
                const char c = row[static_cast<size_t>(x - 1)];
                if (c == ' ' || c == '#') {
                    editor.CellContents = c == ' ' ? grid::Letter : grid::Block;
                    editor.PaintAt(CellX(x), CellY(y));
                }
            }
            ++y;
        }
        // The brush goes back to letters afterwards, so a test that paints later starts from the
        // default.
        editor.CellContents = grid::Letter;
    }

    bool TemporaryFileExists() const {
        return std::filesystem::exists(TGameModeEditor::TemporaryLayoutPath());
    }

    TGameModeEditor editor;
    std::filesystem::path folder;
    std::string savedProfilePath;
    std::shared_ptr<QLMouse> savedClickMouse;
    static inline int count = 0;
};

TEST_F(EditorTest, StartsEmptyWithTheLetterBrush) {
    EXPECT_TRUE(editor.Crossword->IsLevelEditor);
    EXPECT_EQ(editor.Crossword->GetNonEmptyCellCount(), 0);
    EXPECT_EQ(editor.CellContents, grid::Letter);
    EXPECT_EQ(editor.GameType, gametype::Editor);
}

// Only cells 1 to 17 on each axis take paint; border cells at 0 and 18 stay empty. The three inner
// cases are the only cells painted, so the count is 3.
TEST_F(EditorTest, PaintsOnlyTheInnerCells) {
    struct Case {
        int x, y;
        bool painted;
    };
    for (const Case& c : {Case{1, 1, true}, Case{17, 17, true}, Case{9, 4, true}, Case{0, 5, false},
                          Case{18, 5, false}, Case{5, 0, false}, Case{5, 18, false}}) {
        editor.PaintAt(CellX(c.x), CellY(c.y));
        EXPECT_EQ(ContentsAt(c.x, c.y), c.painted ? grid::Letter : grid::Empty)
            << c.x << "," << c.y;
    }
    editor.PaintAt(20, 20); // outside the grid
    EXPECT_EQ(editor.Crossword->GetNonEmptyCellCount(), 3);
}

TEST_F(EditorTest, LogicPaintsWithTheLeftButtonAndErasesWithTheRight) {
    ClickMouse->x = static_cast<int>(CellX(3));
    ClickMouse->y = static_cast<int>(CellY(3));
    ClickMouse->MBL = 5; // held: a stroke paints on every frame of the press
    editor.Logic();
    EXPECT_EQ(ContentsAt(3, 3), grid::Letter);

    // One Ctrl press switches the brush from letters to blocks. The next frame, with the button
    // still held, paints cell (4, 3) as a block.
    KeyHits[VK::LCtrl] = 1;
    editor.Logic();
    EXPECT_EQ(editor.CellContents, grid::Block);
    ClickMouse->x = static_cast<int>(CellX(4));
    editor.Logic();
    EXPECT_EQ(ContentsAt(4, 3), grid::Block);

    ClickMouse->MBL = 0;
    // The right button empties the cell under the pointer, whatever the brush is.
    ClickMouse->MBR = 1;
    editor.Logic();
    EXPECT_EQ(ContentsAt(4, 3), grid::Empty);

    KeyHits[VK::RCtrl] = 1;
    editor.Logic();
    EXPECT_EQ(editor.CellContents, grid::Letter) << "two Ctrl presses bring the letter brush back";
}

TEST_F(EditorTest, NothingIsPaintedWhileInputIsBlocked) {
    State.disableButtons = true;
    ClickMouse->x = static_cast<int>(CellX(3));
    ClickMouse->y = static_cast<int>(CellY(3));
    ClickMouse->MBL = 1;
    editor.Logic();
    EXPECT_EQ(ContentsAt(3, 3), grid::Empty);
}

TEST_F(EditorTest, PaintingTheSameContentsLeavesTheWallsAlone) {
    editor.PaintAt(CellX(5), CellY(5));
    // Cell (4, 5) borders the painted cell. The marker reveals whether a paint or erase recomputed
    // the wall image.
    auto neighbour = editor.Crossword->Cells[4][5];
    neighbour->WallImageName = "marker";
    editor.PaintAt(CellX(5), CellY(5)); // already a letter cell: no wall update
    EXPECT_EQ(neighbour->WallImageName, "marker");
    editor.EraseAt(CellX(5), CellY(5));
    EXPECT_NE(neighbour->WallImageName, "marker");
}

TEST_F(EditorTest, EmptyLayoutIsRefusedWithoutGenerating) {
    EXPECT_EQ(editor.IsLayoutValid(), layoutcheck::Empty);
    EXPECT_TRUE(TemporaryFileExists()) << "a failed check leaves the file under test behind";
    EXPECT_EQ(TGameModeEditor::LayoutCheckTextKey(layoutcheck::Empty), "Editor Error Empty");
}

TEST_F(EditorTest, LetterCellsOutsideAnyWordAreRefused) {
    // Row 8 has six letter cells (a word), dots at columns 7 and 8 that paint nothing, then two
    // letter cells too short to be a word.
    Paint({"", "", "", "", "", "", "", "      ..  "}); // a word of six and a run of two
    EXPECT_EQ(editor.IsLayoutValid(), layoutcheck::UnusedCells);
    EXPECT_EQ(TGameModeEditor::LayoutCheckTextKey(layoutcheck::UnusedCells),
              "Editor Error Unused Cells");
}

TEST_F(EditorTest, LayoutNoWordsCanFillIsRefused) {
    // A word list without words of 17 letters: the open grid's runs have no candidates at all.
    // (With the shipped list the engine would search its whole time limit, every attempt.)
    const std::filesystem::path words = folder / "short-words.txt";
    // Only three-letter words, so no 17-letter run has a candidate.
    std::ofstream(words) << "cat\ndog\nowl\n";
    ASSERT_EQ(LoadWordList(words.string().c_str()), 1);
    std::string full(17, ' ');
    Paint({full, full, full, full, full, full, full, full, full, full, full, full, full, full, full,
           full, full});
    const int check = editor.IsLayoutValid();
    // The shipped list is back before any expectation, so later tests generate from it even if
    // this one fails.
    ASSERT_EQ(LoadWordList("data/resources/words.txt"), 1);
    EXPECT_EQ(check, layoutcheck::Unsolvable);
    EXPECT_EQ(TGameModeEditor::LayoutCheckTextKey(layoutcheck::Unsolvable),
              "Editor Error Unsolvable");
}

TEST_F(EditorTest, ValidLayoutSavedUnderATypedNameOpensFromTheChooser) {
    // A plain cross of two five-letter words sharing their middle letter.
    for (int y = 7; y <= 11; ++y) {
        editor.PaintAt(CellX(7), CellY(y));
    }
    for (int x = 5; x <= 9; ++x) {
        editor.PaintAt(CellX(x), CellY(9));
    }
    ASSERT_EQ(editor.Crossword->GetNonEmptyCellCount(), 9);
    ASSERT_EQ(editor.IsLayoutValid(), layoutcheck::Valid);
    // A layout that passes the check leaves no temporary file behind, unlike a refused one.
    EXPECT_FALSE(TemporaryFileExists());

    const std::string path = FileInFolder(Game.ProfilePath, "Cross", "layout");
    ASSERT_EQ(editor.SaveLayout(path), 1);
    auto chooser = CreateLayoutChooser();
    // The chooser lists saved layouts from the profile folder by name alone, without the folder or
    // the extension.
    ASSERT_EQ(chooser->ListBox->Strings, (std::vector<std::string>{"Cross"}));
    chooser->ListBox->SetIndex(0);
    const std::string chosen = ChosenFilePath(*chooser);
    chooser->Kill();
    EXPECT_EQ(chosen, path);

    TGameModeEditor reopened;
    reopened.Init("", 0);
    ASSERT_EQ(reopened.LoadLayout(chosen), 1);
    EXPECT_TRUE(reopened.Crossword->IsLevelEditor);
    // Every cell is compared, border included, so anything changed by saving and loading shows up.
    for (int x = 0; x < grid::Size; ++x) {
        for (int y = 0; y < grid::Size; ++y) {
            EXPECT_EQ(reopened.Crossword->Cells[x][y]->Contents, ContentsAt(x, y)) << x << "," << y;
        }
    }
}

TEST_F(EditorTest, PointerSnapsToTheFifteenPixelGrid) {
    // Coordinates snap down to multiples of 15: 44 gives 30, and 45 stays 45.
    EXPECT_EQ(TGameModeEditor::GetGridX(44), 30);
    EXPECT_EQ(TGameModeEditor::GetGridY(45), 45);
    Game.Mouse->x = 101;
    Game.Mouse->y = 29;
    // The pointer at (101, 29) snaps to (90, 15). With UseGrid off, the raw 101 comes back.
    EXPECT_EQ(editor.GetPositionX(), 90);
    EXPECT_EQ(editor.GetPositionY(), 15);
    editor.UseGrid = false;
    EXPECT_EQ(editor.GetPositionX(), 101);
}

} // namespace
