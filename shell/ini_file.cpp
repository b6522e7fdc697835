/*
 * Reads and writes plain name=value settings files. Reading goes through IniReadLines, which
 * decodes any supported text encoding, splits lines and drops stray carriage returns, and
 * IniSplitLine then upper-cases each name at the first '='. TIniFile keeps its entries in order
 * with upper-case names: Load only overwrites entries already added and then saves, and Save
 * writes every entry as one CR LF line through an atomic replace. The free helpers read one value,
 * copy a file with one key replaced, load a whole file into a new TIniFile, or set one value keyed
 * by a path's file stem.
 */
#include "shell/ini_file.h"

#include "platform/system.h"
#include "shell/game_text.h"
#include "toolkit/error_report.h"
#include "toolkit/globals.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string IniUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Only the second argument is folded, so the first must already be upper-case. Example: ("SOUND
// VOLUME", "Sound Volume") matches, ("Sound Volume", "Sound Volume") does not.
bool IniNameIs(const std::string& upperName, std::string_view name) {
    return upperName.size() == name.size() &&
           std::equal(name.begin(), name.end(), upperName.begin(), [](char c, char upper) {
               return (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == upper;
           });
}

// Splits at the first '=' so values may hold '='. Names are not trimmed: "Sound = 1" gives the
// name "SOUND ", which matches no key. A line without '=' is a name with an empty value.
void IniSplitLine(const std::string& line, std::string& key, std::string& value) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) {
        key = IniUpper(line);
        value.clear();
    } else {
        key = IniUpper(line.substr(0, equals));
        value = line.substr(equals + 1);
    }
}

// Leading blanks, one sign, then digits up to the first non-digit; no digits gives 0. Capping at
// INT_MAX + 1 stops long inputs overflowing, so "-2147483648" gives INT_MIN and "99999999999"
// gives INT_MAX.
int IniToInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = std::min<long long>(number * 10 + (text[i] - '0'), 1LL + INT_MAX);
    }
    if (negative) {
        number = -number;
    }
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// The list is cleared first, so it is empty on any false return: missing, not a regular file,
// larger than MAX_FILE_SIZE, or unreadable.
bool IniReadLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return false;
    }
    auto size = fs::file_size(path, error);
    if (error || size > TIniFile::MAX_FILE_SIZE) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and yields no lines but still counts as read.
    if (size > 0 &&
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return false;
    }
    for (auto& line : SplitTextLines(DecodeTextBytes(bytes))) {
        // A carriage return inside a line cannot be written back (it would end the line), so it
        // is dropped here too: the value in effect is then the value the file keeps.
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(std::move(line));
    }
    return true;
}

namespace {

// A line break inside a name or value would turn one entry into two on the next read.
std::string OneLine(const std::string& text) {
    std::string line = text;
    line.erase(
        std::remove_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }),
        line.end());
    return line;
}

std::string SaveFailureText(const std::string& path) {
    std::string os = GetOSName();
    // Only these two systems get the longer advice.
    if (os == "Windows Vista" || os == "Windows 7") {
        return "Failed to save file: " + path +
               "\r\n\r\nYou may be able to solve this problem by right-clicking on the game icon "
               "and selecting 'Properties'. Select 'Compatability'. Then tick 'Run this program "
               "as an administrator'. Click OK, and then run the game again.";
    }
    return "Failed to save the file: " + path;
}

// Either slash separates folders and only the last extension goes: "a/b.c.ini" gives "b.c".
std::string FileStem(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

void TIniFile::Add(const std::string& name, const std::string& value) {
    // Duplicates are not checked, so Get and Has see only the first of a repeated name.
    Lines.push_back(TIniLine{IniUpper(name), value});
}

// Empty both for a missing name and for an empty value.
std::string TIniFile::Get(const std::string& name) const {
    std::string key = IniUpper(name);
    for (const auto& line : Lines) {
        if (line.Name == key) {
            return line.Value;
        }
    }
    return "";
}

bool TIniFile::Has(const std::string& name) const {
    std::string key = IniUpper(name);
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const TIniLine& line) { return line.Name == key; });
}

