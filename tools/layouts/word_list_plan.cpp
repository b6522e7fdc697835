/*
 * Assigns each word, shortest first, to a list column by advancing a pixel cursor for each
 * heading, gap and word, and starting a new column once the bottom limit would be reached.
 */
#include "tools/layouts/word_list_plan.h"

#include <algorithm>

namespace {
constexpr int kRowHeight = 15;
constexpr int kColumnBottom = 705;
constexpr int kHeadingGap = 7;
} // namespace

WordListPlan PlanWordList(std::vector<int> wordLengths) {
    WordListPlan plan;
    std::stable_sort(wordLengths.begin(), wordLengths.end());
    plan.sortedLengths = wordLengths;
    int g = 0;
    int column = 0;
    for (size_t i = 0; i < wordLengths.size(); ++i) {
        if (i == 0 || wordLengths[i] != wordLengths[i - 1]) {
            if (g != 0)
                g += kHeadingGap;
            // Moves a heading to the next column instead of letting it reach 705; for example, g =
            // 695 starts column one higher.
            if (g + kRowHeight >= kColumnBottom) {
                g = 0;
                ++column;
            }
            g += kRowHeight; // the length heading
        }
        if (g >= kColumnBottom) {
            g = 0;
            ++column;
        }
        plan.columnOfWord.push_back(column);
        g += kRowHeight;
    }
    plan.columns = wordLengths.empty() ? 0 : column + 1;
    return plan;
}
