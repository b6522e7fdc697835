/*
 * Tests for the dictionary: loading a word list into one list per word length, matching letter
 * patterns against those lists, letter statistics, crossing rows, word scores, candidate ordering,
 * shuffling, added words and commonness tiers. Each test loads words, reads the per-length lists
 * through DictionaryList, and checks what MatchPattern, CountLetters, CrossingLetterRow, ScoreWord
 * and PrepareCandidates return. MatchPattern gives either a shared view of a list or a private
 * filtered copy, and several tests check which one it gave and who holds it. The fixture resets
 * the engine before and after each test, so no words or statistics carry over between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine_test_support.h"

namespace {

using enginetest::EngineTest;

// The fixture adds nothing of its own; EngineTest supplies the temporary folder, File, LoadWords
// and ListWords.
class DictionaryTest : public EngineTest {};

TEST_F(DictionaryTest, LoadsWordsByLengthInReverseFileOrder) {
    // Last line without a line feed, Windows line ends, capitals, a duplicate.
    std::string path = File("w.txt", "cat\r\nDOG\r\nOwl\ncat\nemu\r\nbee");
    // LoadWordList returns 1 when it loads the file and 0 when it fails, as the missing-file test
    // shows.
    ASSERT_EQ(LoadWordList(path.c_str()), 1);
    // The loader strips "\r", lowercases and keeps duplicates, then stores words in reverse file
    // order: cat, dog, owl, cat, emu, bee becomes bee, emu, cat, owl, dog, cat.
    EXPECT_EQ(ListWords(DictionaryList(3)),
              (std::vector<std::string>{"bee", "emu", "cat", "owl", "dog", "cat"}));
}

TEST_F(DictionaryTest, FinalLineFeedIsOptional) {
    std::string with = File("a.txt", "ant\nbat\r\n");
    std::string without = File("b.txt", "ant\nbat");
    ASSERT_EQ(LoadWordList(with.c_str()), 1);
    std::vector<std::string> first = ListWords(DictionaryList(3));
    ASSERT_EQ(LoadWordList(without.c_str()), 1);
    EXPECT_EQ(ListWords(DictionaryList(3)), first);
    // Both files give bat before ant, so a trailing "\r\n" adds no empty word and changes nothing
    // else.
    EXPECT_EQ(first, (std::vector<std::string>{"bat", "ant"}));
}

TEST_F(DictionaryTest, RejectsWordsThatAreNotPlainLetters) {
    std::string bytes = "don't\nx-ray\nice cream\ncaf\xC3\xA9\nr2d2\n"
                        "abcdefghijklmnopq\nabcdefghijklmnopqr\nok\n";
    // The explicit length of 6 keeps the NUL byte inside the line; a plain literal would end at
    // it.
    bytes += std::string("nu\0ll\n", 6);
    bytes += std::string(5000, 'a') + "\n"; // far longer than any word
    ASSERT_EQ(LoadWordList(File("w.txt", bytes).c_str()), 1);
    int words = 0;
    // Lengths 1 to 17 are summed because 17 letters is the longest accepted word; the 18-letter
    // line is rejected.
    for (int n = 1; n <= 17; ++n) {
        words += WordCount(DictionaryList(n));
    }
    // Only "ok" and the 17-letter word survive; an apostrophe, hyphen, space, non-ASCII byte,
    // digit, NUL or excess length each rejects a line.
    EXPECT_EQ(words, 2);
    EXPECT_EQ(ListWords(DictionaryList(2)), (std::vector<std::string>{"ok"}));
    EXPECT_EQ(ListWords(DictionaryList(17)), (std::vector<std::string>{"abcdefghijklmnopq"}));
}

TEST_F(DictionaryTest, EmptyFileGivesNoWords) {
    ASSERT_EQ(LoadWordList(File("w.txt", "").c_str()), 1);
    // Length 0 is asked for too, and it must also answer with an empty list.
    for (int n = 0; n <= 17; ++n) {
        EXPECT_EQ(WordCount(DictionaryList(n)), 0) << n;
    }
}

TEST_F(DictionaryTest, MissingFileFailsWithItsMessages) {
    // A word is loaded first so that the last check can show a failed load discards the previous
    // dictionary.
    LoadWords({"cat"});
    std::string path = (folder_ / "missing.txt").string();
    // Both streams are captured before the call, because the failure writes one message to each.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadWordList(path.c_str()), 0);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "Unable to load dictionary " + path + "\n");
    // Only the "path: " prefix is checked on stderr, since the text after it comes from the system
    // error.
    EXPECT_NE(err.find(path + ": "), std::string::npos);
    EXPECT_EQ(WordCount(DictionaryList(3)), 0); // the old words are gone
}

TEST_F(DictionaryTest, AllOpenPatternIsAViewOfTheLengthList) {
    LoadWords({"cat", "cot", "dog"});
    // A null second argument matches against the dictionary's own length list.
    WordListRef view = MatchPattern("???", nullptr);
    ASSERT_TRUE(view);
    // An all-'?' pattern filters nothing, so it returns a view whose parent is the length list and
    // whose items are that list's array.
    EXPECT_EQ(view->parent, DictionaryList(3));
    EXPECT_TRUE(SameItems(view, DictionaryList(3)));
    EXPECT_EQ(view->count, 3);
    // A view of a view still reads the dictionary's array and is shared again.
    WordListRef again = MatchPattern("???", view);
    EXPECT_TRUE(SameItems(again, DictionaryList(3)));
    // The parent is the view passed in, not the dictionary list, while the items still point at
    // the dictionary's array.
    EXPECT_EQ(again->parent, view);
    // No words of that length: none.
    EXPECT_FALSE(MatchPattern("????", nullptr));
}

TEST_F(DictionaryTest, PatternWithLettersIsAFilteredCopy) {
    LoadWords({"cat", "cot", "dog", "cut", "act"});
    WordListRef match = MatchPattern("c?t", nullptr);
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->parent);
    EXPECT_FALSE(SameItems(match, DictionaryList(3)));
    // The dictionary list is act, cut, dog, cot, cat, and the filter keeps the c?t words in that
    // order.
    EXPECT_EQ(ListWords(match), (std::vector<std::string>{"cut", "cot", "cat"}));
    EXPECT_FALSE(MatchPattern("x??", nullptr));
    EXPECT_FALSE(MatchPattern("c!t", nullptr));

    // Matching against a private list keeps that list's order; an all-open pattern copies it.
    WordListRef narrower = MatchPattern("??t", match);
    EXPECT_EQ(ListWords(narrower), (std::vector<std::string>{"cut", "cot", "cat"}));
    // Every word passed the filter, yet the result is a new array rather than a view of match.
    EXPECT_FALSE(SameItems(narrower, match));
    EXPECT_EQ(ListWords(MatchPattern("?o?", match)), (std::vector<std::string>{"cot"}));
}

TEST_F(DictionaryTest, WritingToAOneLetterMatchLeavesLaterMatchesAlone) {
    LoadWords({"cat", "cot", "cut", "dog"});
    WordListRef first = MatchPattern("c??", nullptr);
    WordListRef second = MatchPattern("c??", nullptr);
    ASSERT_TRUE(first && second);
    std::vector<std::string> expected = ListWords(second);
    EXPECT_EQ(expected, (std::vector<std::string>{"cut", "cot", "cat"}));
    // Appending to first must reach neither second nor any later match of the same pattern.
    add_to_wlist(first, "cab");
    // table is a reference to the array, so sizeof gives the whole array and the memset clears
    // every position.
    auto& table = CurrentFill().search.letterTable;
    std::memset(table, 0, sizeof table);
    table[0]['c' - 'a'] = 1;
    table[1]['a' - 'a'] = 9;
    table[1]['o' - 'a'] = 5;
    table[1]['u' - 'a'] = 1;
    table[2]['t' - 'a'] = 1;
    // Scores are products over positions: cat is 1*9*1 = 9, cot is 1*5*1 = 5 and cut is 1*1*1 = 1,
    // so the descending order is cat, cot, cut.
    WordListRef sorted = PrepareCandidates(second); // sorted in place: the only holder
    EXPECT_EQ(ListWords(sorted), (std::vector<std::string>{"cat", "cot", "cut"}));
    // A fresh match still has the unsorted order, so sorting second in place left the dictionary's
    // order alone.
    EXPECT_EQ(ListWords(MatchPattern("c??", nullptr)), expected);
    EXPECT_EQ(ListWords(first), (std::vector<std::string>{"cut", "cot", "cat", "cab"}));
}

// The bit-set index must give exactly what a walk over the list gives, in the same order.
TEST_F(DictionaryTest, IndexedMatchingAgreesWithAPlainScan) {
    // A fixed seed makes the words and patterns the same on every run.
    std::mt19937 random(5);
    std::vector<std::string> words;
    for (int i = 0; i < 700; ++i) {
        std::string word;
        for (int p = 0; p < 5; ++p) {
            // Five letters from a to d give only 1024 possible words, so 700 draws include
            // duplicates and most patterns match many words.
            word += static_cast<char>('a' + random() % 4);
        }
        words.push_back(word);
    }
    LoadWords(words);
    // The shuffle ensures the index must follow the list's current order, not the reverse file
    // order.
    ShuffleWordLists();
    WordListRef full = DictionaryList(5);
    for (int trial = 0; trial < 200; ++trial) {
        std::string pattern;
        for (int p = 0; p < 5; ++p) {
            // Each position is '?' half the time, otherwise a fixed letter from a to d.
            pattern += random() % 2 ? '?' : static_cast<char>('a' + random() % 4);
        }
        std::vector<std::string> expected;
        for (const std::string& word : ListWords(full)) {
            bool fits = true;
            for (int p = 0; p < 5; ++p) {
                fits = fits && (pattern[p] == '?' || pattern[p] == word[p]);
            }
            if (fits) {
                expected.push_back(word);
            }
        }
        EXPECT_EQ(ListWords(MatchPattern(pattern.c_str(), nullptr)), expected) << pattern;
        // The counting call must agree with the length of the list the scan built.
        EXPECT_EQ(CountDictionaryMatches(pattern.c_str()), static_cast<int>(expected.size()));
    }
}

TEST_F(DictionaryTest, CountsLettersPerLengthAndPosition) {
    LoadWords({"cat", "cot", "dog", "ox"});
    CountLetters();
    // stats is indexed by word length, then position, then letter; length 2 is kept apart from
    // length 3.
    const auto& stats = CurrentFill().words.stats;
    EXPECT_EQ(stats[3][0]['c' - 'a'], 2);
    EXPECT_EQ(stats[3][1]['o' - 'a'], 2);
    EXPECT_EQ(stats[3][2]['t' - 'a'], 2);
    EXPECT_EQ(stats[3][2]['g' - 'a'], 1);
    EXPECT_EQ(stats[2][1]['x' - 'a'], 1);
    // "ox" has o at position 0 but is length 2, so length 3's count for o there stays 0.
    EXPECT_EQ(stats[3][0]['o' - 'a'], 0);
}

TEST_F(DictionaryTest, StatisticsFollowTheWordsThroughShufflesAndAdditions) {
    LoadWords({"cat", "cot", "dog"});
    ShuffleWordLists();
    // The reference stays bound to the live table, so the later checks read counts rebuilt after
    // each change.
    const auto& stats = CurrentFill().words.stats;
    EXPECT_EQ(stats[3][0]['c' - 'a'], 2);
    ShuffleWordLists();
    EXPECT_EQ(stats[3][0]['c' - 'a'], 2);
    // After cub is added and the lists are shuffled, c leads three words and b ends one; the
    // shuffle brought the counts up to date without a call to CountLetters.
    AddDictionaryWord("cub");
    ShuffleWordLists();
    EXPECT_EQ(stats[3][0]['c' - 'a'], 3);
    EXPECT_EQ(stats[3][2]['b' - 'a'], 1);
    LoadWords({"owl"});
    ShuffleWordLists();
    // Reloading replaces the counts, so the old c words no longer count.
    EXPECT_EQ(stats[3][0]['c' - 'a'], 0);
    EXPECT_EQ(stats[3][0]['o' - 'a'], 1);
}

TEST_F(DictionaryTest, CrossingRowComesFromStatisticsOrFromTheList) {
    LoadWords({"cat", "cot", "dog", "cut"});
    CountLetters();
    std::int16_t row[26];
    // The row counts each letter at position 1 of the matched words: a in cat, o in cot and dog, u
    // in cut.
    std::uint32_t dead = CrossingLetterRow(MatchPattern("???", nullptr), 1, row);
    EXPECT_EQ(row['a' - 'a'], 1);
    EXPECT_EQ(row['o' - 'a'], 2);
    EXPECT_EQ(row['u' - 'a'], 1);
    // The return value sets one bit per letter with a zero count, which here is every letter
    // except a (bit 0), o (bit 14) and u (bit 20).
    EXPECT_EQ(dead, ((1u << 26) - 1) & ~((1u << 0) | (1u << 14) | (1u << 20)));

    dead = CrossingLetterRow(MatchPattern("c??", nullptr), 2, row);
    EXPECT_EQ(row['t' - 'a'], 3);
    EXPECT_EQ(dead, ((1u << 26) - 1) & ~(1u << ('t' - 'a')));

    // A null list leaves no letter possible, so all 26 bits are set.
    EXPECT_EQ(CrossingLetterRow(nullptr, 0, row), (1u << 26) - 1);
}

TEST_F(DictionaryTest, ScoreIsTheProductOfCrossingCounts) {
    std::int16_t table[17][26] = {};
    table[0]['c' - 'a'] = 3;
    table[1]['a' - 'a'] = 5;
    table[2]['t' - 'a'] = 7;
    // The score is the product of the table entries for each letter at its position: 3 * 5 * 7 =
    // 105.
    EXPECT_EQ(ScoreWord("cat", table), 105);
    EXPECT_EQ(ScoreWord("cot", table), 0); // no crossing word takes an "o" there

    for (auto& row : table) {
        std::fill(std::begin(row), std::end(row), std::int16_t{30000});
    }
    // 30000 squared is 900000000, which still fits in an int.
    EXPECT_EQ(ScoreWord("aa", table), 900000000);
    // 30000 cubed is far above 2147483647, so the score is capped there.
    EXPECT_EQ(ScoreWord("aaa", table), 2147483647);
    EXPECT_EQ(ScoreWord("aaaaaaaaaaaaaaaaa", table), 2147483647);
    table[16]['b' - 'a'] = 0;
    // A zero at the last position still gives 0 after the product has reached the cap.
    EXPECT_EQ(ScoreWord("aaaaaaaaaaaaaaaab", table), 0);
}

TEST_F(DictionaryTest, PreparedCandidatesSortTheFirstHundredByScore) {
    std::vector<std::string> words;
    for (int i = 0; i < 120; ++i) {
        // The first letter cycles a to z and the second counts up every 26 words, so the 120
        // three-letter words are distinct.
        words.push_back(std::string(1, static_cast<char>('a' + i % 26)) +
                        static_cast<char>('a' + i / 26) + "z");
    }
    LoadWords(words);
    auto& table = CurrentFill().search.letterTable;
    std::memset(table, 0, sizeof table);
    for (int c = 0; c < 26; ++c) {
        // Only position 0 varies, so a word's score is its first letter's index plus one.
        table[0][c] = static_cast<std::int16_t>(c + 1);
        table[1][c] = 1;
        table[2][c] = 1;
    }
    WordListRef view = MatchPattern("???", nullptr);
    std::vector<std::string> before = ListWords(view);
    WordListRef candidates = PrepareCandidates(view);
    ASSERT_TRUE(candidates);
    EXPECT_NE(candidates, view); // a view is never sorted in place
    EXPECT_FALSE(candidates->parent);
    EXPECT_EQ(ListWords(view), before);
    std::vector<std::string> sorted = ListWords(candidates);
    for (int i = 1; i < 100; ++i) {
        EXPECT_GE(sorted[i - 1][0], sorted[i][0]) << i;
    }
    // Only the first 100 entries are sorted; the remaining 20 keep their places from the unsorted
    // view.
    EXPECT_TRUE(std::equal(sorted.begin() + 100, sorted.end(), before.begin() + 100));

    // A private list with one holder is sorted in place; short lists are used as they are.
    WordListRef own = MatchPattern("??z", nullptr);
    EXPECT_EQ(PrepareCandidates(own), own);
    WordListRef single = MatchPattern("abz", nullptr);
    // A one-word list is returned as it is.
    EXPECT_EQ(PrepareCandidates(single), single);
    EXPECT_FALSE(PrepareCandidates(nullptr));
}

TEST_F(DictionaryTest, ShuffleKeepsEveryWord) {
    std::vector<std::string> words;
    for (int i = 0; i < 50; ++i) {
        words.push_back(std::string("ab") + static_cast<char>('a' + i % 26) +
                        static_cast<char>('a' + i / 26));
    }
    LoadWords(words);
    std::vector<std::string> before = ListWords(DictionaryList(4));
    // Seeding the engine's own generator makes this shuffle repeatable, so the order check cannot
    // fail by chance.
    CurrentFill().random.seed(3);
    ShuffleWordLists();
    std::vector<std::string> after = ListWords(DictionaryList(4));
    EXPECT_NE(after, before);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    // After sorting, both orders hold the same 50 words, so none was lost or duplicated.
    EXPECT_EQ(after, before);
}

TEST_F(DictionaryTest, AddedWordsGoThroughTheLoadFilter) {
    LoadWords({"cat"});
    const char* added = AddDictionaryWord("Emu");
    ASSERT_NE(added, nullptr);
    // The added word comes back lowercased and is the stored text.
    EXPECT_STREQ(added, "emu");
    EXPECT_EQ(AddDictionaryWord("e-mu"), nullptr);
    // An added word goes at the end of its list, not at the front as loaded words do.
    EXPECT_EQ(ListWords(DictionaryList(3)), (std::vector<std::string>{"cat", "emu"}));
    EXPECT_EQ(ListWords(MatchPattern("e??", nullptr)), (std::vector<std::string>{"emu"}));
}

// A word added after a pattern was matched is offered the next time that pattern is matched:
// a remembered match must not hide it.
TEST_F(DictionaryTest, AddedWordJoinsPatternsMatchedBefore) {
    LoadWords({"cat", "cot", "dog"});
    // Loading gives dog, cot, cat, so both patterns match cot then cat.
    ASSERT_EQ(ListWords(MatchPattern("c??", nullptr)), (std::vector<std::string>{"cot", "cat"}));
    ASSERT_EQ(ListWords(MatchPattern("??t", nullptr)), (std::vector<std::string>{"cot", "cat"}));
    ASSERT_NE(AddDictionaryWord("cut"), nullptr);
    EXPECT_EQ(ListWords(MatchPattern("c??", nullptr)),
              (std::vector<std::string>{"cot", "cat", "cut"}));
    EXPECT_EQ(ListWords(MatchPattern("??t", nullptr)),
              (std::vector<std::string>{"cot", "cat", "cut"}));
    // cat, cot and cut all fit c?t.
    EXPECT_EQ(CountDictionaryMatches("c?t"), 3);
}

// The word list may mark commonness tiers: "#tier N" gives the words after it tier N; words
// before any mark are tier 1; other lines starting with "#" are no words.
TEST_F(DictionaryTest, TierMarksGiveWordsTheirTierAndCommonWordsComeFirst) {
    // "# a note" is skipped, and "#tier 12" is ignored as a mark, so zebu and owl stay in tier 3.
    LoadWords({"cat", "dog", "#tier 2", "emu", "gnu", "# a note", "#tier 3", "yak", "#tier 12",
               "zebu", "owl"});
    struct Case {
        const char* word;
        int tier;
    };
    for (const Case& c : {Case{"cat", 1}, Case{"dog", 1}, Case{"emu", 2}, Case{"gnu", 2},
                          Case{"yak", 3}, Case{"owl", 3}, Case{"zebu", 3}}) {
        // A pattern with no '?' is the word itself and matches exactly that entry.
        WordListRef match = MatchPattern(c.word, nullptr);
        ASSERT_EQ(WordCount(match), 1) << c.word;
        EXPECT_EQ(WordTier((*match)[0]), c.tier) << c.word; // "#tier 12" is no mark
    }
    // Most common tier first, reverse file order inside a tier.
    EXPECT_EQ(ListWords(DictionaryList(3)),
              (std::vector<std::string>{"dog", "cat", "gnu", "emu", "owl", "yak"}));
    // A string literal still gets tier 1.
    EXPECT_EQ(WordTier("cat"), 1); // not a dictionary entry
}

TEST_F(DictionaryTest, ShuffleMixesEachTierButKeepsTheirOrder) {
    std::vector<std::string> lines;
    for (int tier = 1; tier <= 3; ++tier) {
        lines.push_back("#tier " + std::to_string(tier));
        for (int i = 0; i < 40; ++i) {
            // Each tier's words begin with 'a' + tier, so tier 1 starts with b, tier 2 with c and
            // tier 3 with d.
            lines.push_back(std::string(1, static_cast<char>('a' + tier)) +
                            static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26));
        }
    }
    LoadWords(lines);
    std::vector<std::string> before = ListWords(DictionaryList(3));
    CurrentFill().random.seed(11);
    ShuffleWordLists();
    std::vector<std::string> after = ListWords(DictionaryList(3));
    EXPECT_NE(after, before);
    for (size_t i = 0; i < after.size(); ++i) {
        // Entry i begins with 'b' + i / 40, so each tier stays in its own block of 40 and the
        // blocks keep their order.
        EXPECT_EQ(after[i][0], 'b' + static_cast<int>(i / 40)) << i;
    }
}

TEST_F(DictionaryTest, CandidatesRankByTierBeforeScore) {
    LoadWords({"bat", "#tier 2", "cat", "#tier 4", "hat"});
    auto& table = CurrentFill().search.letterTable;
    std::memset(table, 0, sizeof table);
    table[0]['b' - 'a'] = 1;
    table[0]['c' - 'a'] = 5;
    table[0]['h' - 'a'] = 9;
    table[1]['a' - 'a'] = 1;
    table[2]['t' - 'a'] = 1;
    // The scores are bat 1, cat 5 and hat 9, yet the tiers are 1, 2 and 4, so tier order wins over
    // score.
    WordListRef candidates = PrepareCandidates(MatchPattern("?at", nullptr));
    EXPECT_EQ(ListWords(candidates), (std::vector<std::string>{"bat", "cat", "hat"}));
}

} // namespace
