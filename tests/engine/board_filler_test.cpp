#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <random>
#include <set>

#include "engine/arc_search.h"
#include "engine_test_support.h"

namespace {

using enginetest::EngineTest;
using enginetest::Letters;

class FillerTest : public EngineTest {
protected:
    // Words of the given length over the first `alphabet` letters, enough for free fills.
    static std::vector<std::string> Combinations(int length, int alphabet) {
        std::vector<std::string> words{""};
        for (int p = 0; p < length; ++p) {
            std::vector<std::string> longer;
            for (const std::string& word : words) {
                for (int c = 0; c < alphabet; ++c) {
                    longer.push_back(word + static_cast<char>('a' + c));
                }
            }
            words.swap(longer);
        }
        return words;
    }

    std::vector<std::string> Fill(const std::string& path, int width, int height,
                                  unsigned int seed = 1) {
        char buffer[kFillBufferSize];
        std::memset(buffer, '*', sizeof buffer);
        if (!GenerateFill(path.c_str(), buffer, seed)) {
            return {};
        }
        return Rows(buffer, width, height);
    }

    // Every across and down run of three or more cells in the output is a dictionary word.
    static bool RunsAreWords(const std::vector<std::string>& rows) {
        auto check = [](const std::string& run) {
            if (run.size() < 3) {
                return true;
            }
            std::string lower;
            for (char c : run) {
                lower += static_cast<char>(c - 'A' + 'a');
            }
            return WordCount(MatchPattern(lower.c_str(), nullptr)) > 0;
        };
        int height = static_cast<int>(rows.size());
        int width = static_cast<int>(rows[0].size());
        for (int dir = 0; dir < 2; ++dir) {
            for (int i = 0; i < (dir ? height : width); ++i) {
                std::string run;
                for (int j = 0; j <= (dir ? width : height); ++j) {
                    int end = dir ? width : height;
                    char c = j < end ? (dir ? rows[i][j] : rows[j][i]) : '#';
                    if (c == '#' || c == '.') {
                        if (!check(run)) {
                            return false;
                        }
                        run.clear();
                    } else {
                        run += c;
                    }
                }
            }
        }
        return true;
    }
};

TEST_F(FillerTest, FillsCrossingWordsAndRestoresEmptyCells) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"cat", "cow", "owl", "tea", "ate", "wet", "two", "act"}) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"   ..", ". ...", ". .#.", "....."});
    std::vector<std::string> rows = Fill(path, 5, 4);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].substr(3), "..");
    EXPECT_EQ(rows[1][0], '.');
    EXPECT_EQ(rows[2].substr(2), ".#.");
    EXPECT_EQ(rows[3], ".....");
    std::string across = rows[0].substr(0, 3);
    std::string down = {rows[0][1], rows[1][1], rows[2][1]};
    for (const std::string& word : {across, down}) {
        EXPECT_NE(std::string("CAT COW OWL TEA ATE WET TWO ACT").find(word), std::string::npos)
            << word;
    }
    EXPECT_NE(across, down); // the used-word rule within one solve
}

TEST_F(FillerTest, BoardWithoutOpenSlotsIsReturnedUnchanged) {
    std::vector<std::string> words = Letters();
    words.push_back("ok");
    LoadWords(words);
    // Only one- and two-cell runs are open: the filler never chooses those.
    std::string path = Layout({"? #a.", "#.#b#", "x#..#"});
    EXPECT_EQ(Fill(path, 5, 3), (std::vector<std::string>{"??#A.", "#.#B#", "X#..#"}));
}

TEST_F(FillerTest, CompleteLayoutWordsAreKeptAndJoinTheDictionary) {
    LoadWords(Letters());
    std::string path = Layout({"ZYX#", "#..#", "QOP#"});
    EXPECT_EQ(Fill(path, 4, 3), (std::vector<std::string>{"ZYX#", "#..#", "QOP#"}));
    std::vector<std::string> added = ListWords(DictionaryList(3));
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"qop", "zyx"}));
    // The added words stay for the rest of the process and are fixed on the board.
    EXPECT_TRUE(SlotList(SlotRef{0, 0, kAcross})->fixed);
    EXPECT_TRUE(Fill(path, 4, 3).size() == 3);
    EXPECT_EQ(WordCount(DictionaryList(3)), 2);
}

