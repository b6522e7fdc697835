// The behaviour every play mode shares: start, undo, restart, reshuffle, a level that cannot be
// generated, the help box's choice of text, and saved games.

#include "modes/game_gui.h"
#include "play_fixture.h"
#include "puzzle/grid_fixtures.h"
#include "shell/game.h"
#include "toolkit/button.h"
#include "toolkit/mouse_pointer.h"

#include <fstream>
#include <sstream>

namespace {

// Prepared counts generations that succeeded: 1 after Start, 2 after one Shuffle, 0 when
// generation gives up. OriginalPuzzle keeps the generated puzzle beside the live grid.
TEST_F(PlayTest, StartGeneratesAPuzzleWithOneSnapshotAndNoHistory) {
    Start();
    EXPECT_FALSE(Mode.GenerationFailed);
    EXPECT_EQ(Mode.Prepared, 1);
    ASSERT_TRUE(Mode.OriginalPuzzle);
    // Grid text compares letters and contents only; SnapshotsShareNothingWithTheLiveGrid checks
    // that the two are separate objects.
    EXPECT_EQ(GridText(*Mode.OriginalPuzzle->Crossword), GridText(*Mode.Crossword));
    // UndoList stays null until the first move, so later tests dereference it only after a
    // PlaceLetter.
    EXPECT_FALSE(Mode.UndoList);
    EXPECT_TRUE(Mode.ShowHelpMessage);
    EXPECT_EQ(GamePlay.CurrentLevel, TestLayout("01-cross.layout"));
    EXPECT_TRUE(Mode.Crossword->DrawWordList);
    EXPECT_FALSE(Mode.Crossword->Words.empty());
}

TEST_F(PlayTest, UndoRightAfterTheStartChangesNothing) {
    Start();
    const std::string before = GridText(*Mode.Crossword);
    // With UndoList still null, Undo must do nothing rather than dereference it.
    Mode.Undo();
    EXPECT_EQ(GridText(*Mode.Crossword), before);
}

TEST_F(PlayTest, UndoStepsBackOneMoveAtATimeAndThenStops) {
    Start();
    const std::string start = GridText(*Mode.Crossword);
    PlaceLetter(0, "X");
    const std::string afterOne = GridText(*Mode.Crossword);
    PlaceLetter(1, "Y");
    // Each PlaceLetter pushes exactly one step.
    ASSERT_EQ(Mode.UndoList->size(), 2u);

    Mode.Undo();
    EXPECT_EQ(GridText(*Mode.Crossword), afterOne);
    Mode.Undo();
    EXPECT_EQ(GridText(*Mode.Crossword), start);
    Mode.Undo(); // no redo, no further step
    EXPECT_EQ(GridText(*Mode.Crossword), start);
    // Emptied by undo, the list still exists; only Start, Shuffle and Reset leave it null.
    EXPECT_TRUE(Mode.UndoList->empty());
}

// Grid() returns a deep copy. It has its own cells, and their Crossword back-pointers lead to the
// copy, including cells reached through a word's CellList. Cell [9][9] serves as the sample.
TEST_F(PlayTest, SnapshotsShareNothingWithTheLiveGrid) {
    Start();
    PlaceLetter(0, "X");
    const CrosswordPtr held = Mode.UndoList->back()->Grid();
    const TCrossword& snapshot = *held;
    EXPECT_NE(&snapshot, Mode.Crossword.get());
    EXPECT_NE(snapshot.Cells[9][9].get(), Mode.Crossword->Cells[9][9].get());
    // If this pointed at the live grid, code working through a cell's Crossword would change the
    // wrong grid.
    EXPECT_EQ(snapshot.Cells[9][9]->Crossword, &snapshot);
    ASSERT_FALSE(snapshot.Words.empty());
    for (const CellPtr& cell : snapshot.Words[0]->CellList())
        EXPECT_EQ(cell->Crossword, &snapshot);
    EXPECT_EQ(LetterCell(0).CurrentLetter, "X");

    // Applying a snapshot twice gives two separate grids.
    Mode.Undo();
    EXPECT_TRUE(LetterCell(0).CurrentLetter.empty());
    // SetAsCurrentValues installs a fresh grid on every call, so the stored original is never the
    // live grid and can be applied again.
    Mode.OriginalPuzzle->SetAsCurrentValues(Mode);
    CrosswordPtr first = Mode.Crossword;
    Mode.OriginalPuzzle->SetAsCurrentValues(Mode);
    EXPECT_NE(first.get(), Mode.Crossword.get());
}

// Reset must restore the generated grid, zero the timer, clear the finished flag, show the help
// again and drop the undo history.
TEST_F(PlayTest, ResetBringsBackTheGeneratedPuzzleAndRestartsTheTimer) {
    Start();
    const std::string generated = GridText(*Mode.Crossword);
    // 65 s on the virtual clock, so a timer that did not restart would read nonzero.
    Advance(65000);
    PlaceLetter(0, "X");
    PlaceLetter(1, "Y");
    // Finished set and help dismissed, so Reset has both to undo.
    State.StartFinished();
    Mode.StopHelpMessage();

    Mode.Reset();
    EXPECT_EQ(GridText(*Mode.Crossword), generated);
    EXPECT_EQ(PuzzleElapsedTime(), 0);
    EXPECT_FALSE(State.stateFinished);
    EXPECT_TRUE(Mode.ShowHelpMessage);
    Mode.Undo(); // the history went with the reset
    EXPECT_EQ(GridText(*Mode.Crossword), generated);
}

// Shuffle generates a new fill on the same layout. It drops the undo list, counts one more
// generation, and makes the new original match the live grid.
TEST_F(PlayTest, ShuffleAfterMovesMakesANewPuzzleOnTheSameLayout) {
    Start();
    const std::string first = GridText(*Mode.OriginalPuzzle->Crossword);
    PlaceLetter(0, "X");
    Advance(1234); // a new clock seed

    ASSERT_EQ(Mode.Shuffle(), generation::Ready);
    EXPECT_FALSE(Mode.UndoList);
    EXPECT_EQ(Mode.Prepared, 2);
    EXPECT_EQ(GridText(*Mode.OriginalPuzzle->Crossword), GridText(*Mode.Crossword));
    // This relies on a changed seed giving a different fill; without the clock advance above, the
    // fill could repeat.
    EXPECT_NE(GridText(*Mode.Crossword), first);
    // Only cells 1 to 17 on each axis are checked; row and column 0 are left out.
    for (int y = 1; y <= 17; ++y)
        for (int x = 1; x <= 17; ++x) {
            const TCell& cell = *Mode.Crossword->Cells[x][y];
            EXPECT_TRUE(cell.CurrentLetter.empty());
            // Same layout: letter cells stay letter cells.
            EXPECT_EQ(cell.Contents, Mode.OriginalPuzzle->Crossword->Cells[x][y]->Contents);
        }
}

TEST_F(PlayTest, ShuffleDoesNotRestartTheTimer) {
    Start();
    Advance(5000);
    Mode.Shuffle();
    // The 5000 ms elapsed before the shuffle are still there after it.
    EXPECT_EQ(PuzzleElapsedTime(), 5000);
}

// While State.disableButtons is set, Logic runs no cell logic. A running incorrect animation is
// the probe: it survives one frame while disabled and ends once frames run again.
TEST_F(PlayTest, FrameLogicRunsOnlyWhileInputIsOpen) {
    Start();
    LetterCell(0).StartIncorrectAnimation();
    State.disableButtons = true;
    Mode.Logic();
    EXPECT_TRUE(LetterCell(0).IncorrectAnimation); // no cell logic ran
    State.disableButtons = false;
    for (int tick = 0; tick < 700; ++tick) // 3.5 s of 5 ms ticks
        Mode.Logic();
    EXPECT_FALSE(LetterCell(0).IncorrectAnimation);
}

// ---- a level that cannot be generated ----

class GiveUpTest : public PlayTest {
protected:
    // The layout is two rows of three blanks with an empty row between them.
    void SetUp() override {
        PlayTest::SetUp();
        // A dictionary with a single three-letter word cannot fill two three-letter slots.
        UseWords("CAT\n");
        std::ofstream(Folder.File("twice.layout"), std::ios::binary)
            << LayoutTextOf({"   ", "", "   "});
    }
    // The words plus every single letter twice, for the one-cell runs across each word.
    void UseWords(const std::string& lines) {
        std::ofstream out(Folder.File("words.txt"));
        out << lines;
        for (int copy = 0; copy < 2; ++copy)
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                out << letter << "\n";
        out.close();
        // LoadWordList returns 1 on success. An ASSERT inside this void helper only leaves the
        // helper, not the calling test.
        ASSERT_EQ(LoadWordList(Folder.File("words.txt").c_str()), 1);
    }
    void TearDown() override {
        // The word list is global, so the shipped dictionary is loaded back for the tests that
        // follow.
        LoadWordList(SourcePath("data/resources/words.txt").c_str());
        PlayTest::TearDown();
    }
    PlayTempFolder Folder;
};

// A failed Init returns GaveUp, sets GenerationFailed and fills no correct words or letters. Logic
// and Draw must still cope with the half-made board.
TEST_F(GiveUpTest, StartReportsItAndTheModeTakesNoPart) {
    EXPECT_EQ(Mode.Init(Folder.File("twice.layout"), 0), generation::GaveUp);
    EXPECT_TRUE(Mode.GenerationFailed);
    EXPECT_EQ(Mode.Prepared, 0); // no key, no pieces on a half-made board
    for (const WordPtr& word : Mode.Crossword->Words)
        EXPECT_TRUE(word->CorrectWord.empty());
    EXPECT_TRUE(Mode.Crossword->Cells[1][1]->CorrectLetter.empty());
    Mode.Logic(); // inert, no crash
    Mode.Draw();
}

// GenerationFailed is set afresh on each Init. Once two distinct three-letter words make the
// layout fillable, the flag clears.
TEST_F(GiveUpTest, ALaterGoodStartClearsTheFailure) {
    ASSERT_EQ(Mode.Init(Folder.File("twice.layout"), 0), generation::GaveUp);
    UseWords("CAT\nDOG\n");
    EXPECT_EQ(Mode.Init(Folder.File("twice.layout"), 0), generation::Ready);
    EXPECT_FALSE(Mode.GenerationFailed);
}

// ---- help box ----

class HelpBoxTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Game.Mouse is global; it is swapped for a fresh pointer and put back in TearDown.
        SavedMouse = Game.Mouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        Pointer(0, 0);
    }
    void TearDown() override {
        // The GameGUI buttons are globals too, so each test's buttons are dropped.
        for (auto* button : Buttons())
            button->reset();
        Game.Mouse = SavedMouse;
        PlayTest::TearDown();
    }
    // Listed in the order HelpMessageKey tries them. The first test depends on that order.
    static std::vector<std::shared_ptr<TButton>*> Buttons() {
        return {&GameGUI.MusicButton,    &GameGUI.MenuButton,  &GameGUI.HintButton,
                &GameGUI.UndoButton,     &GameGUI.CheckButton, &GameGUI.ClearButton,
                &GameGUI.HighlightButton};
    }
    // Every button on the same 40 x 40 square, so the first in the order wins.
    static std::shared_ptr<TButton> ButtonAt(float x, float y) {
        auto button = std::make_shared<TButton>();
        button->x = x;
        button->y = y;
        button->w = 40;
        button->h = 40;
        return button;
    }
    void Pointer(int x, int y) {
        Game.Mouse->x = x;
        Game.Mouse->y = y;
    }
    // HelpMessageKey returns the text key and reports through highlighted whether the box is shown
    // highlighted.
    std::string Key(bool& highlighted) { return Mode.HelpMessageKey(highlighted); }
    std::shared_ptr<TMousePointer> SavedMouse;
};

