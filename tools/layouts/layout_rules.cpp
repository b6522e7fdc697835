/*
 * Checks layouts and templates against the level rules, adding each problem to a RuleReport
 * instead of stopping, so one run lists them all. Fill-in and Jigsaw levels share the letter-cell
 * checks; Fill-in levels add the word-list fit, and Jigsaw levels add the region. Templates are
 * checked for covering the region exactly, for piece shape and for tray height, and
 * CheckJigsawCuts cuts a level by each template through CutPieceHeights to sum the tray it needs.
 * Cells are printed counting from 1.
 */
#include "tools/layouts/layout_rules.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tools/layouts/jigsaw_region.h"
#include "tools/layouts/letter_runs.h"
#include "tools/layouts/word_list_plan.h"

namespace {

// File cell (0, 4) is printed as "(1, 5)", the way the grid is counted for people.
std::string Cell(int x, int y) {
    std::string text = "(";
    text.append(std::to_string(x + 1)).append(", ").append(std::to_string(y + 1)).append(")");
    return text;
}

using Cells = std::vector<std::pair<int, int>>;

// The cells of every piece id, in reading order.
std::map<char, Cells> PieceCells(const LayoutGrid& grid) {
    // Any character but "." counts as a piece id, including " " and "#". Rows form the outer loop,
    // so each list is in reading order and its front is the piece's top-left cell.
    std::map<char, Cells> pieces;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (grid.At(x, y) != kEmpty)
                pieces[grid.At(x, y)].emplace_back(x, y);
    return pieces;
}

// Grows reached from the first cell through edge neighbours; cells (0,0) and (2,0) never reach
// each other, so that gives false. The list must not be empty, since front() is read.
bool IsOneGroup(const Cells& cells) {
    Cells reached = {cells.front()};
    for (size_t i = 0; i < reached.size(); ++i)
        for (const auto& cell : cells) {
            int distance =
                std::abs(cell.first - reached[i].first) + std::abs(cell.second - reached[i].second);
            if (distance == 1 && std::find(reached.begin(), reached.end(), cell) == reached.end())
                reached.push_back(cell);
        }
    return reached.size() == cells.size();
}

int PieceHeight(const Cells& cells) {
    // The front has to be in the topmost row; both callers order their cells so that it is.
    int top = cells.front().second;
    int bottom = top;
    for (const auto& cell : cells)
        bottom = std::max(bottom, cell.second);
    return bottom - top + 1;
}

void CheckPiece(char id, const Cells& cells, RuleReport& report) {
    std::string name = std::string("piece '") + id + "'";
    int size = static_cast<int>(cells.size());
    if (size < kSmallestPiece || size > kLargestPiece)
        report.Add(name + " has " + std::to_string(size) + " cells, not 4 to 9");
    // The origin is the first cell in reading order, so no cell lies above it; cells left of it,
    // or 3 or more columns right of it or rows below it, are reported. With origin (5, 2), cell
    // (4, 3) is reported.
    auto [ox, oy] = cells.front();
    for (const auto& [x, y] : cells)
        if (x < ox || x - ox >= kPieceSpan || y - oy >= kPieceSpan)
            report.Add(name + " cell " + Cell(x, y) + " is outside the 3 x 3 box of its origin " +
                       Cell(ox, oy));
    if (!IsOneGroup(cells))
        report.Add(name + " is not one group of cells");
    if (id == kLetter)
        report.Add("a piece is named by a space");
}

} // namespace

void CheckLetterCells(const LayoutGrid& grid, RuleReport& report) {
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x) {
            char c = grid.At(x, y);
            if (c != kLetter && c != kBlock && c != kEmpty)
                report.Add("cell " + Cell(x, y) + " holds '" + std::string(1, c) + "'");
            if (c != kLetter)
                continue;
            // A letter cell passes when its across run or its down run reaches kShortestWord.
            int across = RunThrough(grid, x, y, true).length;
            int down = RunThrough(grid, x, y, false).length;
            if (across < kShortestWord && down < kShortestWord)
                report.Add("letter cell " + Cell(x, y) + " lies in no word of three or more");
        }
    // Runs of two are reported on their own, even when every cell in them also lies in a longer
    // word the other way.
    for (const LetterRun& run : LetterRuns(grid))
        if (run.length == 2)
            report.Add(std::string("run of two letter cells at ") + Cell(run.x, run.y) +
                       (run.across ? " across" : " down"));
    if (WordLengths(grid).empty())
        report.Add("no word of three or more letters");
    else if (!LettersConnected(grid))
        report.Add("the letter cells fall apart into separate puzzles");
}

