// An undo step keeps only what play changes, against a shared copy of the grid. Put back into a
// copy of that grid, it must give exactly what a deep copy of the played grid gives; and when the
// grid was changed in anything else, the step must refuse rather than restore the wrong grid.

#include "grid_fixtures.h"
#include "puzzle/crossword_play_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A solved 3x3 letter block cut into two jigsaw pieces, with cipher tables.
CrosswordPtr SolvedGrid() {
    // The cipher lists are set to values that differ from their defaults, so the cipher-table
    // comparisons in ExpectSameGrid have something to tell apart.
    auto grid = SolvedJigsawBlock();
    grid->UsedCiphers = {"A01", "C02"};
    grid->AvailableCiphers[0] = 1;
    return grid;
}

// Gives Words.size() when the word is not in the list, null included. A missing link therefore
// matches only another missing link, or a link to a word outside the other grid's list.
size_t IndexOf(const TCrossword& grid, const WordPtr& word) {
    for (size_t i = 0; i < grid.Words.size(); ++i)
        if (grid.Words[i] == word)
            return i;
    return grid.Words.size();
}

// Everything a deep copy takes over, compared field by field (words and pieces by the places of
// their cells, word links by the index of the word).
void ExpectSameGrid(const TCrossword& a, const TCrossword& b) {
    for (int x = 0; x < grid::Size; ++x)
        for (int y = 0; y < grid::Size; ++y) {
            // The trace tags each failure with the cell's x,y, since all cells are checked in one
            // loop.
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const TCell& p = *a.Cells[x][y];
            const TCell& q = *b.Cells[x][y];
            ASSERT_EQ(p.Contents, q.Contents);
            EXPECT_EQ(p.X, q.X);
            EXPECT_EQ(p.Y, q.Y);
            EXPECT_EQ(p.JigsawX, q.JigsawX);
            EXPECT_EQ(p.JigsawY, q.JigsawY);
            EXPECT_EQ(p.CorrectLetter, q.CorrectLetter);
            EXPECT_EQ(p.CurrentLetter, q.CurrentLetter);
            EXPECT_EQ(p.PreviewLetter, q.PreviewLetter);
            EXPECT_EQ(p.CipherLetter, q.CipherLetter);
            EXPECT_EQ(p.WallImageName, q.WallImageName);
            EXPECT_EQ(p.WallLeft, q.WallLeft);
            EXPECT_EQ(p.IsFirstCellInSolutionHorizontal, q.IsFirstCellInSolutionHorizontal);
            EXPECT_EQ(IndexOf(a, p.WordHorizontal()), IndexOf(b, q.WordHorizontal()));
            EXPECT_EQ(IndexOf(a, p.WordVertical()), IndexOf(b, q.WordVertical()));
        }
    ASSERT_EQ(a.Words.size(), b.Words.size());
    for (size_t i = 0; i < a.Words.size(); ++i) {
        const TSolutionWord& p = *a.Words[i];
        const TSolutionWord& q = *b.Words[i];
        EXPECT_EQ(p.CorrectWord, q.CorrectWord);
        EXPECT_EQ(p.id, q.id);
        EXPECT_EQ(p.ProperlyPlaced, q.ProperlyPlaced);
        ASSERT_EQ(p.CellList().size(), q.CellList().size());
        for (size_t k = 0; k < p.CellList().size(); ++k) {
            EXPECT_EQ(p.CellList()[k]->ArrayX, q.CellList()[k]->ArrayX);
            EXPECT_EQ(p.CellList()[k]->ArrayY, q.CellList()[k]->ArrayY);
        }
    }
    ASSERT_EQ(a.JigsawList.size(), b.JigsawList.size());
    for (size_t k = 0; k < a.JigsawList.size(); ++k) {
        const TJigsawPiece& p = *a.JigsawList[k];
        const TJigsawPiece& q = *b.JigsawList[k];
        EXPECT_EQ(p.id, q.id);
        EXPECT_EQ(p.Location, q.Location);
        EXPECT_EQ(p.PreviousLocation, q.PreviousLocation);
        EXPECT_EQ(p.OriginalX, q.OriginalX);
        // Each piece slot compares as ArrayX * 100 + ArrayY of its cell, or 0 when empty; cell
        // (3,1) gives 301. Pieces are thus compared by which grid places they hold, not by cell
        // identity.
        for (int i = 0; i < grid::PieceSpan; ++i)
            for (int j = 0; j < grid::PieceSpan; ++j)
                EXPECT_EQ(
                    p.CellAt(i, j) ? p.CellAt(i, j)->ArrayX * 100 + p.CellAt(i, j)->ArrayY : 0,
                    q.CellAt(i, j) ? q.CellAt(i, j)->ArrayX * 100 + q.CellAt(i, j)->ArrayY : 0);
    }
    EXPECT_EQ(a.UsedCiphers, b.UsedCiphers);
    EXPECT_EQ(a.Ciphers, b.Ciphers);
    EXPECT_EQ(a.CurrentCiphers, b.CurrentCiphers);
    EXPECT_EQ(a.CurrentCipherNumbers, b.CurrentCipherNumbers);
    EXPECT_EQ(a.AvailableCiphers, b.AvailableCiphers);
    EXPECT_EQ(a.WordListX1, b.WordListX1);
    EXPECT_EQ(a.DecorationFull, b.DecorationFull);
}

struct Change {
    const char* name;
    bool play; // a change a move can make: the step keeps it; otherwise the step must refuse
    std::function<void(TCrossword&)> apply;
};

