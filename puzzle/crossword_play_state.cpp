/*
 * Records an undo step as the differences between a live grid and a frozen shared copy, and writes
 * them back. TCrosswordBase fingerprints the copy once: a compact print of every cell, the word
 * each cell links to, and the cells of every word and piece. Take checks that everything play
 * cannot change still matches that copy, then keeps only the changed cell letters, jigsaw
 * positions, word marks, piece places, cipher tables and a few grid settings. ApplyTo writes those
 * back in the order Take read them, so the two methods must walk cells, letter bits and texts
 * identically.
 */
#include "puzzle/crossword_play_state.h"

#include "puzzle/crossword.h"
#include "puzzle/word_finder.h"

#include <cstring>

namespace {
// Take and ApplyTo both index this table by position, so its order must match the order of
// Decorations in the header.
constexpr bool TCrossword::*DecorationMembers[] = {
    &TCrossword::DecorationFull,
    &TCrossword::DecorationTopLeftRight,
    &TCrossword::DecorationBottomLeftRight,
    &TCrossword::DecorationLeftTopBottom,
    &TCrossword::DecorationRightTopBottom,
    &TCrossword::DecorationTopLeft,
    &TCrossword::DecorationTopRight,
    &TCrossword::DecorationBottomLeft,
    &TCrossword::DecorationBottomRight,
};

// Cells are numbered column by column; with a 19-cell side, (2, 5) gives 2 * 19 + 5 = 43, and 43 /
// 19 and 43 % 19 recover 2 and 5 elsewhere in this file.
int16_t CellIndex(int x, int y) {
    return static_cast<int16_t>(x * grid::Size + y);
}

// Marks a piece offset that holds no cell.
constexpr int16_t NoCell = -1;

// The place a deep copy gives the copy of cell: its own array place, or -2 for one outside the
// array, which matches nothing.
int16_t PlaceOf(const TCell& cell) {
    // Neither -1 nor any real cell index can equal -2, so a cell outside the array never matches a
    // stored place.
    return grid::InArray(cell.ArrayX, cell.ArrayY) ? CellIndex(cell.ArrayX, cell.ArrayY) : -2;
}

// Positions are compared bit for bit: a copy keeps the very value, signed zeros included.
bool SameBits(float a, float b) {
    // memcmp also tells 0.0 from -0.0, and a NaN equals itself here.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The word index of every cell's across and down link, as a deep copy matches them.
template <typename Visit> void ForEachLink(const TCrossword& grid, Visit visit) {
    // Find takes a hint of the last index it found. The across hint is kept per row y across
    // columns, and the down hint restarts with each column, so neighbouring cells of one word are
    // found quickly.
    const TWordFinder finder(grid.Words);
    std::array<size_t, grid::Size> across;
    across.fill(TWordFinder::None);
    for (int x = 0; x < grid::Size; ++x) {
        size_t down = TWordFinder::None;
        for (int y = 0; y < grid::Size; ++y) {
            // Dereferences every cell, so the grid must have every cell.
            const TCell& cell = *grid.Cells[x][y];
            const size_t h = finder.Find(cell.SolutionWordHorizontal, across[y]);
            const size_t v = finder.Find(cell.SolutionWordVertical, down);
            if (!visit(CellIndex(x, y), h, v))
                return;
        }
    }
}

int16_t WordIndex(size_t index) {
    // Index None becomes -1. Take rejects grids with more than MaxWords words, so stored indices
    // it accepts fit in 16 bits.
    return index == TWordFinder::None ? int16_t{-1} : static_cast<int16_t>(index);
}

// Whether link names the word a deep copy would link as expected (-1: none).
bool NamesWord(const TWordFinder& finder, const std::weak_ptr<TSolutionWord>& link,
               int16_t expected, size_t& last) {
    // Expected -1 means the link must name no word at all. The hint is advanced the same way the
    // base's ForEachLink advanced it.
    if (expected < 0)
        return finder.Find(link, last) == TWordFinder::None;
    return finder.Names(link, static_cast<size_t>(expected), last);
}

using Print = TCrosswordBase::CellPrint;
using Text = TCrosswordBase::ShortText;

// Texts of 0 to 7 bytes are kept inline. A longer one only gets Size Long and no bytes, so
// comparing it needs the base cell's own string.
Text ShortTextOf(const std::string& text) {
    Text t;
    if (text.size() > sizeof t.Chars) {
        t.Size = Text::Long;
        return t;
    }
    t.Size = static_cast<uint8_t>(text.size());
    std::memcpy(t.Chars, text.data(), text.size());
    return t;
}

// text equals the printed one; own is the grid cell's text the print was made from.
bool SameText(const Text& printed, const std::string& text, const std::string& own) {
    // For a long text, the base copy's string is compared instead of the print.
    if (printed.Size == Text::Long)
        return text == own;
    if (text.size() != printed.Size)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != printed.Chars[i])
            return false;
    return true;
}

// The fields a move never changes and a deep copy takes over, apart from the word links.
bool SameFixedFields(const TCell& cell, const Print& print, const TCell& own) {
    using F = TCrosswordBase;
    // Images are compared by pointer identity, not by content.
    return cell.Contents == print.Contents && SameBits(cell.X, print.X) &&
           SameBits(cell.Y, print.Y) && F::FlagsOf(cell) == print.Flags &&
           cell.DecorationImage.get() == print.DecorationImage &&
           cell.WallImage.get() == print.WallImage &&
           SameText(print.Texts[F::Correct], cell.CorrectLetter, own.CorrectLetter) &&
           SameText(print.Texts[F::DecorationName], cell.DecorationImageName,
                    own.DecorationImageName) &&
           SameText(print.Texts[F::WallName], cell.WallImageName, own.WallImageName);
}

// A bit for each of the cell's current, preview and cipher letter that differs from the print.
uint8_t ChangedLetters(const TCell& cell, const Print& print, const TCell& own) {
    using F = TCrosswordBase;
    // The bit order 1, 2, 4 is also the order Take appends these texts and ApplyTo reads them
    // back.
    return static_cast<uint8_t>(
        (SameText(print.Texts[F::Current], cell.CurrentLetter, own.CurrentLetter) ? 0 : 1) |
        (SameText(print.Texts[F::Preview], cell.PreviewLetter, own.PreviewLetter) ? 0 : 2) |
        (SameText(print.Texts[F::Cipher], cell.CipherLetter, own.CipherLetter) ? 0 : 4));
}

// Appends the places a deep copy gives the cells of word, in order (gone cells are skipped).
void AddWordCells(const TSolutionWord& word, std::vector<int16_t>& places) {
    for (size_t i = 0; i < word.Cells.size(); ++i)
        if (const TCell* cell = word.Cells.Peek(i))
            places.push_back(PlaceOf(*cell));
}

// The word must have exactly as many live cells as the stored range, in the same places; a shorter
// or longer word fails.
bool SameWordCells(const TSolutionWord& word, const int16_t* begin, const int16_t* end) {
    const int16_t* next = begin;
    for (size_t i = 0; i < word.Cells.size(); ++i)
        if (const TCell* cell = word.Cells.Peek(i)) {
            if (next == end || *next != PlaceOf(*cell))
                return false;
            ++next;
        }
    return next == end;
}

// A piece offset with no cell gives NoCell.
int16_t PieceCellPlace(const TJigsawPiece& piece, int i, int j) {
    CellPtr cell = piece.CellAt(i, j);
    return cell ? PlaceOf(*cell) : NoCell;
}
} // namespace

