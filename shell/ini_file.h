#pragma once
// Settings files: one NAME=value line per entry, CR LF line ends, no sections or comments. Names
// are kept upper-case. Loading only updates entries that already exist, so the list is filled
// with every key and its default first; saving always writes the whole list.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TIniLine {
    std::string Name; // always upper case
    std::string Value;
};

class TIniFile {
public:
    // Larger files are not settings files; they read as if missing.
    static constexpr size_t MAX_FILE_SIZE = 4u << 20;

    std::string FileName; // path without the ".ini" extension
    std::vector<TIniLine> Lines;

    TIniFile() = default;

    void Add(const std::string& name, const std::string& value);
    void Clear() { Lines.clear(); }
    size_t Count() const { return Lines.size(); }
    // The value of the first entry named name (any case), or "" when there is none.
    std::string Get(const std::string& name) const;
    bool Has(const std::string& name) const;

    void Save();
    void Load();

    std::string Path() const { return FileName + ".ini"; }
};

// Helpers over the same format, for files other than the two settings files.
std::string IniFileReadValue(const std::string& path, const std::string& key);
int IniFileCopyReplacing(const std::string& source, const std::string& destination,
                         const std::string& key, const std::string& value);
std::shared_ptr<TIniFile> IniFileLoad(const std::string& fileName);
void IniFileSetValue(const std::string& fileName, const std::string& itemPath,
                     const std::string& value);

// Shared by the settings code: ASCII upper case, the key/value split of one line, the
// string-to-integer conversion that reads text that is not a number as 0, and file reading.
std::string IniUpper(std::string text);
// Whether a stored (upper-case) name is this key's name, without building the upper-case copy.
bool IniNameIs(const std::string& upperName, std::string_view name);
void IniSplitLine(const std::string& line, std::string& key, std::string& value);
int IniToInt(const std::string& text);
bool IniReadLines(const std::string& path, std::vector<std::string>& lines);
