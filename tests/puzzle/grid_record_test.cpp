/*
 * Tests the text record that TCrossword::Save writes and TCrossword::Load reads back. SaveText,
 * LoadText and Lines turn grids into records and records into lines. CipherGrid and JigsawGrid
 * build the two fixture grids whose records are checked field by field and round-tripped. Replace
 * and ReplaceLine damage a good record, and ExpectSafe checks the ranges every loaded grid must
 * keep. The last tests cover records cut short, records followed by a second record in one stream,
 * and records with random bytes.
 */
#include "grid_fixtures.h"
#include "puzzle/grid_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <random>

namespace {

// Runs Save into a string, so records can be compared as text and cut or edited before loading.
std::string SaveText(const TCrossword& grid) {
    std::ostringstream out;
    grid.Save(&out);
    return out.str();
}

// Init runs before Load on a fresh grid; gameType is passed through, and
// FillinMarksAreRebuiltOnlyForFillin shows that 2 rebuilds ProperlyPlaced while 4 does not.
CrosswordPtr LoadText(const std::string& text, int gameType = 0) {
    auto grid = std::make_shared<TCrossword>();
    grid->Init();
    std::istringstream in(text);
    grid->Load(&in, gameType);
    return grid;
}

// Splits only on "\r\n", so a bare '\n' stays inside a line. A trailing "\r\n" adds no empty last
// line: for "a\r\nb\r\n", start reaches 6 == size and the loop ends with {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A 3x3 letter block in Cipher dress: CAT / ODE / WET, a few letters entered.
CrosswordPtr CipherGrid() {
    auto grid = GridOf({"   ", "   ", "   "});
    SolveWith(*grid, {"CAT", "ODE", "WET"});
    grid->Cells[1][1]->CurrentLetter = "C";
    grid->Cells[1][1]->CipherLetter = "7";
    grid->Cells[2][1]->CipherLetter = "26";
    grid->Cells[5][5]->CorrectLetter = "."; // empty cells carry "." after generation
    // Each used cipher is a letter plus a two-digit number, which the record writes as "C07A26".
    grid->UsedCiphers = {"C07", "A26"};
    // Key i is 7i mod 26: 0, 7, 14, 21 for i = 0..3, written two digits each as "00071421".
    for (int i = 0; i < 26; ++i)
        grid->Ciphers[i] = (i * 7) % 26;
    // These arrays are written two characters per entry. "7" at index 2 lands at columns 4-5, "C"
    // at index 7 at columns 14-15, and presence 1, 0, 1 reads "010001".
    grid->CurrentCiphers[2] = "7";
    grid->CurrentCipherNumbers[7] = "C";
    grid->AvailableCiphers[0] = grid->AvailableCiphers[2] = 1;
    return grid;
}

// The same grid cut into two pieces and moved to the Jigsaw place, one piece on the grid.
CrosswordPtr JigsawGrid() {
    auto grid = CipherGrid();
    CutIntoPieces(*grid, {"abb", "abb", "aab"});
    // Moves cells to their Jigsaw positions before the pieces are moved. JigsawList holds "a"
    // first and "b" second.
    grid->SetCellsJigsawPosition();
    auto a = grid->JigsawList[0];
    a->OriginalX = 50;
    a->OriginalY = 65;
    a->MoveCellsTo(50, 65);
    auto b = grid->JigsawList[1];
    // "b" goes on the grid at its origin cell's own position. Its OriginalX of 150.5 checks that a
    // non-whole number survives the record.
    b->Location = TJigsawPiece::OnGrid;
    b->PreviousLocation = TJigsawPiece::InTray;
    b->OriginalX = 150.5f;
    b->OriginalY = 65;
    auto origin = b->CellAt(0, 0);
    b->MoveCellsTo(origin->X, origin->Y);
    return grid;
}

// Nine significant digits with trailing zeros kept, as "%#.9g" gives. Negative, tiny and NaN
// values are written as zero, so the record never holds a minus sign.
TEST(GridRecord, FloatsUseNineSignificantDigitsAndNeverAMinus) {
    using gridrecord::FormatFloat;
    EXPECT_EQ(FormatFloat(315), "315.000000");
    EXPECT_EQ(FormatFloat(96), "96.0000000");
    EXPECT_EQ(FormatFloat(0), "0.00000000");
    EXPECT_EQ(FormatFloat(150.5f), "150.500000");
    EXPECT_EQ(FormatFloat(1234567), "1234567.00");
    EXPECT_EQ(FormatFloat(-5), "0.00000000");
    EXPECT_EQ(FormatFloat(0.00001f), "0.00000000");
    EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "0.00000000");
    // Whole numbers take a shortcut past printf: it must write what printf writes.
    for (float value : {1.f, 9.f, 10.f, 99999999.f, 100000000.f, 999999936.f, 1e9f, 4e9f, 1e20f}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%#.9g", static_cast<double>(value));
        EXPECT_EQ(FormatFloat(value), expected) << value;
    }
}

