#pragma once
// Where the Fill-in word list puts a level's words: the list walks the words shortest first,
// writes a heading before each new length and starts a new 100-pixel column before it would
// reach 705 pixels. Only three columns fit left of the grid.

#include <vector>

struct WordListPlan {
    int columns = 0;
    std::vector<int> columnOfWord; // for the lengths sorted shortest first
    std::vector<int> sortedLengths;
};

constexpr int kListColumnsBesideGrid = 3;
constexpr int kListColumnWidth = 100;
constexpr int kListWordWidth = 90;    // a word in a list of several columns
constexpr int kListSingleWidth = 280; // a word in a one-column list (up to the grid's frame)

WordListPlan PlanWordList(std::vector<int> wordLengths);
