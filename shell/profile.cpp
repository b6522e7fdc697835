/*
 * Keeps the current player and the files named after that player in the profiles folder.
 * ResumePlayer and CreatePlayer build a fresh QLProfile and install SavePlayerFile and
 * LoadPlayerFile into it, so the virtual Save and Load reach the marker file only through
 * PlayerProfile. Every path is ProfilePath plus the name plus a suffix, and each function that
 * touches a file first checks the name with PlayerNameUsable. ListPlayers reads the marker files
 * back into names.
 */
#include "shell/profile.h"

#include "platform/system.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/error_report.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

std::shared_ptr<QLProfile> PlayerProfile;

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    return profile;
}

// Resets every progress field to a new player's start: level 1 with LockedLevel 2, three lives,
// and every hint marked unshown.
void TProfile::Init(const std::string& name) {
    Name = name;
    CurrentLevel = 1;
    LockedLevel = 2;
    Score = 0;
    Lives = 3;
    Kills = 0;
    TimeTaken = 0;
    Difficulty = 0;
    TipsFlag = 1;
    InstructionsFlag = 1;
    ClearHints();
}

int TProfile::ShowHint(int index, int save) {
    // Returns 1 only the first time a valid index is shown; an out-of-range index or one already
    // marked returns 0 and saves nothing.
    if (index < 0 || index >= MAX_HINTS || HintsShown[static_cast<size_t>(index)] != 0) {
        return 0;
    }
    HintsShown[static_cast<size_t>(index)] = 1;
    if (save) {
        // Virtual, so for a QLProfile this runs the installed save function at once.
        Save();
    }
    return 1;
}

std::shared_ptr<QLProfile> QLProfile::Create(const std::string& name) {
    auto profile = std::make_shared<QLProfile>();
    profile->Init(name);
    return profile;
}

int QLProfile::Save() {
    // Returns 0 whatever the installed function returns; with none installed, nothing is written.
    if (SaveFunction) {
        SaveFunction();
    }
    return 0;
}

int QLProfile::Load() {
    return LoadFunction ? LoadFunction() : 0;
}

namespace {
std::string Text(const std::string& key) {
    // Falls back to the key itself when no game text is loaded, so error messages still read
    // sensibly.
    return GameText ? GameText->FindString(key) : key;
}

bool IsPlayerMarker(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    const auto& path = entry.path();
    // Directories, and entries whose type cannot be read (ec set), count as no player.
    return entry.is_regular_file(ec) && path.extension() == ".dat" && path.filename() != ".dat";
}

std::string Lower(std::string text) {
    // Goes through unsigned char so bytes above 127 never reach tolower as negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

bool PlayerNameUsable(const std::string& name) {
    // Names made of dots only, such as "." or "..", would name the folder itself or its parent.
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 32 || byte == 127;
    });
}

std::string PlayerMarkerPath(const std::string& name) {
    // Joined by plain concatenation: ProfilePath "p/" and name "Ann" give "p/Ann.dat".
    return Game.ProfilePath + name + ".dat";
}

// The level-completion files the level screens write for a player: name + mode letter (f, j, c)
// + s for the standard levels or c for custom ones.
std::vector<std::string> PlayerCompletionPaths(const std::string& name) {
    std::vector<std::string> paths;
    // Six paths, mode outermost: "Ann" gives Annfs.ini, Annfc.ini, Annjs.ini, Annjc.ini,
    // Anncs.ini, Anncc.ini.
    for (const char* mode : {"f", "j", "c"}) {
        for (const char* kind : {"s", "c"}) {
            paths.push_back(Game.ProfilePath + name + mode + kind + ".ini");
        }
    }
    return paths;
}

std::string PlayerKeptPuzzlePath(const std::string& name, const std::string& modeLetter) {
    return Game.ProfilePath + name + modeLetter + ".kept";
}

bool ListPlayers(std::vector<std::string>& names) {
    names.clear();
    std::error_code ec;
    // The error_code form turns an unreadable folder into a false result instead of an exception.
    std::filesystem::directory_iterator it(Game.ProfilePath, ec);
    if (ec) {
        return false;
    }
    for (const auto& entry : it) {
        if (IsPlayerMarker(entry)) {
            names.push_back(entry.path().stem().string());
        }
    }
    // Stable, so names differing only in case keep the order the directory gave them.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return Lower(a) < Lower(b);
    });
    return true;
}

std::vector<std::string> ListPlayersOrFail() {
    std::vector<std::string> names;
    if (!ListPlayers(names)) {
        ShowError(Text("Failed Read Directory") + "'" + Game.ProfilePath + "'", 1);
    }
    // Empty when the folder could not be read and ShowError returned.
    return names;
}

int SavePlayerFile() {
    if (!PlayerProfile || !PlayerNameUsable(PlayerProfile->Name)) {
        return 0;
    }
    const std::string path = PlayerMarkerPath(PlayerProfile->Name);
    // The int32 1 as little-endian bytes.
    const char one[4] = {1, 0, 0, 0};
    if (!platform::WriteFileAtomic(path, std::string_view(one, sizeof one))) {
        ShowError(Text("Could Not Create File") + path + "'", 1);
        return 0;
    }
    return 1;
}

int LoadPlayerFile() {
    if (!PlayerProfile || !PlayerNameUsable(PlayerProfile->Name)) {
        return 0;
    }
    // A missing or unopenable marker is written through Save and reported as 0; an existing one
    // gives 1.
    std::ifstream file(PlayerMarkerPath(PlayerProfile->Name), std::ios::binary);
    if (!file) {
        PlayerProfile->Save();
        return 0;
    }
    char value[4] = {};
    file.read(value, sizeof value); // the value itself is not used
    return 1;
}

bool ResumePlayer(const std::string& name) {
    if (!PlayerNameUsable(name)) {
        return false;
    }
    // The name is checked before anything changes, so a refused name leaves the current player in
    // place.
    Game.ProfileName = name;
    // Replaces any earlier profile; Init has already reset its progress fields.
    PlayerProfile = QLProfile::Create(name);
    PlayerProfile->SaveFunction = SavePlayerFile;
    PlayerProfile->LoadFunction = LoadPlayerFile;
    // Runs after both functions are installed, so a missing marker is written here.
    PlayerProfile->Load();
    return true;
}

bool CreatePlayer(const std::string& name) {
    if (!ResumePlayer(name)) {
        return false;
    }
    // The only step CreatePlayer adds to ResumePlayer: the settings are saved.
    Game.IniUpdate(1);
    return true;
}

void DeletePlayerMarker(const std::string& name) {
    if (!PlayerNameUsable(name)) {
        return;
    }
    std::error_code ec; // a file already gone is fine
    std::filesystem::remove(PlayerMarkerPath(name), ec);
}

void DeletePlayerCompletionFiles(const std::string& name) {
    if (!PlayerNameUsable(name)) {
        return;
    }
    // One error code for all six removals; a file that cannot be removed does not stop the others.
    std::error_code ec;
    for (const auto& path : PlayerCompletionPaths(name)) {
        std::filesystem::remove(path, ec);
    }
}

void DeletePlayerFiles(const std::string& name) {
    DeletePlayerMarker(name);
    DeletePlayerCompletionFiles(name);
    // The two calls above check the name themselves; the kept puzzles need the same check here.
    if (PlayerNameUsable(name)) {
        std::error_code ec;
        for (const char* mode : {"f", "j", "c"}) {
            std::filesystem::remove(PlayerKeptPuzzlePath(name, mode), ec);
        }
    }
}