// Flag i sets bit i, in the order listed; 14 flags fit in 16 bits. A cell with only WallLeft gives
// bit 2, which is 4.
uint16_t TCrosswordBase::FlagsOf(const TCell& cell) {
    const bool flags[] = {cell.IsFirstCellInSolutionHorizontal,
                          cell.IsFirstCellInSolutionVertical,
                          cell.WallLeft,
                          cell.WallRight,
                          cell.WallTop,
                          cell.WallBottom,
                          cell.WallCornerInsideNW,
                          cell.WallCornerInsideNE,
                          cell.WallCornerInsideSW,
                          cell.WallCornerInsideSE,
                          cell.WallCornerOutsideNW,
                          cell.WallCornerOutsideNE,
                          cell.WallCornerOutsideSW,
                          cell.WallCornerOutsideSE};
    uint16_t bits = 0;
    for (size_t i = 0; i < std::size(flags); ++i)
        bits = static_cast<uint16_t>(bits | (flags[i] ? 1u << i : 0u));
    return bits;
}

// When a cell is missing, nothing else is built and Usable stays false.
TCrosswordBase::TCrosswordBase(CrosswordPtr grid) : Source(std::move(grid)) {
    const TCrossword& base = *Source;
    Usable = base.HasEveryCell();
    if (!Usable)
        return;
    // Every cell must sit at its own array place. Otherwise Usable turns false, although the
    // prints below are still built.
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y)
            Usable = Usable && base.Cells[x][y]->ArrayX == x && base.Cells[x][y]->ArrayY == y;
    ForEachLink(base, [this, &base](int16_t index, size_t h, size_t v) {
        // Turns the cell index back into column and row.
        const TCell& cell = *base.Cells[index / grid::Size][index % grid::Size];
        CellPrint& print = Cells[index];
        print.DecorationImage = cell.DecorationImage.get();
        print.WallImage = cell.WallImage.get();
        print.X = cell.X;
        print.Y = cell.Y;
        print.JigsawX = cell.JigsawX;
        print.JigsawY = cell.JigsawY;
        print.Contents = cell.Contents;
        print.Flags = FlagsOf(cell);
        print.Across = WordIndex(h);
        print.Down = WordIndex(v);
        print.Texts = {ShortTextOf(cell.CorrectLetter), ShortTextOf(cell.DecorationImageName),
                       ShortTextOf(cell.WallImageName), ShortTextOf(cell.CurrentLetter),
                       ShortTextOf(cell.PreviewLetter), ShortTextOf(cell.CipherLetter)};
        return true;
    });
    // WordEnds holds running totals: word i's cells are WordCells from WordEnds[i - 1] (0 for the
    // first word) up to WordEnds[i].
    WordEnds.reserve(base.Words.size());
    for (const WordPtr& word : base.Words) {
        AddWordCells(*word, WordCells);
        WordEnds.push_back(static_cast<uint32_t>(WordCells.size()));
    }
    // Nine places per piece, j outer and i inner, giving offset j * 3 + i; SamePieces walks them
    // in this same order.
    PieceCells.reserve(base.JigsawList.size() * grid::PieceSpan * grid::PieceSpan);
    for (const PiecePtr& piece : base.JigsawList)
        for (int j = 0; j < grid::PieceSpan; ++j)
            for (int i = 0; i < grid::PieceSpan; ++i)
                PieceCells.push_back(PieceCellPlace(*piece, i, j));
}

