#pragma once
// Finds which word of a list a cell's word link names, without locking the link: the words are
// ordered once by their owner, and a live link shares its word's owner. Neighbouring cells mostly
// name the same word, so each lookup first tries the word found last.

#include "puzzle/grid_types.h"

#include <algorithm>
#include <numeric>
#include <vector>

class TWordFinder {
public:
    static constexpr size_t None = static_cast<size_t>(-1);

    explicit TWordFinder(const std::vector<WordPtr>& words) : Words(words), Order(words.size()) {
        std::iota(Order.begin(), Order.end(), 0);
        std::stable_sort(Order.begin(), Order.end(),
                         [this](size_t a, size_t b) { return Words[a].owner_before(Words[b]); });
        for (size_t k = 1; k < Order.size() && !Repeats; ++k)
            Repeats = SameOwner(Words[Order[k - 1]], Words[Order[k]]);
    }

    // Whether link names the index-th word, which is where Find would find it: with no word
    // listed twice, the owner settles it without looking at the link's word.
    bool Names(const std::weak_ptr<TSolutionWord>& link, size_t index, size_t& last) const {
        if (!Repeats && index < Words.size())
            return SameOwner(link, Words[index]);
        return Find(link, last) == index;
    }

    // The index of the word link names, or None when link is empty, gone or names a word outside
    // the list. A word listed twice is found at its last place. last is the index the lookup
    // starts from and is updated (an empty or gone link leaves it).
    size_t Find(const std::weak_ptr<TSolutionWord>& link, size_t& last) const {
        if (link.expired())
            return None;
        if (last == None || !SameOwner(link, Words[last]))
            last = Search(link);
        return last;
    }

private:
    template <typename A> static bool SameOwner(const A& a, const WordPtr& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }

    size_t Search(const std::weak_ptr<TSolutionWord>& link) const {
        auto after = std::upper_bound(Order.begin(), Order.end(), link,
                                      [this](const std::weak_ptr<TSolutionWord>& l, size_t i) {
                                          return l.owner_before(Words[i]);
                                      });
        if (after == Order.begin())
            return None;
        size_t index = *(after - 1); // the last of equal entries
        return SameOwner(link, Words[index]) ? index : None;
    }

    const std::vector<WordPtr>& Words;
    std::vector<size_t> Order;
    bool Repeats = false; // a word listed more than once
};