// Each entry is applied to a freshly built solved grid after the base copy is taken. Entries
// marked true are moves whose effect the step must carry. The others alter layout, answers, links
// or pieces, so Take must return false for them.
const Change Changes[] = {
    {"nothing", true, [](TCrossword&) {}},
    {"letters", true,
     [](TCrossword& g) {
         g.Cells[1][1]->CurrentLetter = "C";
         // A non-ASCII letter, two bytes in UTF-8, and the long entry below check that letters
         // come back as whole strings of any length.
         g.Cells[3][3]->CurrentLetter = "Ä";
         g.Cells[2][1]->PreviewLetter = "A";
         g.Cells[2][2]->CipherLetter = "12";
         g.Cells[1][2]->CurrentLetter = "a long entry, longer than any short string";
     }},
    {"word mark", true, [](TCrossword& g) { g.Words[2]->ProperlyPlaced = true; }},
    {"piece put down", true,
     [](TCrossword& g) {
         g.JigsawList[1]->PreviousLocation = g.JigsawList[1]->Location;
         g.JigsawList[1]->Location = TJigsawPiece::OnGrid;
         g.JigsawList[1]->OriginalX = 7;
         g.JigsawList[1]->MoveCellsTo(100, 200);
         // Negative zero equals zero under ==, so the grid compares the same whichever zero the
         // step gives back.
         g.Cells[1][1]->JigsawX = -0.0f;
     }},
    {"cipher tables", true,
     [](TCrossword& g) {
         g.CurrentCiphers[4] = "9";
         g.CurrentCipherNumbers[9] = "E";
         g.Ciphers[2] = 5;
         g.AvailableCiphers[3] = 1;
     }},
    {"word list and decoration", true,
     [](TCrossword& g) {
         g.WordListX1 = 40;
         g.DecorationFull = true;
         g.DrawWordList = true;
     }},
    {"word link set to its own word", true,
     [](TCrossword& g) { g.Cells[2][2]->SolutionWordVertical = g.Cells[2][2]->WordVertical(); }},
    {"contents", false, [](TCrossword& g) { g.Cells[5][5]->Contents = grid::Block; }},
    {"solution letter", false, [](TCrossword& g) { g.Cells[2][2]->CorrectLetter = "X"; }},
    {"cell place", false, [](TCrossword& g) { g.Cells[2][2]->X += 1; }},
    {"wall", false, [](TCrossword& g) { g.Cells[5][5]->WallLeft = !g.Cells[5][5]->WallLeft; }},
    {"wall image name", false, [](TCrossword& g) { g.Cells[4][1]->WallImageName = "other"; }},
    {"first cell mark", false,
     [](TCrossword& g) { g.Cells[2][2]->IsFirstCellInSolutionHorizontal = true; }},
    {"word link dropped", false,
     [](TCrossword& g) { g.Cells[2][2]->SolutionWordVertical.reset(); }},
    {"word link moved", false,
     [](TCrossword& g) {
         // Both links still name listed words, so only which word the vertical link names differs
         // from the base copy.
         g.Cells[2][2]->SolutionWordVertical = g.Cells[2][2]->SolutionWordHorizontal;
     }},
    {"answer", false, [](TCrossword& g) { g.Words[1]->CorrectWord = "DOE"; }},
    {"word number", false, [](TCrossword& g) { g.Words[1]->id = 42; }},
    {"word cell", false, [](TCrossword& g) { g.Words[1]->Cells["00"] = g.Cells[5][5]; }},
    {"word removed", false, [](TCrossword& g) { g.Words.pop_back(); }},
    {"word listed twice", false, [](TCrossword& g) { g.Words.push_back(g.Words[0]); }},
    {"cell replaced", false,
     [](TCrossword& g) {
         auto fresh = std::make_shared<TCell>(*g.Cells[1][1], &g);
         g.Cells[1][1] = fresh; // the words still name the old cell, which is gone
     }},
    {"cipher list", false, [](TCrossword& g) { g.UsedCiphers.push_back("B03"); }},
    {"piece name", false, [](TCrossword& g) { g.JigsawList[0]->id = "z"; }},
    {"piece cells", false, [](TCrossword& g) { g.JigsawList[0]->SetCell(2, 2, g.Cells[9][9]); }},
};

// For every change, Take runs against a base holding a clone of the unplayed grid. It must accept
// exactly the play changes. For those, ApplyTo on a fresh clone of the base must give, field by
// field, a clone of the played grid.
TEST(UndoStepState, PutBackIntoTheSharedCopyItGivesTheDeepCopyOfThePlayedGrid) {
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.name);
        CrosswordPtr grid = SolvedGrid();
        // The base holds its own clone, so later changes to grid do not reach it. untouched is a
        // second clone, kept to show that Take and ApplyTo leave the base's grid as it was.
        const auto base = std::make_shared<TCrosswordBase>(grid->Clone());
        const CrosswordPtr untouched = base->Grid()->Clone();
        change.apply(*grid);

        TCrosswordPlayState state;
        // The result is checked against the entry's play flag before anything is restored. A
        // refused step is not applied.
        const bool taken = state.Take(*grid, *base);
        EXPECT_EQ(taken, change.play);
        if (!taken)
            continue;
        // The step is applied to a new clone, so the base's shared grid is never written.
        CrosswordPtr restored = base->Grid()->Clone();
        state.ApplyTo(*restored);
        // The expected grid is a clone of the played one, so the step is held to what a deep copy
        // keeps, not to every field of the live grid. DrawWordList, set by one change, is not
        // among the compared fields.
        ExpectSameGrid(*restored, *grid->Clone());
        // The shared copy itself is left as it was.
        ExpectSameGrid(*base->Grid(), *untouched);
    }
}

} // namespace