// TextEnds holds running end offsets. Adding "A" then "BC" gives Texts "ABC" and TextEnds {1, 3}.
void TCrosswordPlayState::AddText(const std::string& text) {
    Texts += text;
    TextEnds.push_back(static_cast<uint32_t>(Texts.size()));
}

// With the example above, TextAt(1) is substr(1, 2), which is "BC".
std::string TCrosswordPlayState::TextAt(size_t index) const {
    const size_t begin = index == 0 ? 0 : TextEnds[index - 1];
    return Texts.substr(begin, TextEnds[index] - begin);
}

namespace {
// The bound keeps word indices within int16_t.
constexpr size_t MaxWords = 30000; // word indices are kept in 16 bits

// Words are compared by position: same count, same solution text, same id, and the same cell
// places as in the base.
bool SameWords(const TCrossword& grid, const TCrossword& copy, const std::vector<int16_t>& cells,
               const std::vector<uint32_t>& ends) {
    if (grid.Words.size() != copy.Words.size() || grid.Words.size() > MaxWords)
        return false;
    for (size_t i = 0; i < grid.Words.size(); ++i) {
        const TSolutionWord& word = *grid.Words[i];
        const TSolutionWord& own = *copy.Words[i];
        if (word.CorrectWord != own.CorrectWord || word.id != own.id)
            return false;
        const int16_t* first = cells.data() + (i == 0 ? 0 : ends[i - 1]);
        if (!SameWordCells(word, first, cells.data() + ends[i]))
            return false;
    }
    return true;
}

// Pieces are compared by position and id. The nine places of each piece are checked against
// PieceCells in the same j-then-i order.
bool SamePieces(const TCrossword& grid, const TCrossword& copy, const std::vector<int16_t>& cells) {
    if (grid.JigsawList.size() != copy.JigsawList.size())
        return false;
    // The cursor runs through PieceCells across all pieces, nine entries per piece.
    const int16_t* next = cells.data();
    for (size_t k = 0; k < grid.JigsawList.size(); ++k) {
        const TJigsawPiece& piece = *grid.JigsawList[k];
        if (piece.id != copy.JigsawList[k]->id)
            return false;
        for (int j = 0; j < grid::PieceSpan; ++j)
            for (int i = 0; i < grid::PieceSpan; ++i)
                if (PieceCellPlace(piece, i, j) != *next++)
                    return false;
    }
    return true;
}
} // namespace

