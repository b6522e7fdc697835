/*
 * Plays sounds through OpenAL with one shared output device. Samples own a mixer buffer on that
 * device, and each channel owns one source. A WAV file is decoded whole. An Ogg Vorbis file is
 * either decoded on a worker thread or, when it is long or streaming is asked for, decoded while
 * it plays through an AudioStream. A channel cued with a sample that is still decoding records
 * what the game asks of it, and applies that on the first call that finds the decode done. Samples
 * and channels hold the device by shared pointer and compare it with the current one, so a change
 * of device makes them release and attach again.
 */
#include "platform/audio.h"

#include "platform/audio_stream.h"
#include "platform/ogg.h"
#include "platform/wav.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <vector>

namespace platform {

// ---- the output device ----

// One opened output device with its context. Samples and channels hold a reference to the device
// their mixer objects live on, so a device is closed only after the last of them is gone.
class AudioDevice {
public:
    // Opens the system's default device and makes its context current. On any failure it undoes
    // what it created and returns null, which callers treat as silence.
    static std::shared_ptr<AudioDevice> OpenDefault() {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device)
            return nullptr;
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) {
            if (context)
                alcDestroyContext(context);
            alcCloseDevice(device);
            return nullptr;
        }
        // Game sounds are not placed in space: pan alone decides left and right, and distance
        // never changes the volume.
        alDistanceModel(AL_NONE);
        return std::make_shared<AudioDevice>(device, context);
    }

    AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    // Orphaned sources go first, while the context can still be made current to delete them. The
    // context is detached before it is destroyed.
    ~AudioDevice() {
        DropOrphans();
        if (alcGetCurrentContext() == context_)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Every AL call here acts on the current context, so each object makes its own device current
    // before it touches its sources or buffers.
    void Use() {
        if (alcGetCurrentContext() != context_)
            alcMakeContextCurrent(context_);
    }

    ALCcontext* Context() const { return context_; }

    std::string Name() const {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return name ? name : "";
    }

    // A one-shot sound whose channel was dropped while it played: the source is kept until the
    // sound ends. Holding the sample keeps its buffer valid meanwhile.
    void Adopt(ALuint source, std::shared_ptr<AudioSample> sample,
               std::shared_ptr<AudioStream> stream) {
        orphans_.push_back({source, std::move(sample), std::move(stream)});
    }

    // Frees the sources of dropped channels that have finished.
    void ReapOrphans() {
        Use();
        // A streamed orphan reports its state through its stream, and any other orphan through its
        // source. Anything not playing, paused included, is freed.
        std::erase_if(orphans_, [](Orphan& orphan) {
            ALint state = AL_STOPPED;
            if (orphan.stream)
                state = orphan.stream->State();
            else
                alGetSourcei(orphan.source, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING)
                return false;
            orphan.stream.reset(); // before its source goes
            DeleteSource(orphan.source);
            return true;
        });
    }

    void DropOrphans() {
        if (orphans_.empty())
            return;
        Use();
        for (Orphan& orphan : orphans_) {
            orphan.stream.reset();
            DeleteSource(orphan.source);
        }
        orphans_.clear();
    }

    // Stops the source and unbinds its buffer before deleting it, so no buffer is still attached
    // when the source goes.
    static void DeleteSource(ALuint source) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }

private:
    struct Orphan {
        ALuint source;
        std::shared_ptr<AudioSample> sample;
        std::shared_ptr<AudioStream> stream;
    };

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Orphan> orphans_;
};

namespace {

enum class DriverChoice { NotChosen, DefaultDevice, None };

// The driver state of the process. Its destructor runs at exit: it frees what dropped channels
// still hold (they reference the device, which would otherwise keep itself alive) and from then
// on dropped channels simply stop.
struct AudioState {
    // NotChosen lets the first sound open the default device; None keeps the process silent
    // without trying to open a device again.
    DriverChoice choice = DriverChoice::NotChosen;
    bool openALEnabled = false;
    std::shared_ptr<AudioDevice> device;

