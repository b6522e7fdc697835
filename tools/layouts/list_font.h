#pragma once
// How wide answer words are in the Fill-in word list: the letter advances of the list's bitmap
// font, and for each word length the width that most dictionary words of that length stay within.

#include <array>
#include <string>

class ListFont {
public:
    // Reads the advances of "A" to "Z" from a bitmap font description (.fnt); without one every
    // letter counts as kFallbackAdvance pixels.
    bool LoadFont(const std::string& fntPath);
    // Measures the words of a word list (one a line) for WidthOfLength; without it a length's
    // width is its number of letters times the widest common advance.
    bool LoadWords(const std::string& wordsPath);

    int Width(const std::string& word) const;
    // The width that 95 in 100 dictionary words of the length stay within.
    int WidthOfLength(int length) const;

    static constexpr int kFallbackAdvance = 10;

private:
    std::array<int, 26> advance_{};
    std::array<int, 18> lengthWidth_{};
    bool hasFont_ = false;
    bool hasWords_ = false;
};
