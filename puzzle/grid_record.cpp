#include "puzzle/grid_record.h"

#include "puzzle/crossword.h"
#include "puzzle/line_reader.h"
#include "puzzle/text_units.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string_view>

namespace gridrecord {

namespace {
// FormatFloat's text written to text (at least 64 bytes); returns its length.
size_t FormatFloatTo(char* text, float value) {
    // "%#.9g" switches to an exponent below 1e-4. The nearest float to 1e-4 lies just below it,
    // so the bound is checked in double precision.
    if (!std::isfinite(value) || static_cast<double>(value) < 1e-4)
        value = 0;
    // Whole numbers (nearly every position) without the cost of printf: the digits, the point,
    // and zeros up to nine significant digits, as "%#.9g" writes them.
    if (value < 1e9f && value == std::floor(value)) {
        char* end = std::to_chars(text, text + 16, static_cast<long>(value)).ptr;
        const size_t digits = static_cast<size_t>(end - text);
        text[digits] = '.';
        std::memset(text + digits + 1, '0', 9 - digits);
        return 10;
    }
    const int length = std::snprintf(text, 64, "%#.9g", static_cast<double>(value));
    return static_cast<size_t>(std::clamp(length, 0, 63));
}
} // namespace

void AppendFloat(std::string& out, float value) {
    char text[64];
    out.append(text, FormatFloatTo(text, value));
}

std::string FormatFloat(float value) {
    std::string text;
    AppendFloat(text, value);
    return text;
}

std::optional<float> ParseFloat(std::string_view field) {
    const std::string_view trimmed = textunits::TrimView(field);
    if (trimmed.empty())
        return std::nullopt;
    // strtof needs a terminated string: a position is short and copied to the stack.
    char shortText[48];
    std::string longText;
    const char* text = shortText;
    if (trimmed.size() < sizeof shortText) {
        trimmed.copy(shortText, trimmed.size());
        shortText[trimmed.size()] = '\0';
    } else {
        longText = trimmed;
        text = longText.c_str();
    }
    char* end = nullptr;
    float value = std::strtof(text, &end);
    if (end != text + trimmed.size() || !std::isfinite(value) || value < 0 || value > 1e6f)
        return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view field) {
    const std::string_view text = textunits::TrimView(field);
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.emplace_back(text, start, end - start);
    parts.emplace_back(text, start);
    return parts;
}

std::string PadRight(const std::string& text, size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

} // namespace gridrecord

using namespace gridrecord;

namespace {
constexpr int MaxPieces = grid::Inner * grid::Inner;

char LetterChar(const std::string& letter) {
    return letter.empty() ? ' ' : letter[0];
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", std::clamp(value, 0, 99));
    return text;
}

// A cipher number as text, "1" to "26".
bool IsCipherNumber(std::string_view text) {
    auto n = ParseInt(text);
    return n && *n >= 1 && *n <= 26 && text == std::to_string(*n);
}

// "A07": a letter and its cipher number in two digits.
bool IsUsedCipherField(const std::string& field) {
    if (field.size() != 3 || !textunits::IsUpperLetter(field.substr(0, 1)) ||
        !std::isdigit(static_cast<unsigned char>(field[1])) ||
        !std::isdigit(static_cast<unsigned char>(field[2])))
        return false;
    auto n = ParseInt(field.substr(1));
    return n && *n >= 1 && *n <= 26;
}

std::string SavedLetter(char c, bool solution) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return std::string(1, c);
    // A solution letter may also be "." (an empty cell after generation) or "?" (a slot the
    // word-fill engine left open).
    if (solution && (c == '.' || c == '?'))
        return std::string(1, c);
    return "";
}

std::string_view FieldAt(std::string_view line, size_t index, size_t width) {
    size_t start = index * width;
    return start < line.size() ? line.substr(start, width) : std::string_view();
}

void WriteCells(std::ostream& out, const TCrossword& grid) {
    for (int y = 1; y <= grid::Inner; ++y) {
        for (int x = 1; x <= grid::Inner; ++x) {
            const TCell& cell = *grid.Cells[x][y];
            int contents = cell.Contents >= 0 && cell.Contents <= 2 ? cell.Contents : 0;
            out << static_cast<char>('0' + contents) << LetterChar(cell.CorrectLetter)
                << LetterChar(cell.CurrentLetter) << PadRight(cell.CipherLetter, 2);
        }
        out << "\r\n";
    }
}

// Most of a saved game's text: each row is put together first and written in one go.
void WritePositions(std::ostream& out, const TCrossword& grid) {
    std::string row;
    for (int y = 1; y <= grid::Inner; ++y) {
        row.clear();
        for (int x = 1; x <= grid::Inner; ++x) {
            const TCell& cell = *grid.Cells[x][y];
            char text[4 * 64];
            size_t length = 0;
            for (float value : {cell.X, cell.Y, cell.JigsawX, cell.JigsawY}) {
                length += FormatFloatTo(text + length, value);
                text[length++] = ',';
            }
            text[length - 1] = '-';
            row.append(text, length);
        }
        row += "\r\n";
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
}

void WriteCipherTables(std::ostream& out, const TCrossword& grid) {
    for (size_t i = 0; i < 26; ++i)
        out << (i < grid.UsedCiphers.size() ? PadRight(grid.UsedCiphers[i], 3) : "...");
    out << "\r\n";
    for (int key : grid.Ciphers)
        out << TwoDigits(key);
    out << "\r\n";
    for (const auto& number : grid.CurrentCiphers)
        out << PadRight(number, 2);
    out << "\r\n";
    for (const auto& letter : grid.CurrentCipherNumbers)
        out << PadRight(letter, 2);
    out << "\r\n";
    for (int present : grid.AvailableCiphers)
        out << TwoDigits(present);
    out << "\r\n";
}

void WritePieces(std::ostream& out, const TCrossword& grid) {
    out << grid.JigsawList.size() << "\r\n";
    for (const PiecePtr& piece : grid.JigsawList) {
        out << piece->Location << ',' << piece->PreviousLocation << ',' << piece->id << ','
            << FormatFloat(piece->OriginalX) << ',' << FormatFloat(piece->OriginalY);
        for (int j = 0; j < grid::PieceSpan; ++j)
            for (int i = 0; i < grid::PieceSpan; ++i) {
                out << ',';
                if (CellPtr cell = piece->CellAt(i, j))
                    out << cell->ArrayX << '-' << cell->ArrayY;
            }
        out << "\r\n";
    }
}
} // namespace

int TCrossword::Save(std::ostream* stream) const {
    if (!stream || !Cells[1][1])
        return 0;
    WriteCells(*stream, *this);
    *stream << "-\r\n";
    WritePositions(*stream, *this);
    WriteCipherTables(*stream, *this);
    WritePieces(*stream, *this);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Reading. The record may have been damaged or edited by hand: every field is checked, anything
// that is not a valid value leaves the field as a fresh grid has it, and no index leaves its
// array. Lines are read up to their own line end, so a file with bare line feeds reads the same.

namespace {
int LocationOf(const std::string& field) {
    auto n = ParseInt(field);
    return n && *n <= TJigsawPiece::OnGrid ? *n : TJigsawPiece::InTray;
}

// Each reader returns whether all of its lines were there: a record cut short still reads into a
// safe grid, but its caller learns that it did not read back completely.
bool ReadCells(std::istream& in, TCrossword& grid) {
    std::string line;
    bool whole = true;
    for (int y = 1; y <= grid::Inner; ++y) {
        whole = ReadFileLine(in, line) && whole;
        for (int x = 1; x <= grid::Inner; ++x) {
            TCell& cell = *grid.Cells[x][y];
            const std::string_view field = FieldAt(line, x - 1, 5);
            char code = CharAt(field, 0);
            cell.Contents = code >= '0' && code <= '2' ? code - '0' : grid::Empty;
            cell.CorrectLetter = SavedLetter(CharAt(field, 1), true);
            cell.CurrentLetter = SavedLetter(CharAt(field, 2), false);
            const std::string_view cipher =
                textunits::TrimView(field.size() > 3 ? field.substr(3) : std::string_view());
            cell.CipherLetter = IsCipherNumber(cipher) ? std::string(cipher) : std::string();
        }
    }
    return whole;
}

// Cuts the text before the next separator off the front of rest and returns it; rest becomes
// empty (and more false) after the last piece.
std::string_view NextPiece(std::string_view& rest, char separator, bool& more) {
    const size_t end = rest.find(separator);
    const std::string_view piece = rest.substr(0, end);
    more = end != std::string_view::npos;
    rest = more ? rest.substr(end + 1) : std::string_view();
    return piece;
}

// One cell's "x,y,jigsawX,jigsawY"; a missing or bad value leaves the cell's own.
void ReadCellPosition(std::string_view text, TCell& cell) {
    float* targets[4] = {&cell.X, &cell.Y, &cell.JigsawX, &cell.JigsawY};
    bool more = true;
    for (size_t f = 0; f < 4 && more; ++f)
        if (auto value = ParseFloat(NextPiece(text, ',', more)))
            *targets[f] = *value;
}

// A row of cells separated by "-". The pieces are cut from the line in place: this block is
// most of a saved game's text.
bool ReadPositions(std::istream& in, TCrossword& grid) {
    std::string line;
    bool whole = true;
    for (int y = 1; y <= grid::Inner; ++y) {
        whole = ReadFileLine(in, line) && whole;
        std::string_view rest(line);
        bool more = true;
        for (int x = 1; x <= grid::Inner && more; ++x)
            ReadCellPosition(NextPiece(rest, '-', more), *grid.Cells[x][y]);
    }
    return whole;
}

bool ReadCipherTables(std::istream& in, TCrossword& grid) {
    std::string line;
    bool whole = ReadFileLine(in, line);
    grid.UsedCiphers.clear();
    for (size_t i = 0; i < 26; ++i) {
        std::string field(FieldAt(line, i, 3));
        if (IsUsedCipherField(field))
            grid.UsedCiphers.push_back(field);
    }
    whole = ReadFileLine(in, line) && whole;
    for (size_t i = 0; i < 26; ++i) {
        auto key = ParseInt(FieldAt(line, i, 2));
        grid.Ciphers[i] = key && *key < 26 ? *key : 0;
    }
    whole = ReadFileLine(in, line) && whole;
    for (size_t i = 0; i < 26; ++i) {
        std::string number(textunits::TrimView(FieldAt(line, i, 2)));
        grid.CurrentCiphers[i] = IsCipherNumber(number) ? number : "";
    }
    whole = ReadFileLine(in, line) && whole;
    for (size_t i = 0; i < 27; ++i) {
        std::string letter(textunits::TrimView(FieldAt(line, i, 2)));
        grid.CurrentCipherNumbers[i] = textunits::IsUpperLetter(letter) ? letter : "";
    }
    whole = ReadFileLine(in, line) && whole;
    for (size_t i = 0; i < 26; ++i) {
        auto present = ParseInt(FieldAt(line, i, 2));
        grid.AvailableCiphers[i] = present && *present != 0 ? 1 : 0;
    }
    return whole;
}

PiecePtr ReadPiece(const std::string& line, TCrossword& grid) {
    auto fields = Split(line, ',');
    fields.resize(std::max<size_t>(fields.size(), 14));
    auto piece = std::make_shared<TJigsawPiece>();
    piece->Location = LocationOf(fields[0]);
    piece->PreviousLocation = LocationOf(fields[1]);
    piece->id = fields[2];
    piece->OriginalX = ParseFloat(fields[3]).value_or(0);
    piece->OriginalY = ParseFloat(fields[4]).value_or(0);
    for (int k = 0; k < grid::PieceSpan * grid::PieceSpan; ++k) {
        const std::string& field = fields[5 + k];
        if (field.empty())
            continue;
        auto place = Split(field, '-');
        if (place.size() != 2)
            continue;
        auto column = ParseInt(place[0]);
        auto row = ParseInt(place[1]);
        if (column && row && grid::IsInner(*column, *row))
            piece->SetCell(k % grid::PieceSpan, k / grid::PieceSpan, grid.Cells[*column][*row]);
    }
    return piece;
}

// The count may promise more pieces than follow: reading stops at the end of the stream or at
// the "-" line that separates two records in a saved game (which is left for the caller).
bool ReadPieces(std::istream& in, TCrossword& grid) {
    std::string line;
    if (!ReadFileLine(in, line))
        return false;
    int count = std::min(ParseInt(line).value_or(0), MaxPieces);
    if (count == 0)
        return true;
    grid.JigsawList.clear();
    for (int k = 0; k < count; ++k) {
        std::streampos before = in.tellg();
        if (!ReadFileLine(in, line))
            break;
        if (line.empty() || line == "-") {
            if (before != std::streampos(-1)) {
                in.clear();
                in.seekg(before);
            }
            break;
        }
        grid.JigsawList.push_back(ReadPiece(line, grid));
    }
    grid.SetCellsJigsawPosition();
    return static_cast<int>(grid.JigsawList.size()) == count;
}
} // namespace

int TCrossword::Load(std::istream* stream, int gameType) {
    if (!stream)
        return 0;
    if (!Cells[1][1])
        Clear();
    bool whole = ReadCells(*stream, *this);
    std::string separator;
    whole = ReadFileLine(*stream, separator) && whole;
    whole = ReadPositions(*stream, *this) && whole;
    whole = ReadCipherTables(*stream, *this) && whole;
    whole = ReadPieces(*stream, *this) && whole;
    CreateEmptyWordsList();
    for (const WordPtr& word : Words)
        word->CorrectWord = word->GetCellsCorrectString();
    SortWords();
    if (gameType == 2)
        UpdateProperlyPlacedWords();
    return whole ? 1 : 0;
}
