// Saved games: the grid record that TCrossword::Load reads from a saved game's stream, then what
// play does with a loaded grid (the undo copy), and the record written back, which must read back
// to the same record.

#include "fuzz_support.h"

#include "puzzle/crossword.h"

#include <sstream>

namespace {

std::string RecordOf(const TCrossword& grid) {
    std::ostringstream out;
    grid.Save(&out);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Fill-in (2) runs the placed-word marks after loading; Jigsaw (3) and Cipher (4) do not.
    const int gameType = 2 + static_cast<int>(size % 3);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));

    TCrossword grid;
    grid.Load(&in, gameType);
    const std::string record = RecordOf(grid);

    CrosswordPtr copy = grid.Clone();
    fuzz::Check(RecordOf(*copy) == record, "the undo copy of a loaded grid differs");

    TCrossword again;
    std::istringstream back(record);
    again.Load(&back, gameType);
    fuzz::Check(RecordOf(again) == record, "a written grid record does not read back the same");
    fuzz::Check(again.Words.size() == grid.Words.size(), "the words rebuilt from a record differ");
    return 0;
}
