// Jigsaw template files: LoadJigsawTemplate, then what a Jigsaw puzzle does with its pieces (tray
// positions, deep copy for undo, the saved-game record written and read back).

#include "fuzz_support.h"

#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "puzzle/grid_types.h"

#include <sstream>

namespace {

std::string RecordOf(const TCrossword& grid) {
    std::ostringstream out;
    grid.Save(&out);
    return out.str();
}

void CheckPieces(const TCrossword& grid) {
    for (const PiecePtr& piece : grid.JigsawList) {
        fuzz::Check(piece != nullptr, "a null piece");
        fuzz::Check(piece->id.size() == 1, "a piece id that is not one character");
        fuzz::Check(piece->id != "," && piece->id != "-" && piece->id != ".",
                    "a piece named by a separator");
        fuzz::Check(piece->CellAt(0, 0) != nullptr, "a piece without its origin cell");
        for (int i = 0; i < grid::PieceSpan; ++i) {
            for (int j = 0; j < grid::PieceSpan; ++j) {
                if (CellPtr cell = piece->CellAt(i, j)) {
                    fuzz::Check(grid::IsInner(cell->ArrayX, cell->ArrayY),
                                "a piece holds a cell outside the grid");
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("template.layout", data, size);

    TCrossword grid;
    grid.Clear(); // a template is read into a grid whose cells exist
    // A piece keeps only the puzzle's cells: with every square a letter cell, all of them.
    for (int x = 1; x <= grid::Inner; ++x)
        for (int y = 1; y <= grid::Inner; ++y)
            grid.Cells[x][y]->Contents = grid::Letter;
    fuzz::Check(grid.LoadJigsawTemplate(path) == 1, "an existing template did not load");
    CheckPieces(grid);
    grid.SetCellsJigsawPosition();
    for (const PiecePtr& piece : grid.JigsawList) {
        piece->GetCellsHeight();
    }

    CrosswordPtr copy = grid.Clone();
    const std::string record = RecordOf(grid);
    fuzz::Check(RecordOf(*copy) == record, "the undo copy of a template grid differs");

    TCrossword loaded;
    std::istringstream in(record);
    loaded.Load(&in, 3);
    fuzz::Check(RecordOf(loaded) == record, "the saved pieces of a template do not read back");
    return 0;
}
