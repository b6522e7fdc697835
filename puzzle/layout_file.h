#pragma once
// Layout and template files: the header, then 17 rows of 17 characters, each line ended by CR LF.
// Layout rows use " " for a letter cell, "#" for a block and "." for empty; template rows name the
// piece each cell belongs to ("." for none). TCrossword reads and writes them (layout_file.cpp).

#include <string>

namespace layoutfile {
constexpr const char* Header = "Lattice Marquee Layout";
constexpr const char* Extension = "layout";
constexpr int FileBytes = 350;
} // namespace layoutfile

// A level number as a file name stem: three digits up to 999 ("007", "042", "100").
std::string LevelNumberText(int number);

// The standard level after current in folder (which ends in "/"): the next number when it is
// below 100 and that file exists, otherwise level 001.
std::string NextLevelPath(const std::string& currentPath, const std::string& folder);
