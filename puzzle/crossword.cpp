/*
 * Holds the grid model and its bookkeeping. The array is filled with cells that point back at the
 * grid, and walls are computed for it. Clone makes a deep copy in stages: words first, then cells
 * linked to the copied words, then each word's cell list, then the pieces, because each stage
 * needs the one before. CreateEmptyWordsList scans the letter cells to build and number the slot
 * words. The answer checks compare what each slot spells with the answer list. Pointer helpers
 * turn screen positions into array places, the jigsaw helpers compare the cells' jigsaw positions
 * with their own, and UpdateDrawWall resets the decoration flags before rebuilding every cell's
 * walls.
 */
#include "puzzle/crossword.h"

#include "puzzle/grid_assets.h"
#include "puzzle/wall_choice.h"
#include "puzzle/word_finder.h"

#include <algorithm>

// Images are looked up by name for every grid built, including each copy that Clone makes.
TCrossword::TCrossword() {
    CellCipherImage = FindGridImage("cellcipher");
    CellImage = FindGridImage("cell");
    BlockImage = FindGridImage("block");
    WordBoxImage = FindGridImage("wordbox");
    WordBox2Image = FindGridImage("wordbox2");
    PieceBoxImage = FindGridImage("piecebox");
}

// Drops the words and replaces every cell, so the old links go with the old cells. The result is
// UpdateDrawWall's.
int TCrossword::Clear() {
    Words.clear();
    multipleColumns = false;
    return SetupCells();
}

// Each cell is drawn at its array place times CellSize from the draw origin; e.g. x = 2 lands at
// DrawStartX + 2 * CellSize. The walls are recomputed because every cell is new.
int TCrossword::SetupCells() {
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y)
            Cells[x][y] = std::make_shared<TCell>(this, x, y, DrawStartX + grid::CellSize * x,
                                                  DrawStartY + grid::CellSize * y);
    return UpdateDrawWall();
}