TEST_F(FillerTest, DictionaryWithoutSingleLettersCannotFillOneCellRuns) {
    LoadWords({"cat", "dog"});
    std::string path = Layout({"   ", "...", "..."});
    testing::internal::CaptureStdout();
    char buffer[kFillBufferSize] = {};
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 1), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "no words for ? at 0 0 down\nUnable to generate puzzle from " + path + "\n");
    EXPECT_EQ(CurrentFill().stats.attempts, 0); // a failed read ends the call at once
}

TEST_F(FillerTest, FirstSolveSeedsTheGeneratorOnce) {
    std::vector<std::string> words = Letters();
    for (const std::string& word : Combinations(4, 5)) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"    #    ", ".........", "    #    "});
    std::vector<std::string> first = Fill(path, 9, 3, 77);
    std::vector<std::string> second = Fill(path, 9, 3, 77);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first, second); // the second call goes on with the same generator

    ResetFillEngine();
    LoadWords(words);
    EXPECT_EQ(Fill(path, 9, 3, 77), first); // a fresh process with the same seed repeats itself
}

TEST_F(FillerTest, FailedAttemptsLeaveTheBufferUntouched) {
    // Every run has candidates, but no three rows of "abc"/"bcd" make columns of them.
    LoadWords({"abc", "bcd"});
    std::string path = Layout({"   ", "   ", "   "});
    Engine().settings.debug = true;
    char buffer[kFillBufferSize];
    std::memset(buffer, '*', sizeof buffer);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 9), 0);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CurrentFill().stats.attempts, 6);
    EXPECT_FALSE(CurrentFill().stats.firstAttemptOk);
    for (int attempt = 0; attempt < 6; ++attempt) {
        EXPECT_NE(err.find("Debug: Warning: SolveBoard failed; retrynum=" +
                           std::to_string(attempt) + "\n"),
                  std::string::npos);
    }
    EXPECT_NE(out.find("Debug: Using seed of 9\n"), std::string::npos);
    EXPECT_NE(out.find("Unable to generate puzzle from " + path + "\n"), std::string::npos);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '*'));
}

TEST_F(FillerTest, CancelledCallGivesUpAndLeavesTheBufferUntouched) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"cat", "cow", "owl", "tea", "ate", "wet", "two", "act"}) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"   ", "   ", "   "});
    char buffer[kFillBufferSize];
    std::memset(buffer, '*', sizeof buffer);
    std::atomic<bool> cancel{true};
    testing::internal::CaptureStdout();
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 5, &cancel), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '*'));

    // A flag that stays false changes nothing: the same seed in a fresh engine gives the board
    // of the call without one.
    cancel = false;
    ResetFillEngine();
    LoadWords(words);
    ASSERT_EQ(GenerateFill(path.c_str(), buffer, 5, &cancel), 1);
    std::vector<std::string> withFlag = Rows(buffer, 3, 3);
    ResetFillEngine();
    LoadWords(words);
    EXPECT_EQ(Fill(path, 3, 3, 5), withFlag);
}

TEST_F(FillerTest, ReachedDeadlineFailsTheRepairSearch) {
    LoadWords({"abc", "bcd", "cde"});
    std::string path = Layout({"   ", "   ", "   "});
    Engine().settings.timeLimit = 0;
    ASSERT_EQ(ReadBoard(path.c_str()), 1);
    BuildRepairQueue(SlotRef{0, 0, kAcross});
    CurrentFill().deadlineMs = 0;
    EXPECT_EQ(RepairSearch(CurrentFill().search.queueCount - 1, true), 0);
    testing::internal::CaptureStdout();
    char buffer[kFillBufferSize];
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 3), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(CurrentFill().stats.attempts, 6);
}

