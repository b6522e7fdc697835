#pragma once
// Long sounds (music) played while they decode: a small ring of OpenAL buffers on one source,
// refilled by a thread of the stream's own, so only the encoded file and about a second of
// decoded sound are ever held.

#include "platform/ogg.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct ALCcontext_struct; // OpenAL's ALCcontext

namespace platform {

class AudioStream {
public:
    // Plays `decoder` on `source` of `context`. The caller keeps both alive until this stream
    // is gone. The stream starts cued: paused at its start while its buffers fill.
    AudioStream(ALCcontext_struct* context, unsigned source,
                std::unique_ptr<OggVorbisStream> decoder, bool looping);
    // Stops the thread, then the source, and frees the buffers.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    void Resume(); // starts or continues; a finished stream stays finished
    void Pause();
    // The source's state as the game sees it: AL_INITIAL before the first Resume, AL_PAUSED,
    // AL_PLAYING (also while catching up after the thread fell behind) or AL_STOPPED once the
    // last decoded piece has been heard.
    int State();
    bool Looping() const { return looping_; }

private:
    void Run(std::stop_token stop);
    void RefillFreeBuffers();
    bool FillBuffer(unsigned buffer);
    void KeepPlaying();

    ALCcontext_struct* context_;
    unsigned source_;
    // Only the thread touches these once it runs.
    std::unique_ptr<OggVorbisStream> decoder_;
    bool looping_;
    std::vector<unsigned> buffers_;
    std::vector<unsigned> freeBuffers_;
    std::vector<std::uint8_t> chunk_;
    std::atomic<bool> decoderEnded_ = false; // written by the thread only

    std::mutex mutex_; // guards the play state below, shared with the game thread
    std::condition_variable_any wake_;
    bool started_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool wakeEarly_ = false; // the thread looks again at once
    std::jthread thread_;    // last: started once everything above is ready
};

} // namespace platform
