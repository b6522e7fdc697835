// Music, sound effects and speech of the game object.

#include "platform/audio.h"
#include "shell/game.h"
#include "toolkit/audio_loading.h"
#include "toolkit/channel_array.h"
#include "toolkit/game_sound.h"

#include <algorithm>

namespace {

// Sentinel stored in MusicFileName and MusicName. MusicOn checks it to tell that no track was ever
// chosen, and MusicNone sets both names to it.
constexpr const char* NoMusic = "none";
constexpr float DuckedVolume = 0.1f; // what a replaced sound drops to

// Every volume setting is kept in 0..100. For example, 95 + 10 becomes 100 and 3 - 10 becomes 0.
int ClampVolume(int v) {
    return std::clamp(v, 0, 100);
}

// Maps a 0..100 setting to the 0..1 scale passed to SetVolume. For example, 40 gives 0.4.
float Percent(int v) {
    return static_cast<float>(v) / 100.0f;
}

// An empty pointer counts as not playing, so callers need no separate null check.
bool ChannelPlaying(const ChannelPtr& channel) {
    return channel && channel->Playing();
}

} // namespace

// ---- music ----

void TGame::MusicLoad(const std::string& file, int looped) {
    // The file is loaded only while music is on. Otherwise only the name and loop flag are kept,
    // and MusicOn later loads MusicFileName with MusicLooped.
    if (Music) {
        MusicStop();
        MusicSample = LoadSoundChecked(MusicPath + file, looped);
    }
    MusicLooped = looped;
    // MusicRestart = 1 means the track still has to be started by MusicPlay. MusicOff and MusicOn
    // both branch on it.
    MusicRestart = 1;
    MusicFileName = file;
}

// Same bookkeeping as MusicLoad, but the sample is already loaded. With music off the sample is
// not kept, so MusicOn would reload it from MusicPath + file.
void TGame::MusicSet(SamplePtr sound, const std::string& file, int looped) {
    if (Music) {
        MusicStop();
        MusicSample = std::move(sound);
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = file;
}

void TGame::MusicStop() {
    if (Music && ChannelPlaying(MusicChannel)) {
        MusicChannel->Stop();
        // The stopped channel is swapped for a newly allocated one, and MusicPlay later cues the
        // track on that one.
        MusicChannel = platform::AllocChannel();
    }
    MusicRestart = 1;
}

void TGame::MusicPlay(int fadeIn, int customVolume, int startSilent) {
    // CustomMusicVolume is stored even when music is off. GetMusicVolume applies it from then on.
    CustomMusicVolume = customVolume;
    if (!Music) {
        MusicRestart = 1;
    } else if (MusicChannel && MusicSample) {
        // The fade-in counter is in ticks and is counted down by MusicFadeInManage. With fadeIn 0
        // it is 0, so MusicFadeInApply gives full volume at once.
        MusicFadeInCounter = fadeIn ? CalcAnimLength(static_cast<int>(MusicFadeIn - 1)) : 0;
        MusicChannel->Cue(MusicSample);
        // The opening volume comes from the fade counter before Resume, so the track starts at its
        // faded level.
        MusicFadeInApply();
        // A silent start overrides the fade level. If a fade-in is running, MusicFadeInManage
        // raises the volume again on its next tick.
        if (startSilent)
            MusicChannel->SetVolume(0);
        MusicChannel->Resume();
        MusicRestart = 0;
        MusicStopped = 0;
    }
    // The track becomes current even with music off. MusicOn only calls MusicPlay when MusicName
    // is not the sentinel.
    MusicName = MusicFileName;
}

// Only the names and restart flag change. A channel already playing is not stopped here.
void TGame::MusicNone() {
    MusicFileName = NoMusic;
    MusicName = NoMusic;
    MusicRestart = 1;
}

int TGame::GetMusicVolume() {
    // CustomMusicVolume is a percentage of MusicVolume, truncated. For example, 80 and 50 give 40.
    // A value of 0 means no scaling.
    if (CustomMusicVolume != 0)
        return static_cast<int>(static_cast<float>(MusicVolume) *
                                static_cast<float>(CustomMusicVolume) / 100.0f);
    return MusicVolume;
}

namespace {

// The share of a fade of `length` ms that is done when `counter` ticks are still to run.
float FadeFraction(TGame& game, float length, float counter) {
    // The counter counts down from the full tick length to 0, so the fraction rises from 0 to 1.
    // For example, 60 ticks with counter 15 gives 0.75. A counter above the length clamps to 0.
    const float ticks = game.CalcAnimLength(static_cast<int>(length));
    if (ticks <= 0)
        return 1.0f; // a fade shorter than one tick is already over
    return std::clamp((ticks - counter) / ticks, 0.0f, 1.0f);
}

} // namespace

float TGame::MusicFadeInCalc() {
    return FadeFraction(*this, MusicFadeIn, MusicFadeInCounter);
}

float TGame::MusicFadeOutCalc() {
    return FadeFraction(*this, MusicFadeOut, MusicFadeOutCounter);
}

void TGame::MusicFadeInApply() {
    if (!MusicChannel)
        return;
    // A MusicFadeIn length of 0 or below means no fade, so the volume is full.
    const float done = MusicFadeIn > 0 ? MusicFadeInCalc() : 1.0f;
    MusicChannel->SetVolume(Percent(GetMusicVolume()) * done);
}

void TGame::MusicFadeOutApply() {
    if (!MusicChannel)
        return;
    // With MusicFadeOut at 0 or below, done is 1 and the volume goes straight to 0.
    const float done = MusicFadeOut > 0 ? MusicFadeOutCalc() : 1.0f;
    // The channel plays on at volume 0 once the fade-out is over.
    MusicChannel->SetVolume(Percent(GetMusicVolume()) * (1.0f - done));
}

void TGame::MusicFadeInManage() {
    // The delay is counted down by Delta before the fade counter starts. With delay 1 and Delta 1
    // it reaches 0 and this tick still returns. With delay 0.5 it overshoots to -0.5, is reset to
    // 0, and the fade counter already runs this tick.
    if (MusicFadeInDelay > 0) {
        MusicFadeInDelay -= Delta;
        if (MusicFadeInDelay >= 0)
            return;
        MusicFadeInDelay = 0;
    }
    if (MusicFadeInCounter > 0) {
        // The floor of 0 makes the last apply use a fraction of exactly 1. After that the counter
        // check stops further applies.
        MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - Delta);
        MusicFadeInApply();
    }
}

