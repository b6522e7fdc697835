#pragma once
// Shared names of the grid model: the object handles and the fixed grid geometry.

#include <memory>

class TCrossword;
class TCell;
class TSolutionWord;
class TJigsawPiece;
class TGameImage;
class TAnimation;

using CrosswordPtr = std::shared_ptr<TCrossword>;
using CellPtr = std::shared_ptr<TCell>;
using WordPtr = std::shared_ptr<TSolutionWord>;
using PiecePtr = std::shared_ptr<TJigsawPiece>;
using ImagePtr = std::shared_ptr<TGameImage>;

namespace grid {
constexpr int Size = 19;     // cells per column and row, frame included
constexpr int Inner = 17;    // columns and rows 1..17 carry content
constexpr int CellSize = 32; // pixels per cell

// Cell content codes, as stored in layouts and saved games.
constexpr int Empty = 0;
constexpr int Letter = 1;
constexpr int Block = 2;

constexpr int PieceSpan = 3; // a jigsaw piece uses offsets 0..2 in each direction

inline bool InArray(int x, int y) {
    return x >= 0 && x < Size && y >= 0 && y < Size;
}
inline bool IsInner(int x, int y) {
    return x >= 1 && x <= Inner && y >= 1 && y <= Inner;
}
} // namespace grid