bool TCrossword::HasEveryCell() const {
    for (const auto& column : Cells)
        for (const CellPtr& cell : column)
            if (!cell)
                return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Deep copy: the copy owns new cells, words and pieces and refers to nothing of the source except
// the shared images of the image bank. Undo, restart and the first step of play on a changed
// grid take one, so it is kept flat: all cells in one allocation, and the links from cells to
// words are matched by owner instead of being locked one by one.

namespace {
// Points link at the copy of the word source names (copies[i] is the copy of the finder's i-th
// word), or clears it when source names no word of the list: such a link is dropped rather than
// left pointing into the source. last is the finder's starting index and is updated.
void LinkCopy(std::weak_ptr<TSolutionWord>& link, const std::weak_ptr<TSolutionWord>& source,
              const TWordFinder& finder, const std::vector<WordPtr>& copies, size_t& last) {
    const size_t index = finder.Find(source, last);
    if (index == TWordFinder::None)
        link.reset();
    else
        link = copies[index];
}
} // namespace

// Fields not set here keep the values a new grid starts with; e.g. SelectedCell and MovingPiece
// stay empty in the copy.
CrosswordPtr TCrossword::Clone() const {
    auto copy = std::make_shared<TCrossword>();
    copy->CloneWordsFrom(*this);
    copy->CloneCellsFrom(*this);
    copy->CloneWordCellsFrom(*this);
    copy->IsLevelEditor = IsLevelEditor;
    copy->DrawWordList = DrawWordList;
    copy->WordListX1 = WordListX1;
    copy->WordListX2 = WordListX2;
    copy->WordListY1 = WordListY1;
    copy->WordListY2 = WordListY2;
    copy->DecorationFull = DecorationFull;
    copy->DecorationTopLeftRight = DecorationTopLeftRight;
    copy->DecorationBottomLeftRight = DecorationBottomLeftRight;
    copy->DecorationLeftTopBottom = DecorationLeftTopBottom;
    copy->DecorationRightTopBottom = DecorationRightTopBottom;
    copy->DecorationTopLeft = DecorationTopLeft;
    copy->DecorationTopRight = DecorationTopRight;
    copy->DecorationBottomLeft = DecorationBottomLeft;
    copy->DecorationBottomRight = DecorationBottomRight;
    copy->UsedCiphers = UsedCiphers;
    copy->Ciphers = Ciphers;
    copy->CurrentCiphers = CurrentCiphers;
    copy->CurrentCipherNumbers = CurrentCipherNumbers;
    copy->AvailableCiphers = AvailableCiphers;
    copy->ClonePiecesFrom(*this);
    return copy;
}

void TCrossword::CloneWordsFrom(const TCrossword& source) {
    Words.reserve(source.Words.size());
    // One arena, sized for the whole source list, backs every word copy. Copies are pushed in
    // source order, so Words[i] is the copy of source.Words[i]; LinkCopy and CloneWordCellsFrom
    // both rely on this.
    auto arena = std::make_shared<TWordArena>(TWordArena::BytesFor(source.Words));
    for (const WordPtr& word : source.Words)
        Words.push_back(word->Clone(nullptr, arena));
}

// Each cell is linked while it is copied, when the source cell is at hand.
void TCrossword::CloneCellsFrom(const TCrossword& source) {
    // The finder indexes the source words. Its indices also address this->Words, because the
    // copies are in the same order.
    const TWordFinder finder(source.Words);
    // Walking column by column, the down word found last is usually the next cell's too; the
    // across word is remembered per row.
    std::array<size_t, grid::Size> across;
    across.fill(TWordFinder::None);
    auto link = [this, &finder, &across](TCell& cell, const TCell& from, int y, size_t& down) {
        LinkCopy(cell.SolutionWordHorizontal, from.SolutionWordHorizontal, finder, Words,
                 across[y]);
        LinkCopy(cell.SolutionWordVertical, from.SolutionWordVertical, finder, Words, down);
    };
    // A grid with holes gets fresh cells everywhere first, then copies of the source's cells over
    // them. The down hint is restarted for each cell because the copied cells need not be
    // adjacent.
    if (!source.HasEveryCell()) {
        // A grid that was never set up: fresh cells wherever it has none (the words are
        // already copied, so only the cells are set up).
        SetupCells();
        for (int x = 0; x < grid::Size; ++x)
            for (int y = 0; y < grid::Size; ++y)
                if (const CellPtr& from = source.Cells[x][y]) {
                    Cells[x][y] = std::make_shared<TCell>(*from, this);
                    size_t down = TWordFinder::None;
                    link(*Cells[x][y], *from, y, down);
                }
        return;
    }
    // One block holds every cell; each handle shares the block's lifetime.
    auto block = std::make_shared<std::vector<TCell>>();
    // The reserve is required: a reallocation during emplace_back would move the cells and leave
    // the handles and references taken so far dangling.
    block->reserve(grid::Size * grid::Size);
    for (int x = 0; x < grid::Size; ++x) {
        // The down hint is restarted at the top of each column.
        size_t down = TWordFinder::None;
        for (int y = 0; y < grid::Size; ++y) {
            const TCell& from = *source.Cells[x][y];
            TCell& cell = block->emplace_back(from, this);
            link(cell, from, y, down);
            // The aliasing handle shares ownership of the whole block but points at this one cell.
            Cells[x][y] = CellPtr(block, &cell);
        }
    }
}

void TCrossword::CloneWordCellsFrom(const TCrossword& source) {
    // Pairs each copy with its source by index, which is only valid after CloneWordsFrom has
    // filled Words in order.
    for (size_t i = 0; i < Words.size(); ++i)
        Words[i]->CloneCellsFrom(*source.Words[i], *this);
}

void TCrossword::ClonePiecesFrom(const TCrossword& source) {
    // Any earlier pieces are dropped, so calling this twice does not duplicate the list.
    JigsawList.clear();
    JigsawList.reserve(source.JigsawList.size());
    for (const PiecePtr& piece : source.JigsawList)
        JigsawList.push_back(piece->Clone(this));
}

// ---------------------------------------------------------------------------------------------
// Slots and answers.

WordPtr TCrossword::StartWord(int x, int y, int dx, int dy) {
    auto word = std::make_shared<TSolutionWord>();
    word->Clear();
    bool across = dx != 0;
    // GetCellTypeAtLocation gives -1 off the grid, so the walk stops at the array's edge or at the
    // first cell that is not a letter. Letters at (3,5) to (6,5) across give a word of four cells.
    for (int cx = x, cy = y; GetCellTypeAtLocation(cx, cy) == grid::Letter; cx += dx, cy += dy) {
        const CellPtr& cell = Cells[cx][cy];
        (across ? cell->SolutionWordHorizontal : cell->SolutionWordVertical) = word;
        // CellsCount is 0 only before the first AddCell, so only the starting cell is flagged as
        // first.
        if (word->CellsCount == 0)
            (across ? cell->IsFirstCellInSolutionHorizontal : cell->IsFirstCellInSolutionVertical) =
                true;
        word->AddCell(cell);
    }
    return word;
}

// A cell that also starts a slot in the other direction shares that slot's number; otherwise the
// counter advances. Across is built first and the links were cleared, so a shared start gets
// across = ++counter, e.g. 5, and down reuses 5.
int TCrossword::NumberFor(const TCell& first, bool across, int& counter) const {
    WordPtr other = across ? first.WordVertical() : first.WordHorizontal();
    bool startsOther =
        across ? first.IsFirstCellInSolutionVertical : first.IsFirstCellInSolutionHorizontal;
    if (startsOther && other)
        return other->id;
    return ++counter;
}

int TCrossword::CreateEmptyWordsList() {
    Words.clear();
    // Old links would number the new words wrongly; nothing of them is kept.
    for (auto& column : Cells)
        for (auto& cell : column)
            if (cell)
                cell->ClearWordLinks();
    int counter = 0;
    // Row by row (y outer), so numbers rise left to right and then top to bottom.
    for (int y = 0; y < grid::Size; ++y)
        for (int x = 0; x < grid::Size; ++x) {
            const CellPtr& cell = Cells[x][y];
            if (!cell || cell->Contents != grid::Letter)
                continue;
            // A letter with letters both above and to the left cannot start either slot.
            if (IsLetterCell(x, y - 1) && IsLetterCell(x - 1, y))
                continue;
            // An across slot needs no letter to its left and letters at x + 1 and x + 2, so only
            // runs of three or more become words.
            if (!IsLetterCell(x - 1, y) && IsLetterCell(x + 1, y) && IsLetterCell(x + 2, y)) {
                WordPtr word = StartWord(x, y, 1, 0);
                word->id = NumberFor(*cell, true, counter);
                Words.push_back(word);
            }
            if (!IsLetterCell(x, y - 1) && IsLetterCell(x, y + 1) && IsLetterCell(x, y + 2)) {
                WordPtr word = StartWord(x, y, 0, 1);
                word->id = NumberFor(*cell, false, counter);
                Words.push_back(word);
            }
        }
    return 0;
}

// Keeps the slots but clears every answer and the letters in their cells.
int TCrossword::ClearWordsList() {
    for (const WordPtr& word : Words) {
        word->CorrectWord.clear();
        word->ClearCellsLetters();
    }
    return 0;
}

int TCrossword::CompareWordsFunction(const TSolutionWord& a, const TSolutionWord& b) {
    return a.CorrectWord.compare(b.CorrectWord);
}

int TCrossword::SortWords() {
    // stable_sort keeps the slots' own order among equal answers.
    std::stable_sort(Words.begin(), Words.end(), [](const WordPtr& a, const WordPtr& b) {
        return CompareWordsFunction(*a, *b) < 0;
    });
    return 0;
}

bool TCrossword::IsWordInSolutionList(const std::string& text) const {
    return std::any_of(Words.begin(), Words.end(),
                       [&text](const WordPtr& word) { return word->CorrectWord == text; });
}

int TCrossword::UpdateProperlyPlacedWords() {
    for (const WordPtr& word : Words)
        word->ProperlyPlaced = false;
    // Marks the first word whose answer equals what the slot spells, even if that word is already
    // marked. A slot is visited once for each of its cells; marking it again changes nothing.
    auto mark = [this](const WordPtr& slot) {
        if (!slot)
            return;
        std::string spelled = slot->GetCellsCurrentString();
        for (const WordPtr& word : Words)
            if (word->CorrectWord == spelled) {
                word->ProperlyPlaced = true;
                return;
            }
    };
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell && cell->Contents == grid::Letter) {
                mark(cell->WordHorizontal());
                mark(cell->WordVertical());
            }
    return 0;
}

