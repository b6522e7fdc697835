#include "shell/profile.h"

std::shared_ptr<QLProfile> PlayerProfile;

std::shared_ptr<TProfile> TProfile::Create(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    return profile;
}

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
    if (index < 0 || index >= MAX_HINTS || HintsShown[static_cast<size_t>(index)] != 0) {
        return 0;
    }
    HintsShown[static_cast<size_t>(index)] = 1;
    if (save) {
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
    if (SaveFunction) {
        SaveFunction();
    }
    return 0;
}

int QLProfile::Load() { return LoadFunction ? LoadFunction() : 0; }
