/*
 * Checks loading and saving of puzzle layouts held in a 19-by-19 cell array whose outer frame
 * (rows and columns 0 and 18) must stay empty. It also covers reading jigsaw templates into pieces
 * addressed by offsets from their origin cell, and choosing the next numbered level file. Layout
 * text comes from LayoutTextOf over fixture rows: a space is a letter cell, '.' an empty cell and
 * '#' a block. Files live in a TempFolder. Damaged inputs go through the same readers to show they
 * neither crash nor write into the frame.
 */
#include "grid_fixtures.h"
#include "puzzle/layout_file.h"
#include "toolkit/error_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

std::string ReadAll(const std::string& path) {
    // Binary mode keeps CR LF pairs as they are, so a saved file can be compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before any following read.
    std::ofstream(path, std::ios::binary) << text;
}

// Six given rows, the rest left empty. Row 4 is "" and so wholly empty, row 5 is all blocks and
// row 6 all letter cells, which puts content on the last column and on a row after an empty one.
const std::initializer_list<std::string> kShape = {"...   ...........", "... # ...........",
                                                   "...   ...........", "",
                                                   "#################", "                 "};

TEST(LayoutFile, SaveThenLoadGivesTheSameBytesAndContents) {
    TempFolder folder;
    std::string original = LayoutTextOf(kShape);
    // 350 matches a 24-byte first line and a "-" line (3 bytes), plus 17 rows of 17 characters
    // each ending in CR LF: 24 + 3 + 17 × 19 = 350.
    ASSERT_EQ(original.size(), 350u);
    WriteAll(folder.File("a.layout"), original);

    TCrossword grid;
    ASSERT_EQ(grid.LoadLayout(folder.File("a.layout")), 1);
    // Cells is [column][row] with the puzzle at 1–17. Cells[4][1] is the fourth character of the
    // first row, a space, so a letter cell; Cells[5][2] is the '#' in row 2.
    EXPECT_EQ(grid.Cells[4][1]->Contents, grid::Letter);
    EXPECT_EQ(grid.Cells[5][2]->Contents, grid::Block);
    EXPECT_EQ(grid.Cells[1][1]->Contents, grid::Empty);
    // Column 17, row 6 is the last character of the all-space row, so content reaches the right
    // edge of the puzzle.
    EXPECT_EQ(grid.Cells[17][6]->Contents, grid::Letter);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(grid.Cells[i][0]->Contents, grid::Empty);
        EXPECT_EQ(grid.Cells[0][i]->Contents, grid::Empty);
        EXPECT_EQ(grid.Cells[i][18]->Contents, grid::Empty);
        EXPECT_EQ(grid.Cells[18][i]->Contents, grid::Empty);
    }
    // SaveLayout, like LoadLayout, returns 1 on success.
    ASSERT_EQ(grid.SaveLayout(folder.File("b.layout")), 1);
    // The saved bytes equal the original, header and CR LF line ends included.
    EXPECT_EQ(ReadAll(folder.File("b.layout")), original);
}

TEST(LayoutFile, HeaderLinesAreNotChecked) {
    std::string text = LayoutTextOf(kShape);
    // The 22 replaced characters are the text of the first header line; the read must ignore it,
    // and LayoutText writes the standard header back.
    text.replace(0, 22, "anything else at all..");
    TCrossword grid;
    std::istringstream in(text);
    grid.ReadLayoutText(in);
    EXPECT_EQ(grid.LayoutText(), LayoutTextOf(kShape));
}

TEST(LayoutFile, LoadingClearsTheGridFirst) {
    TCrossword grid;
    // Init builds a grid that is then dirtied, so the read has something to reset: a block in the
    // middle and a typed letter in a frame cell.
    grid.Init();
    grid.Cells[9][9]->Contents = grid::Block;
    grid.Cells[0][0]->CurrentLetter = "X";
    std::istringstream in(LayoutTextOf({" "}));
    grid.ReadLayoutText(in);
    EXPECT_EQ(grid.Cells[9][9]->Contents, grid::Empty);
    EXPECT_EQ(grid.Cells[0][0]->CurrentLetter, "");
    // One letter cell only, from the single space of the new layout.
    EXPECT_EQ(grid.GetNonEmptyCellCount(), 1);
}