void CheckFillinList(const LayoutGrid& grid, const ListFont& font, RuleReport& report) {
    WordListPlan plan = PlanWordList(WordLengths(grid));
    // A plan too wide for the room beside the grid ends the check; widths are not tested then.
    if (plan.columns > kListColumnsBesideGrid) {
        report.Add("the word list needs " + std::to_string(plan.columns) + " columns, not 3");
        return;
    }
    // One column may be wider than each of several; the first length found too wide gives the only
    // message.
    int limit = plan.columns > 1 ? kListWordWidth : kListSingleWidth;
    for (int length : plan.sortedLengths)
        if (font.WidthOfLength(length) > limit) {
            report.Add("words of " + std::to_string(length) + " letters are about " +
                       std::to_string(font.WidthOfLength(length)) + " pixels, wider than the " +
                       std::to_string(limit) + " of a list column");
            return;
        }
}

void CheckNormalLevel(const LayoutGrid& grid, const ListFont& font, RuleReport& report) {
    CheckLetterCells(grid, report);
    CheckFillinList(grid, font, report);
}

void CheckJigsawLevel(const LayoutGrid& grid, RuleReport& report) {
    CheckLetterCells(grid, report);
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (grid.At(x, y) != kEmpty && !InJigsawRegion(x, y))
                report.Add("cell " + Cell(x, y) + " lies outside the jigsaw region");
}

// Each template piece is cut down to the cells the level fills, and what is left may fall apart
// into several pieces. For example, template cells (3,0), (3,1), (3,2) with (3,1) empty in the
// level give two pieces, each one row high.
std::vector<int> CutPieceHeights(const LayoutGrid& level, const LayoutGrid& cut) {
    std::vector<int> heights;
    for (const auto& [id, cells] : PieceCells(cut)) {
        Cells left;
        for (const auto& cell : cells)
            if (level.At(cell.first, cell.second) != kEmpty)
                left.push_back(cell); // still in reading order
        // Each pass makes one piece: its origin is the first cell left, and it takes every cell
        // it reaches through neighbours right of and below the origin, within the 3 x 3 box.
        while (!left.empty()) {
            auto [ox, oy] = left.front();
            Cells reached = {left.front()};
            left.erase(left.begin());
            for (size_t k = 0; k < reached.size(); ++k)
                for (auto cell = left.begin(); cell != left.end();) {
                    int dx = cell->first - ox;
                    int dy = cell->second - oy;
                    int step = std::abs(cell->first - reached[k].first) +
                               std::abs(cell->second - reached[k].second);
                    // dy is never negative, because the origin is the first cell left in reading
                    // order.
                    if (step == 1 && dx >= 0 && dx < kPieceSpan && dy < kPieceSpan) {
                        reached.push_back(*cell);
                        // erase returns the next cell, so the iterator is not advanced in this
                        // branch.
                        cell = left.erase(cell);
                    } else {
                        ++cell;
                    }
                }
            // After sorting by row the front is in the top row, which PieceHeight reads as the
            // top.
            std::sort(reached.begin(), reached.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
            heights.push_back(PieceHeight(reached));
        }
    }
    return heights;
}

void CheckJigsawCuts(const LayoutGrid& grid, const std::vector<LayoutGrid>& templates,
                     RuleReport& report) {
    for (size_t n = 0; n < templates.size(); ++n) {
        int tray = 0;
        for (int height : CutPieceHeights(grid, templates[n]))
            tray += 32 * height + 4;
        if (tray > kTrayBudget)
            report.Add("cut by template " + std::to_string(n + 1) + " the pieces need " +
                       std::to_string(tray) + " pixels of tray, more than " +
                       std::to_string(kTrayBudget));
    }
}

int TrayHeight(const LayoutGrid& grid) {
    int height = 0;
    // Whole template pieces are counted here, without the cut made against a level.
    for (const auto& [id, cells] : PieceCells(grid))
        height += 32 * PieceHeight(cells) + 4;
    return height;
}

void CheckTemplate(const LayoutGrid& grid, RuleReport& report) {
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if ((grid.At(x, y) != kEmpty) != InJigsawRegion(x, y))
                report.Add("cell " + Cell(x, y) +
                           (InJigsawRegion(x, y) ? " of the jigsaw region is in no piece"
                                                 : " lies outside the jigsaw region"));
    for (const auto& [id, cells] : PieceCells(grid))
        CheckPiece(id, cells, report);
    int tray = TrayHeight(grid);
    if (tray > kTrayBudget)
        report.Add("the pieces need " + std::to_string(tray) + " pixels of tray, more than " +
                   std::to_string(kTrayBudget));
}
