// Fill-in on puzzles the generator fills from a real layout and the shipped word list: the blank
// start, every word dropped by pointer into its own slot, restart, and hints alone.
#include "engine/word_fill.h"
#include "fillin_fixture.h"
#include "platform/clock.h"

#include <cstdlib>

namespace {

std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("LM_SOURCE_DIR");
    return std::string(root ? root : "../..") + "/" + relative;
}

class FillinGeneratedTest : public FillinTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(LoadWordList(SourcePath("data/resources/words.txt").c_str()), 1);
    }
    void SetUp() override {
        FillinTest::SetUp();
        platform::UseVirtualClock(100000);
        ASSERT_EQ(Mode.Init(SourcePath("tests/layouts/04-lattice-small.layout"), 0),
                  generation::Ready);
    }

    bool GridIsBlank() {
        for (const auto& column : Grid().Cells)
            for (const CellPtr& cell : column)
                if (!cell->CurrentLetter.empty())
                    return false;
        return true;
    }
    // Picks the word from the list and drops it on the first cell of its own slot: the middle of
    // the cell for an across slot, the top band for a down slot.
    void DropInOwnSlot(const WordPtr& word) {
        auto cells = word->CellList();
        bool across = cells[1]->ArrayX == cells[0]->ArrayX + 1;
        Pick(word->CorrectWord);
        ClickCell(cells[0]->ArrayX, cells[0]->ArrayY, 0, across ? 0 : -14);
    }
};

TEST_F(FillinGeneratedTest, StartsBlankAndIsSolvedByDroppingEveryWordInItsSlot) {
    ASSERT_GT(Grid().Words.size(), 4u);
    EXPECT_TRUE(GridIsBlank());
    EXPECT_EQ(Mode.IsGameFinished(), 0);
    EXPECT_TRUE(Mode.ShowHelpMessage);

    std::vector<WordPtr> words = Grid().Words;
    for (const WordPtr& word : words) {
        SCOPED_TRACE(word->CorrectWord);
        DropInOwnSlot(word);
        EXPECT_EQ(word->GetCellsCurrentString(), word->CorrectWord);
        EXPECT_TRUE(word->ProperlyPlaced);
    }
    EXPECT_EQ(Mode.IsGameFinished(), 1);
    EXPECT_EQ(UndoSteps(), words.size());
    EXPECT_FALSE(Mode.ShowHelpMessage);

    // Restart brings back the blank puzzle with an empty history.
    Mode.Reset();
    EXPECT_TRUE(GridIsBlank());
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_EQ(Mode.IsGameFinished(), 0);
}

TEST_F(FillinGeneratedTest, HintsAloneSolveItWithinOneHintPerWord) {
    const size_t words = Grid().Words.size();
    for (size_t hint = 0; hint < words && !Mode.IsGameFinished(); ++hint)
        Mode.ResetHintTimer(100);
    EXPECT_EQ(Mode.IsGameFinished(), 1);
}

} // namespace
