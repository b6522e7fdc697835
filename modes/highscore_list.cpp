/*
 * Keeps a best-time table as a list of name and time pairs, stored in a binary file under the
 * profile path. Create names the file and empties the list. Load decodes the file, or, when it
 * cannot be opened, fills default entries and saves them. Insert keeps the list sorted by time and
 * cut to numPositions. On disk each entry is the name as one byte per character, shifted by
 * ScrambleOffset and ended by a zero byte, followed by the time as four little-endian bytes.
 */
#include "modes/highscore_list.h"

#include "platform/system.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/error_report.h"
#include "toolkit/text_input.h"

#include <fstream>
#include <iterator>

namespace {
constexpr char32_t Replacement = U'?';

// Falls back to the key itself while no text table is loaded, so default names and error messages
// still produce text.
std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

// Turns one character into its file byte. With offset 1, 'A' (65) becomes 66. Code point 255 would
// wrap to 0, the terminator, so it is stored as the byte of '?' instead, as is anything above 255.
uint8_t NameByte(char32_t codePoint) {
    if (codePoint > 255) {
        codePoint = Replacement;
    }
    auto byte = static_cast<uint8_t>((codePoint + TCrosswordHighScoreList::ScrambleOffset) & 0xFF);
    if (byte == 0) {
        byte = static_cast<uint8_t>(Replacement + TCrosswordHighScoreList::ScrambleOffset);
    }
    return byte;
}

// Reverses NameByte: byte 66 gives 65 ('A'), and byte 1 gives 0, which reads as '?'. Adding 256
// keeps the difference non-negative before the mask, so byte 0 would give 255.
char32_t NameChar(uint8_t byte) {
    auto codePoint =
        static_cast<char32_t>((byte - TCrosswordHighScoreList::ScrambleOffset + 256) & 0xFF);
    return codePoint == 0 ? Replacement : codePoint;
}

// Writes the lowest byte first. A negative value goes out as its two's-complement bits, and
// ReadInt32 turns those back into the same value.
void AppendInt32(std::string& out, int value) {
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
}

// The caller must make sure four bytes exist from at; Decode checks end + 5 against the size
// before calling.
int ReadInt32(std::string_view bytes, size_t at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    }
    return static_cast<int>(bits);
}
} // namespace

void TCrosswordHighScoreList::Create(const std::string& name, int maxNameLength) {
    Entries.clear();
    filepath = Game.ProfilePath + name + ".hsdat";
    MaxNameLength = maxNameLength;
}

void TCrosswordHighScoreList::Add(const std::string& name, int time) {
    Entries.push_back({name, time});
}

// Skips every entry whose time is equal or lower, so a tie ranks below the earlier holders. A time
// that would land after the last entry of a full table is refused with 0. Otherwise the entry goes
// in, the list is trimmed back to numPositions and the result is 1. Example: a full table ending
// at 90000 refuses 95000, but takes 85000 and drops its old tenth entry.
int TCrosswordHighScoreList::Insert(const std::string& name, int time) {
    auto place = Entries.begin();
    while (place != Entries.end() && place->time <= time) {
        ++place;
    }
    if (place == Entries.end() && Count() >= numPositions) {
        return 0;
    }
    Entries.insert(place, {name, time});
    while (Count() > numPositions) {
        Entries.pop_back();
    }
    return 1;
}

// Gives the rank the time would take, counting ties as ahead, as Insert does, or 0 when that rank
// is past numPositions. Example: with times 10, 20 and 20, a time of 20 gives 4.
int TCrosswordHighScoreList::GetPosition(int time) const {
    int position = 1;
    for (const auto& entry : Entries) {
        if (entry.time > time) {
            break;
        }
        ++position;
    }
    return position <= numPositions ? position : 0;
}

void TCrosswordHighScoreList::Load() {
    Entries.clear();
    // A missing or unopenable file is replaced by the defaults, which CreateDefault also saves. A
    // file with a broken tail keeps its complete entries.
    std::ifstream file(filepath, std::ios::binary);
    if (!file) {
        CreateDefault();
        return;
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Entries = Decode(bytes);
}

void TCrosswordHighScoreList::Save() const {
    // A failed write goes to ShowError with the file path added to the message.
    if (!platform::WriteFileAtomic(filepath, Encode(Entries))) {
        ShowError(Text("Failed Save File") + filepath, 1);
    }
}

void TCrosswordHighScoreList::CreateDefault() {
    // Appends numPositions entries at DefaultTime, with names looked up under the numbered keys 1
    // to 10, then writes them at once. It adds to whatever Entries holds; Load clears the list
    // first.
    for (int i = 1; i <= numPositions; ++i) {
        Add(Text("Highscore Name " + std::to_string(i)), DefaultTime);
    }
    Save();
}

// Replaces the table with count entries named "Empty" at time 0 and saves it. The count is not
// limited to numPositions.
void TCrosswordHighScoreList::Zero(int count) {
    Entries.clear();
    for (int i = 0; i < count; ++i) {
        Add("Empty", 0);
    }
    Save();
}

std::string TCrosswordHighScoreList::Encode(const std::list<TCrosswordHighScore>& entries) {
    std::string out;
    for (const auto& entry : entries) {
        // The name is split into code points first, so a multi-byte UTF-8 character becomes one
        // file byte, or '?' when it is above 255.
        for (char32_t codePoint : Utf8ToCodePoints(entry.name)) {
            out.push_back(static_cast<char>(NameByte(codePoint)));
        }
        out.push_back('\0');
        AppendInt32(out, entry.time);
    }
    return out;
}

std::list<TCrosswordHighScore> TCrosswordHighScoreList::Decode(std::string_view bytes) {
    std::list<TCrosswordHighScore> entries;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\0', at);
        if (end == std::string_view::npos || end + 5 > bytes.size()) {
            break; // the file ends inside this entry: keep what came before
        }
        std::u32string name;
        for (size_t i = at; i < end; ++i) {
            name.push_back(NameChar(static_cast<uint8_t>(bytes[i])));
        }
        entries.push_back({CodePointsToUtf8(name), ReadInt32(bytes, end + 1)});
        // Moves past the terminator and the four time bytes to the next name.
        at = end + 5;
    }
    return entries;
}
