#pragma once
// Sound output over OpenAL. Sounds are decoded whole (WAV by our own reader, Ogg Vorbis through
// libvorbisfile) and played on channels; a channel is one OpenAL source. Long Ogg Vorbis sounds
// (music) are streamed instead: decoded a piece at a time while they play.
//
// When no output device can be opened, or the driver "None" is selected, everything here still
// works but plays nothing: sounds load, channels exist and remember their settings, and no
// channel ever reports that it is playing. The game never fails for lack of a sound card.

#include "platform/audio_pcm.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioDevice;
class AudioStream;
class OggVorbisStream;

// Sound flags.
constexpr int SOUND_LOOP = 1;
// Stream an Ogg Vorbis sound however short it is (long ones are streamed anyway).
constexpr int SOUND_STREAM = 2;

// A decoded sound. Shared by reference; the mixer's copy of it lives as long as the sample.
//
// An Ogg Vorbis sound is decoded on a worker thread while the game goes on loading, and waited
// for on first use. Once the mixer holds its own copy the decoded samples are dropped (music is
// tens of megabytes decoded) and only the small encoded file is kept, to decode again should the
// output device change.
//
// A streamed sound is never decoded whole for playing: each channel it is cued on decodes it
// afresh while it plays.
class AudioSample {
public:
    struct Streamed {};
    // Streams the Ogg Vorbis sound `decoder` was opened on (`encoded`).
    AudioSample(Streamed, std::shared_ptr<const std::vector<std::uint8_t>> encoded,
                const OggVorbisStream& decoder, bool looping);
    AudioSample(PcmSound pcm, bool looping);
    // Starts decoding the Ogg Vorbis stream `encoded` (its headers already checked).
    AudioSample(std::vector<std::uint8_t> encoded, bool looping);
    // A sound whose decoding is under way elsewhere; `encoded` (may be null) decodes it again.
    AudioSample(std::future<std::optional<PcmSound>> decoding,
                std::shared_ptr<const std::vector<std::uint8_t>> encoded, bool looping);
    ~AudioSample();
    AudioSample(const AudioSample&) = delete;
    AudioSample& operator=(const AudioSample&) = delete;

    bool Looping() const { return looping_; }
    bool IsStreamed() const { return streamed_; }
    // A fresh decoder at the start of a streamed sound (null for others).
    std::unique_ptr<OggVorbisStream> OpenStream() const;
    // False while the worker thread is still decoding.
    bool Decoded() const;
    // The decoded sound (decoded again when the mixer copy replaced it). A stream damaged past
    // its headers decodes to an empty sound.
    const PcmSound& Pcm() const;
    double Seconds() const;

    // The mixer buffer on the given device, made on first use; 0 when the sound is empty or the
    // device refused it.
    unsigned BufferOn(const std::shared_ptr<AudioDevice>& device);

private:
    void ReleaseBuffer();
    void FinishDecoding() const;

    std::shared_ptr<AudioDevice> device_; // declared first: outlives the buffer it owns
    unsigned buffer_ = 0;
    // Decoding state: only the game thread touches these; the worker sees just its own copy of
    // the encoded bytes and hands the result back through the future.
    mutable std::future<std::optional<PcmSound>> decoding_;
    mutable PcmSound pcm_; // empty data while the mixer holds the only copy
    mutable std::size_t frames_ = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> encoded_; // null for sounds kept decoded
    bool looping_ = false;
    bool streamed_ = false;
};

// One playing voice. Volume 0..1 (1 = full), pan -1 (left) .. 1 (right), rate = playback speed
// multiplier. Settings stay with the channel across the sounds cued on it.
class AudioChannel {
public:
    AudioChannel();
    // Dropping a channel while a one-shot sound plays on it lets that sound finish; a looping
    // sound is stopped.
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Puts the sound on this channel, ending whatever played on it, and leaves it paused at its
    // start: nothing is heard until Resume. Loops when the sample was loaded with SOUND_LOOP.
    // A sound still being decoded is put on the channel once it is ready (checked whenever the
    // channel is asked whether it plays, so the game never waits for it); until then the
    // channel counts as playing and a Resume is remembered.
    void Cue(const std::shared_ptr<AudioSample>& sample);
    // The same with the looping chosen here instead of by the sample.
    void Cue(const std::shared_ptr<AudioSample>& sample, bool looping);

    void SetVolume(float volume);
    void SetPan(float pan);
    void SetRate(float rate); // 0 or less keeps the normal speed
    float Volume() const { return volume_; }
    float Pan() const { return pan_; }
    float Rate() const { return rate_; }

    void Pause();  // a playing sound holds where it is
    void Resume(); // starts a cued sound or continues a paused one; an ended sound stays ended
    void Stop();   // ends the sound; the channel stays usable for the next Cue

    // True while a sound is in progress on the channel: playing, or paused before its end.
    // False when nothing was cued, the sound ended or was stopped, and always without a device.
    bool Playing();
    // True while the sound is actually producing output (not paused).
    bool Audible();
    const std::shared_ptr<AudioSample>& Sample() const { return sample_; }

private:
    bool AttachToCurrentDevice();
    void CueWhenDecoded();
    void ApplySettings();
    void ReleaseSource(bool letOneShotFinish);
    void DetachSound();
    int State() const;

    std::shared_ptr<AudioDevice> device_; // declared first: outlives the source it owns
    unsigned source_ = 0;
    std::shared_ptr<AudioSample> sample_;
    std::shared_ptr<AudioStream> stream_; // the sound on the source, for a streamed sample
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float rate_ = 1.0f;
    bool awaitingDecode_ = false; // sample_ is cued once its decoding is done
    bool startedWhileDecoding_ = false;
    bool pausedWhileDecoding_ = false;
    bool loopWhenDecoded_ = false;
};

using AudioSamplePtr = std::shared_ptr<AudioSample>;
using AudioChannelPtr = std::shared_ptr<AudioChannel>;

// ---- loading ----

// Decodes a WAV or Ogg Vorbis sound (recognised by its content, not its name). Flags: SOUND_LOOP.
// Null when the file is missing, unreadable, damaged or in a format we do not play.
AudioSamplePtr LoadSound(const std::string& path, int flags);
AudioSamplePtr LoadSoundFromMemory(std::span<const std::uint8_t> bytes, int flags);

// ---- channels ----

AudioChannelPtr AllocChannel();
// Cues the sound on the given channel, or on a new one when channel is null; returns the channel
// (paused, see AudioChannel::Cue).
AudioChannelPtr CueSound(const AudioSamplePtr& sample, AudioChannelPtr channel = nullptr);
// A music channel on a whole Ogg Vorbis (or WAV) file, cued and paused; null when the file
// cannot be loaded.
AudioChannelPtr OpenMusicStream(const std::string& path, bool looped);

// ---- drivers ----

// The name of the driver that opens the default output device.
std::string DefaultAudioDriverName();
// Makes the "OpenAL ..." driver names selectable.
void EnableOpenALDrivers();
// Selects an output driver by name:
//  - DefaultAudioDriverName() or, after EnableOpenALDrivers(), any name starting with "OpenAL":
//    the default device (opened unless already open; true when a device is open afterwards);
//  - "None": no device, everything silent (always true);
//  - anything else (for example "DirectSound", which this platform does not have): false, and
//    the current device stays as it was.
// A device selected for the first time is opened lazily otherwise: the first sound operation
// opens the default device.
bool SetAudioDriver(const std::string& name);
// True when sound really goes to an output device.
bool AudioDeviceOpen();
// The output device's own name ("" when there is none), for diagnostics.
std::string AudioDeviceName();

} // namespace platform
