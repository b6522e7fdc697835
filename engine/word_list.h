#pragma once
// Reference-counted word lists: the dictionary's length lists and every slot's candidate list.
// Words are never owned by a list; they point into the dictionary text (or a private copy kept
// by the dictionary), which outlives every list.

#include <memory>
#include <vector>

struct wlist;
using WordListRef = std::shared_ptr<wlist>;

struct wlist {
    int capacity = 8; // slots allocated in items
    int count = 0;    // words held
    // The items array. A view made by sharewlist reads the same array as its parent, so both
    // hold the same std::vector; the array may be longer than capacity for views of a list
    // that has grown since.
    std::shared_ptr<std::vector<const char*>> items;
    WordListRef parent; // set on a view: the list whose items array this view reads
    bool fixed = false; // belongs to a slot that was already complete in the layout
    // The length every word has, or -1 when the words' lengths differ (or are not known).
    // Lets pattern matching skip measuring each word.
    int wordLength = -1;
    // The items array is shared with the dictionary's cache of one-letter matches; the list
    // takes a private copy before anything is written to it.
    bool sharedItems = false;

    const char* operator[](int i) const { return (*items)[static_cast<size_t>(i)]; }
};

// A new empty list (capacity 8, refcount 1), or none when memory runs out.
WordListRef new_wlist();
// A view of the list reading its items array; the list gains one holder.
WordListRef sharewlist(const WordListRef& list);
// Appends the word and returns the new count. A full list doubles while its capacity is at most
// 500 and then grows by 512.
int add_to_wlist(const WordListRef& list, const char* word);
// Drops this holder's reference; the last holder frees the list (and a view its parent).
void ReleaseWordList(WordListRef& list);

// Gives the list its own copy of its items (no parent, nothing shared), keeping its words.
void TakePrivateItems(wlist& list);
// Number of holders of the list (0 for none).
int WordListRefCount(const WordListRef& list);
// Number of words (0 for none).
inline int WordCount(const WordListRef& list) {
    return list ? list->count : 0;
}
// Whether both lists read the same items array (one is the other, or a view of it).
bool SameItems(const WordListRef& a, const WordListRef& b);
// The capacity a full list of the given capacity grows to.
int GrownCapacity(int capacity);
