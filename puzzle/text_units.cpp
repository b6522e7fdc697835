/*
 * Byte-wise ASCII helpers: Trim copies what TrimView leaves after dropping the six C white-space
 * characters from both ends, and Upper changes only a..z, so bytes of multi-byte UTF-8 characters
 * pass through unchanged.
 */
#include "puzzle/text_units.h"

namespace textunits {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

// True only for a one-byte string; a lower-case or accented letter gives false.
bool IsUpperLetter(const std::string& s) {
    return s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z';
}

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Trim(const std::string& s) {
    return std::string(TrimView(s));
}

std::string Upper(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace textunits