// Each slot must spell some answer, and the distinct spellings must number as many as the slots.
// Three slots with two spelling "CAT" give 2 distinct spellings against 3 slots, so the check
// fails.
bool TCrossword::DoesAllSolutionWordsMatchEnteredWord() const {
    std::vector<std::string> spelled;
    for (const WordPtr& word : Words) {
        std::string text = word->GetCellsCurrentString();
        if (!IsWordInSolutionList(text))
            return false;
        if (std::find(spelled.begin(), spelled.end(), text) == spelled.end())
            spelled.push_back(text);
    }
    return spelled.size() == Words.size();
}

// ---------------------------------------------------------------------------------------------
// Cells by place.

CellPtr TCrossword::GetCellAtLocation(int x, int y) const {
    // Index 0 and any index outside 0 to Size - 1 give nullptr, so IsLetterCell(x - 1, y) is false
    // at x = 1.
    if (x <= 0 || x >= grid::Size || y <= 0 || y >= grid::Size)
        return nullptr;
    return Cells[x][y];
}

int TCrossword::GetCellTypeAtLocation(int x, int y) const {
    CellPtr cell = GetCellAtLocation(x, y);
    return cell ? cell->Contents : -1;
}

namespace {
// Column (or row) under a pointer coordinate, -1 off the grid or exactly on the frame's edge.
float CellCoordinate(float m, float start) {
    // Gives a fractional cell position; m = start + 2.5 * CellSize gives 2.5. Values exactly 0 or
    // Size - 1, or Size and beyond, give -1.
    float v = (m - start) / grid::CellSize;
    if (v >= grid::Size || v == 0 || v == grid::Size - 1)
        return -1;
    return v;
}
} // namespace

