// The word list (words.txt): LoadWordList, then what the filler does with the length lists
// (letter statistics, pattern matching, candidate ordering).

#include "fuzz_support.h"

#include "engine/dictionary.h"
#include "engine/engine_state.h"
#include "engine/word_fill.h"

#include <cstring>

namespace {

void CheckLengthList(int length) {
    const WordListRef& list = DictionaryList(length);
    for (int i = 0; i < WordCount(list); ++i) {
        const char* word = (*list)[i];
        fuzz::Check(word && std::strlen(word) == static_cast<size_t>(length),
                    "a word in the wrong length list");
        for (int k = 0; k < length; ++k) {
            fuzz::Check(word[k] >= 'a' && word[k] <= 'z', "a word with a character not a-z");
        }
    }
}

// The first word of the list with every second letter opened, which that word must match.
void CheckPatternOf(int length) {
    const WordListRef& list = DictionaryList(length);
    if (length == 0 || WordCount(list) == 0) {
        return;
    }
    std::string pattern = (*list)[0];
    for (size_t i = 0; i < pattern.size(); i += 2) {
        pattern[i] = '?';
    }
    WordListRef matches = MatchPattern(pattern.c_str(), nullptr);
    fuzz::Check(WordCount(matches) >= 1, "a word does not match its own pattern");
    WordListRef candidates = PrepareCandidates(matches);
    fuzz::Check(WordCount(candidates) == WordCount(matches), "candidates lost words");
    ReleaseWordList(candidates);
    ReleaseWordList(matches);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("words.txt", data, size);
    fuzz::Check(LoadWordList(path.c_str()) == 1, "an existing word list did not load");
    CountLetters();
    for (int length = 0; length <= kMaxWordLength; ++length) {
        CheckLengthList(length);
        CheckPatternOf(length);
    }
    CountDictionaryMatches("???");
    return 0;
}