// Damaged or foreign layouts never crash and never put content outside rows and columns 1-17.
TEST(LayoutFile, DamagedFilesLoadSafely) {
    std::string good = LayoutTextOf(kShape);
    struct Case {
        const char* name;
        std::string text;
        std::string expected; // LayoutText after reading; "" = only check safety
    } cases[] = {
        {"empty file", "", LayoutTextOf({})},
        {"header only", "Lattice Marquee Layout\r\n-\r\n", LayoutTextOf({})},
        {"cut in a row", good.substr(0, 120), ""},
        {"bare line feeds", LayoutTextOf(kShape, "\n"), good},
        {"long rows are cut at 17",
         [] {
             // A two-line header, then 17 rows of 20 spaces followed by "xyz". Only the first 17
             // characters of each row count, so every row becomes 17 letter cells and the letters
             // are dropped.
             std::string t = "H\r\n-\r\n";
             for (int i = 0; i < 17; ++i)
                 t += "                    xyz\r\n";
             return t;
         }(),
         LayoutTextOf({"                 ", "                 ", "                 ",
                       "                 ", "                 ", "                 ",
                       "                 ", "                 ", "                 ",
                       "                 ", "                 ", "                 ",
                       "                 ", "                 ", "                 ",
                       "                 ", "                 "})},
        {"short rows leave the rest empty", "H\r\n-\r\n   \r\n#\r\n", LayoutTextOf({"   ", "#"})},
        {"unknown characters are empty", "H\r\n-\r\n a#?\tZ\r\n", LayoutTextOf({" .#"})},
        {"binary junk", std::string("\0\xff\r\r\n\n\n\0 # \x80", 13), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCrossword grid;
        std::istringstream in(c.text);
        grid.ReadLayoutText(in);
        // Every read, however damaged, must leave all four frame lines empty.
        for (int i = 0; i < 19; ++i)
            ASSERT_TRUE(grid.Cells[i][0]->Contents == 0 && grid.Cells[0][i]->Contents == 0 &&
                        grid.Cells[i][18]->Contents == 0 && grid.Cells[18][i]->Contents == 0);
        if (!c.expected.empty()) {
            EXPECT_EQ(grid.LayoutText(), c.expected);
        }
        // Building the word list and the walls from whatever was read shows that later stages also
        // cope with these grids.
        grid.CreateEmptyWordsList();
        grid.UpdateDrawWall();
    }
}

// ---------------------------------------------------------------------------------------------
// Jigsaw templates.

std::string TemplateText(std::initializer_list<std::string> rows) {
    std::string text = LayoutTextOf(rows);
    return text;
}

TEST(JigsawTemplate, PiecesFollowTheirOriginsInReadingOrder) {
    TCrossword grid;
    grid.Init();
    // '.' names no piece. Pieces are listed by the first cell of each character in reading order,
    // so "b" (column 3, row 1) comes before "a" (column 5, row 1), and "c" first appears on row 3.
    std::istringstream in(TemplateText({"..bbaa", "..bbaa", ".ccca.", "..c..."}));
    grid.ReadJigsawTemplateText(in);
    ASSERT_EQ(grid.JigsawList.size(), 3u);
    EXPECT_EQ(grid.JigsawList[0]->id, "b");
    EXPECT_EQ(grid.JigsawList[1]->id, "a");
    EXPECT_EQ(grid.JigsawList[2]->id, "c");
    const auto& a = grid.JigsawList[1];
    // CellAt takes column and row offsets from the origin: "a" starts at (5,1), so offset (1,1) is
    // (6,2) and (0,2) is (5,3), the lone "a" on the third row.
    EXPECT_EQ(a->CellAt(0, 0), grid.Cells[5][1]);
    EXPECT_EQ(a->CellAt(1, 1), grid.Cells[6][2]);
    EXPECT_EQ(a->CellAt(0, 2), grid.Cells[5][3]);
    // Offset (1,2) would be (6,3), which is '.', so the piece has no cell there.
    EXPECT_EQ(a->CellAt(1, 2), nullptr);
    const auto& c = grid.JigsawList[2];
    // "c" starts at (2,3): offset (2,0) is (4,3), and (1,1) is the "c" at (3,4) on the last row.
    // Two rows make its height 2.
    EXPECT_EQ(c->CellAt(2, 0), grid.Cells[4][3]);
    EXPECT_EQ(c->CellAt(1, 1), grid.Cells[3][4]);
    EXPECT_EQ(c->GetCellsHeight(), 2);
    for (const auto& piece : grid.JigsawList) {
        // Freshly read pieces start in the tray with no original placement recorded.
        EXPECT_EQ(piece->Location, TJigsawPiece::InTray);
        EXPECT_EQ(piece->OriginalX, 0);
    }
}

TEST(JigsawTemplate, OneCharacterInTwoPlacesMakesOnePiece) {
    TCrossword grid;
    grid.Init();
    std::istringstream in(TemplateText({"a.a"}));
    grid.ReadJigsawTemplateText(in);
    ASSERT_EQ(grid.JigsawList.size(), 1u);
    // Both "a" cells join one piece; the second lies two columns right of the first at (3,1).
    EXPECT_EQ(grid.JigsawList[0]->CellAt(2, 0), grid.Cells[3][1]);
}

TEST(JigsawTemplate, CellsAPieceCannotHoldAreLeftOut) {
    TCrossword grid;
    grid.Init();
    // "a" reaches 3 columns right and 3 rows down of its origin, and "b" lies left of its origin.
    std::istringstream in(TemplateText({".a..a", ".a.b.", "..b..", ".a..."}));
    grid.ReadJigsawTemplateText(in);
    ASSERT_EQ(grid.JigsawList.size(), 2u);
    const auto& a = grid.JigsawList[0];
    // Origin of "a" is (2,1); (2,2) is one row down and kept, while (5,1) and (2,4), three columns
    // or rows away, are not part of it.
    EXPECT_EQ(a->CellAt(0, 1), grid.Cells[2][2]);
    EXPECT_FALSE(a->IsCellPartOfPiece(grid.Cells[5][1].get()));
    EXPECT_FALSE(a->IsCellPartOfPiece(grid.Cells[2][4].get()));
    const auto& b = grid.JigsawList[1];
    // "b" starts at (4,2), so the "b" at (3,3) would need a negative column offset and is left
    // out.
    EXPECT_EQ(b->CellAt(0, 0), grid.Cells[4][2]);
    EXPECT_FALSE(b->IsCellPartOfPiece(grid.Cells[3][3].get()));
}

TEST(JigsawTemplate, SeparatorCharactersNameNoPiece) {
    TCrossword grid;
    grid.Init();
    std::istringstream in(TemplateText({",-a", "xx"}));
    grid.ReadJigsawTemplateText(in);
    // ',' and '-' make no piece, and the repeated "x" makes a single piece.
    ASSERT_EQ(grid.JigsawList.size(), 2u);
    EXPECT_EQ(grid.JigsawList[0]->id, "a");
    EXPECT_EQ(grid.JigsawList[1]->id, "x");
}

TEST(JigsawTemplate, DamagedTemplatesLoadSafely) {
    // Empty text, a header alone, a row without a line end, 400 characters on one line, and rows
    // with bare line feeds.
    for (std::string text :
         {std::string(), std::string("H\n-\n"), std::string("H\r\n-\r\nabc"), std::string(400, 'z'),
          LayoutTextOf({"abc", "abc", "abcdddd"}, "\n")}) {
        TCrossword grid;
        grid.Init();
        std::istringstream in(text);
        grid.ReadJigsawTemplateText(in);
        // Whatever pieces come out, every cell reachable through CellAt must be a puzzle cell,
        // never a frame cell.
        for (const auto& piece : grid.JigsawList)
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    if (auto cell = piece->CellAt(i, j)) {
                        EXPECT_TRUE(grid::IsInner(cell->ArrayX, cell->ArrayY));
                    }
    }
}

TEST(JigsawTemplate, GetPieceWithIdAppendsANewPieceWhenMissing) {
    TCrossword grid;
    grid.Init();
    auto a = grid.GetJigsawPieceWithID("a");
    // Asking again for an existing id returns the same piece rather than adding one.
    EXPECT_EQ(grid.GetJigsawPieceWithID("a"), a);
    auto b = grid.GetJigsawPieceWithID("b");
    EXPECT_NE(a, b);
    EXPECT_EQ(grid.JigsawList.size(), 2u);
    EXPECT_EQ(b->id, "b");
}

TEST(JigsawTemplate, LoadsFromAFileAndCutsThePiecesToThePuzzleShape) {
    TempFolder folder;
    WriteAll(folder.File("t.layout"), TemplateText({"aab", "aab"}));
    // (3,1) is '.', an empty square, while the rest of the 3-by-2 area holds letter cells.
    auto grid = GridOf({"  .", "   "});
    // LoadJigsawTemplate returns 1 on success.
    EXPECT_EQ(grid->LoadJigsawTemplate(folder.File("t.layout")), 1);
    ASSERT_EQ(grid->JigsawList.size(), 2u);
    // "b" lies over the empty square (3,1) and keeps only (3,2), now its origin.
    const auto& b = grid->JigsawList[1];
    EXPECT_EQ(b->CellAt(0, 0), grid->Cells[3][2]);
    EXPECT_FALSE(b->IsCellPartOfPiece(grid->Cells[3][1].get()));
}

// ---------------------------------------------------------------------------------------------

TEST(NextLevelPath, GoesOnWhileTheNextFileExistsAndWrapsOtherwise) {
    TempFolder folder;
    // The gap at 009 and the missing 002 test wrapping back to 001.
    for (const char* name : {"001", "007", "008", "099", "100"})
        WriteAll(folder.File(std::string(name) + ".layout"), LayoutTextOf({}));
    // f ends with a separator, since file names are appended to it directly.
    std::string f = folder.Folder();
    struct Case {
        std::string current, next;
    } cases[] = {
        {f + "007.layout", f + "008.layout"},
        {f + "008.layout", f + "001.layout"}, // 009 is missing
        {f + "099.layout", f + "100.layout"},
        {f + "100.layout", f + "001.layout"},
        {f + "001.layout", f + "001.layout"}, // 002 is missing
        {f + "000.layout", f + "001.layout"},
        {"elsewhere/7.layout", f + "008.layout"},
        {"mine.layout", f + "001.layout"},
        {"12x.layout", f + "001.layout"},
        {"", f + "001.layout"},
        {"99999999999999.layout", f + "001.layout"},
    };
    // Only the number in the current file name matters. The next file is looked up in the given
    // folder whatever folder the current path names, and anything without a usable number leads to
    // 001.
    for (const Case& c : cases)
        EXPECT_EQ(NextLevelPath(c.current, f), c.next) << c.current;
}

TEST(NextLevelPath, NumbersHaveThreeDigits) {
    // Level numbers are zero-padded to three digits.
    EXPECT_EQ(LevelNumberText(1), "001");
    EXPECT_EQ(LevelNumberText(42), "042");
    EXPECT_EQ(LevelNumberText(100), "100");
}

} // namespace

// A missing or unwritable layout is one of the game's own files failing: a fatal error report
// naming the path, which in play raises the game's error.
TEST(LayoutFile, MissingFilesAreFatalErrorsNamingThePath) {
    int saved = InGameMessages;
    // Zeroed for this test and restored at its end, so later tests see the value they started
    // with.
    InGameMessages = 0;
    TempFolder folder;
    TCrossword grid;
    grid.Init();
    // The file sits in a folder that does not exist, so loading fails and saving cannot create it
    // either.
    std::string missing = folder.File("none/001.layout");
    for (auto action : std::initializer_list<std::function<void()>>{
             [&] { grid.LoadLayout(missing); }, [&] { grid.SaveLayout(missing); },
             [&] { grid.LoadJigsawTemplate(missing); }}) {
        try {
            action();
            // Reached only if the action returned; any exception other than TGameError escapes and
            // fails the test.
            ADD_FAILURE() << "no error reported";
        } catch (const TGameError& error) {
            std::string text = error.what();
            // The message must contain the path followed by a quote, that is, the path as it was
            // quoted.
            EXPECT_NE(text.find(missing + "'"), std::string::npos) << text;
        }
    }
    InGameMessages = saved;
}