void TGame::MusicFadeOutManage() {
    if (MusicFadeOutCounter > 0) {
        MusicFadeOutCounter = std::max(0.0f, MusicFadeOutCounter - Delta);
        MusicFadeOutApply();
    }
}

void TGame::MusicFadeOutSet(float ms) {
    MusicFadeOut = ms;
    // The length is kept in ms for FadeFraction, and the counter starts at its tick length. The
    // volume first changes on the next MusicFadeOutManage.
    MusicFadeOutCounter = CalcAnimLength(static_cast<int>(ms));
}

void TGame::PauseFadeApply() {
    if (!MusicChannel)
        return;
    float f = 1.0f;
    if (PauseFadeLength > 0) {
        f = FadeFraction(*this, PauseFadeLength, PauseFadeCounter);
        // Direction 0 inverts the fraction, so the volume falls as the counter runs down. With 10
        // ticks it goes from full at counter 10 to 0 at counter 0. Other directions rise from 0 to
        // full.
        if (PauseFadeDirection == 0)
            f = 1.0f - f;
    }
    MusicChannel->SetVolume(Percent(GetMusicVolume()) * f);
}

void TGame::PauseFadeManage() {
    // Once the counter reaches 0, no further apply happens and the last volume stays.
    if (PauseFadeCounter > 0) {
        PauseFadeCounter = std::max(0.0f, PauseFadeCounter - Delta);
        PauseFadeApply();
    }
}

