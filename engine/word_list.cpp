/*
 * Manages shared word lists: new_wlist makes an empty list, and sharewlist makes a view that reads
 * its parent's items array and holds the parent alive. add_to_wlist first gives a view, or a list
 * whose array is shared, a private copy of its words, so an append never writes into an array that
 * another list reads. Capacity then grows before the word is stored. The list also records the
 * single length its words share, or -1.
 */
#include "engine/word_list.h"
#include "engine/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

WordListRef new_wlist() {
    try {
        auto list = std::make_shared<wlist>();
        try {
            // Eight null slots, matching the default capacity of 8.
            list->items = std::make_shared<std::vector<const char*>>(8, nullptr);
        } catch (const std::bad_alloc&) {
            FillErr("wordfill: out of memory new_wlist words\n");
            return nullptr;
        }
        return list;
    } catch (const std::bad_alloc&) {
        FillErr("wordfill: out of memory in new_wlist\n");
        return nullptr;
    }
}

WordListRef sharewlist(const WordListRef& list) {
    if (!list) {
        return nullptr;
    }
    try {
        auto view = std::make_shared<wlist>();
        // The view takes count and capacity as they are now; words the parent appends later do not
        // show in the view.
        view->capacity = list->capacity;
        view->count = list->count;
        view->items = list->items;
        view->parent = list;
        view->fixed = list->fixed;
        view->wordLength = list->wordLength;
        return view;
    } catch (const std::bad_alloc&) {
        FillErr("wordfill: out of memory in sharewlist\n");
        return nullptr;
    }
}

int GrownCapacity(int capacity) {
    return capacity <= 500 ? capacity * 2 : capacity + 512;
}

void TakePrivateItems(wlist& list) {
    // Copies only the first count words, then pads with nulls up to capacity so the new array fits
    // the capacity again.
    auto own = std::make_shared<std::vector<const char*>>(list.items->begin(),
                                                          list.items->begin() + list.count);
    own->resize(static_cast<size_t>(std::max(list.capacity, list.count)), nullptr);
    list.items = std::move(own);
    list.parent.reset();
    list.sharedItems = false;
}

int add_to_wlist(const WordListRef& list, const char* word) {
    if (!list) {
        return 0;
    }
    try {
        // Appending must not write into an array that other lists read.
        if (list->parent || list->sharedItems) {
            TakePrivateItems(*list);
        }
        // Growth example: 8 becomes 16 and 600 becomes 1112. The array is resized only when it is
        // shorter, since it may already be longer than capacity.
        if (list->count >= list->capacity) {
            int grown = GrownCapacity(list->capacity);
            if (list->items->size() < static_cast<size_t>(grown)) {
                list->items->resize(static_cast<size_t>(grown), nullptr);
            }
            list->capacity = grown;
        }
    } catch (const std::bad_alloc&) {
        FillErr("wordfill: out of memory add_to_wlist\n");
        // Out of memory: the word is not stored and the count is returned unchanged.
        return list->count;
    }
    (*list->items)[static_cast<size_t>(list->count)] = word;
    // The first word sets wordLength; a later word of another length sets it to -1.
    int length = word ? static_cast<int>(std::strlen(word)) : -1;
    if (list->count == 0) {
        list->wordLength = length;
    } else if (list->wordLength != length) {
        list->wordLength = -1;
    }
    return ++list->count;
}

void ReleaseWordList(WordListRef& list) {
    list.reset();
}

int WordListRefCount(const WordListRef& list) {
    return static_cast<int>(list.use_count());
}

bool SameItems(const WordListRef& a, const WordListRef& b) {
    // False when either list is null.
    return a && b && a->items == b->items;
}
