#pragma once
// Loading sounds where a missing or damaged file is a fatal error of the game's own data.

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AudioSample;
}

// Loads a WAV or Ogg Vorbis sound (flags: 1 = looping). When it cannot be loaded, reports the
// fatal error "Error loading sample " + path and returns null if the report returns at all.
std::shared_ptr<platform::AudioSample> LoadSoundChecked(const std::string& path, int flags);

// Loads the game's sound effects into SoundBank and its music into MusicBank, calling step after
// each file (the loading screen advances its bar there).
void LoadSoundAssets(const std::function<void()>& step);
