#pragma once
// A sound effect with its playing parameters.

#include <memory>
#include <string>

namespace platform {
class AudioChannel;
class AudioSample;
} // namespace platform

class TGameSound : public std::enable_shared_from_this<TGameSound> {
public:
    std::string name; // upper-case file name without folder and extension
    std::shared_ptr<platform::AudioSample> sound;
    float pitch = 1.0f;  // playback rate multiplier
    float volume = 1.0f; // volume multiplier

    // A new sound loaded from path (flags: 1 = looping); a missing file is fatal.
    static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);
    void Load(const std::string& path, int flags);
    // Plays on the given channel through the game object (see TGame::GameSoundPlay).
    void PlayInChannel(std::shared_ptr<platform::AudioChannel>& channel, float pan);
};

// "data/sound/ButtonClick.wav" -> "BUTTONCLICK".
std::string SoundNameFromPath(const std::string& path);
// Upper case for sound names (ASCII letters; other characters are kept).
std::string SoundNameUpper(std::string text);