void TIniFile::Save() {
    if (FileName.empty()) {
        return; // not named yet (an early error on the way out): never a stray ".ini" file
    }
    const std::string streamPath = "utf8::" + Path();
    try {
        // InitStage is put into the message of any failure rethrown below.
        InitStage = 5007;
        std::string text;
        for (const auto& line : Lines) {
            text += OneLine(line.Name) + "=" + OneLine(line.Value) + "\r\n";
        }
        // Written beside the old file and renamed over it, so a crash never leaves half a file.
        if (!platform::WriteFileAtomic(Path(), text)) {
            const std::string message = "Failed to save file " + streamPath;
            ShowError(message, 1);
            throw TGameError(message);
        }
        InitStage = 5008;
        InitStage = 5009;
        InitStage = 5010;
    } catch (const std::exception&) {
        // Failures derived from std::exception leave as a runtime_error whose text starts with
        // InitStage in brackets.
        throw std::runtime_error("(" + std::to_string(InitStage) + ") " +
                                 SaveFailureText(streamPath));
    }
}

// File lines naming no entry are ignored, and a name repeated in the file leaves its last value. A
// missing or unreadable file still ends in Save, which writes every entry.
void TIniFile::Load() {
    if (FileName.empty()) {
        return;
    }
    std::vector<std::string> lines;
    if (IniReadLines(Path(), lines)) {
        std::string key, value;
        for (const auto& line : lines) {
            IniSplitLine(line, key, value);
            for (auto& entry : Lines) {
                if (entry.Name == key) {
                    entry.Value = value;
                }
            }
        }
    }
    Save();
}

// The first line with the key wins; missing file, missing key and empty value all give "".
std::string IniFileReadValue(const std::string& path, const std::string& key) {
    std::vector<std::string> lines;
    if (!IniReadLines(path, lines)) {
        return "";
    }
    std::string wanted = IniUpper(key);
    std::string lineKey, value;
    for (const auto& line : lines) {
        IniSplitLine(line, lineKey, value);
        if (lineKey == wanted) {
            return value;
        }
    }
    return "";
}

// Every line with the key is replaced and the rest copied as read; an absent key is not added.
// Returns 1 after writing, 0 when the source is unreadable or the write fails.
int IniFileCopyReplacing(const std::string& source, const std::string& destination,
                         const std::string& key, const std::string& value) {
    std::vector<std::string> lines;
    if (!IniReadLines(source, lines)) {
        return 0;
    }
    std::string wanted = IniUpper(key);
    std::string text, lineKey, lineValue;
    for (const auto& line : lines) {
        IniSplitLine(line, lineKey, lineValue);
        text += (lineKey == wanted ? wanted + "=" + OneLine(value) : line) + "\r\n";
    }
    return platform::WriteFileAtomic(destination, text) ? 1 : 0;
}

// Unlike TIniFile::Load this adds every line, repeats and lines without '=' included, and the Save
// after it rewrites the file with upper-case names and CR LF endings.
std::shared_ptr<TIniFile> IniFileLoad(const std::string& fileName) {
    auto ini = std::make_shared<TIniFile>();
    ini->FileName = fileName;
    std::vector<std::string> lines;
    if (IniReadLines(ini->Path(), lines)) {
        std::string key, value;
        for (const auto& line : lines) {
            IniSplitLine(line, key, value);
            ini->Add(key, value);
        }
    }
    ini->Save();
    return ini;
}

void IniFileSetValue(const std::string& fileName, const std::string& itemPath,
                     const std::string& value) {
    auto ini = IniFileLoad(fileName);
    // Example: "sounds/Click.wav" gives the key "CLICK".
    std::string key = IniUpper(FileStem(itemPath));
    auto& lines = ini->Lines;
    // Readers take the first line of a name, so the file is already right only when that line is
    // the only one and has the value (a damaged file may repeat a name with other values).
    auto named = [&](const TIniLine& line) { return line.Name == key; };
    auto first = std::find_if(lines.begin(), lines.end(), named);
    bool same = first != lines.end() && first->Value == value &&
                std::count_if(first, lines.end(), named) == 1;
    if (same) {
        return;
    }
    // All lines of the name go and one is appended, so the entry moves to the end of the file.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const TIniLine& line) { return line.Name == key; }),
                lines.end());
    ini->Add(key, value);
    ini->Save();
}