// All seven buttons sit under the pointer. Each round the first remaining button wins with
// highlighted false and is then removed, so the next one in order wins. With none left, the
// instructions key comes with highlighted true, and an empty key comes once the help is stopped.
TEST_F(HelpBoxTest, ButtonsAreTriedInOrderThenEraserThenInstructions) {
    const char* keys[] = {"Music Button Information",    "Menu Button Information",
                          "Hint Button Information",     "Undo Button Information",
                          "Check Button Information",    "Clear Button Information",
                          "Highlight Button Information"};
    for (auto* button : Buttons())
        *button = ButtonAt(900, 100);
    Pointer(910, 110);
    bool highlighted = true;
    for (size_t i = 0; i < Buttons().size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(Key(highlighted), keys[i]);
        EXPECT_FALSE(highlighted);
        Buttons()[i]->reset(); // a mode without the button never matches it
    }

    Mode.ShowHelpMessage = true;
    EXPECT_EQ(Key(highlighted), "Fillin Information");
    EXPECT_TRUE(highlighted);
    Mode.StopHelpMessage();
    EXPECT_EQ(Key(highlighted), "");
}

// The eraser's key takes the place of the clear button's only when ClearMode and
// ClearModeAvailable are both true.
TEST_F(HelpBoxTest, TheEraserHidesTheClearButtonTextInModesThatHaveOne) {
    GameGUI.ClearButton = ButtonAt(900, 100);
    Pointer(910, 110);
    Mode.ShowHelpMessage = true;
    GamePlay.ClearMode = true;
    bool highlighted = false;

    EXPECT_EQ(Key(highlighted), "Clear Button Information"); // no eraser in this mode

    Mode.ClearModeAvailable = true;
    EXPECT_EQ(Key(highlighted), "Clear Information");
    EXPECT_TRUE(highlighted);

    Pointer(10, 10);
    GamePlay.ClearMode = false;
    EXPECT_EQ(Key(highlighted), "Fillin Information");
}

