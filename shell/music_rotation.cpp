/*
 * Plays the tracks named music1 to musicN from MusicBank in turn, advancing the index after each
 * play. If the bank or the track is missing, a null sample is used.
 */
#include "shell/music_rotation.h"

#include "shell/game.h"
#include "toolkit/game_sound.h"
#include "toolkit/sound_bank.h"

#include <string>

int MusicRotation = 0;
int MusicIndex = 1;
int MusicCount = 1;

void MusicNext(int force) {
    if (!MusicRotation || Game.Music != 1 || !(force || Game.MusicStopped == 1))
        return;
    Game.MusicStop();
    const std::string track = "music" + std::to_string(MusicIndex);
    auto sound = MusicBank ? MusicBank->Find(track) : nullptr;
    Game.MusicSample = sound ? sound->sound : nullptr;
    Game.MusicLooped = 0;
    Game.MusicRestart = 1;
    Game.MusicFileName = track + ".ogg";
    Game.MusicPlay(1, 0, 0);
    ++MusicIndex;
    // The index wraps back to 1 after the last track, or whenever it was set out of range.
    if (MusicIndex > MusicCount || MusicIndex < 1)
        MusicIndex = 1;
}