TEST_F(FillerTest, ChoosesTheOpenSlotWithFewestFittingWords) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"aaa", "aab", "aac", "bbb", "abcd", "bcda"}) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"   #    ", "........", "   #b   "});
    ASSERT_EQ(ReadBoard(path.c_str()), 1);
    std::optional<SlotRef> slot = ChooseSlot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(*slot, (SlotRef{4, 2, kAcross}));      // "b???" has one word, the others more
    EXPECT_EQ(PlaceWord(*slot, "abcd", nullptr), 0); // the one-cell run there only takes "b"
    ASSERT_EQ(PlaceWord(*slot, "bcda", nullptr), 1);
    EXPECT_EQ(*ChooseSlot(), (SlotRef{4, 0, kAcross})); // "????": two words
    ASSERT_EQ(PlaceWord(SlotRef{4, 0, kAcross}, "abcd", nullptr), 1);
    slot = ChooseSlot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(*slot, (SlotRef{0, 0, kAcross})); // equal weights: the first visited
}

// The consistent search settles first the cell with the fewest letters left by both runs through
// it, divided by one plus the dead ends of those runs in the call. Here the down run must start and
// end in a letter an across word starts with, so only bba and bxa are left to it: the cells read
// b / {b,x} / a down the left, {b,x,c} {a,d} beside the top b and {b} {c,d,e} beside the bottom a.
TEST_F(FillerTest, SearchSettlesTheCellWithFewestLettersPerConflictFirst) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"abc", "abd", "abe", "bba", "bxa", "bcd", "xxq"}) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"   ", " ##", "   "});
    const SlotRef down{0, 0, kDown};
    const SlotRef bottom{0, 2, kAcross};
    struct Case {
        std::uint32_t downConflicts;
        std::uint32_t bottomConflicts;
        CellRef expected;
    };
    for (const Case& c : {Case{0, 0, CellRef{2, 0}},    // two letters; first in row order
                          Case{1, 0, CellRef{0, 1}},    // two letters for two
                          Case{0, 5, CellRef{2, 2}}}) { // three letters for six
        SCOPED_TRACE(testing::Message() << c.downConflicts << " " << c.bottomConflicts);
        ASSERT_EQ(ReadBoard(path.c_str()), 1);
        auto& weights = CurrentFill().search.conflictWeight;
        std::memset(weights, 0, sizeof weights);
        weights[down.dir][down.x][down.y] = c.downConflicts;
        weights[bottom.dir][bottom.x][bottom.y] = c.bottomConflicts;
        std::optional<CellRef> cell = ArcFirstCell();
        ASSERT_TRUE(cell);
        EXPECT_EQ(*cell, c.expected);
    }
    std::vector<std::string> rows = Fill(path, 3, 3, 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], 'B');
    EXPECT_EQ(rows[2][0], 'A');
    EXPECT_TRUE(RunsAreWords(rows));
}

// The consistent search on its own, searching to the end (FillOrProveNone): a word comes up once on
// a board, except as the mirror of the run that crosses it at the same place of both. In this frame
// the top and left runs mirror each other at the top left corner, the right and bottom runs at the
// bottom right one.
TEST_F(FillerTest, ConsistentSearchRepeatsAWordOnlyAsItsMirror) {
    std::string path = Layout({"   ", " # ", "   "});
    struct Case {
        std::vector<std::string> words;
        int filled;
    };
    for (const Case& c : {Case{{"aba"}, 0}, // top and right would repeat it: no fill exists
                          Case{{"aba", "aca"}, 1}}) {
        SCOPED_TRACE(c.words.size());
        std::vector<std::string> words = Letters();
        words.insert(words.end(), c.words.begin(), c.words.end());
        LoadWords(words);
        EXPECT_EQ(FillOrProveNone(path.c_str()), c.filled);
        if (!c.filled) {
            continue;
        }
        const Board& board = CurrentFill().board;
        const std::string top{board.grid[0][0], board.grid[1][0], board.grid[2][0]};
        const std::string left{board.grid[0][0], board.grid[0][1], board.grid[0][2]};
        const std::string right{board.grid[2][0], board.grid[2][1], board.grid[2][2]};
        const std::string bottom{board.grid[0][2], board.grid[1][2], board.grid[2][2]};
        EXPECT_EQ(top, left);
        EXPECT_EQ(right, bottom);
        EXPECT_NE(top, right);
    }
    EXPECT_EQ(FillOrProveNone((path + ".missing").c_str()), -1);
}

