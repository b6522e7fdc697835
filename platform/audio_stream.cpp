#include "platform/audio_stream.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>

namespace platform {
namespace {

constexpr int BufferCount = 6;      // a ring of 1.5 s: the game may stall that long
constexpr int BuffersPerSecond = 4; // each buffer a quarter of a second
constexpr auto RefillEvery = std::chrono::milliseconds(50);

ALenum AlFormat16(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// The thread's calls must reach this stream's device even when the game makes another device's
// context current meanwhile; without the extension there is only the process-wide context.
void UseContextOnThisThread(ALCcontext* context) {
    if (!alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context"))
        return;
    auto setThreadContext = reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(
        alcGetProcAddress(nullptr, "alcSetThreadContext"));
    if (setThreadContext)
        setThreadContext(context);
}

} // namespace

AudioStream::AudioStream(ALCcontext_struct* context, unsigned source,
                         std::unique_ptr<OggVorbisStream> decoder, bool looping)
    : context_(context), source_(source), decoder_(std::move(decoder)), looping_(looping) {
    const std::size_t frameBytes = static_cast<std::size_t>(decoder_->Channels()) * 2;
    chunk_.resize(static_cast<std::size_t>(decoder_->SampleRate() / BuffersPerSecond) * frameBytes);
    buffers_.resize(BufferCount);
    alGetError();
    alGenBuffers(BufferCount, buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        buffers_.clear();
        decoderEnded_ = true;
        finished_ = true;
    }
    freeBuffers_ = buffers_;
    alSourcei(source_, AL_BUFFER, 0);
    alSourcei(source_, AL_LOOPING, AL_FALSE); // looping is ours: the decoder rewinds
    alSourceRewind(source_);
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

AudioStream::~AudioStream() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (!buffers_.empty())
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void AudioStream::Run(std::stop_token stop) {
    UseContextOnThisThread(context_);
    while (!stop.stop_requested()) {
        // Decoding needs no lock: the decoder and the free buffers are this thread's alone.
        RefillFreeBuffers();
        std::unique_lock lock(mutex_);
        KeepPlaying();
        wake_.wait_for(lock, stop, RefillEvery, [this] { return wakeEarly_; });
        wakeEarly_ = false;
    }
    UseContextOnThisThread(nullptr);
}

void AudioStream::RefillFreeBuffers() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        freeBuffers_.push_back(buffer);
    }
    while (!decoderEnded_ && !freeBuffers_.empty()) {
        const unsigned buffer = freeBuffers_.back();
        if (!FillBuffer(buffer))
            break;
        freeBuffers_.pop_back();
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

// Decodes the next piece into `buffer`; false once the sound has nothing more to give.
bool AudioStream::FillBuffer(unsigned buffer) {
    std::size_t filled = decoder_->Read(chunk_);
    if (filled < chunk_.size() && looping_) {
        // Round again from the start; a stream that gives nothing on a whole pass is over.
        const bool wholePassEmpty = filled == 0;
        if (decoder_->Rewind())
            filled += decoder_->Read(std::span(chunk_).subspan(filled));
        if (wholePassEmpty && filled == 0)
            decoderEnded_ = true;
    } else if (filled < chunk_.size()) {
        decoderEnded_ = true;
    }
    if (filled == 0)
        return false;
    alBufferData(buffer, AlFormat16(decoder_->Channels()), chunk_.data(),
                 static_cast<ALsizei>(filled), decoder_->SampleRate());
    return true;
}

// The source stops by itself when it runs dry: at the real end, or because the thread fell
// behind. Only the first is the end of the sound.
void AudioStream::KeepPlaying() {
    if (!started_ || paused_ || finished_)
        return;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        return;
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    if (queued > processed)
        alSourcePlay(source_);
    else if (decoderEnded_)
        finished_ = true;
}

void AudioStream::Resume() {
    std::lock_guard lock(mutex_);
    if (finished_ || (started_ && !paused_))
        return;
    started_ = true;
    paused_ = false;
    KeepPlaying();
    wakeEarly_ = true; // the first buffers may still be on their way
    wake_.notify_one();
}

void AudioStream::Pause() {
    std::lock_guard lock(mutex_);
    if (!started_ || finished_)
        return;
    paused_ = true;
    alSourcePause(source_);
}

int AudioStream::State() {
    std::lock_guard lock(mutex_);
    if (!started_)
        return AL_INITIAL;
    KeepPlaying(); // a sound that just ended says so at once
    if (finished_)
        return AL_STOPPED;
    return paused_ ? AL_PAUSED : AL_PLAYING;
}

} // namespace platform
