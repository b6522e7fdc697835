#pragma once
// A player. The player exists as a marker file in the profiles folder; progress lives in other
// files named after the player.

#include <array>
#include <functional>
#include <memory>
#include <string>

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
