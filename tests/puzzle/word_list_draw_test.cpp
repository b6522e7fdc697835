// The Fill-in word list's order, columns and hit boxes (drawn without art: only the logic runs).
#include "grid_fixtures.h"
#include "shell/game.h"
#include "toolkit/mouse_pointer.h"

#include <gtest/gtest.h>

namespace {

class FillinWordList : public ::testing::Test {
protected:
    void SetUp() override {
        savedMouse = Game.Mouse;
        Game.Mouse = std::make_shared<TMousePointer>();
        // Every row holds four across words of three letters; the columns of letters make twelve
        // down words of seventeen: 80 words, more than one column holds.
        std::initializer_list<std::string> rows = {
            "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..",
            "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..",
            "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..",
            "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..", "   .   .   .   ..",
            "   .   .   .   .."};
        grid = GridOf(rows);
        std::string letters = "ABC.DEF.GHI.JKL..";
        SolveWith(*grid,
                  {letters, letters, letters, letters, letters, letters, letters, letters, letters,
                   letters, letters, letters, letters, letters, letters, letters, letters});
        grid->DrawWordList = true;
    }
    void TearDown() override { Game.Mouse = savedMouse; }
    void PointAt(int x, int y) {
        Game.Mouse->x = x;
        Game.Mouse->y = y;
    }
    std::shared_ptr<TMousePointer> savedMouse;
    CrosswordPtr grid;
};

TEST_F(FillinWordList, ShortestFirstInColumnsOfAHundredPixels) {
    ASSERT_EQ(grid->Words.size(), 80u);
    PointAt(20, 35); // the first word, below the first length heading
    grid->DrawFillinWords();
    for (size_t i = 1; i < grid->Words.size(); ++i)
        ASSERT_LE(grid->Words[i - 1]->CorrectWord.size(), grid->Words[i]->CorrectWord.size());
    EXPECT_EQ(grid->Words[0]->CorrectWord.size(), 3u);
    EXPECT_EQ(grid->Words.back()->CorrectWord.size(), 17u);
    EXPECT_TRUE(grid->multipleColumns);
    EXPECT_EQ(grid->MouseOverWord, 0);
    EXPECT_EQ(grid->WordListX1, 12);
    EXPECT_EQ(grid->WordListY1, 15);
}

TEST_F(FillinWordList, HitBoxesFollowTheColumns) {
    struct Case {
        int x, y, word;
    } cases[] = {
        {7, 30, 0},             // left edge of the first word's box (12 - 5)
        {6, 30, -1},            // just left of it
        {20, 30 + 15 * 45, 45}, // the last word of the first column (g = 690)
        {150, 20, 46},          // the first word of the second column (g = 0)
        {5000, 20, -1},
    };
    for (const Case& c : cases) {
        PointAt(c.x, c.y);
        grid->DrawFillinWords();
        EXPECT_EQ(grid->MouseOverWord, c.word) << c.x << "," << c.y;
    }
}

TEST_F(FillinWordList, NothingIsHoveredWithoutAList) {
    grid->DrawWordList = false;
    grid->MouseOverWord = 7;
    PointAt(20, 35);
    grid->DrawFillinWords();
    EXPECT_EQ(grid->MouseOverWord, 7); // not drawn: nothing changes
}

} // namespace
