#pragma once
// The dictionary (words.txt grouped by length), pattern matching and the letter statistics that
// order candidates.

#include <cstdint>

#include "engine/word_fill.h"
#include "engine/word_list.h"

// Length list n (0 to 17), created empty when missing.
const WordListRef& DictionaryList(int length);
// Adds a copy of the word to its length list when the load filter accepts it; returns the
// stored copy, or null when the word was rejected.
const char* AddDictionaryWord(const char* word);

// The commonness tier of a dictionary word (1 the most common; 1 for every word of a list
// without "#tier N" marks and for words a layout added).
int WordTier(const char* word);

// The words of source (or of the length list of the pattern's length) that fit the pattern,
// where "?" stands for any letter; none when no word fits.
WordListRef MatchPattern(const char* pattern, const WordListRef& source);
// Number of dictionary words that fit the pattern (matched against the full length list).
int CountDictionaryMatches(const char* pattern);

// Rebuilds the letter statistics from the length lists.
void CountLetters();
// Shuffles this fill's copy of every length list with its generator, each tier on its own, so
// the most common words stay first.
void ShuffleWordLists();

// Fills row with the per-letter counts at position of the crossing list's words; returns the
// letters (bit c for letter c) that no word has there.
std::uint32_t CrossingLetterRow(const WordListRef& crossing, int position, std::int16_t row[26]);
// Product over the word's positions of the table's count for its letter; 0 when any count is
// 0, 2147483647 once the product overflows.
std::int32_t ScoreWord(const char* word, const std::int16_t table[][26]);
// The list to iterate for a slot: its first 100 words sorted by tier (most common first), then
// by descending score with the fill's letter table (a private copy when the list is shared).
WordListRef PrepareCandidates(const WordListRef& list);
