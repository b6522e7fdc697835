#pragma once
// Small grids for the puzzle tests: a layout is given as its top rows (row 1 first), each row's
// characters from column 1; everything not given is empty.

#include "puzzle/crossword.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

inline std::string LayoutTextOf(std::initializer_list<std::string> rows, const char* eol = "\r\n") {
    std::string text = std::string("Lattice Marquee Layout") + eol + "-" + eol;
    auto row = rows.begin();
    for (int y = 1; y <= 17; ++y) {
        std::string line = row != rows.end() ? *row++ : "";
        line.resize(17, '.');
        text += line + eol;
    }
    return text;
}

inline CrosswordPtr GridOf(std::initializer_list<std::string> rows) {
    auto grid = std::make_shared<TCrossword>();
    grid->Init();
    std::istringstream in(LayoutTextOf(rows));
    grid->ReadLayoutText(in);
    grid->UpdateDrawWall();
    grid->CreateEmptyWordsList();
    return grid;
}

// Gives every word its answer from the letters of the solution rows (same shape as the layout).
inline void SolveWith(TCrossword& grid, std::initializer_list<std::string> solution) {
    int y = 1;
    for (const auto& row : solution) {
        for (int x = 1; x <= static_cast<int>(row.size()) && x <= 17; ++x)
            if (grid.Cells[x][y]->Contents == 1)
                grid.Cells[x][y]->CorrectLetter = std::string(1, row[x - 1]);
        ++y;
    }
    for (const auto& word : grid.Words)
        word->CorrectWord = word->GetCellsCorrectString();
    grid.SortWords();
}

// Cuts the grid into jigsaw pieces drawn as template rows (same shape as the layout): cells with
// the same letter form one piece, "." belongs to none.
inline void CutIntoPieces(TCrossword& grid, std::initializer_list<std::string> rows) {
    std::istringstream in(LayoutTextOf(rows));
    grid.ReadJigsawTemplateText(in);
}

// The grid most puzzle tests play with: a solved 3x3 letter block (CAT / ODE / WET) cut into two
// pieces, "a" from (1,1) and "b" from (2,1).
inline CrosswordPtr SolvedJigsawBlock() {
    auto grid = GridOf({"   ", "   ", "   "});
    SolveWith(*grid, {"CAT", "ODE", "WET"});
    CutIntoPieces(*grid, {"abb", "abb", "aab"});
    return grid;
}

// A folder of its own under the system's temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        Path = std::filesystem::temp_directory_path() /
               ("lm-puzzle-test-" + std::to_string(::getpid()) + "-" + std::to_string(Counter()++));
        std::filesystem::create_directories(Path);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(Path, error);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }
    std::string Folder() const { return Path.string() + "/"; }

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    std::filesystem::path Path;
};
