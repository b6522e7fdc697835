/*
 * Indexes one length list as bit sets, one row per position and letter, each row holding one bit
 * per word. Build fills the rows for the list as it is, and Describes tells whether that index
 * still matches the list by its items array, word count and a version stamp. Count and Collect
 * turn a pattern into the rows of its fixed letters, AND them 64 words at a time, and mask off
 * words past the limit. Collect then reads the surviving bits lowest first, so matches come out in
 * list order.
 */
#include "engine/pattern_index.h"

#include <algorithm>
#include <bit>

// Exactly length lower-case letters.
static bool IsWordOfLength(const char* word, int length) {
    // A word with any character outside a-z, or of another length, gets no bits, so any pattern
    // with at least one letter leaves it out.
    for (int p = 0; p < length; ++p) {
        if (word[p] < 'a' || word[p] > 'z') {
            return false;
        }
    }
    return word[length] == '\0';
}

void PatternIndex::Clear() {
    items_ = nullptr;
    // A list's count is never negative, so after Clear, Describes is false for every list until
    // the next Build.
    count_ = -1;
    bits_.clear();
}

void PatternIndex::Build(const wlist& list, int length, std::uint64_t version) {
    items_ = list.items.get();
    count_ = list.count;
    length_ = length;
    version_ = version;
    // One block per 64 words, rounded up: 130 words need 3 blocks.
    blocks_ = (count_ + 63) / 64;
    bits_.assign(static_cast<size_t>(length_) * 26 * static_cast<size_t>(blocks_), 0);
    for (int i = 0; i < count_; ++i) {
        const char* word = list[i];
        if (!IsWordOfLength(word, length_)) {
            continue; // fits no pattern of this length
        }
        // Word i is bit i % 64 of block i / 64: word 70 is bit 6 of block 1.
        std::uint64_t bit = std::uint64_t{1} << (i % 64);
        for (int p = 0; p < length_; ++p) {
            int letter = word[p] - 'a';
            bits_[(static_cast<size_t>(p) * 26 + static_cast<size_t>(letter)) *
                      static_cast<size_t>(blocks_) +
                  static_cast<size_t>(i / 64)] |= bit;
        }
    }
}

bool PatternIndex::Describes(const wlist& list, std::uint64_t version) const {
    // Comparing the items pointer and the count catches a replaced or grown list; a reorder in the
    // same array needs a new version.
    return items_ == list.items.get() && count_ == list.count && version_ == version;
}

bool PatternIndex::RowsFor(const char* pattern, Rows& rows) const {
    // A "?" adds no row, so an all-"?" pattern has none and every word under the limit fits it.
    rows.count = 0;
    for (int p = 0; p < length_; ++p) {
        char c = pattern[p];
        if (c == '?') {
            continue;
        }
        // Any other character, such as an upper-case letter, matches no word, and Count and
        // Collect then return nothing.
        if (c < 'a' || c > 'z') {
            return false;
        }
        rows.row[rows.count++] =
            &bits_[(static_cast<size_t>(p) * 26 + static_cast<size_t>(c - 'a')) *
                   static_cast<size_t>(blocks_)];
    }
    return true;
}

std::uint64_t PatternIndex::Combined(const Rows& rows, int block) {
    // Starting from all ones lets zero rows mean the whole block; the loop stops once no word is
    // left in the block.
    std::uint64_t bits = ~std::uint64_t{0};
    for (int r = 0; r < rows.count; ++r) {
        bits &= rows.row[r][block];
        if (!bits) {
            break;
        }
    }
    return bits;
}

static std::uint64_t LimitMask(int block, int limit) {
    // Keeps only the words below limit in this block: with limit 70, block 1 starts at 64 and gets
    // mask 0x3F, words 64 to 69.
    int first = block * 64;
    if (limit - first >= 64) {
        return ~std::uint64_t{0};
    }
    return (std::uint64_t{1} << (limit - first)) - 1;
}

int PatternIndex::Count(const char* pattern, int limit) const {
    // The limit is capped at the indexed count; a count of -1 after Clear makes the limit
    // negative, so nothing is counted.
    limit = std::min(limit, count_);
    Rows rows;
    if (limit <= 0 || !RowsFor(pattern, rows)) {
        return 0;
    }
    int total = 0;
    int blocks = (limit + 63) / 64;
    for (int b = 0; b < blocks; ++b) {
        total += std::popcount(Combined(rows, b) & LimitMask(b, limit));
    }
    return total;
}

void PatternIndex::Collect(const char* pattern, int limit, const wlist& list,
                           std::vector<const char*>& out) const {
    limit = std::min(limit, count_);
    Rows rows;
    if (limit <= 0 || !RowsFor(pattern, rows)) {
        return;
    }
    int blocks = (limit + 63) / 64;
    for (int b = 0; b < blocks; ++b) {
        std::uint64_t bits = Combined(rows, b) & LimitMask(b, limit);
        while (bits) {
            // countr_zero gives the lowest set bit, and bits &= bits - 1 clears it, so words are
            // appended in ascending index order.
            int i = b * 64 + std::countr_zero(bits);
            out.push_back(list[i]);
            bits &= bits - 1;
        }
    }
}
