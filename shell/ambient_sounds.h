#pragma once
// Random background sounds: every so often, with a given chance, one of up to 20 sounds plays
// through the shared channel pool.

#include <array>
#include <functional>
#include <memory>
#include <string>

class TGameSound;

class TAmbientSounds {
public:
    static constexpr int MAX_SOUNDS = 20;

    int Chance = 0;          // percent
    float SoundCounter = 0;  // ticks left until the next try
    int SoundCounterMax = 0; // ticks between tries
    std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds;
    int TotalSounds = 0;

    // Draws a whole number from 1 to n; the game's generator unless a test replaces it.
    std::function<int(int n)> Roll;

    void AddSound(std::shared_ptr<TGameSound> sound); // ignored once MAX_SOUNDS are held
    void Fill(const std::string& prefix, int count, const std::string& ext); // prefix0ext ...
    void Init(int intervalMs, int chance);
    void Kill(); // drops the sounds; TotalSounds keeps its value
    void Manage();
};