    ~AudioState() {
        if (device)
            device->DropOrphans();
        exiting = true;
    }
    // Set by the destructor at exit. From then on CurrentDevice returns null, and ReleaseSource
    // deletes sources instead of handing them to the device.
    static inline bool exiting = false;
};

AudioState& Audio() {
    static AudioState state;
    return state;
}

// The device sound goes to now, or null for silence. The first use opens the default device
// when no driver was chosen yet.
std::shared_ptr<AudioDevice> CurrentDevice() {
    // No device is reopened once teardown at exit has begun.
    if (AudioState::exiting)
        return nullptr;
    AudioState& state = Audio();
    if (state.choice == DriverChoice::NotChosen) {
        state.device = AudioDevice::OpenDefault();
        state.choice = state.device ? DriverChoice::DefaultDevice : DriverChoice::None;
    }
    return state.device;
}

// Drops only this state's reference. The device closes once the samples and channels that hold it
// have let go too.
void ReleaseDevice() {
    AudioState& state = Audio();
    if (state.device)
        state.device->DropOrphans();
    state.device.reset();
}

// Any depth other than 8 bits is sent as 16 bits, and any channel count other than 2 is sent as
// mono.
ALenum AlFormat(const PcmSound& pcm) {
    if (pcm.bitsPerSample == 8)
        return pcm.channels == 2 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    return pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// A cap of 256 MiB on a sound file that is read whole into memory.
constexpr std::uintmax_t MaxSoundFileBytes = std::uintmax_t(256) << 20;

// Fails on a file that cannot be opened, an unknown size, a size over the cap, or a short read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || std::uintmax_t(size) > MaxSoundFileBytes)
        return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    return in.gcount() == size;
}

} // namespace

// ---- samples ----

AudioSample::AudioSample(PcmSound pcm, bool looping)
    : pcm_(std::move(pcm)), frames_(pcm_.FrameCount()), looping_(looping) {}

// The frame count stays 0 until FinishDecoding takes the worker's result.
AudioSample::AudioSample(std::future<std::optional<PcmSound>> decoding,
                         std::shared_ptr<const std::vector<std::uint8_t>> encoded, bool looping)
    : decoding_(std::move(decoding)), encoded_(std::move(encoded)), looping_(looping) {}

namespace {

std::future<std::optional<PcmSound>>
DecodeOnWorker(const std::shared_ptr<const std::vector<std::uint8_t>>& encoded) {
    return std::async(std::launch::async, [encoded] { return DecodeOggVorbis(*encoded); });
}

} // namespace

// The bytes move into a shared, read-only vector that the worker and any later re-decode both use.
AudioSample::AudioSample(std::vector<std::uint8_t> encoded, bool looping)
    : encoded_(std::make_shared<const std::vector<std::uint8_t>>(std::move(encoded))),
      looping_(looping) {
    decoding_ = DecodeOnWorker(encoded_);
}

// A streamed sample holds no PCM. It keeps the format, and the declared length for Seconds, and
// each play opens its own decoder over the shared bytes.
AudioSample::AudioSample(Streamed, std::shared_ptr<const std::vector<std::uint8_t>> encoded,
                         const OggVorbisStream& decoder, bool looping)
    : frames_(decoder.DeclaredFrames()), encoded_(std::move(encoded)), looping_(looping),
      streamed_(true) {
    pcm_.channels = decoder.Channels();
    pcm_.sampleRate = decoder.SampleRate();
    pcm_.bitsPerSample = 16;
}

std::unique_ptr<OggVorbisStream> AudioSample::OpenStream() const {
    return streamed_ ? OggVorbisStream::Open(encoded_) : nullptr;
}

AudioSample::~AudioSample() {
    ReleaseBuffer();
}

// Clears the owning device even when there was no buffer, so the next BufferOn builds a new one.
void AudioSample::ReleaseBuffer() {
    if (buffer_ && device_) {
        device_->Use();
        alDeleteBuffers(1, &buffer_);
        alGetError(); // a buffer still queued somewhere is freed with its device instead
    }
    buffer_ = 0;
    device_.reset();
}