TEST_F(FillerTest, PlaceWordChecksCrossingsAndLearnsDeadLetters) {
    std::vector<std::string> words = {"a", "b", "c", "cat", "bat", "tab", "ab"};
    LoadWords(words);
    // Across slot at the top; the down run through its first cell is two cells long.
    std::string path = Layout({"   ", " ..", "..."});
    ASSERT_EQ(ReadBoard(path.c_str()), 1);
    SlotRef top{0, 0, kAcross};
    std::uint32_t exclusions[17] = {};
    EXPECT_EQ(PlaceWord(top, "cat", exclusions), 0); // no two-letter word starts with "c"
    EXPECT_EQ(exclusions[0], 1u << ('c' - 'a'));
    EXPECT_EQ(PlaceWord(top, "cat", exclusions), 0);
    char pattern[18];
    ReadSlotPattern(top, pattern);
    EXPECT_STREQ(pattern, "???"); // refused words leave no letters behind

    EXPECT_EQ(PlaceWord(top, "tab", exclusions), 0); // no "t?" word either
    ASSERT_EQ(PlaceWord(top, "bat", exclusions), 0); // "b?" has no word... only "ab"
    ASSERT_EQ(PlaceWord(top, "ab", exclusions), 0);  // wrong length
    CurrentFill().search.used.push_back(DictionaryList(3)->operator[](0));
    EXPECT_EQ(PlaceWord(top, (*DictionaryList(3))[0], nullptr), 0); // already used
}

TEST_F(FillerTest, PlaceWordRefusesAWordThatLeavesACrossingCellNoLetter) {
    // The down run at the left starts under the top word and ends in the bottom run, whose words
    // all start with "a"; no down word ends in "a", so every top word is a dead end although the
    // down run keeps words. A down word ending in "a" makes the same word fit.
    std::string path = Layout({"   ", " ##", "   "});
    for (bool endsInA : {false, true}) {
        SCOPED_TRACE(endsInA);
        std::vector<std::string> words = Letters();
        words.insert(words.end(), {"abc", "aqz"});
        if (endsInA) {
            words.push_back("aba");
        }
        LoadWords(words);
        ASSERT_EQ(ReadBoard(path.c_str()), 1);
        SlotRef top{0, 0, kAcross};
        std::uint32_t exclusions[17] = {};
        EXPECT_EQ(PlaceWord(top, "abc", exclusions), endsInA ? 1 : 0);
        EXPECT_EQ(exclusions[0], endsInA ? 0u : 1u << ('a' - 'a'));
        char pattern[18];
        ReadSlotPattern(top, pattern);
        EXPECT_STREQ(pattern, endsInA ? "abc" : "???");
    }
}

TEST_F(FillerTest, QuickFillTakesTheFirstWordThatFits) {
    LoadWords({"a", "b", "c", "d", "bad", "cat", "ab", "ba"}); // list order: cat, bad
    std::string path = Layout({"   ", " ..", "..."});
    ASSERT_EQ(ReadBoard(path.c_str()), 1);
    SlotRef top{0, 0, kAcross};
    EXPECT_EQ(QuickFill(top), 1);
    char pattern[18];
    ReadSlotPattern(top, pattern);
    EXPECT_STREQ(pattern, "bad"); // "cat" (first in list order) has no "c?" crossing
    EXPECT_EQ(CurrentFill().search.used.size(), 1u);
    SlotRef down{0, 0, kDown};
    EXPECT_EQ(ListWords(SlotList(down)), (std::vector<std::string>{"ba"}));
}

TEST_F(FillerTest, RepairQueueCollectsCompleteCrossingsLargestListFirst) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"abc", "bcd", "cde", "ade", "bbb", "aaa", "ccc"}) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"a#c", "b#d", "   "});
    ASSERT_EQ(ReadBoard(path.c_str()), 1);
    // The down runs hold letters but are open; fill them to make them complete, unfixed.
    ASSERT_EQ(PlaceWord(SlotRef{0, 0, kDown}, "abc", nullptr), 1);
    ASSERT_EQ(PlaceWord(SlotRef{2, 0, kDown}, "cde", nullptr), 1);
    BuildRepairQueue(SlotRef{0, 2, kAcross});
    const SearchState& search = CurrentFill().search;
    ASSERT_GE(search.queueCount, 3);
    EXPECT_EQ(search.queue[0], (SlotRef{0, 2, kAcross}));
    std::set<std::pair<int, int>> queued{{search.queue[1].x, search.queue[1].dir},
                                         {search.queue[2].x, search.queue[2].dir}};
    EXPECT_TRUE(queued.count({0, kDown}) && queued.count({2, kDown}));
}

