/*
 * Turns a text-table file into a map from upper-cased keys to lines of text. Raw bytes are decoded
 * to UTF-8 whatever their encoding, split into lines, then grouped into entries that each begin
 * with a [TEXT] header and a key line. TGameText::Read takes the file from Game.TextPath,
 * QLGameText::Read can take it from the resource archive instead, and both hand the bytes to
 * Parse. Lookups upper-case the key, so they ignore ASCII case, and a missing key gives an empty
 * list or an empty string.
 */
#include "shell/game_text.h"

#include "platform/utf8.h"
#include "shell/game.h"
#include "shell/pak_file.h"
#include "toolkit/error_report.h"

std::shared_ptr<TGameText> GameText;

namespace {

// Codes here are Unicode scalar values: bytes of Latin-1 text and decoded UTF-16.
void AppendUtf8(std::string& out, uint32_t code) {
    out += platform::utf8::Encode(code);
}

// Any sequence ReadSequence rejects makes the whole text count as 8-bit characters.
bool IsValidUtf8(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (size_t i = 0; i < text.size();) {
        platform::utf8::Sequence sequence = platform::utf8::ReadSequence(text, i);
        if (!sequence.valid) {
            return false;
        }
        i += sequence.length;
    }
    return true;
}

std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
    };
    // Example: D83D DE00 joins into 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    size_t units = bytes.size() / 2; // an odd last byte is not a character
    for (size_t u = 0; u < units; ++u) {
        uint32_t code = unit(u * 2);
        if (code >= 0xD800 && code <= 0xDBFF && u + 1 < units) {
            uint32_t low = unit((u + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                // The low half is consumed with its pair.
                ++u;
            }
        }
        if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD; // a lone half of a pair
        }
        AppendUtf8(out, code);
    }
    return out;
}

// Only ASCII letters change, so other letters in keys match only as written.
std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

// A final line without a newline is kept, a trailing newline adds no empty line, and blank lines
// inside are kept. Example: "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

std::string DecodeTextBytes(std::span<const uint8_t> bytes) {
    // After a UTF-8 mark the rest still goes through the validity check.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        bytes = bytes.subspan(3);
    } else if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return DecodeUtf16(bytes.subspan(2), false);
    } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return DecodeUtf16(bytes.subspan(2), true);
    }
    if (IsValidUtf8(bytes)) {
        return std::string(bytes.begin(), bytes.end());
    }
    std::string out;
    // Every byte of 0x80 or above takes two UTF-8 bytes, so twice the size is enough.
    out.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        AppendUtf8(out, byte);
    }
    return out;
}

std::shared_ptr<TGameText> TGameText::Create(const std::string& file) {
    auto table = std::make_shared<TGameText>();
    table->Read(file);
    return table;
}

int TGameText::Read(const std::string& file) {
    Clear();
    auto bytes = ReadStreamChecked(Game.TextPath + file);
    Parse(bytes);
    return 0;
}

// After each header, lines[i] is the key line and its text runs up to the next line starting with
// '['. A header on the last line stores nothing, and a key line that itself starts with '[' ends
// the entry at once and is then checked as a header.
void TGameText::Parse(std::span<const uint8_t> bytes) {
    Clear();
    auto lines = SplitTextLines(DecodeTextBytes(bytes));
    size_t i = 0;
    while (i < lines.size()) {
        // Anything other than [TEXT], in any ASCII case, where a header is due stops the parse;
        // entries stored before it remain.
        if (UpperAscii(lines[i]) != "[TEXT]") {
            const std::string message = "[TEXT] header hot found";
            ShowError(message, 1);
            throw TGameError(message); // only reached when the reporter lets the caller go on
        }
        ++i;
        size_t end = i;
        while (end < lines.size() && (lines[end].empty() || lines[end][0] != '[')) {
            ++end;
        }
        if (end > i) {
            std::vector<std::string> value(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                           lines.begin() + static_cast<std::ptrdiff_t>(end));
            // A repeated key replaces the earlier entry's text.
            Entries[UpperAscii(lines[i])] = std::move(value);
        }
        i = end;
    }
}

const std::vector<std::string>& TGameText::Find(const std::string& key) const {
    // A static empty list lets a missing key still return a reference.
    static const std::vector<std::string> none;
    auto it = Entries.find(UpperAscii(key));
    return it == Entries.end() ? none : it->second;
}

// Lines are joined with CR LF: ["a", "b"] gives "a\r\nb".
std::string TGameText::FindString(const std::string& key) const {
    std::string text;
    const auto& lines = Find(key);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

std::shared_ptr<QLGameText> QLGameText::Create(const std::string& file, int fromPak) {
    auto table = std::make_shared<QLGameText>();
    table->Read(file, fromPak);
    return table;
}

int QLGameText::Read(const std::string& file, int fromPak) {
    // Zero reads from disk through TGameText::Read; any other value reads from the archive.
    if (fromPak == 0) {
        return TGameText::Read(file);
    }
    Clear();
    // No archive manager is treated like a missing file.
    auto stream = PakManager ? PakManager->GetStream(file) : nullptr;
    if (!stream) {
        const std::string message = "Could not read file '" + file + "'";
        ShowError(message, 1);
        throw TGameError(message);
    }
    Parse(stream->ReadBytes(stream->Size()));
    return 0;
}