TEST_F(HelpBoxTest, AHiddenButtonDoesNotMatch) {
    GameGUI.HintButton = ButtonAt(900, 100);
    // Active 0 keeps the button from matching even with the pointer on it. With help off as well,
    // the key is empty.
    GameGUI.HintButton->Active = 0;
    Pointer(910, 110);
    Mode.ShowHelpMessage = false;
    bool highlighted = false;
    EXPECT_EQ(Key(highlighted), "");
}

// ---- saved games ----

class SavedGameTest : public PlayTest {
protected:
    PlayTempFolder Folder;
};

// Save after two moves and 190 s, then change the level, the custom flag and the clock so a
// restore is visible. Loading into a fresh mode must bring back the time, level, flag and played
// grid with no undo history. It must also bring back the same correct words and ids in the same
// order.
TEST_F(SavedGameTest, LoadingRestoresTimeGridLevelAndTheGeneratedPuzzle) {
    Start();
    GamePlay.IsCustomLevel = true;
    const std::string generated = GridText(*Mode.Crossword);
    PlaceLetter(0, "Q");
    PlaceLetter(3, "Z");
    const std::string played = GridText(*Mode.Crossword);
    const std::string level = GamePlay.CurrentLevel;
    Advance(190000); // 03:10
    ASSERT_EQ(Mode.SaveGame(Folder.File("mine")), 1);

    TTestPlayMode loaded;
    GamePlay.CurrentLevel = "elsewhere";
    GamePlay.IsCustomLevel = false;
    Advance(50000);
    loaded.LoadGame(Folder.File("mine.tsave"));

    EXPECT_EQ(PuzzleTimeText(), "03:10");
    EXPECT_EQ(GamePlay.CurrentLevel, level);
    EXPECT_TRUE(GamePlay.IsCustomLevel);
    EXPECT_EQ(GridText(*loaded.Crossword), played);
    EXPECT_FALSE(loaded.UndoList);
    ASSERT_EQ(loaded.Crossword->Words.size(), Mode.Crossword->Words.size());
    for (size_t i = 0; i < loaded.Crossword->Words.size(); ++i) {
        EXPECT_EQ(loaded.Crossword->Words[i]->CorrectWord, Mode.Crossword->Words[i]->CorrectWord);
        EXPECT_EQ(loaded.Crossword->Words[i]->id, Mode.Crossword->Words[i]->id);
    }

    // The timer runs on from the loaded time: 03:10 plus 1 s reads 03:11.
    Advance(1000);
    EXPECT_EQ(PuzzleTimeText(), "03:11");
    loaded.Reset(); // back to the puzzle as generated, not as saved
    EXPECT_EQ(GridText(*loaded.Crossword), generated);
}