TEST_F(FillerTest, FillsTheShippedTestLayoutsWithTheShippedWords) {
    std::string source = enginetest::SourceFolder();
    ASSERT_EQ(LoadWordList((source + "/data/resources/words.txt").c_str()), 1);
    for (const char* name :
         {"03-ladder", "05-diamond", "06-lattice-circle", "07-round-crossword"}) {
        std::string path = source + "/tests/layouts/" + name + ".layout";
        std::vector<std::string> rows = Fill(path, 17, 17, 5);
        ASSERT_EQ(rows.size(), 17u) << name;
        EXPECT_TRUE(RunsAreWords(rows)) << name;
        for (const std::string& row : rows) {
            EXPECT_EQ(row.find('?'), std::string::npos) << name << ": " << row;
        }
    }
}

// Files a player can edit must end in the reader's failure path with its message.
struct BadLayout {
    const char* name;
    std::string bytes;
    const char* message;
};

class BadLayoutTest : public FillerTest, public testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayoutTest, FailsWithItsMessage) {
    LoadWords(Letters());
    std::string path = File("bad.layout", GetParam().bytes);
    char buffer[kFillBufferSize];
    std::memset(buffer, '*', sizeof buffer);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 1), 0);
    std::string output =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    std::string expected = GetParam().message;
    size_t at = expected.find("%s");
    if (at != std::string::npos) {
        expected.replace(at, 2, path);
    }
    EXPECT_NE(output.find(expected), std::string::npos) << output;
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '*'));
}

std::vector<std::string> Rows(int count, const std::string& row) {
    return std::vector<std::string>(static_cast<size_t>(count), row);
}

INSTANTIATE_TEST_SUITE_P(
    ReadBoard, BadLayoutTest,
    testing::Values(
        BadLayout{"empty", "", "wordfill: pattern %s too short\n"},
        BadLayout{"header_only", "Lattice Marquee Layout\r\n-\r\n", "pattern %s too short\n"},
        BadLayout{"two_rows", enginetest::LayoutText(Rows(2, "a b")), "pattern %s too short\n"},
        BadLayout{"narrow", enginetest::LayoutText(Rows(5, "ab")), "pattern %s too small\n"},
        BadLayout{"wide", enginetest::LayoutText(Rows(5, std::string(18, '#'))),
                  "wordfill: pattern '##################' too large\n"},
        BadLayout{"ragged", enginetest::LayoutText({"a b", "a b", "a  b"}),
                  "wordfill: line <a  b> too short\n"},
        BadLayout{"eighteen_rows", enginetest::LayoutText(Rows(18, "#a#")),
                  "wordfill: pattern %s too long\n"},
        BadLayout{"line_past_the_buffer", enginetest::LayoutText({std::string(600, '#')}),
                  "too large\n"},
        BadLayout{"long_later_row", enginetest::LayoutText({"#a#", std::string(1200, '#')}),
                  "too short\n"},
        BadLayout{"nul_byte", enginetest::LayoutText({"#a#", std::string("#\0#", 3), "#b#"}),
                  "wordfill: line <#> too short\n"},
        BadLayout{"digit", enginetest::LayoutText({"#a#", "#1#", "#b#"}),
                  "no words for a1b at 1 0 down\n"},
        BadLayout{"high_byte", enginetest::LayoutText({"#a#", "#\xFF#", "###"}),
                  "no words for a\xFF at 1 0 down\n"},
        BadLayout{"missing_header", "   \r\n   \r\n   \r\n", "pattern %s too short\n"}),
    [](const testing::TestParamInfo<BadLayout>& info) { return std::string(info.param.name); });

