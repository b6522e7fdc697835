/*
 * Loads sound effects under a name taken from the file path and passes playback on to the object
 * returned by GameServices(). PlayInChannel uses shared_from_this, so the sound must already be
 * owned by a shared_ptr, as it is when made through Create.
 */
#include "toolkit/game_sound.h"

#include "toolkit/audio_loading.h"
#include "toolkit/game_services.h"

#include <cctype>

// Only a to z are shifted; digits, punctuation and bytes outside ASCII pass through unchanged.
std::string SoundNameUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string SoundNameFromPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is searched only after the last slash, so "a.b/click" still gives "CLICK".
    const std::size_t dot = file.rfind('.');
    if (dot != std::string::npos)
        file.erase(dot);
    return SoundNameUpper(file);
}

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, int flags) {
    auto sound = std::make_shared<TGameSound>();
    sound->Load(path, flags);
    return sound;
}

void TGameSound::Load(const std::string& path, int flags) {
    name = SoundNameFromPath(path);
    sound = LoadSoundChecked(path, flags);
}

void TGameSound::PlayInChannel(std::shared_ptr<platform::AudioChannel>& channel, float pan) {
    GameServices().GameSoundPlay(channel, shared_from_this(), pan);
}