TEST(GridRecord, PositionsReadWhatStrtofReadsWithinTheirRange) {
    using gridrecord::ParseFloat;
    const std::string longField = std::string(60, '0') + "12.5"; // past the short stack copy
    // Leading and trailing blanks and a '+' are accepted. 1e6 is accepted while 1000001 is not, so
    // the range ends at one million. Empty, blank-only, trailing junk, negative and nan fields all
    // give no value.
    const struct {
        std::string text;
        std::optional<float> expected;
    } cases[] = {{"315.000000", 315.f}, {" \t150.5 ", 150.5f},
                 {longField, 12.5f},    {"+7", 7.f},
                 {"1e6", 1e6f},         {"1000001", std::nullopt},
                 {"", std::nullopt},    {"  ", std::nullopt},
                 {"12x", std::nullopt}, {"-0.5", std::nullopt},
                 {"nan", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(GridRecord, LinesHaveTheirFixedShapes) {
    auto lines = Lines(SaveText(*CipherGrid()));
    // 17 cell lines, the "-" separator, 17 position lines, 5 cipher lines and the piece count: 41
    // lines.
    ASSERT_EQ(lines.size(), 17u + 1 + 17 + 5 + 1);
    // 17 cells of five characters each: contents code, solution, entered letter and a
    // two-character cipher number.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(lines[i].size(), 85u);
    // "1CC7 " is cell (1,1) with contents 1, solution C, entry C and cipher 7. (2,1) has no entry
    // but cipher 26.
    EXPECT_EQ(lines[0].substr(0, 15), "1CC7 1A 261T   ");
    EXPECT_EQ(lines[4].substr(20, 5), "0.   "); // cell (5,5): empty, "." as solution
    EXPECT_EQ(lines[0].substr(15, 5), "0    ");
    EXPECT_EQ(lines[17], "-");
    // Each cell's X, Y, JigsawX and JigsawY are separated by commas and closed by '-'. 347 is 315
    // + 32 for column 1.
    EXPECT_EQ(lines[18].substr(0, 44), "347.000000,128.000000,0.00000000,0.00000000-");
    // 26 slots of three characters; the two used ciphers fill six and the other 24 are dots.
    EXPECT_EQ(lines[35], "C07A26" + std::string(72, '.'));
    EXPECT_EQ(lines[36].substr(0, 8), "00071421");
    EXPECT_EQ(lines[37].substr(0, 8), "    7   ");
    // 54 characters, two per entry, so "C" at index 7 starts at column 14.
    EXPECT_EQ(lines[38].size(), 54u);
    EXPECT_EQ(lines[38].substr(14, 2), "C ");
    EXPECT_EQ(lines[39].substr(0, 6), "010001");
    EXPECT_EQ(lines[40], "0"); // no pieces: the record ends here
}

TEST(GridRecord, EveryLetterUsedLeavesNoDots) {
    auto grid = CipherGrid();
    grid->UsedCiphers.clear();
    for (int i = 0; i < 26; ++i)
        grid->UsedCiphers.push_back(std::string(1, char('A' + i)) + (i < 9 ? "0" : "") +
                                    std::to_string(i + 1));
    auto lines = Lines(SaveText(*grid));
    // 26 entries × 3 characters = 78, with no padding left.
    EXPECT_EQ(lines[35].size(), 78u);
    EXPECT_EQ(lines[35].find('.'), std::string::npos);
    EXPECT_EQ(LoadText(SaveText(*grid))->UsedCiphers, grid->UsedCiphers);
}

TEST(GridRecord, PiecesAreWrittenWithTheirCells) {
    auto lines = Lines(SaveText(*JigsawGrid()));
    // 41 lines plus one line per piece.
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[40], "2");
    // Location, previous location, id, OriginalX, OriginalY, then cell slots row by row, three per
    // row, as "x-y". Empty slots stay as empty fields, and the list stops after the last filled
    // slot. The fixture set "b" OnGrid from InTray, and its line reads "2,0", so InTray is 0 and
    // OnGrid is 2.
    EXPECT_EQ(lines[41], "0,0,a,50.0000000,65.0000000,1-1,,,1-2,,,1-3,2-3,");
    EXPECT_EQ(lines[42], "2,0,b,150.500000,65.0000000,2-1,3-1,,2-2,3-2,,,3-3,");
}

TEST(GridRecord, SaveLoadSaveIsByteForByte) {
    for (auto make : {CipherGrid, JigsawGrid}) {
        auto grid = make();
        std::string first = SaveText(*grid);
        auto loaded = LoadText(first);
        // A second save of the loaded grid must equal the first byte for byte, positions included.
        EXPECT_EQ(SaveText(*loaded), first);
    }
}

TEST(GridRecord, LoadingRestoresCellsPiecesAndWords) {
    auto source = JigsawGrid();
    auto grid = LoadText(SaveText(*source));
    for (int x = 1; x <= 17; ++x)
        for (int y = 1; y <= 17; ++y) {
            const TCell& a = *source->Cells[x][y];
            const TCell& b = *grid->Cells[x][y];
            ASSERT_EQ(b.Contents, a.Contents);
            ASSERT_EQ(b.CorrectLetter, a.CorrectLetter);
            ASSERT_EQ(b.CurrentLetter, a.CurrentLetter);
            ASSERT_EQ(b.CipherLetter, a.CipherLetter);
            ASSERT_EQ(b.X, a.X);
            ASSERT_EQ(b.JigsawY, a.JigsawY);
        }
    ASSERT_EQ(grid->JigsawList.size(), 2u);
    EXPECT_EQ(grid->JigsawList[1]->CellAt(1, 2), grid->Cells[3][3]);
    EXPECT_EQ(grid->JigsawList[1]->OriginalX, 150.5f);
    EXPECT_EQ(grid->Cells[1][1]->X, 496 + 32); // pieces mean the Jigsaw place
    ASSERT_EQ(grid->Words.size(), source->Words.size());
    for (size_t i = 0; i < grid->Words.size(); ++i) {
        EXPECT_EQ(grid->Words[i]->CorrectWord, source->Words[i]->CorrectWord);
        EXPECT_EQ(grid->Words[i]->id, source->Words[i]->id);
    }
    EXPECT_EQ(grid->Ciphers, source->Ciphers);
    EXPECT_EQ(grid->CurrentCipherNumbers, source->CurrentCipherNumbers);
}

TEST(GridRecord, FillinMarksAreRebuiltOnlyForFillin) {
    auto source = CipherGrid();
    source->Words[1]->SetCellsCurrentString("CAT", *source); // CAT is Words[1]
    std::string text = SaveText(*source);
    auto fillin = LoadText(text, 2);
    auto cipher = LoadText(text, 4);
    EXPECT_TRUE(fillin->Words[1]->ProperlyPlaced);
    EXPECT_FALSE(cipher->Words[1]->ProperlyPlaced);
}

TEST(GridRecord, NoStreamWritesAndReadsNothing) {
    auto grid = CipherGrid();
    // Both return 0 with no stream, and the grid's entered letter is left untouched.
    EXPECT_EQ(grid->Save(nullptr), 0);
    EXPECT_EQ(grid->Load(nullptr), 0);
    EXPECT_EQ(grid->Cells[1][1]->CurrentLetter, "C");
}

// Two records one after the other, as in a saved game, read in turn.
TEST(GridRecord, RecordsFollowEachOtherInOneStream) {
    auto original = JigsawGrid();
    auto current = JigsawGrid();
    current->Cells[2][2]->CurrentLetter = "Q";
    std::string text = SaveText(*original) + "-\r\n" + SaveText(*current);
    std::istringstream in(text);
    TCrossword first, second;
    first.Init();
    second.Init();
    // Load must stop right after its own record; otherwise the separator line would be gone.
    first.Load(&in);
    std::string separator;
    std::getline(in, separator);
    // getline splits only on '\n', so the record's '\r' remains.
    EXPECT_EQ(separator, "-\r");
    second.Load(&in);
    EXPECT_EQ(SaveText(first), SaveText(*original));
    EXPECT_EQ(SaveText(second), SaveText(*current));
}

// ---------------------------------------------------------------------------------------------
// Damaged records: each loads into a safe grid; the named field takes its fresh value.

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Only the first match changes, and text without it is returned as it was; "1CC7 " first
    // appears at cell (1,1) of the cipher record.
    size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Rebuilds with "\r\n" after every line, the last included; an index past the end changes nothing.
std::string ReplaceLine(const std::string& text, size_t index, const std::string& line) {
    auto lines = Lines(text);
    if (index < lines.size())
        lines[index] = line;
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

void ExpectSafe(const TCrossword& grid) {
    // Covers all 19 × 19 cells, the border ring included, not only the 17 × 17 inner grid.
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y) {
            const TCell& cell = *grid.Cells[x][y];
            ASSERT_TRUE(cell.Contents >= 0 && cell.Contents <= 2);
            ASSERT_LE(cell.CorrectLetter.size(), 1u);
            ASSERT_LE(cell.CurrentLetter.size(), 1u);
            ASSERT_TRUE(cell.CipherLetter.empty() ||
                        (std::stoi(cell.CipherLetter) >= 1 && std::stoi(cell.CipherLetter) <= 26));
            ASSERT_TRUE(cell.X >= 0 && cell.X <= 1e6f && cell.JigsawX >= 0 && cell.JigsawY <= 1e6f);
        }
    for (int key : grid.Ciphers)
        ASSERT_TRUE(key >= 0 && key < 26);
    for (const auto& piece : grid.JigsawList) {
        ASSERT_TRUE(piece->Location >= 0 && piece->Location <= 2);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (auto cell = piece->CellAt(i, j)) {
                    ASSERT_TRUE(grid::IsInner(cell->ArrayX, cell->ArrayY));
                }
    }
    // Every word that survives a load has at least three cells.
    for (const auto& word : grid.Words)
        ASSERT_GE(word->CellsCount, 3);
}

TEST(GridRecord, DamagedRecordsLoadIntoSafeGrids) {
    const std::string good = SaveText(*JigsawGrid());
    const std::string cipher = SaveText(*CipherGrid());
    using Check = std::function<void(const TCrossword&)>;
    struct Case {
        const char* name;
        std::string text;
        Check check;
    } cases[] = {
        {"empty", "", [](auto& g) { EXPECT_EQ(g.GetNonEmptyCellCount(), 0); }},
        {"cut inside the cells", good.substr(0, 100),
         [](auto& g) {
             EXPECT_EQ(g.Cells[2][2]->Contents, 1);
             EXPECT_EQ(g.Cells[1][3]->Contents, 0);
         }},
        {"cut inside the positions", good.substr(0, 2000),
         [](auto& g) { EXPECT_EQ(g.Cells[17][17]->X, 315 + 32 * 17); }},
        {"bare line feeds",
         [&] {
             std::string t;
             for (char c : good)
                 if (c != '\r')
                     t += c;
             return t;
         }(),
         [&](auto& g) { EXPECT_EQ(SaveText(g), good); }},
        {"contents code out of range", Replace(cipher, "1CC7 ", "7CC7 "),
         [](auto& g) { EXPECT_EQ(g.Cells[1][1]->Contents, 0); }},
        {"letters outside A-Z",
         Replace(cipher, "1CC7 ",
                 "1%\x80"
                 "7 "),
         [](auto& g) {
             EXPECT_EQ(g.Cells[1][1]->CorrectLetter, "");
             EXPECT_EQ(g.Cells[1][1]->CurrentLetter, "");
         }},
        {"lower-case letters", Replace(cipher, "1CC7 ", "1cq7 "),
         [](auto& g) { EXPECT_EQ(g.Cells[1][1]->CurrentLetter, "Q"); }},
        {"cipher number 27", Replace(cipher, "1CC7 ", "1CC27"),
         [](auto& g) { EXPECT_EQ(g.Cells[1][1]->CipherLetter, ""); }},
        {"cipher number 0", Replace(cipher, "1CC7 ", "1CC0 "),
         [](auto& g) { EXPECT_EQ(g.Cells[1][1]->CipherLetter, ""); }},
        {"cipher number with a zero", Replace(cipher, "1CC7 ", "1CC07"),
         [](auto& g) { EXPECT_EQ(g.Cells[1][1]->CipherLetter, ""); }},
        {"negative position", Replace(cipher, "347.000000,128.000000", "-347.000000,128.000000"),
         [](auto& g) { EXPECT_EQ(g.Cells[1][1]->X, 315 + 32); }},
        {"huge and odd positions", ReplaceLine(cipher, 18, "1e30,nan,inf,abc-1e6,2,,-"),
         [](auto& g) {
             EXPECT_EQ(g.Cells[1][1]->X, 315 + 32);
             EXPECT_EQ(g.Cells[1][1]->JigsawX, 0);
             EXPECT_EQ(g.Cells[2][1]->X, 1e6f);
             EXPECT_EQ(g.Cells[2][1]->Y, 2);
         }},
        {"used ciphers damaged", ReplaceLine(cipher, 35, "C07Q99a01..B2"),
         [](auto& g) { EXPECT_EQ(g.UsedCiphers, std::vector<std::string>{"C07"}); }},
        {"key out of range", ReplaceLine(cipher, 36, "99xx-1"),
         [](auto& g) {
             EXPECT_EQ(g.Ciphers[0], 0);
             EXPECT_EQ(g.Ciphers[1], 0);
         }},
        {"answers damaged", ReplaceLine(ReplaceLine(cipher, 37, "  4 30"), 38, "  ab%%C "),
         [](auto& g) {
             EXPECT_EQ(g.CurrentCiphers[1], "4");
             EXPECT_EQ(g.CurrentCiphers[2], "");
             EXPECT_EQ(g.CurrentCipherNumbers[1], "");
             EXPECT_EQ(g.CurrentCipherNumbers[3], "C");
         }},
        {"presence damaged", ReplaceLine(cipher, 39, "07zz"),
         [](auto& g) {
             EXPECT_EQ(g.AvailableCiphers[0], 1);
             EXPECT_EQ(g.AvailableCiphers[1], 0);
         }},
        {"negative piece count", ReplaceLine(good, 40, "-3"),
         [](auto& g) { EXPECT_TRUE(g.JigsawList.empty()); }},
        {"huge piece count", ReplaceLine(good, 40, "2147483647999"),
         [](auto& g) { EXPECT_TRUE(g.JigsawList.empty()); }},
        {"more pieces promised than follow", ReplaceLine(good, 40, "9"),
         [](auto& g) { EXPECT_EQ(g.JigsawList.size(), 2u); }},
        {"piece cells outside the grid",
         ReplaceLine(good, 41, "0,0,a,50,65,0-0,18-1,99-99,1-,-1,x-y,1-2-3,3-3,17-17,1-1"),
         [&](auto& g) {
             const auto& a = *g.JigsawList[0];
             for (int k = 0; k < 7; ++k)
                 EXPECT_EQ(a.CellAt(k % 3, k / 3), nullptr) << k;
             EXPECT_EQ(a.CellAt(1, 2), g.Cells[3][3]);
             EXPECT_EQ(a.CellAt(2, 2), g.Cells[17][17]);
         }},
        {"piece fields missing and odd", ReplaceLine(good, 41, "7,x"),
         [](auto& g) {
             EXPECT_EQ(g.JigsawList[0]->Location, 0);
             EXPECT_EQ(g.JigsawList[0]->id, "");
             EXPECT_EQ(g.JigsawList[0]->GetCellsHeight(), 0);
         }},
    };
    // After the checks, UpdateDrawWall and Clone run on each loaded grid to show it can still be
    // used.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = LoadText(c.text);
        ExpectSafe(*grid);
        c.check(*grid);
        grid->UpdateDrawWall();
        (void)grid->Clone();
    }
}

std::string FirstLines(const std::string& text, size_t count) {
    std::string out;
    auto lines = Lines(text);
    for (size_t i = 0; i < count && i < lines.size(); ++i)
        out += lines[i] + "\r\n";
    return out;
}

// Load says whether the record read back completely: a record cut short (a damaged saved game)
// still gives a safe grid, but it is not the game that was saved.
TEST(GridRecord, LoadReportsWhetherTheWholeRecordWasThere) {
    const std::string good = SaveText(*JigsawGrid());
    const std::string cipher = SaveText(*CipherGrid());
    const struct {
        const char* name;
        std::string text;
        int whole;
    } cases[] = {
        {"a whole Jigsaw record", good, 1},
        {"a whole Cipher record", cipher, 1},
        {"empty", "", 0},
        {"twelve bytes", good.substr(0, 12), 0},
        {"cut inside the positions", good.substr(0, 2000), 0},
        {"cut before the piece count", FirstLines(good, 40), 0},
        {"all but the last piece", FirstLines(good, 42), 0},
        {"more pieces promised than follow", ReplaceLine(good, 40, "9"), 0},
    };
    // Load returns 1 only for a complete record and 0 for any cut or short one, yet the grid must
    // still be within range.
    for (const auto& c : cases) {
        auto grid = std::make_shared<TCrossword>();
        grid->Init();
        std::istringstream in(c.text);
        EXPECT_EQ(grid->Load(&in), c.whole) << c.name;
        ExpectSafe(*grid);
    }
}

TEST(GridRecord, PieceCountBeyondTheRecordStopsAtTheSeparator) {
    // A count of 5 with only two pieces: the "-" line that follows stops the piece reading, so
    // only two pieces are loaded and the separator line is left in the stream.
    std::string record = ReplaceLine(SaveText(*JigsawGrid()), 40, "5");
    std::istringstream in(record + "-\r\n" + SaveText(*CipherGrid()));
    TCrossword first;
    first.Init();
    first.Load(&in);
    EXPECT_EQ(first.JigsawList.size(), 2u);
    std::string separator;
    std::getline(in, separator);
    EXPECT_EQ(separator, "-\r");
}

TEST(GridRecord, RandomBytesNeverBreakTheReader) {
    // A fixed seed makes every run damage the bytes the same way, so a failure can be reproduced.
    std::mt19937 random(12345);
    const std::string good = SaveText(*JigsawGrid());
    for (int round = 0; round < 200; ++round) {
        std::string text = good;
        // 1 to 40 bytes are replaced per round, and every third round is also cut short.
        int flips = 1 + round % 40;
        for (int k = 0; k < flips; ++k)
            text[random() % text.size()] = static_cast<char>(random() % 256);
        if (round % 3 == 0)
            text.resize(random() % text.size());
        // Game type 2 also runs the Fillin rebuild on each damaged grid.
        auto grid = LoadText(text, 2);
        ExpectSafe(*grid);
    }
}

} // namespace
