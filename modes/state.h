#pragma once
// Play-state flags every in-game component reads: editor running, level being built, puzzle
// solved, and whether in-game input is blocked.

class TState {
public:
    bool stateCustomMode = false;
    bool stateBuildingLevel = false;
    bool stateFinished = false;
    bool disableButtons = false;
    bool isMakingLevel = false; // spare, always false
    bool isReShuffling = false; // spare, always false

    void Clear(); // leaves disableButtons alone
    void StartCustom();
    void StopCustom();
    void StartBuildingLevel();
    void StopBuildingLevel();
    void StartFinished();
    void StopFinished();
};

extern TState State;