// Resets the state first, so after a false return nothing from an earlier Take is left behind.
bool TCrosswordPlayState::Take(const TCrossword& grid, const TCrosswordBase& base) {
    const TCrossword& copy = *base.Source;
    *this = TCrosswordPlayState();
    // The cheap grid-wide checks run before the cell walk.
    if (!base.Usable || !grid.HasEveryCell() || grid.UsedCiphers != copy.UsedCiphers ||
        !SameWords(grid, copy, base.WordCells, base.WordEnds) ||
        !SamePieces(grid, copy, base.PieceCells))
        return false;

    // Room for the letters of a grid played about half way, and the cipher tables.
    Texts.reserve(256);
    TextEnds.reserve(256);
    const TWordFinder finder(grid.Words);
    std::array<size_t, grid::Size> across;
    across.fill(TWordFinder::None);
    bool same = true;
    // Walks the cells in the same order as ForEachLink, so the word-finder hints advance the same
    // way they did when the base was built.
    for (int x = 0; x < grid::Size && same; ++x) {
        size_t down = TWordFinder::None;
        for (int y = 0; y < grid::Size && same; ++y) {
            const int16_t index = CellIndex(x, y);
            const TCell& cell = *grid.Cells[x][y];
            const TCell& own = *copy.Cells[x][y];
            const TCrosswordBase::CellPrint& print = base.Cells[index];
            // The live cell must still be at its array place, keep every fixed field, and link to
            // the same words as the base cell.
            same = cell.ArrayX == x && cell.ArrayY == y && SameFixedFields(cell, print, own) &&
                   NamesWord(finder, cell.SolutionWordHorizontal, print.Across, across[y]) &&
                   NamesWord(finder, cell.SolutionWordVertical, print.Down, down);
            if (!same)
                break;
            const uint8_t letters = ChangedLetters(cell, print, own);
            // Only cells whose letters or jigsaw position differ are recorded. Each one's changed
            // letters go into Texts in the order current, preview, cipher.
            if (letters != 0 || !SameBits(cell.JigsawX, print.JigsawX) ||
                !SameBits(cell.JigsawY, print.JigsawY)) {
                Cells.push_back({index, letters, cell.JigsawX, cell.JigsawY});
                if (letters & 1)
                    AddText(cell.CurrentLetter);
                if (letters & 2)
                    AddText(cell.PreviewLetter);
                if (letters & 4)
                    AddText(cell.CipherLetter);
            }
        }
    }
    if (!same)
        return false;

    // The cipher tables follow the cell letters in Texts, entry by entry; ApplyTo reads them back
    // by position.
    for (const std::string& number : grid.CurrentCiphers)
        AddText(number);
    for (const std::string& letter : grid.CurrentCipherNumbers)
        AddText(letter);
    // Word marks and piece places are kept by position in the list; SameWords and SamePieces have
    // already matched the lists entry for entry.
    ProperlyPlaced.reserve(grid.Words.size());
    for (const WordPtr& word : grid.Words)
        ProperlyPlaced.push_back(word->ProperlyPlaced);
    Pieces.reserve(grid.JigsawList.size());
    for (const PiecePtr& piece : grid.JigsawList)
        Pieces.push_back(
            {piece->Location, piece->PreviousLocation, piece->OriginalX, piece->OriginalY});
    Ciphers = grid.Ciphers;
    AvailableCiphers = grid.AvailableCiphers;
    IsLevelEditor = grid.IsLevelEditor;
    DrawWordList = grid.DrawWordList;
    WordListX1 = grid.WordListX1;
    WordListX2 = grid.WordListX2;
    WordListY1 = grid.WordListY1;
    WordListY2 = grid.WordListY2;
    for (size_t i = 0; i < Decorations.size(); ++i)
        Decorations[i] = grid.*DecorationMembers[i];
    return true;
}

