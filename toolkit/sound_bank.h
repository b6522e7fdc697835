#pragma once
// Named sound effects, looked up without regard to case.

#include <map>
#include <memory>
#include <string>

class TGameSound;

class TSoundBank {
public:
    std::map<std::string, std::shared_ptr<TGameSound>> Sounds; // key: upper-case name
    std::string Path;                                          // ends in "/" once set
    std::string Ext = ".wav"; // assumed for names given without an extension

    void SetPath(const std::string& p);
    // Loads Path + file (Ext added when file has no extension) and stores it under its upper-case
    // name, or under name when that is not "". A missing file is fatal.
    int Load(const std::string& file, float pitch, float volume, const std::string& name,
             int flags);
    // The sound stored under name in any case; a missing name is fatal.
    std::shared_ptr<TGameSound> Find(const std::string& name) const;
};

// The game's two banks: effects (path SoundPath) and music (path MusicPath).
extern std::shared_ptr<TSoundBank> SoundBank;
extern std::shared_ptr<TSoundBank> MusicBank;
