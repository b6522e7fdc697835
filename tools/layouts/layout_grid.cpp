/*
 * Reads and writes the fixed 350-byte layout file. FileText builds the header line, a "-" line and
 * 17 rows, each ended by CR LF. Parse checks the size, the header and every row end before it
 * copies a row in. Read hands a file's raw bytes to Parse, and Write replaces the file with
 * FileText.
 */
#include "tools/layouts/layout_grid.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {
const std::string kHeader = "Lattice Marquee Layout";
// The 22-character header plus CR LF, then "-" plus CR LF, makes 27 bytes; 17 rows of 17 + 2 make
// 323, so 350 in all.
constexpr size_t kFileBytes = 350;
} // namespace

LayoutGrid::LayoutGrid() {
    rows_.fill(std::string(kGridSize, kEmpty));
}

int LayoutGrid::Count(char c) const {
    int count = 0;
    for (const std::string& row : rows_)
        for (char cell : row)
            count += cell == c ? 1 : 0;
    return count;
}

std::string LayoutGrid::FileText() const {
    std::string text = kHeader + "\r\n-\r\n";
    for (const std::string& row : rows_)
        text += row + "\r\n";
    return text;
}

bool LayoutGrid::Parse(const std::string& bytes, LayoutGrid& grid, std::string& error) {
    if (bytes.size() != kFileBytes) {
        // The size is checked first, so the offsets used below never run past the end of bytes.
        error = "is " + std::to_string(bytes.size()) + " bytes, not 350";
        return false;
    }
    if (bytes.compare(0, kHeader.size() + 5, kHeader + "\r\n-\r\n") != 0) {
        error = "does not start with the two header lines";
        return false;
    }
    size_t at = kHeader.size() + 5;
    // Rows already copied stay in grid when a later row fails, so a failed Parse can leave grid
    // partly changed.
    for (int y = 0; y < kGridSize; ++y, at += kGridSize + 2) {
        // Row y starts at byte 27 + 19y; the two bytes after its 17 characters must be CR LF.
        if (bytes.compare(at + kGridSize, 2, "\r\n") != 0) {
            error = "row " + std::to_string(y + 1) + " does not end in CR LF";
            return false;
        }
        // The row's characters are taken as they are; whether they are allowed is left to the rule
        // checks.
        grid.rows_[y] = bytes.substr(at, kGridSize);
    }
    return true;
}

bool LayoutGrid::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, *this, error);
}

bool LayoutGrid::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << FileText();
    // The stream state after writing reports both a file that could not be opened and a failed
    // write.
    return static_cast<bool>(out);
}
