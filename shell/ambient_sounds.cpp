/*
 * Holds up to MAX_SOUNDS sounds and, once per interval measured in logic ticks, rolls against
 * Chance to play one of them at random on the shared channels. Init must run before Manage,
 * because it turns the interval into ticks. AddSound or Fill supplies the sounds, and Manage runs
 * once a tick.
 */
#include "shell/ambient_sounds.h"

#include "shell/game.h"
#include "toolkit/channel_array.h"
#include "toolkit/game_sound.h"
#include "toolkit/random.h"

#include <cstdlib>

namespace {

int GameRoll(int n) {
    return Rand(1, n);
}

} // namespace

void TAmbientSounds::AddSound(std::shared_ptr<TGameSound> sound) {
    if (TotalSounds >= MAX_SOUNDS)
        return;
    Sounds[static_cast<std::size_t>(TotalSounds)] = std::move(sound);
    ++TotalSounds;
}

void TAmbientSounds::Fill(const std::string& prefix, int count, const std::string& ext) {
    for (int i = 0; i < count; ++i)
        AddSound(TGameSound::Create(prefix + std::to_string(i) + ext, 0));
}

void TAmbientSounds::Init(int intervalMs, int chance) {
    // The interval becomes a tick count: 1000 ms at 5 ms per tick gives 200 ticks between tries.
    SoundCounterMax = static_cast<int>(Game.CalcAnimLength(intervalMs));
    SoundCounter = static_cast<float>(SoundCounterMax);
    Chance = chance;
}

void TAmbientSounds::Kill() {
    for (auto& sound : Sounds)
        sound.reset();
}

void TAmbientSounds::Manage() {
    SoundCounter -= Delta;
    if (SoundCounter > 0)
        return;
    // Adding instead of resetting keeps the overshoot: a counter at -0.5 restarts at
    // SoundCounterMax - 0.5.
    SoundCounter += static_cast<float>(SoundCounterMax);
    const auto roll = Roll ? Roll : GameRoll;
    // With Chance 30, rolls 1 to 30 go on to play, a 30 percent chance per try.
    if (roll(100) > Chance || TotalSounds <= 0 || !Game.Channels)
        return;
    // The roll is 1..TotalSounds, so pick runs from 0 to TotalSounds-1. After Kill the slots are
    // empty, and the null check skips them.
    const int pick = roll(TotalSounds) - 1;
    const auto& sound = Sounds[static_cast<std::size_t>(pick)];
    if (sound)
        Game.Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}
