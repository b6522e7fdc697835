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

// The words of source (or of the length list of the pattern's length) that fit the pattern,
// where "?" stands for any letter; none when no word fits.
WordListRef MatchPattern(const char* pattern, const WordListRef& source);
// Number of dictionary words that fit the pattern (matched against the full length list).
int CountDictionaryMatches(const char* pattern);

// Rebuilds the letter statistics from the length lists.
void CountLetters();
// Shuffles every length list with the engine's generator, then recounts the statistics (the
// counts of a list whose words did not change are kept: reordering does not change them).
void ShuffleWordLists();

// Fills row with the per-letter counts at position of the crossing list's words; returns the
// letters (bit c for letter c) that no word has there.
std::uint32_t CrossingLetterRow(const WordListRef& crossing, int position, std::int16_t row[26]);
// Product over the word's positions of the table's count for its letter; 0 when any count is
// 0, 2147483647 once the product overflows.
std::int32_t ScoreWord(const char* word, const std::int16_t table[][26]);
// The list to iterate for a slot: its first 100 words sorted by descending score with the
// engine's letter table (a private copy when the list is shared).
WordListRef PrepareCandidates(const WordListRef& list);
