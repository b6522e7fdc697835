#include "puzzle/text_units.h"

namespace textunits {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> units;
    for (char c : text) {
        if (!units.empty() && IsContinuation(static_cast<unsigned char>(c)))
            units.back() += c;
        else
            units.emplace_back(1, c);
    }
    return units;
}

size_t Length(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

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
