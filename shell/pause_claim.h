#pragma once

// "P" is the pause key, but it is also a letter. A screen that is waiting for a typed letter
// claims the key for the next logic tick, so that typing P gives the letter instead of pausing.
// The claim lasts one tick: the screen renews it from its logic while it still waits, so leaving
// that screen (or opening a menu over it) gives the key back by itself.
void ClaimPauseKeyForTyping();

// True once after a claim, which it ends; called by the game object's key reading every tick.
bool TakePauseKeyClaim();
