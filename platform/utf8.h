#pragma once
// UTF-8 <-> code points, the one set of helpers for the whole game: text drawing, typed
// characters, the line editor, script text and the grid's letters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

constexpr uint32_t kReplacement = 0xFFFD;

// One UTF-8 sequence read from text[i]: its code point (U+FFFD when broken), the length its lead
// byte announces, and how many bytes of it are good (all of them when valid).
struct Sequence {
    uint32_t code = kReplacement;
    size_t length = 1;
    size_t good = 1;
    bool valid = false;
};

inline bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

inline bool IsScalarValue(uint32_t code) {
    return code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

inline Sequence ReadSequence(std::string_view text, size_t i) {
    auto lead = static_cast<uint8_t>(text[i]);
    Sequence sequence;
    sequence.length = lead < 0x80           ? 1
                      : (lead >> 5) == 0x6  ? 2
                      : (lead >> 4) == 0xE  ? 3
                      : (lead >> 3) == 0x1E ? 4
                                            : 0;
    if (sequence.length == 0) {
        sequence.length = 1;
        return sequence;
    }
    uint32_t code = sequence.length == 1 ? lead : lead & (0x7F >> sequence.length);
    for (size_t k = 1; k < sequence.length; ++k) {
        if (i + k >= text.size() || !IsContinuation(static_cast<uint8_t>(text[i + k]))) {
            return sequence;
        }
        code = (code << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
        ++sequence.good;
    }
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code >= kMinimum[sequence.length] && IsScalarValue(code)) {
        sequence.code = code;
        sequence.valid = true;
    }
    return sequence;
}

// Malformed sequences become U+FFFD, one per bad byte, so a broken string still draws.
inline std::vector<uint32_t> Decode(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        Sequence sequence = ReadSequence(text, i);
        out.push_back(sequence.code);
        i += sequence.valid ? sequence.length : 1;
    }
    return out;
}

// Empty for values that are not Unicode scalar values.
inline std::string Encode(uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            return {};
        }
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The line editor's view of text: a malformed sequence, up to its first bad byte, is one U+FFFD,
// so a broken name counts as few characters as it shows. Decoding never throws.
inline std::u32string Utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        Sequence sequence = ReadSequence(text, i);
        out.push_back(sequence.code);
        i += sequence.good;
    }
    return out;
}

// A value that is not a Unicode scalar value is written as U+FFFD.
inline std::string CodePointToUtf8(char32_t code) {
    return Encode(IsScalarValue(code) ? code : kReplacement);
}

inline std::string CodePointsToUtf8(const std::u32string& codes) {
    std::string out;
    for (char32_t code : codes) {
        out += CodePointToUtf8(code);
    }
    return out;
}

// Characters as the line editor counts them (see Utf8ToCodePoints).
inline int Utf8Length(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i += ReadSequence(text, i).good) {
        ++count;
    }
    return count;
}

// The grid's view of text: each lead byte with the continuation bytes after it, unchecked, so a
// word read from a file keeps its bytes exactly.
inline std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> units;
    for (char c : text) {
        if (!units.empty() && IsContinuation(static_cast<unsigned char>(c))) {
            units.back() += c;
        } else {
            units.emplace_back(1, c);
        }
    }
    return units;
}

inline size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        if (!IsContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

} // namespace platform::utf8
