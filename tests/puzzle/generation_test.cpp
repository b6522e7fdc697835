// Turning layouts into puzzles: the filled board in the cells, refused repeats, the attempt bound,
// the cipher key and the Jigsaw tray.

#include "engine/engine_state.h"
#include "engine/word_fill.h"
#include "grid_fixtures.h"
#include "platform/clock.h"
#include "puzzle/crossword.h"
#include "shell/debug_log.h"
#include "shell/game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace {

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("LM_SOURCE_DIR");
    return std::string(root ? root : "../..") + "/" + relative;
}

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::UseVirtualClock(200000); }
    void TearDown() override { LoadWordList(SourcePath("data/resources/words.txt").c_str()); }
    // A word list of the given words plus every single letter twice: the engine fills the
    // one-cell runs across a word's letters with one-letter words, each entry used once.
    void UseWords(const std::string& lines) {
        std::ofstream out(Folder.File("words.txt"));
        out << lines;
        for (int copy = 0; copy < 2; ++copy)
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                out << letter << "\n";
        out.close();
        ASSERT_EQ(LoadWordList(Folder.File("words.txt").c_str()), 1);
    }
    // Loads a layout written from rows and generates on it.
    int Generate(std::initializer_list<std::string> rows) {
        std::ofstream(Folder.File("level.layout"), std::ios::binary) << LayoutTextOf(rows);
        grid->LoadLayout(Folder.File("level.layout"));
        return grid->GeneratePuzzle(Folder.File("level.layout"));
    }

    TempFolder Folder;
    // Every square a letter cell, so the pieces keep all the cells their templates give them.
    CrosswordPtr grid = GridOf({std::string(17, ' '), std::string(17, ' '), std::string(17, ' '),
                                std::string(17, ' '), std::string(17, ' '), std::string(17, ' '),
                                std::string(17, ' '), std::string(17, ' '), std::string(17, ' '),
                                std::string(17, ' ')});
};

TEST_F(GenerationTest, AShippedSizeLayoutFillsEveryCellAndNamesEveryWord) {
    ASSERT_EQ(LoadWordList(SourcePath("data/resources/words.txt").c_str()), 1);
    const std::string path = SourcePath("tests/layouts/02-open-frame.layout");
    grid->LoadLayout(path);
    ASSERT_EQ(grid->GeneratePuzzle(path), 0);

    for (int x = 1; x <= 17; ++x)
        for (int y = 1; y <= 17; ++y) {
            const TCell& cell = *grid->Cells[x][y];
            if (cell.Contents == grid::Letter) {
                EXPECT_TRUE(cell.CorrectLetter.size() == 1 && cell.CorrectLetter[0] >= 'A' &&
                            cell.CorrectLetter[0] <= 'Z')
                    << x << "," << y << " " << cell.CorrectLetter;
            } else if (cell.Contents == grid::Empty) {
                EXPECT_EQ(cell.CorrectLetter, ".");
            } else {
                EXPECT_EQ(cell.CorrectLetter, "");
            }
            EXPECT_TRUE(cell.CurrentLetter.empty());
            EXPECT_TRUE(cell.CipherLetter.empty());
        }
    ASSERT_FALSE(grid->Words.empty());
    for (size_t i = 0; i < grid->Words.size(); ++i) {
        EXPECT_EQ(grid->Words[i]->CorrectWord, grid->Words[i]->GetCellsCorrectString());
        if (i > 0) { // alphabetical, no two equal
            EXPECT_LT(grid->Words[i - 1]->CorrectWord, grid->Words[i]->CorrectWord);
        }
    }
}

TEST_F(GenerationTest, ARepeatedWordIsRefusedUntilTheBoundThenNothingIsKept) {
    // The same word twice in the list: the engine may use both entries on one board.
    UseWords("CAT\nCAT\n");
    ::testing::internal::CaptureStderr();
    const int result = Generate({"   ", "", "   "});
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, 2);
    // The engine did fill the board: the refusal was ours.
    EXPECT_TRUE(CurrentFill().stats.firstAttemptOk);
    if (DebugLogEnabled()) {
        EXPECT_EQ(Count(log, "Attempting generation."), 10u);
        EXPECT_EQ(Count(log, "Duplicate!"), 10u);
    } else {
        EXPECT_EQ(log.find("Duplicate!"), std::string::npos); // the player never sees it
    }
    for (const WordPtr& word : grid->Words)
        EXPECT_EQ(word->CorrectWord, "");
    EXPECT_EQ(grid->Cells[1][1]->CorrectLetter, "");
    EXPECT_EQ(grid->Cells[5][5]->CorrectLetter, "");
}

