/*
 * Tests for the reference-counted word list: a new list's sizes, how its capacity grows, views
 * that share a parent's items, copying when a view is appended to, and how a null handle behaves.
 * Each test builds its own lists and does not use the dictionary fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/word_list.h"

namespace {

// The growth test cycles through these three words.
const char* const kWords[] = {"one", "two", "six"};

TEST(WordList, NewListIsEmptyWithRoomForEight) {
    WordListRef list = new_wlist();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->capacity, 8);
    EXPECT_EQ(list->count, 0);
    EXPECT_FALSE(list->parent);
    EXPECT_FALSE(list->fixed);
    // The creating handle is the only holder.
    EXPECT_EQ(WordListRefCount(list), 1);
}

TEST(WordList, GrowsByDoublingUpTo512ThenBy512) {
    WordListRef list = new_wlist();
    std::vector<int> capacities{list->capacity};
    for (int i = 0; i < 2100; ++i) {
        // add_to_wlist returns the new count.
        EXPECT_EQ(add_to_wlist(list, kWords[i % 3]), i + 1);
        if (list->capacity != capacities.back()) {
            capacities.push_back(list->capacity);
        }
    }
    // Capacity doubles from 8 until 512, then grows by 512 at a time; 2100 words need 2560.
    EXPECT_EQ(capacities, (std::vector<int>{8, 16, 32, 64, 128, 256, 512, 1024, 1536, 2048, 2560}));
    EXPECT_STREQ((*list)[2099], kWords[2099 % 3]);
}

TEST(WordList, ViewSharesItemsAndHoldsItsParent) {
    WordListRef list = new_wlist();
    for (const char* word : kWords) {
        add_to_wlist(list, word);
    }
    list->fixed = true;
    WordListRef view = sharewlist(list);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent, list);
    EXPECT_TRUE(SameItems(view, list));
    EXPECT_EQ(view->count, 3);
    EXPECT_EQ(view->capacity, list->capacity);
    // The view copies the parent's fixed flag and capacity.
    EXPECT_TRUE(view->fixed);
    EXPECT_EQ(WordListRefCount(list), 2);

    // The view keeps the words alive after the other holder lets go.
    ReleaseWordList(list);
    // Releasing clears the handle itself.
    EXPECT_FALSE(list);
    EXPECT_STREQ((*view)[1], "two");
    // The view's parent link keeps the original list alive as its only holder.
    EXPECT_EQ(WordListRefCount(view->parent), 1);
}

TEST(WordList, AppendingToAViewLeavesTheParentAlone) {
    WordListRef list = new_wlist();
    add_to_wlist(list, "one");
    WordListRef view = sharewlist(list);
    add_to_wlist(view, "two");
    add_to_wlist(list, "six");
    // Appending to a view gives the view its own items, so the parent's array and count are
    // unchanged.
    EXPECT_FALSE(SameItems(view, list));
    EXPECT_STREQ((*view)[1], "two");
    EXPECT_STREQ((*list)[1], "six");
    EXPECT_EQ(list->count, 2);
}

TEST(WordList, NoneIsAnEmptyList) {
    WordListRef none;
    EXPECT_EQ(WordCount(none), 0);
    EXPECT_FALSE(sharewlist(none));
    // Adding to a null handle adds nothing and returns 0.
    EXPECT_EQ(add_to_wlist(none, "one"), 0);
    ReleaseWordList(none);
    // Releasing a null handle is harmless, and its count stays 0.
    EXPECT_EQ(WordListRefCount(none), 0);
}

} // namespace