float TCrossword::GetCellLocationX(float mx, float my) const {
    // A point outside the grid's area is rejected before dividing, so no negative position reaches
    // CellCoordinate.
    if (mx < AreaStartX || mx > AreaEndX || my < AreaStartY || my > AreaEndY)
        return -1;
    return CellCoordinate(mx, AreaStartX);
}

float TCrossword::GetCellLocationY(float mx, float my) const {
    if (mx < AreaStartX || mx > AreaEndX || my < AreaStartY || my > AreaEndY)
        return -1;
    return CellCoordinate(my, AreaStartY);
}

CellPtr TCrossword::GetCellAtMouseLocation(float mx, float my) const {
    float x = GetCellLocationX(mx, my);
    float y = GetCellLocationY(mx, my);
    // The exact compare holds because the helpers return the literal -1 for every rejection.
    if (x == -1 || y == -1)
        return nullptr;
    // Truncation picks the cell; positions between 0 and 1 become column 0, which
    // GetCellAtLocation then rejects.
    return GetCellAtLocation(static_cast<int>(x), static_cast<int>(y));
}

int TCrossword::GetNonEmptyCellCount() const {
    int count = 0;
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell && cell->Contents != grid::Empty)
                ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------
// Jigsaw.

bool TCrossword::IsAnyJigsawCellOnLocation(const TCell& target) const {
    // Compares where cells sit on the jigsaw board with the target's drawn position; empty cells
    // are ignored.
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell && cell->Contents != grid::Empty && cell->JigsawX == target.X &&
                cell->JigsawY == target.Y)
                return true;
    return false;
}

// Finished only when no piece is left in the tray and every letter cell's jigsaw position equals
// its own position.
bool TCrossword::IsJigsawFinished() const {
    for (const PiecePtr& piece : JigsawList)
        if (piece->Location == TJigsawPiece::InTray)
            return false;
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell && cell->Contents == grid::Letter &&
                (cell->JigsawX != cell->X || cell->JigsawY != cell->Y))
                return false;
    return true;
}

// Searches only pieces on the grid, matching positions by exact float equality. column and row are
// written only when a piece is found.
PiecePtr TCrossword::FindCellAndPiece(float x, float y, int& column, int& row) const {
    for (const PiecePtr& piece : JigsawList) {
        if (piece->Location != TJigsawPiece::OnGrid)
            continue;
        for (int i = 0; i < grid::PieceSpan; ++i)
            for (int j = 0; j < grid::PieceSpan; ++j) {
                CellPtr cell = piece->CellAt(i, j);
                if (cell && cell->JigsawX == x && cell->JigsawY == y) {
                    column = i;
                    row = j;
                    return piece;
                }
            }
    }
    return nullptr;
}

// Sends the dragged piece back to the tray at its original place and records where it came from;
// nothing happens when no piece is moving.
int TCrossword::SetBackMovingPiece() {
    if (!MovingPiece)
        return 0;
    MovingPiece->PreviousLocation = MovingPiece->Location;
    MovingPiece->Location = TJigsawPiece::InTray;
    MovingPiece->MoveCellsTo(MovingPiece->OriginalX, MovingPiece->OriginalY);
    MovingPiece.reset();
    return 0;
}

// Same layout formula as SetupCells, but from the jigsaw board's origin.
int TCrossword::SetCellsJigsawPosition() {
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y)
            if (const CellPtr& cell = Cells[x][y]) {
                cell->X = DrawJigsawStartX + grid::CellSize * x;
                cell->Y = DrawJigsawStartY + grid::CellSize * y;
            }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Walls.

bool* TCrossword::DecorationFlag(int shape) {
    using namespace wallchoice;
    switch (shape) {
    case Full:
        return &DecorationFull;
    case TopLeftRight:
        return &DecorationTopLeftRight;
    case BottomLeftRight:
        return &DecorationBottomLeftRight;
    case LeftTopBottom:
        return &DecorationLeftTopBottom;
    case RightTopBottom:
        return &DecorationRightTopBottom;
    case TopLeft:
        return &DecorationTopLeft;
    case TopRight:
        return &DecorationTopRight;
    case BottomLeft:
        return &DecorationBottomLeft;
    case BottomRight:
        return &DecorationBottomRight;
    default:
        return nullptr;
    }
}

int TCrossword::UpdateDrawWall() {
    // The flags are reset before the cells so each decoration shape can be placed again. Each
    // cell's old images are dropped first because SetupDrawWall leaves filled cells untouched.
    for (int shape = wallchoice::Full; shape <= wallchoice::BottomRight; ++shape)
        *DecorationFlag(shape) = false;
    for (const auto& column : Cells)
        for (const auto& cell : column)
            if (cell) {
                cell->DropWallImages();
                cell->SetupDrawWall();
            }
    return 0;
}
