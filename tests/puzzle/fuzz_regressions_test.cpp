// Inputs the fuzz targets (fuzz/) found to break a promise of the grid model, each reduced to the
// smallest record or file that shows it.

#include "puzzle/crossword.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string RecordOf(const TCrossword& grid) {
    std::ostringstream out;
    grid.Save(&out);
    return out.str();
}

// A grid record whose only content is the Cipher key (letter n has cipher number n + 1): empty
// cell and position rows, no letters used, then the key line.
std::string RecordWithKeyOnly() {
    std::string record;
    for (int row = 0; row < 17; ++row)
        record += "\r\n";
    record += "-\r\n";
    for (int row = 0; row < 17; ++row)
        record += "\r\n";
    record += "\r\n";
    record += "0001020304050607080910111213141516171819202122232425\r\n";
    return record;
}

// The undo snapshots and the restart copy of a Cipher puzzle are deep copies; the copy used to
// lose the letter-to-number key, so a saved game written after a restart or an undo had none.
TEST(FuzzRegressionGrid, DeepCopyKeepsTheCipherKey) {
    TCrossword grid;
    std::istringstream in(RecordWithKeyOnly());
    grid.Load(&in, 4);
    ASSERT_EQ(grid.Ciphers[25], 25);

    CrosswordPtr copy = grid.Clone();
    EXPECT_EQ(copy->Ciphers, grid.Ciphers);
    EXPECT_EQ(RecordOf(*copy), RecordOf(grid));
}

// A position of 0.0001 (a damaged or hand-edited file) was written back as "9.99999975e-05": the
// exponent's minus split the "-" separated row, so the rest of the row read into the wrong cells.
TEST(FuzzRegressionGrid, TinyPositionIsWrittenWithoutAnExponent) {
    std::string record;
    for (int row = 0; row < 17; ++row)
        record += "\r\n";
    record += "-\r\n0,0,0,0.0001-1,2,3,4-\r\n";
    TCrossword grid;
    std::istringstream in(record);
    grid.Load(&in);
    const std::string written = RecordOf(grid);
    EXPECT_EQ(written.find('e'), std::string::npos);

    TCrossword again;
    std::istringstream back(written);
    again.Load(&back);
    EXPECT_EQ(RecordOf(again), written);
    EXPECT_FLOAT_EQ(again.Cells[2][1]->X, 1);
    EXPECT_FLOAT_EQ(again.Cells[2][1]->JigsawY, 4);
}

} // namespace
