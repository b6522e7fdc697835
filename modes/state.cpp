/*
 * Each Start call clears the three state flags before setting its own, so it leaves only its own
 * flag set among those three. Each Stop clears only its own flag. The building and finished pairs
 * also raise and lower disableButtons.
 */
#include "modes/state.h"

TState State;

void TState::Clear() {
    stateCustomMode = false;
    stateBuildingLevel = false;
    stateFinished = false;
}

void TState::StartCustom() {
    Clear();
    stateCustomMode = true;
}

void TState::StopCustom() {
    stateCustomMode = false;
}

void TState::StartBuildingLevel() {
    Clear();
    stateBuildingLevel = true;
    disableButtons = true;
}

void TState::StopBuildingLevel() {
    stateBuildingLevel = false;
    disableButtons = false;
}

void TState::StartFinished() {
    Clear();
    stateFinished = true;
    disableButtons = true;
}

void TState::StopFinished() {
    stateFinished = false;
    disableButtons = false;
}