// True when no decode is pending, or when the future has finished; waiting zero seconds polls
// without blocking.
bool AudioSample::Decoded() const {
    return !decoding_.valid() ||
           decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Blocks until the worker is done. get() leaves the future invalid, so later calls return at once.
// After a failed decode the frame count follows whatever pcm_ held before.
void AudioSample::FinishDecoding() const {
    if (!decoding_.valid())
        return;
    std::optional<PcmSound> decoded = decoding_.get();
    if (decoded)
        pcm_ = std::move(*decoded);
    frames_ = pcm_.FrameCount();
}

// Once BufferOn has dropped the samples, a sample that has frames and encoded bytes decodes them
// again here, on the calling thread. A WAV sample keeps its samples, because it has no encoded
// bytes.
const PcmSound& AudioSample::Pcm() const {
    FinishDecoding();
    if (pcm_.data.empty() && frames_ > 0 && encoded_) {
        if (std::optional<PcmSound> again = DecodeOggVorbis(*encoded_))
            pcm_ = std::move(*again);
    }
    return pcm_;
}

double AudioSample::Seconds() const {
    FinishDecoding();
    return pcm_.sampleRate ? double(frames_) / pcm_.sampleRate : 0.0;
}

// Makes the buffer at most once per device: on the same device the existing buffer is returned,
// and on another device the old one is freed and a new one is made. A null device, a streamed
// sample or an empty sample gives 0, as does any AL error.
unsigned AudioSample::BufferOn(const std::shared_ptr<AudioDevice>& device) {
    FinishDecoding();
    if (!device || frames_ == 0 || streamed_)
        return 0;
    if (device_ == device)
        return buffer_;
    ReleaseBuffer();
    const PcmSound& pcm = Pcm();
    if (pcm.FrameCount() == 0)
        return 0;
    device->Use();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    const std::size_t bytes = pcm.FrameCount() * pcm.FrameSize();
    alBufferData(buffer, AlFormat(pcm), pcm.data.data(), static_cast<ALsizei>(bytes),
                 pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    device_ = device;
    buffer_ = buffer;
    // The mixer copied the samples; ours can be made again from the encoded file when needed.
    if (encoded_)
        std::vector<std::uint8_t>().swap(pcm_.data);
    return buffer_;
}

// ---- channels ----

AudioChannel::AudioChannel() {
    // Gets a source at construction when a device is available; otherwise each later setter tries
    // to attach again.
    AttachToCurrentDevice();
}

AudioChannel::~AudioChannel() {
    // true lets a one-shot sound that is still playing finish on the device after the channel is
    // gone.
    ReleaseSource(true);
}

// Returns whether the channel has a source on the current device. When the device has changed, it
// drops the old source and sample, reaps finished orphans, makes a new source and applies volume,
// pan and rate again.
bool AudioChannel::AttachToCurrentDevice() {
    std::shared_ptr<AudioDevice> device = CurrentDevice();
    if (device == device_)
        return source_ != 0;
    // The output device changed (or went away): what played on the old one is over.
    ReleaseSource(false);
    sample_.reset();
    if (!device)
        return false;
    device->ReapOrphans();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return false;
    device_ = device;
    source_ = source;
    ApplySettings();
    return true;
}

void AudioChannel::ReleaseSource(bool letOneShotFinish) {
    if (source_ && device_) {
        device_->Use();
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        ALint looping = AL_FALSE;
        alGetSourcei(source_, AL_LOOPING, &looping);
        // Only the device in use adopts a sound: a replaced device must be free to close.
        if (stream_) {
            state = stream_->State();
            looping = stream_->Looping() ? AL_TRUE : AL_FALSE;
        }
        // A non-looping sound still playing on the current device is handed to the device together
        // with its sample and stream, which keep its data alive. Every other case is stopped and
        // deleted now.
        const bool current = !AudioState::exiting && device_ == Audio().device;
        if (letOneShotFinish && current && state == AL_PLAYING && !looping) {
            device_->Adopt(source_, sample_, std::move(stream_));
        } else {
            stream_.reset(); // before its source goes
            AudioDevice::DeleteSource(source_);
        }
    }
    // The fields are cleared in every case, so the next attach starts from nothing.
    stream_.reset();
    source_ = 0;
    device_.reset();
}

void AudioChannel::ApplySettings() {
    if (!source_)
        return;
    device_->Use();
    alSourcef(source_, AL_GAIN, volume_);
    alSourcef(source_, AL_PITCH, rate_);
    // Pan as a position on the unit circle in front of the listener (equal-power panning);
    // stereo sounds ignore it.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // Example: pan 0 puts the source at (0, 0, -1), straight ahead; pan 1 puts it at (1, 0, 0),
    // fully to the right.
    alSource3f(source_, AL_POSITION, pan_, 0.0f, -std::sqrt(1.0f - pan_ * pan_));
}

void AudioChannel::Cue(const std::shared_ptr<AudioSample>& sample) {
    Cue(sample, sample && sample->Looping());
}

// Handles three cases. A sample still decoding is only remembered, after stopping what played, and
// CueWhenDecoded cues it later. Without a source on the current device, the sample is stored and
// nothing plays. Otherwise the old sound is detached and the new one set up, rewound and ready for
// Resume.
void AudioChannel::Cue(const std::shared_ptr<AudioSample>& sample, bool looping) {
    awaitingDecode_ = false;
    if (sample && !sample->Decoded()) {
        Stop();
        sample_ = sample;
        awaitingDecode_ = true;
        startedWhileDecoding_ = false;
        pausedWhileDecoding_ = false;
        loopWhenDecoded_ = looping;
        return;
    }
    if (!AttachToCurrentDevice()) {
        sample_ = sample;
        return;
    }
    DetachSound();
    sample_ = sample;
    // A streamed sample gets its own decoder wrapped in an AudioStream. If the decoder cannot
    // open, the channel keeps the sample but has no sound.
    if (sample && sample->IsStreamed()) {
        if (std::unique_ptr<OggVorbisStream> decoder = sample->OpenStream())
            stream_ = std::make_shared<AudioStream>(device_->Context(), source_, std::move(decoder),
                                                    looping);
        return;
    }
    // A null sample or a failed buffer leaves the source without a buffer, but looping and rewind
    // are still applied.
    const unsigned buffer = sample ? sample->BufferOn(device_) : 0;
    device_->Use();
    if (buffer)
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourceRewind(source_);
}

// Ends whatever the source holds, streamed or not.
void AudioChannel::DetachSound() {
    stream_.reset();
    device_->Use();
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
}

// Replays the requests made during decoding in order: cue, then start, then pause. A sound that
// was started and paused while decoding therefore ends up paused near its beginning.
void AudioChannel::CueWhenDecoded() {
    if (!awaitingDecode_ || !sample_->Decoded())
        return;
    const std::shared_ptr<AudioSample> sample = sample_;
    const bool started = startedWhileDecoding_;
    const bool paused = pausedWhileDecoding_;
    Cue(sample, loopWhenDecoded_);
    if (started)
        Resume();
    if (started && paused)
        Pause();
}

void AudioChannel::SetVolume(float volume) {
    // Non-finite volumes become 0 and negative ones are raised to 0. The value is kept even
    // without a device and applied when the channel attaches.
    volume_ = std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
    if (AttachToCurrentDevice())
        alSourcef(source_, AL_GAIN, volume_);
}

void AudioChannel::SetPan(float pan) {
    pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    if (AttachToCurrentDevice())
        ApplySettings();
}

void AudioChannel::SetRate(float rate) {
    // Non-finite or non-positive rates fall back to 1.
    rate_ = (std::isfinite(rate) && rate > 0.0f) ? rate : 1.0f;
    if (AttachToCurrentDevice())
        alSourcef(source_, AL_PITCH, rate_);
}

// A channel with no source, or one on a device that is no longer current, reads as AL_INITIAL.
int AudioChannel::State() const {
    if (!source_ || !device_ || device_ != CurrentDevice())
        return AL_INITIAL;
    device_->Use();
    if (stream_)
        return stream_->State();
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void AudioChannel::Pause() {
    if (awaitingDecode_) {
        // While decoding, a pause is recorded only when a start has already been requested.
        pausedWhileDecoding_ = startedWhileDecoding_;
        return;
    }
    if (State() != AL_PLAYING)
        return;
    if (stream_)
        stream_->Pause();
    else
        alSourcePause(source_);
}

void AudioChannel::Resume() {
    // Without a sample there is nothing to resume.
    if (!sample_)
        return;
    if (awaitingDecode_) {
        startedWhileDecoding_ = true;
        pausedWhileDecoding_ = false;
        CueWhenDecoded();
        return;
    }
    const int state = State();
    // Plays from INITIAL, a fresh cue, or from PAUSED. A sound that is already playing, or that
    // stopped at its end, is left alone.
    if (state == AL_INITIAL || state == AL_PAUSED) {
        if (stream_)
            stream_->Resume();
        else if (source_)
            alSourcePlay(source_);
    }
}

void AudioChannel::Stop() {
    awaitingDecode_ = false;
    // A channel on a replaced device only forgets its sample here; its old source is released on
    // the next attach.
    if (source_ && device_ == CurrentDevice()) {
        DetachSound();
        alSourceRewind(source_);
    }
    sample_.reset();
}

bool AudioChannel::Playing() {
    CueWhenDecoded();
    if (awaitingDecode_)
        return startedWhileDecoding_; // in progress as far as the game can tell
    const int state = State();
    // A paused sound counts as playing.
    return state == AL_PLAYING || state == AL_PAUSED;
}

bool AudioChannel::Audible() {
    CueWhenDecoded();
    if (awaitingDecode_)
        return false;
    // Only a sound actually playing counts, so paused sounds and sounds still decoding are silent.
    return State() == AL_PLAYING;
}

// ---- loading ----

namespace {

// Ogg Vorbis sounds longer than this decoded are streamed (a few seconds; effects stay whole).
constexpr std::size_t StreamAboveBytes = std::size_t(1) << 20;

AudioSamplePtr LoadOggVorbis(std::vector<std::uint8_t> bytes, int flags) {
    const bool looping = (flags & SOUND_LOOP) != 0;
    if (!OggVorbisHeadersOk(bytes))
        return nullptr;
    auto encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // A stream damaged past its headers may not open whole: decoded at once as before, it
    // plays as an empty sound.
    if (const std::unique_ptr<OggVorbisStream> decoder = OggVorbisStream::Open(encoded)) {
        const std::size_t decodedBytes =
            decoder->DeclaredFrames() * static_cast<std::size_t>(decoder->Channels()) * 2;
        // Example: a stereo file declaring 300000 frames decodes to 300000 × 2 × 2 = 1,200,000
        // bytes, which is above the 1,048,576-byte threshold, so it streams.
        if ((flags & SOUND_STREAM) != 0 || decodedBytes > StreamAboveBytes)
            return std::make_shared<AudioSample>(AudioSample::Streamed{}, encoded, *decoder,
                                                 looping);
    }
    // Otherwise the whole file decodes on a worker while the game goes on.
    return std::make_shared<AudioSample>(DecodeOnWorker(encoded), encoded, looping);
}

// The format is chosen from the content, not the file name; bytes that match neither format give
// null.
AudioSamplePtr LoadSoundFromBytes(std::vector<std::uint8_t> bytes, int flags) {
    const bool looping = (flags & SOUND_LOOP) != 0;
    if (LooksLikeWav(bytes)) {
        std::optional<PcmSound> pcm = DecodeWav(bytes);
        return pcm ? std::make_shared<AudioSample>(std::move(*pcm), looping) : nullptr;
    }
    if (LooksLikeOgg(bytes))
        return LoadOggVorbis(std::move(bytes), flags);
    return nullptr;
}

} // namespace

AudioSamplePtr LoadSoundFromMemory(std::span<const std::uint8_t> bytes, int flags) {
    // The bytes are copied into a vector that the loader can take over.
    return LoadSoundFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), flags);
}

AudioSamplePtr LoadSound(const std::string& path, int flags) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return nullptr;
    return LoadSoundFromBytes(std::move(bytes), flags);
}

