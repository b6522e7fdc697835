#pragma once
// What play changes in a grid, held apart from the rest of it. A move changes letters, jigsaw
// places, word marks, piece places and the cipher tables, never the shape, the solution, the
// words or the walls; so an undo step keeps only those, against a copy of the grid that many
// steps share, instead of a whole copy of 361 cells, the words and the pieces.

#include "puzzle/grid_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A copy of a grid that is no longer changed, with what comparing another grid against it needs
// at hand: the word each cell names and where the cells of each word and piece lie.
class TCrosswordBase {
public:
    // grid must have every cell and must not change from now on.
    explicit TCrosswordBase(CrosswordPtr grid);
    // The flags a cell print keeps of cell.
    static uint16_t FlagsOf(const TCell& cell);

    const CrosswordPtr& Grid() const { return Source; }

    // A text of up to seven bytes kept in place; a longer one is read from the grid's cell.
    struct ShortText {
        static constexpr uint8_t Long = 8;
        uint8_t Size = 0;
        char Chars[7] = {};
    };
    enum TextField { Correct, DecorationName, WallName, Current, Preview, Cipher, TextFields };
    // What a cell of the grid holds, in a few bytes next to the other cells' (reading the grid's
    // own cells would take several times the memory traffic).
    struct CellPrint {
        const void* DecorationImage = nullptr;
        const void* WallImage = nullptr;
        float X = 0, Y = 0, JigsawX = 0, JigsawY = 0;
        int Contents = 0;
        uint16_t Flags = 0;             // the first-cell marks and the twelve walls
        int16_t Across = -1, Down = -1; // index in Words of the cell's words, or -1
        std::array<ShortText, TextFields> Texts;
    };

private:
    friend class TCrosswordPlayState;
    static constexpr int CellCount = 19 * 19;

    CrosswordPtr Source;
    // Every cell is there and at its own array place: otherwise no grid is compared against it.
    bool Usable = false;
    std::array<CellPrint, CellCount> Cells; // by cell index x * 19 + y
    // The cells of every word, one after another, as cell indices; WordEnds[i] ends word i.
    std::vector<int16_t> WordCells;
    std::vector<uint32_t> WordEnds;
    // The cell at each of the nine offsets of every piece (j * 3 + i), or -1.
    std::vector<int16_t> PieceCells;
};
using CrosswordBasePtr = std::shared_ptr<const TCrosswordBase>;

class TCrosswordPlayState {
public:
    // Reads what play changes in grid, as differences from base. False when grid differs from
    // base in anything else a deep copy takes over (then base cannot stand in for it and the
    // state holds nothing usable).
    bool Take(const TCrossword& grid, const TCrosswordBase& base);
    // Puts the state into grid, which must be the base's grid or a fresh deep copy of it: the
    // result is what a deep copy of the grid the state was taken from would be.
    void ApplyTo(TCrossword& grid) const;

private:
    // A cell whose letters or jigsaw place differ from the base's. Letters holds a bit for each
    // of its current, preview and cipher letter that differs; those are the next entries of Texts.
    struct CellChange {
        int16_t Cell;
        uint8_t Letters;
        float JigsawX, JigsawY;
    };
    struct PiecePlace {
        int Location, PreviousLocation;
        float OriginalX, OriginalY;
    };

    void AddText(const std::string& text);
    std::string TextAt(size_t index) const;

    std::vector<CellChange> Cells;
    // Every letter and cipher entry held, one after another; TextEnds[i] ends the i-th. The
    // changed letters of the changed cells come first, then CurrentCiphers and
    // CurrentCipherNumbers.
    std::string Texts;
    std::vector<uint32_t> TextEnds;
    std::vector<bool> ProperlyPlaced; // per word
    std::vector<PiecePlace> Pieces;
    std::array<int, 26> Ciphers{};
    std::array<int, 26> AvailableCiphers{};
    bool IsLevelEditor = false;
    bool DrawWordList = false;
    int WordListX1 = 0, WordListX2 = 0, WordListY1 = 0, WordListY2 = 0;
    std::array<bool, 9> Decorations{}; // in the order of wallchoice::Full .. BottomRight
};