void TGame::MusicSetVolume(int v, int save) {
    MusicVolume = ClampVolume(v);
    // The new level, including any custom scaling, replaces whatever fade level the channel had.
    if (MusicChannel)
        MusicChannel->SetVolume(Percent(GetMusicVolume()));
    // Only save == 1 writes the settings and restarts the tick timing.
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::MusicChangeVolume(int d) {
    // Always saved. For example, 95 with d = 10 becomes 100.
    MusicSetVolume(ClampVolume(MusicVolume + d), 1);
}

void TGame::ToggleMusic() {
    // Ignored while paused, so the key cannot change the music during a pause.
    if (Paused)
        return;
    if (Music)
        MusicOff();
    else
        MusicOn();
    IniUpdate(1);
    FixedRateLogic.Init();
}

int TGame::MusicOff() {
    // SpecialChannel is paused even when the function then returns 0.
    if (SpecialChannel)
        SpecialChannel->Pause();
    // Music stays 1 on this path.
    if (MusicRestart == 1)
        return 0; // no track running: nothing to switch off
    Music = 0;
    if (MusicChannel)
        MusicChannel->Pause();
    // Clearing the flag makes MusicOn resume the paused channel instead of reloading the track.
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    // SpecialChannel is resumed even when music is already on and 0 is returned.
    if (SpecialChannel)
        SpecialChannel->Resume();
    if (Music == 1)
        return 0;
    Music = 1;
    // The track is reloaded when it was never started or there is no channel.
    if (MusicRestart == 1 || !MusicChannel) {
        if (MusicFileName == NoMusic) {
            // No track was ever set (music was off from the start): there is nothing to load.
            // Marking the music as ended lets the rotation start its next track.
            MusicStopped = 1;
        } else {
            MusicLoad(MusicFileName, MusicLooped);
            if (MusicName != NoMusic)
                MusicPlay(1, 0, 0);
        }
    } else if (MusicLooped || !MusicStopped) {
        MusicChannel->Resume(); // an ended one-shot track stays silent
    }
    return 1;
}

// ---- driver and channels ----

void TGame::ChangeSoundDriver(const std::string& name, int save) {
    // The rfind at position 0 is a starts-with test. Any name beginning with "OpenAL" first
    // enables those drivers.
    if (name.rfind("OpenAL", 0) == 0)
        platform::EnableOpenALDrivers();
    // If the driver cannot be set, "None" is stored as the driver name.
    SoundDriver = platform::SetAudioDriver(name) ? name : "None";
    // The save value is passed straight through, unlike the volume setters, which write only on
    // save == 1.
    IniUpdate(save);
    FixedRateLogic.Init();
}

void TGame::ChannelsCreate(int n) {
    Channels = TChannelArray::Create(n);
    Channels->MaxVol = static_cast<float>(n);
}

void TGame::ChannelsKill() {
    // The array is told to Kill before the pointer is dropped. With no array only the reset runs.
    if (Channels)
        Channels->Kill();
    Channels.reset();
}

// Must run before music, speech or the escape sound can play. MusicPlay, SpeechPlay and the speech
// setters do nothing to a null channel.
void TGame::AllocateAudioChannels() {
    MusicChannel = platform::AllocChannel();
    SpeechChannel = platform::AllocChannel();
    EscapeChannel = platform::AllocChannel();
}

// ---- sound effects ----

void TGame::SoundPlay(SamplePtr sound) {
    if (!Sound)
        return;
    // The channel is not kept: it plays to the end on its own.
    ChannelPtr channel = platform::CueSound(sound);
    channel->SetVolume(Percent(SoundVolume));
    channel->Resume();
}

void TGame::SoundPlaySameChannel(ChannelPtr& channel, SamplePtr sound) {
    // Uses the caller's channel, so the new sound cuts off whatever that channel was playing.
    if (!Sound || !channel)
        return;
    if (channel->Playing())
        channel->SetVolume(DuckedVolume);
    channel->Cue(sound);
    channel->SetVolume(Percent(SoundVolume));
    channel->Resume();
}

void TGame::SoundPlayReturnChannel(ChannelPtr& channel, SamplePtr sound, float rate) {
    if (!Sound)
        return;
    // What played on the old channel fades into the background and ends on its own.
    if (ChannelPlaying(channel))
        channel->SetVolume(DuckedVolume);
    // The caller's reference now names the new channel, so the old one is no longer reachable
    // through it.
    channel = platform::CueSound(sound);
    channel->SetVolume(Percent(SoundVolume));
    channel->SetRate(rate);
    channel->Resume();
}

void TGame::GameSoundPlay(ChannelPtr& channel, const std::shared_ptr<TGameSound>& gameSound,
                          float pan) {
    if (!Sound || !gameSound || !channel)
        return;
    if (channel->Playing())
        channel->SetVolume(DuckedVolume);
    channel->Cue(gameSound->sound);
    // The volume is the setting times the sound's own volume, and times the fade ratio while a
    // fade runs. For example, SoundVolume 80, volume 0.5 and Ratio 0.25 give 0.1.
    float volume = Percent(SoundVolume) * gameSound->volume;
    if (GameFade.Active)
        volume *= GameFade.Ratio;
    channel->SetVolume(volume);
    channel->SetPan(pan);
    channel->SetRate(gameSound->pitch);
    channel->Resume();
}

void TGame::SoundSetVolume(int v, int save) {
    SoundVolume = ClampVolume(v); // channels already playing keep their volume
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::SoundChangeVolume(int d) {
    SoundSetVolume(ClampVolume(SoundVolume + d), 1);
}

void TGame::ToggleSound() {
    if (Sound)
        SoundOff();
    else
        SoundOn();
    IniUpdate(1);
    FixedRateLogic.Init();
}

// Both return 0 whatever the earlier state. Sounds already playing go on, and only new ones are
// blocked by the Sound checks.
int TGame::SoundOff() {
    Sound = 0;
    return 0;
}

int TGame::SoundOn() {
    Sound = 1;
    return 0;
}

// ---- speech ----

void TGame::SpeechStop() {
    if (Speech && ChannelPlaying(SpeechChannel)) {
        SpeechChannel->Stop();
        // The channel is replaced as in MusicStop, so the next SpeechPlay cues a new one.
        SpeechChannel = platform::AllocChannel();
    }
}

void TGame::SpeechPlay(const std::shared_ptr<TGameSound>& gameSound, int interrupt) {
    if (!Speech || !SpeechChannel || !gameSound)
        return;
    // Without interrupt, a line still playing wins and the new one is dropped.
    if (SpeechChannel->Playing() && !interrupt)
        return;
    SpeechChannel->Cue(gameSound->sound);
    SpeechChannel->SetVolume(Percent(SpeechVolume));
    SpeechChannel->Resume();
    // Clearing the flag lets SpeechOn resume this line after a suspend.
    SpeechStopped = 0;
}

void TGame::SpeechSetVolume(int v, int save) {
    SpeechVolume = ClampVolume(v);
    if (SpeechChannel)
        SpeechChannel->SetVolume(Percent(SpeechVolume));
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::SpeechChangeVolume(int d) {
    SpeechSetVolume(ClampVolume(SpeechVolume + d), 1);
}

int TGame::SpeechOff() {
    Speech = 0;
    if (SpeechChannel)
        SpeechChannel->Pause();
    return 1;
}

int TGame::SpeechOn() {
    if (Speech)
        return 0;
    Speech = 1;
    // A line that already ended, which CheckWindow marks with SpeechStopped, is not resumed.
    if (SpeechChannel && SpeechStopped == 0)
        SpeechChannel->Resume();
    return 1;
}

// ---- escape sound ----

void TGame::SetEscapeSound(const std::string& name) {
    // The path is built as SoundPath + name + ".wav".
    EscapeSound = TGameSound::Create(SoundPath + name + ".wav", 0);
}

void TGame::EscapeSoundPlay() {
    // Plays on the dedicated EscapeChannel from AllocateAudioChannels. If no escape sound is set,
    // nothing happens.
    if (EscapeSound)
        EscapeSound->PlayInChannel(EscapeChannel, 0);
}

// ---- streamed music (kept for completeness; this game's screens use the plain music) ----

void TQuorvantaGame::MusicStreamLoad(const std::string& file, int looped) {
    if (Music) {
        MusicStop();
        // The stream itself becomes MusicChannel, replacing the allocated channel.
        MusicChannel = platform::OpenMusicStream(MusicPath + file, looped != 0);
        if (!MusicChannel)
            MusicChannel = platform::AllocChannel(); // keep a channel so music can work again
    }
    MusicRestart = 1;
    MusicFileName = file;
}

void TQuorvantaGame::MusicStreamPlay() {
    if (Music && MusicChannel) {
        // Uses MusicVolume directly, so CustomMusicVolume does not apply to streamed music.
        MusicChannel->SetVolume(Percent(MusicVolume));
        MusicChannel->Resume();
        MusicRestart = 0;
        MusicStopped = 0;
    } else if (!Music) {
        MusicRestart = 1;
    }
    MusicName = MusicFileName;
}

void TQuorvantaGame::MusicStreamStop() {
    if (Music && MusicChannel) {
        MusicChannel->Stop();
        MusicChannel = platform::AllocChannel();
    }
    MusicRestart = 1;
}

void TQuorvantaGame::SoundStop() {
    if (!Channels)
        return;
    // Every entry gets a new channel, including entries that had none.
    for (const auto& entry : Channels->Entries) {
        if (entry->Channel)
            entry->Channel->Stop();
        entry->Channel = platform::AllocChannel();
    }
}
