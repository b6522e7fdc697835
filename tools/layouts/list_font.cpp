/*
 * Reads the advances of "A" to "Z" from a .fnt file, then, per word length below 18, the width
 * that 95 in 100 listed words keep within. Width uses the font's advances only when all 26 letters
 * were read. So LoadWords should follow LoadFont, or every word is measured at the fallback
 * advance.
 */
#include "tools/layouts/list_font.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// The number after "key=" in a line of a bitmap font description, or -1.
int FieldValue(const std::string& line, const std::string& key) {
    size_t at = line.find(" " + key + "=");
    if (at == std::string::npos)
        return -1;
    // Skips the space, the key and "=": in " id=65", at + 2 + 2 lands on "65".
    return std::atoi(line.c_str() + at + key.size() + 2);
}
} // namespace

bool ListFont::LoadFont(const std::string& fntPath) {
    std::ifstream in(fntPath);
    std::string line;
    int found = 0;
    while (std::getline(in, line)) {
        if (line.rfind("char ", 0) != 0)
            continue;
        int id = FieldValue(line, "id");
        int advance = FieldValue(line, "xadvance");
        if (id >= 'A' && id <= 'Z' && advance >= 0) {
            advance_[id - 'A'] = advance;
            ++found;
        }
    }
    // A font missing any letter counts as none; every letter then uses the fallback advance, even
    // those read.
    hasFont_ = found == 26;
    return hasFont_;
}

int ListFont::Width(const std::string& word) const {
    int width = 0;
    for (char c : word) {
        int letter = std::toupper(static_cast<unsigned char>(c)) - 'A';
        // Letters outside A to Z, and every letter without a font, count kFallbackAdvance.
        bool known = hasFont_ && letter >= 0 && letter < 26;
        width += known ? advance_[letter] : kFallbackAdvance;
    }
    return width;
}

bool ListFont::LoadWords(const std::string& wordsPath) {
    std::ifstream in(wordsPath);
    std::array<std::vector<int>, 18> widths;
    std::string word;
    while (std::getline(in, word)) {
        while (!word.empty() && (word.back() == '\r' || word.back() == '\n'))
            word.pop_back();
        bool letters = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        });
        // Words of 18 or more letters are not measured; WidthOfLength gives those lengths length ×
        // kFallbackAdvance.
        if (letters && word.size() < widths.size())
            widths[word.size()].push_back(Width(word));
    }
    hasWords_ = false;
    for (size_t n = 0; n < widths.size(); ++n) {
        std::vector<int>& list = widths[n];
        if (list.empty()) {
            lengthWidth_[n] = static_cast<int>(n) * kFallbackAdvance;
            continue;
        }
        std::sort(list.begin(), list.end());
        // The 95th-percentile width: with 40 words the index is 40 × 95 / 100 = 38, the second
        // widest.
        lengthWidth_[n] = list[(list.size() * 95) / 100];
        hasWords_ = true;
    }
    return hasWords_;
}

int ListFont::WidthOfLength(int length) const {
    if (length < 0)
        return 0;
    if (!hasWords_ || length >= static_cast<int>(lengthWidth_.size()))
        return length * kFallbackAdvance;
    return lengthWidth_[static_cast<size_t>(length)];
}