// The file begins with a header line, the elapsed ms (4321), the level and the custom flag 0, each
// line ending in CRLF. rfind from position 0 is a starts-with test. A line holding only "-" must
// appear later.
TEST_F(SavedGameTest, TheFileStartsWithHeaderTimeLevelAndCustomFlag) {
    Start();
    Advance(4321);
    ASSERT_EQ(Mode.SaveGame(Folder.File("head")), 1);
    std::ifstream in(Folder.File("head.tsave"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("Lattice Marquee Test Savegame\r\n4321\r\n" + GamePlay.CurrentLevel +
                             "\r\n0\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("\r\n-\r\n"), std::string::npos);
}

// Stopping the timer freezes it, so the 60 s after the stop are not saved: the loaded time is
// 10000.
TEST_F(SavedGameTest, TimeInTheMenuIsNotSaved) {
    Start();
    Advance(10000);
    StopPuzzleTimer(); // the in-game menu opens
    Advance(60000);
    ASSERT_EQ(Mode.SaveGame(Folder.File("menu")), 1);
    TTestPlayMode loaded;
    loaded.LoadGame(Folder.File("menu.tsave"));
    EXPECT_EQ(PuzzleElapsedTime(), 10000);
}

// A saved game that does not read back completely (a 12-byte file, a file cut short) is refused:
// loaded, it would be an empty grid that counts as solved at once.
TEST_F(SavedGameTest, ADamagedFileIsRefused) {
    Start();
    ASSERT_EQ(Mode.SaveGame(Folder.File("whole")), 1);
    std::ifstream in(Folder.File("whole.tsave"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Three cuts: 12 bytes, half the file, and all but the last 40 bytes. Each must make LoadGame
    // return 0. The untouched file returns 1, which shows that the cut is the cause.
    for (size_t length : {size_t{12}, text.size() / 2, text.size() - 40}) {
        // trunc rewrites the same file from scratch on each round.
        std::ofstream(Folder.File("cut.tsave"), std::ios::binary | std::ios::trunc)
            << text.substr(0, length);
        TTestPlayMode loaded;
        EXPECT_EQ(loaded.LoadGame(Folder.File("cut.tsave")), 0) << length << " bytes";
    }
    TTestPlayMode loaded;
    EXPECT_EQ(loaded.LoadGame(Folder.File("whole.tsave")), 1);
}

// A path through a folder that does not exist makes SaveGame throw TGameError instead of returning
// 0. Loading a missing file throws the same.
TEST_F(SavedGameTest, FilesThatCannotBeWrittenOrReadAreFatal) {
    Start();
    EXPECT_THROW(Mode.SaveGame(Folder.File("no-such-folder/game")), TGameError);
    TTestPlayMode loaded;
    EXPECT_THROW(loaded.LoadGame(Folder.File("missing.tsave")), TGameError);
}

} // namespace
