#pragma once
// Reading the game's text files a line at a time without trusting them: a line ends at LF (a CR
// before it is dropped), and an overlong line is cut so a damaged file cannot grow memory.

#include <istream>
#include <string>
#include <string_view>

constexpr size_t MaxFileLine = 4096;

// False at the end of the stream when nothing was read.
bool ReadFileLine(std::istream& in, std::string& line, size_t maxChars = MaxFileLine);

// The character at index, or fallback past the end of text.
inline char CharAt(std::string_view text, size_t index, char fallback = ' ') {
    return index < text.size() ? text[index] : fallback;
}
