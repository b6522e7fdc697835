/*
 * Loads sound files, reporting failures as errors, and fills the game's sound and music banks,
 * calling back after each file so that a loading screen can advance.
 */
#include "toolkit/audio_loading.h"

#include "platform/audio.h"
#include "toolkit/error_report.h"
#include "toolkit/sound_bank.h"

std::shared_ptr<platform::AudioSample> LoadSoundChecked(const std::string& path, int flags) {
    auto sample = platform::LoadSound(path, flags);
    if (!sample)
        ShowError("Error loading sample " + path, 1);
    return sample;
}

void LoadSoundAssets(const std::function<void()>& step) {
    // Six files in all, so step runs six times.
    for (const char* effect :
         {"buttonclick", "buttonmo", "buttonclick2", "buttonclick3.ogg", "applause.ogg"}) {
        SoundBank->Load(effect, 1.0f, 1.0f, "", 0);
        if (step)
            step();
    }
    MusicBank->Load("music1.ogg", 0.0f, 1.0f, "", 0);
    if (step)
        step();
}
