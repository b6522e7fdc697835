// The shipped word list keeps the rules tools/wordlist/make_words.py applies: no abbreviations,
// Roman numerals or offensive words; everyday words (also those an offensive stem sits inside)
// stay; '#tier N' markers rank the words, most common first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct WordList {
    std::map<std::string, int> tierOf;
    std::vector<std::string> faults;
};

fs::path WordsFile() {
    const char* dir = std::getenv("LM_GAME_DIR");
    return (dir ? fs::path(dir) : fs::current_path()) / "data" / "resources" / "words.txt";
}

bool IsWord(const std::string& line) {
    return !line.empty() && line.size() <= 17 &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The tier a '#tier N' line names, or 0 when the line is not a well-formed marker.
int MarkerTier(const std::string& line) {
    const bool wellFormed =
        line.size() == 7 && line.rfind("#tier ", 0) == 0 && line[6] >= '1' && line[6] <= '9';
    return wellFormed ? line[6] - '0' : 0;
}

// Reads the list as the engine does (a-z lines are words, '#' lines are not) and notes every
// line that breaks the format: a malformed or descending tier marker, a word out of order.
WordList ReadWordList() {
    WordList list;
    std::ifstream in(WordsFile(), std::ios::binary);
    EXPECT_TRUE(in) << WordsFile();
    int tier = 1;
    std::string previous;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (const int next = MarkerTier(line); next > 0) {
            if (next <= tier && !list.tierOf.empty()) {
                list.faults.push_back("line " + std::to_string(number) + ": tier not ascending");
            }
            tier = next;
            previous.clear();
        } else if (line.rfind("#tier", 0) == 0) {
            list.faults.push_back("line " + std::to_string(number) + ": bad marker " + line);
        } else if (line.empty() || line[0] != '#') {
            if (!IsWord(line) || line <= previous) {
                list.faults.push_back("line " + std::to_string(number) + ": " + line);
            }
            if (!list.tierOf.emplace(line, tier).second) {
                list.faults.push_back("twice: " + line);
            }
            previous = line;
        }
    }
    return list;
}

const WordList& Words() {
    static const WordList list = ReadWordList();
    return list;
}

TEST(WordListRules, EveryLineIsAWordOrAnAscendingTierMarker) {
    const WordList& list = Words();
    EXPECT_GT(list.tierOf.size(), 20000u);
    EXPECT_TRUE(list.faults.empty())
        << list.faults.size()
        << " faults, first: " << (list.faults.empty() ? "" : list.faults.front());
}

struct Expected {
    const char* kind;
    const char* words;
    bool present;
};

// Words are separated by spaces; a present word may name its tier as word:N.
const Expected kCases[] = {
    {"abbreviation", "est tsp rte dds eds ani esp sec mes ids pis", false},
    {"roman numeral", "iii lii xci xxv xiv xii lvi xix", false},
    {"slur or obscenity",
     "cocksucker motherfucking fuckers niggaz redskin chink gook gyp retard squaw dyke turd piss "
     "fuck shit cunt nigger faggot whore slut bitch crap pee poop",
     false},
    {"everyday word", "house:1 water:1 happy:1 garden:1 pawn knob cocktail cockpit mix", true},
    {"word around an offensive stem", "spaces assess butter scrap class bass shell hello", true},
    {"letter", "a b c d e f g h i j k l m n o p q r s t u v w x y z", true},
    {"two-letter word", "an at be by do go he if in is it me my no of on or so to up us we", true},
};

TEST(WordListRules, KnownWordsAreInOrOut) {
    const WordList& list = Words();
    for (const Expected& expected : kCases) {
        std::istringstream words(expected.words);
        for (std::string entry; words >> entry;) {
            const size_t colon = entry.find(':');
            const std::string word = entry.substr(0, colon);
            const auto it = list.tierOf.find(word);
            EXPECT_EQ(it != list.tierOf.end(), expected.present) << expected.kind << ": " << word;
            if (colon != std::string::npos && it != list.tierOf.end()) {
                EXPECT_EQ(it->second, std::stoi(entry.substr(colon + 1))) << "tier of " << word;
            }
        }
    }
}

} // namespace
