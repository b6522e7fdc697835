// Layout files: the grid's reader (LoadLayout, then slot discovery and walls, as a mode does
// after loading a level) and the word-fill engine's reader of the same file (ReadBoard).

#include "fuzz_support.h"

#include "engine/board_filler.h"
#include "engine/word_fill.h"
#include "puzzle/crossword.h"
#include "puzzle/layout_file.h"

#include <fstream>
#include <sstream>

namespace {

// A small dictionary with words of every length, so the engine's reader gets past slot discovery
// for any shape. Reloaded before each run: a layout's complete words join the dictionary.
std::string g_dictionary;

void WriteDictionary() {
    std::string words;
    for (char a = 'a'; a <= 'z'; ++a) {
        words += std::string(1, a) + "\n";
        for (char b = 'a'; b <= 'z'; b += 5) {
            words += std::string{a, b} + "\n";
        }
    }
    for (int length = 3; length <= 17; ++length) {
        for (char first : {'a', 'e', 's'}) {
            std::string word(static_cast<size_t>(length), 'e');
            word[0] = first;
            words += word + "\n";
        }
    }
    g_dictionary = fuzz::Folder() + "words.txt";
    std::ofstream(g_dictionary, std::ios::binary) << words;
}

void CheckGridRoundTrip(const TCrossword& grid) {
    const std::string text = grid.LayoutText();
    fuzz::Check(text.size() == static_cast<size_t>(layoutfile::FileBytes),
                "a written layout is not 350 bytes");
    TCrossword again;
    std::istringstream in(text);
    again.ReadLayoutText(in);
    fuzz::Check(again.LayoutText() == text, "a written layout does not read back the same");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    WriteDictionary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("level.layout", data, size);

    TCrossword grid;
    fuzz::Check(grid.LoadLayout(path) == 1, "an existing layout file did not load");
    grid.CreateEmptyWordsList();
    grid.SortWords();
    grid.UpdateDrawWall();
    for (const WordPtr& word : grid.Words) {
        fuzz::Check(word != nullptr, "a null word in the slot list");
    }
    CheckGridRoundTrip(grid);

    LoadWordList(g_dictionary.c_str());
    ReadBoard(path.c_str());
    return 0;
}