AudioChannelPtr AllocChannel() {
    return std::make_shared<AudioChannel>();
}

// Reuses the given channel or allocates a new one. The sound is cued, not started.
AudioChannelPtr CueSound(const AudioSamplePtr& sample, AudioChannelPtr channel) {
    if (!channel)
        channel = AllocChannel();
    channel->Cue(sample);
    return channel;
}

AudioChannelPtr OpenMusicStream(const std::string& path, bool looped) {
    // Music always streams, whatever its size, and the channel comes back cued.
    AudioSamplePtr sample = LoadSound(path, SOUND_STREAM | (looped ? SOUND_LOOP : 0));
    if (!sample)
        return nullptr;
    return CueSound(sample);
}

// ---- drivers ----

std::string DefaultAudioDriverName() {
    return "Software Mixer";
}

void EnableOpenALDrivers() {
    Audio().openALEnabled = true;
}

// "None" closes the device and keeps silence. The default name, or once enabled any name starting
// with "OpenAL", opens the default device if none is open. Any other name is refused without
// change. When that open fails on a first choice, the state settles on silence; after an earlier
// choice, that choice stays as it was.
bool SetAudioDriver(const std::string& name) {
    AudioState& state = Audio();
    if (name == "None") {
        ReleaseDevice();
        state.choice = DriverChoice::None;
        return true;
    }
    const bool openAL = state.openALEnabled && name.rfind("OpenAL", 0) == 0;
    if (name != DefaultAudioDriverName() && !openAL)
        return false;
    if (!state.device)
        state.device = AudioDevice::OpenDefault();
    if (!state.device) {
        // No sound card: stay silent, and do not try again on every sound.
        if (state.choice == DriverChoice::NotChosen)
            state.choice = DriverChoice::None;
        return false;
    }
    state.choice = DriverChoice::DefaultDevice;
    return true;
}

bool AudioDeviceOpen() {
    // When no driver has been chosen yet, calling this opens the default device.
    return CurrentDevice() != nullptr;
}

std::string AudioDeviceName() {
    std::shared_ptr<AudioDevice> device = CurrentDevice();
    return device ? device->Name() : "";
}

} // namespace platform
