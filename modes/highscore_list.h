#pragma once
// The best-time tables: the ten shortest solving times of one play mode with the names of the
// players who set them, shared by every player on the machine and kept in a small binary file in
// the profiles folder.

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

class TCrosswordHighScore {
public:
    std::string name; // UTF-8
    int time = 0;     // milliseconds
};

class TCrosswordHighScoreList {
public:
    static constexpr int numPositions = 10;
    static constexpr int DefaultTime = 5940000; // 99 minutes, shown as 99:00
    // Every name byte in the file is the character code plus this offset (mod 256).
    static constexpr int ScrambleOffset = 1;

    std::list<TCrosswordHighScore> Entries; // best first after every Insert
    std::string filepath;
    int MaxNameLength = 10;

    void Create(const std::string& name, int maxNameLength);
    void Add(const std::string& name, int time);
    int Insert(const std::string& name, int time);
    void Load();
    void Save() const;
    void CreateDefault();
    void Zero(int count);
    int GetPosition(int time) const;
    void Clear() { Entries.clear(); }
    int Count() const { return static_cast<int>(Entries.size()); }

    // The file image of the entries, and the entries read back from one. A file that ends inside
    // a name or a time keeps its complete entries. Characters the format cannot hold (above 255,
    // or one whose byte would be the terminator) are stored as "?".
    static std::string Encode(const std::list<TCrosswordHighScore>& entries);
    static std::list<TCrosswordHighScore> Decode(std::string_view bytes);
};