// Only recorded cells are touched, and every other cell keeps its current values. That is why the
// target must hold the base's unchanged values.
void TCrosswordPlayState::ApplyTo(TCrossword& grid) const {
    // This cursor must move through Texts exactly as Take filled it: the changed cells' letters by
    // bit order, then CurrentCiphers, then CurrentCipherNumbers.
    size_t text = 0;
    for (const CellChange& change : Cells) {
        // Turns the stored index back into column and row, as in the base constructor.
        TCell& cell = *grid.Cells[change.Cell / grid::Size][change.Cell % grid::Size];
        cell.JigsawX = change.JigsawX;
        cell.JigsawY = change.JigsawY;
        if (change.Letters & 1)
            cell.CurrentLetter = TextAt(text++);
        if (change.Letters & 2)
            cell.PreviewLetter = TextAt(text++);
        if (change.Letters & 4)
            cell.CipherLetter = TextAt(text++);
    }
    // One entry is read per element the target already holds, so its tables must have the sizes
    // the grid had when the state was taken.
    for (std::string& number : grid.CurrentCiphers)
        number = TextAt(text++);
    for (std::string& letter : grid.CurrentCipherNumbers)
        letter = TextAt(text++);
    for (size_t i = 0; i < ProperlyPlaced.size(); ++i)
        grid.Words[i]->ProperlyPlaced = ProperlyPlaced[i];
    for (size_t k = 0; k < Pieces.size(); ++k) {
        TJigsawPiece& piece = *grid.JigsawList[k];
        piece.Location = Pieces[k].Location;
        piece.PreviousLocation = Pieces[k].PreviousLocation;
        piece.OriginalX = Pieces[k].OriginalX;
        piece.OriginalY = Pieces[k].OriginalY;
    }
    grid.Ciphers = Ciphers;
    grid.AvailableCiphers = AvailableCiphers;
    grid.IsLevelEditor = IsLevelEditor;
    grid.DrawWordList = DrawWordList;
    grid.WordListX1 = WordListX1;
    grid.WordListX2 = WordListX2;
    grid.WordListY1 = WordListY1;
    grid.WordListY2 = WordListY2;
    for (size_t i = 0; i < Decorations.size(); ++i)
        grid.*DecorationMembers[i] = Decorations[i];
}
