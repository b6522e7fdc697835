#pragma once
// Background music rotation: tracks "music1" .. "music<MusicCount>" of MusicBank, played one
// after another without looping.

extern int MusicRotation; // 0 = off
extern int MusicIndex;    // the next track number, from 1
extern int MusicCount;    // number of tracks

// Starts the next track when the rotation is on, music is on, and either force is nonzero or the
// last track has ended. Called every frame with force 0, and by the title screen with force 1.
void MusicNext(int force);
