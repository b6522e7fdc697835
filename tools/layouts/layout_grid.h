#pragma once
// One 17 x 17 layout or jigsaw template as the characters of its file: " " letter cell, "#" block,
// "." empty (templates: a piece id or "."). Columns and rows count from 0 here; the game's grid
// adds its frame around them (file column x is grid column x + 1).

#include <array>
#include <string>

constexpr int kGridSize = 17;
constexpr char kLetter = ' ';
constexpr char kBlock = '#';
constexpr char kEmpty = '.';

class LayoutGrid {
public:
    LayoutGrid();

    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
    // The character at (x, y); "." outside the grid.
    char At(int x, int y) const { return Inside(x, y) ? rows_[y][x] : kEmpty; }
    void Set(int x, int y, char c) {
        if (Inside(x, y))
            rows_[y][x] = c;
    }
    bool IsLetter(int x, int y) const { return At(x, y) == kLetter; }
    int Count(char c) const;
    bool operator==(const LayoutGrid&) const = default;

    // The whole file: the two header lines and 17 rows, each ended by CR LF (350 bytes).
    std::string FileText() const;
    // Reads a file's bytes; false (with a reason) when they are not exactly a 350-byte file with
    // the two header lines and CR LF line ends.
    static bool Parse(const std::string& bytes, LayoutGrid& grid, std::string& error);
    bool Read(const std::string& path, std::string& error);
    bool Write(const std::string& path) const;

private:
    std::array<std::string, kGridSize> rows_;
};