TEST_F(GenerationTest, TwoDifferentWordsAreAccepted) {
    UseWords("CAT\nDOG\n");
    ASSERT_EQ(Generate({"   ", "", "   "}), 0);
    ASSERT_EQ(grid->Words.size(), 2u);
    EXPECT_EQ(grid->Words[0]->CorrectWord, "CAT");
    EXPECT_EQ(grid->Words[1]->CorrectWord, "DOG");
}

// A layout narrower than 17 columns: the engine writes its board with rows as wide as the
// layout's, and the letters must still land in the cells they were chosen for.
TEST_F(GenerationTest, ANarrowLayoutPutsEveryLetterInItsOwnCell) {
    UseWords("CAT\nDOG\n");
    const std::string path = Folder.File("narrow.layout");
    std::ofstream(path, std::ios::binary) << "Lattice Marquee Layout\r\n-\r\n   \r\n...\r\n   \r\n";
    grid->LoadLayout(path);
    ASSERT_EQ(grid->GeneratePuzzle(path), 0);
    ASSERT_EQ(grid->Words.size(), 2u);
    EXPECT_EQ(grid->Words[0]->CorrectWord, "CAT");
    EXPECT_EQ(grid->Words[1]->CorrectWord, "DOG");
    for (int x = 1; x <= 17; ++x) {
        for (int y = 1; y <= 17; ++y) {
            if (grid->Cells[x][y]->Contents == grid::Empty) {
                EXPECT_EQ(grid->Cells[x][y]->CorrectLetter, ".") << x << "," << y;
            }
        }
    }
}

TEST_F(GenerationTest, NoFittingWordsGivesUp) {
    UseWords("CAT\nDOG\n");
    EXPECT_EQ(Generate({"    "}), 2);
}

// ---- cipher key ----

TEST(CipherKey, APermutationThatNumbersEveryLetterCell) {
    CrosswordPtr grid = GridOf({"                 ", "", "               "});
    SolveWith(*grid, {"THEQUICKBROWNFOXJ", "", "UMPSOVERLAZYDOG"});
    grid->Cells[17][1]->CorrectLetter = "?"; // an unfilled cell gets no number
    grid->GenerateCiphers();

    std::set<int> numbers(grid->Ciphers.begin(), grid->Ciphers.end());
    EXPECT_EQ(numbers.size(), 26u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 25);

    std::set<std::string> used(grid->UsedCiphers.begin(), grid->UsedCiphers.end());
    EXPECT_EQ(used.size(), grid->UsedCiphers.size()); // each letter listed once
    for (int x = 1; x <= 17; ++x)
        for (int y : {1, 3}) {
            const TCell& cell = *grid->Cells[x][y];
            if (cell.Contents != grid::Letter || cell.CorrectLetter == "?") {
                EXPECT_EQ(cell.CipherLetter, "") << x << "," << y;
                continue;
            }
            const int letter = cell.CorrectLetter[0] - 'A';
            EXPECT_EQ(cell.CipherLetter, std::to_string(grid->Ciphers[letter] + 1));
            char entry[8];
            std::snprintf(entry, sizeof entry, "%s%02d", cell.CorrectLetter.c_str(),
                          grid->Ciphers[letter] + 1);
            EXPECT_TRUE(used.count(entry)) << entry;
            EXPECT_EQ(grid->AvailableCiphers[letter], 1);
        }
    // J is on the "?" cell only, so it is not in the puzzle; every other letter is.
    EXPECT_EQ(grid->AvailableCiphers['J' - 'A'], 0);
    EXPECT_EQ(grid->UsedCiphers.size(), 25u);
    for (const std::string& text : grid->CurrentCiphers)
        EXPECT_EQ(text, "");
    for (const std::string& text : grid->CurrentCipherNumbers)
        EXPECT_EQ(text, "");
}

// ---- jigsaw tray ----

class JigsawTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavedPrefix = Game.DataPrefix;
        Game.DataPrefix = Folder.Folder();
        std::filesystem::create_directories(Folder.File("layouts/templates"));
    }
    void TearDown() override { Game.DataPrefix = SavedPrefix; }

    // All ten templates the same, from rows of piece names.
    void Templates(std::initializer_list<std::string> rows) {
        for (int n = 1; n <= 10; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "layouts/templates/%03d.layout", n);
            std::ofstream(Folder.File(name), std::ios::binary) << LayoutTextOf(rows);
        }
    }
    // Pieces per tray column, by x.
    std::map<float, std::vector<PiecePtr>> Columns() const {
        std::map<float, std::vector<PiecePtr>> columns;
        for (const PiecePtr& piece : grid->JigsawList)
            columns[piece->OriginalX].push_back(piece);
        return columns;
    }

    TempFolder Folder;
    std::string SavedPrefix;
    // Every square a letter cell, so the pieces keep all the cells their templates give them.
    CrosswordPtr grid = GridOf({std::string(17, ' '), std::string(17, ' '), std::string(17, ' '),
                                std::string(17, ' '), std::string(17, ' '), std::string(17, ' '),
                                std::string(17, ' '), std::string(17, ' '), std::string(17, ' '),
                                std::string(17, ' ')});
};

TEST_F(JigsawTrayTest, PiecesFitInFourColumnsWithRoomBetweenThemInsideTheTray) {
    // Nine 3 x 3 blocks and a row of one-cell-high pieces.
    Templates({"aaabbbccc", "aaabbbccc", "aaabbbccc", "dddeeefff", "dddeeefff", "dddeeefff",
               "ggghhhiii", "ggghhhiii", "ggghhhiii", "jjkkllmmn"});
    grid->GenerateJigsaw();

    ASSERT_EQ(grid->JigsawList.size(), 14u);
    auto columns = Columns();
    EXPECT_LE(columns.size(), 4u);
    for (auto& [x, pieces] : columns) {
        // Columns 108 pixels apart: 12 pixels between pieces three cells wide.
        EXPECT_TRUE(x == 44 || x == 152 || x == 260 || x == 368) << x;
        std::sort(pieces.begin(), pieces.end(),
                  [](const PiecePtr& a, const PiecePtr& b) { return a->OriginalY < b->OriginalY; });
        float nextFree = 65;
        for (const PiecePtr& piece : pieces) {
            EXPECT_GE(piece->OriginalY, nextFree);
            nextFree = piece->OriginalY + 32 * piece->GetCellsHeight() + 10;
        }
    }
    // Every square stays on the tray's panel (476 x 748 from the top-left corner).
    for (const PiecePtr& piece : grid->JigsawList)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (CellPtr cell = piece->CellAt(i, j)) {
                    EXPECT_GE(cell->JigsawX - 16, 4);
                    EXPECT_LE(cell->JigsawX + 16, 472);
                    EXPECT_GE(cell->JigsawY - 16, 40);
                    EXPECT_LE(cell->JigsawY + 16, 744);
                }
    for (const PiecePtr& piece : grid->JigsawList) {
        EXPECT_EQ(piece->Location, TJigsawPiece::InTray);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (CellPtr cell = piece->CellAt(i, j)) {
                    EXPECT_EQ(cell->JigsawX, piece->OriginalX + 32 * i);
                    EXPECT_EQ(cell->JigsawY, piece->OriginalY + 32 * j);
                }
    }
    // The grid itself moved to its Jigsaw place.
    EXPECT_EQ(grid->Cells[1][1]->X, grid->DrawJigsawStartX + 32);
}

TEST_F(JigsawTrayTest, PiecesThatCanNeverFitStillAllGetAPlace) {
    // Thirty pieces three cells high; four columns hold six each.
    const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    std::string row;
    for (int x = 0; x < 10; ++x)
        row += names[x];
    std::vector<std::string> rows;
    for (int stack = 0; stack < 3; ++stack) {
        std::string line;
        for (int x = 0; x < 10; ++x)
            line += names[stack * 10 + x];
        rows.insert(rows.end(), {line, line, line});
    }
    Templates({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8]});

    grid->GenerateJigsaw(); // must end

    ASSERT_EQ(grid->JigsawList.size(), 30u);
    std::set<std::pair<float, float>> places;
    for (const PiecePtr& piece : grid->JigsawList) {
        EXPECT_TRUE(piece->OriginalX != 0 || piece->OriginalY != 0);
        places.insert({piece->OriginalX, piece->OriginalY});
    }
    EXPECT_EQ(places.size(), 30u); // no two on the same place
    EXPECT_EQ(Columns().size(), 5u);
}

} // namespace