TEST_F(FillerTest, MissingLayoutPrintsTheSystemError) {
    LoadWords(Letters());
    std::string path = (folder_ / "nowhere.layout").string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    char buffer[kFillBufferSize];
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 1), 0);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path + ": No such file or directory"), std::string::npos);
    EXPECT_EQ(out, "Unable to generate puzzle from " + path + "\n");
}

TEST_F(FillerTest, EmptyDictionaryFailsEveryLayout) {
    LoadWords({});
    std::string path = Layout({"   ", "...", "..."});
    testing::internal::CaptureStdout();
    char buffer[kFillBufferSize];
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 1), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no words for ??? at 0 0 across\n"),
              std::string::npos);
}

} // namespace

namespace {

// Random bytes in place of a layout or a word list: every call ends in a result or a failure.
TEST_F(FillerTest, RandomFilesNeverBreakTheReaders) {
    const std::string alphabet = std::string(" .#?aZq\r\n\xff", 10) + std::string(1, '\0');
    std::mt19937 random(11);
    auto randomBytes = [&](size_t most) {
        std::string bytes(random() % most, ' ');
        for (char& c : bytes) {
            c = alphabet[random() % alphabet.size()];
        }
        return bytes;
    };
    for (int round = 0; round < 40; ++round) {
        std::string words = File("w.txt", randomBytes(400) + enginetest::Joined(Letters()));
        ASSERT_EQ(LoadWordList(words.c_str()), 1);
        Engine().settings.retryCount = 0;
        Engine().settings.timeLimit = 0;
        for (int file = 0; file < 10; ++file) {
            std::string rows;
            int height = 2 + static_cast<int>(random() % 18);
            int width = 2 + static_cast<int>(random() % 17);
            for (int y = 0; y < height; ++y) {
                std::string row = randomBytes(3);
                row.resize(static_cast<size_t>(width), ' ');
                for (char& c : row) {
                    c = random() % 3 ? c : alphabet[random() % 4];
                }
                rows += row + (random() % 8 ? "\r\n" : "\n");
            }
            std::string path = File("r.layout", "h\r\n-\r\n" + rows + randomBytes(20));
            char buffer[kFillBufferSize];
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            int filled = GenerateFill(path.c_str(), buffer, 1);
            testing::internal::GetCapturedStdout();
            testing::internal::GetCapturedStderr();
            EXPECT_TRUE(filled == 0 || filled == 1);
        }
    }
}

// Rare words only where the grid needs them: a slot any word fits always gets a common one.
TEST_F(FillerTest, CommonWordsAreChosenWhereTheyFit) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"cat", "dog", "#tier 5", "yak", "gnu", "emu", "owl", "zzz"}) {
        words.push_back(word);
    }
    LoadWords(words);
    std::string path = Layout({"   ", "...", "   "});
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        ResetFillEngine();
        LoadWords(words);
        std::vector<std::string> rows = Fill(path, 3, 3, seed);
        ASSERT_EQ(rows.size(), 3u);
        std::set<std::string> across{rows[0], rows[2]};
        EXPECT_EQ(across, (std::set<std::string>{"CAT", "DOG"})) << seed;
    }
}

// The tools read what a call did from the call itself, not from state another call may change.
TEST_F(FillerTest, EachCallReportsItsOwnStatistics) {
    std::vector<std::string> words = Letters();
    for (const char* word : {"cat", "cow", "owl", "tea", "ate", "wet", "two", "act"}) {
        words.push_back(word);
    }
    LoadWords(words);
    char buffer[kFillBufferSize];
    FillStats filled;
    std::string path = Layout({"    ", " ...", " ...", " ..."}, "four.layout");
    testing::internal::CaptureStdout();
    EXPECT_EQ(GenerateFill(path.c_str(), buffer, 4, nullptr, &filled), 0); // no four-letter word
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(filled.attempts, 0); // the layout cannot be read: no attempt starts
    path = Layout({"   ", "...", "   "}, "two.layout");
    ASSERT_EQ(GenerateFill(path.c_str(), buffer, 4, nullptr, &filled), 1);
    EXPECT_EQ(filled.attempts, 1);
    EXPECT_TRUE(filled.firstAttemptOk);
    EXPECT_EQ(filled.width, 3);
    EXPECT_EQ(filled.height, 3);
}

} // namespace
