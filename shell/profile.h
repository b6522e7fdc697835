#pragma once
// A player. The player exists as a marker file in the profiles folder; progress lives in other
// files named after the player.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TProfile {
public:
    static constexpr int MAX_HINTS = 100;
    virtual ~TProfile() = default;

    std::string Name;
    int CurrentLevel = 1;
    int LockedLevel = 2;
    int Score = 0;
    int Lives = 3;
    int Kills = 0;
    double TimeTaken = 0;
    int Difficulty = 0;
    int TipsFlag = 1;
    int InstructionsFlag = 1;
    std::array<int, MAX_HINTS> HintsShown{};

    static std::shared_ptr<TProfile> Create(const std::string& name);
    void Init(const std::string& name);
    void ClearHints() { HintsSet(0); }
    virtual int Save() { return 0; }
    virtual int Load() { return 0; }
    void HintsSet(int value) { HintsShown.fill(value); }
    int ShowHint(int index, int save);
};

// The game's player: saving and loading go through functions the game installs.
class QLProfile : public TProfile {
public:
    std::function<int()> SaveFunction;
    std::function<int()> LoadFunction;

    static std::shared_ptr<QLProfile> Create(const std::string& name);
    int Save() override;
    int Load() override;
};

// The current player; none before a player was chosen.
extern std::shared_ptr<QLProfile> PlayerProfile;

// --- the game's player files ---
//
// A player exists as the marker file ProfilePath + name + ".dat" holding the int32 1. Names reach
// these functions from the name prompt (which refuses path separators) or from the profiles
// folder's own listing; they still refuse any name that could name a file outside the folder.

// Whether name can be a player: not empty, no path separator or control character, not made of
// dots only.
bool PlayerNameUsable(const std::string& name);
std::string PlayerMarkerPath(const std::string& name);
// The player's level-completion files: name + mode (f, j, c) + s (standard) or c (custom) +
// ".ini", one per mode and kind of level.
std::vector<std::string> PlayerCompletionPaths(const std::string& name);
// The puzzle the player left unsolved in a mode (f, j, c): name + mode + ".kept".
std::string PlayerKeptPuzzlePath(const std::string& name, const std::string& modeLetter);

// The players in the profiles folder (marker files with the extension exactly "dat", not the bare
// ".dat"), in alphabetical order without regard to case. False when the folder cannot be read.
bool ListPlayers(std::vector<std::string>& names);
// The same; an unreadable folder is a fatal error with the text of "Failed Read Directory".
std::vector<std::string> ListPlayersOrFail();

// The profile functions installed into PlayerProfile.
int SavePlayerFile(); // writes the marker; a failure is fatal ("Could Not Create File")
int LoadPlayerFile(); // reads the marker, writing it when it is missing

// Makes name the current player: Game.ProfileName, a new PlayerProfile with the file functions,
// its marker file, and the framework settings saved. Used for new and for chosen players alike.
// False (and nothing changed) for a name that cannot be a player.
bool CreatePlayer(const std::string& name);
// The same without saving the settings: the last player taken up again at start-up. Nothing was
// changed by the player then, so the settings must not be marked as changed (a crash later in
// that run would otherwise throw away every earlier setting).
bool ResumePlayer(const std::string& name);
// Deleting a player: the marker, the level-completion files, or both; deleting the player also
// removes the puzzles the player left unsolved. Other players' files are never touched (every
// file name is the player's name plus a suffix of its own).
void DeletePlayerMarker(const std::string& name);
void DeletePlayerCompletionFiles(const std::string& name);
void DeletePlayerFiles(const std::string& name);
