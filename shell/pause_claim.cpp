/*
 * A one-tick flag: claiming sets it, taking reads and clears it.
 */
#include "shell/pause_claim.h"

namespace {
bool Claimed = false;
}

void ClaimPauseKeyForTyping() {
    Claimed = true;
}

bool TakePauseKeyClaim() {
    const bool claimed = Claimed;
    Claimed = false;
    return claimed;
}
