#pragma once
// The game text table: every sentence the player sees, keyed by short English names. The file is
// a sequence of entries, each a "[TEXT]" header line, a key line and zero or more text lines.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Text bytes as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 (either order, with its mark)
// is converted, and bytes that are not valid UTF-8 are read as 8-bit characters.
std::string DecodeTextBytes(std::span<const uint8_t> bytes);

// The lines of a text; a line may end in LF or CR LF.
std::vector<std::string> SplitTextLines(const std::string& text);

class TGameText {
public:
    virtual ~TGameText() = default;

    static std::shared_ptr<TGameText> Create(const std::string& file);

    // Reads Game.TextPath + file; a missing file or a bad header is a fatal error.
    int Read(const std::string& file);
    // Parses text already in memory (the file's bytes), replacing the table.
    void Parse(std::span<const uint8_t> bytes);

    const std::vector<std::string>& Find(const std::string& key) const;
    std::string FindString(const std::string& key) const;

    size_t Count() const { return Entries.size(); }
    void Clear() { Entries.clear(); }

    std::map<std::string, std::vector<std::string>> Entries; // upper-case key -> text lines
};

// The same table, optionally read from the resource archive (looked up by the bare file name).
class QLGameText : public TGameText {
public:
    static std::shared_ptr<QLGameText> Create(const std::string& file, int fromPak);
    int Read(const std::string& file, int fromPak);
};

extern std::shared_ptr<TGameText> GameText;
