#include "puzzle/layout_file.h"

#include "platform/system.h"
#include "puzzle/crossword.h"
#include "puzzle/file_errors.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/line_reader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
int ContentsOf(char c) {
    switch (c) {
    case ' ':
        return grid::Letter;
    case '#':
        return grid::Block;
    default:
        return grid::Empty;
    }
}

char CharOf(int contents) {
    switch (contents) {
    case grid::Letter:
        return ' ';
    case grid::Block:
        return '#';
    default:
        return '.';
    }
}

void SkipHeader(std::istream& in) {
    std::string line;
    ReadFileLine(in, line);
    ReadFileLine(in, line);
}

// A piece id that cannot be written into a saved game's comma and dash separated fields.
bool IsSeparator(char c) {
    return c == ',' || c == '-';
}
} // namespace

// Rows are read line by line, so a row ends at its own line end whether that is CR LF or a bare
// LF; a short row leaves the rest of its cells empty. The word-fill engine reads the same file the
// same way, so both agree on the shape.
void TCrossword::ReadLayoutText(std::istream& in) {
    SkipHeader(in);
    Clear();
    std::string row;
    for (int y = 1; y <= grid::Inner; ++y) {
        if (!ReadFileLine(in, row))
            row.clear();
        for (int x = 1; x <= grid::Inner; ++x)
            Cells[x][y]->Contents = ContentsOf(CharAt(row, x - 1, '.'));
    }
}

int TCrossword::LoadLayout(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ReportFileError("Could Not Read File", path);
    ReadLayoutText(in);
    return 1;
}

std::string TCrossword::LayoutText() const {
    std::string text = std::string(layoutfile::Header) + "\r\n-\r\n";
    for (int y = 1; y <= grid::Inner; ++y) {
        for (int x = 1; x <= grid::Inner; ++x)
            text += Cells[x][y] ? CharOf(Cells[x][y]->Contents) : '.';
        text += "\r\n";
    }
    return text;
}

int TCrossword::SaveLayout(const std::string& path) const {
    if (!platform::WriteFileAtomic(path, LayoutText()))
        return ReportFileError("Could Not Create File", path);
    return 1;
}

PiecePtr TCrossword::GetJigsawPieceWithID(const std::string& id) {
    for (const PiecePtr& piece : JigsawList)
        if (piece->id == id)
            return piece;
    auto piece = std::make_shared<TJigsawPiece>();
    piece->Clear();
    piece->id = id;
    JigsawList.push_back(piece);
    return piece;
}

// A cell that lies left of its piece's origin or more than two columns or rows away from it cannot
// be held by a piece and is left out, as is a cell named by "," or "-".
void TCrossword::ReadJigsawTemplateText(std::istream& in) {
    JigsawList.clear();
    SkipHeader(in);
    std::string row;
    for (int y = 1; y <= grid::Inner; ++y) {
        if (!ReadFileLine(in, row))
            row.clear();
        for (int x = 1; x <= grid::Inner; ++x) {
            char c = CharAt(row, x - 1, '.');
            const CellPtr& cell = Cells[x][y];
            if (c == '.' || IsSeparator(c) || !cell)
                continue;
            PiecePtr piece = GetJigsawPieceWithID(std::string(1, c));
            CellPtr origin = piece->CellAt(0, 0);
            if (!origin)
                piece->SetCell(0, 0, cell);
            else
                piece->SetCell(x - origin->ArrayX, y - origin->ArrayY, cell);
        }
    }
}

int TCrossword::LoadJigsawTemplate(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ReportFileError("Could Not Read File", path);
    ReadJigsawTemplateText(in);
    jigsaw::CutToPuzzleShape(*this);
    return 1;
}

std::string LevelNumberText(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

namespace {
// The file name's stem as a level number; 0 when it is not a plain decimal number.
int LevelNumberOf(const std::string& path) {
    std::string stem = std::filesystem::path(path).stem().string();
    if (stem.empty() || stem.size() > 6)
        return 0;
    int n = 0;
    for (char c : stem) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

std::string NextLevelPath(const std::string& currentPath, const std::string& folder) {
    int n = LevelNumberOf(currentPath);
    if (n > 0 && n < 100) {
        std::string candidate = folder + LevelNumberText(n + 1) + "." + layoutfile::Extension;
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return folder + "001." + layoutfile::Extension;
}
