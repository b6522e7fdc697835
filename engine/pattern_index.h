#pragma once
// Bit sets over one dictionary length list: for every position and letter, which words (by list
// index) have that letter there. Counting or collecting the words that fit a pattern is then an
// AND over the pattern's letters instead of a walk over every word, with the same results in the
// same (list) order.

#include <cstdint>
#include <vector>

#include "engine/word_list.h"

class PatternIndex {
public:
    // Indexes the first count words of the list, all of the given length.
    void Build(const wlist& list, int length, std::uint64_t version);
    // Whether the index describes the list as it is now.
    bool Describes(const wlist& list, std::uint64_t version) const;
    // Number of words among the first limit that fit the pattern (length letters or "?").
    int Count(const char* pattern, int limit) const;
    // Appends, in list order, the words among the first limit that fit the pattern.
    void Collect(const char* pattern, int limit, const wlist& list,
                 std::vector<const char*>& out) const;
    void Clear();

private:
    struct Rows {
        const std::uint64_t* row[32];
        int count = 0;
    };
    // Gathers the bit rows of the pattern's letters; false when a character can never match.
    bool RowsFor(const char* pattern, Rows& rows) const;
    static std::uint64_t Combined(const Rows& rows, int block);

    const void* items_ = nullptr;
    int count_ = -1;
    int length_ = 0;
    int blocks_ = 0; // 64-bit blocks per row
    std::uint64_t version_ = 0;
    std::vector<std::uint64_t> bits_; // [(position * 26 + letter) * blocks_ + block]
};
