#pragma once
// Ogg Vorbis decoding to 16-bit PCM.

#include "platform/audio_pcm.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// True when the bytes start with an Ogg page.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

// True when the bytes open as an Ogg Vorbis stream of one or two channels. Reads the headers only,
// so it is cheap next to DecodeOggVorbis; damage further on shows only when decoding.
bool OggVorbisHeadersOk(std::span<const std::uint8_t> bytes);

// Decodes a whole Ogg Vorbis stream held in memory. Streams that cannot be opened, that have
// more than two channels, or whose chained parts change format give nullopt.
std::optional<PcmSound> DecodeOggVorbis(std::span<const std::uint8_t> bytes);

// Decodes an Ogg Vorbis stream held in memory a piece at a time, so long music is never held
// decoded whole. Damage that the decoder cannot step over ends the stream there, as does a
// chained part in another format.
class OggVorbisStream {
public:
    // Null when the bytes do not open as a stream of one or two channels.
    static std::unique_ptr<OggVorbisStream>
    Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    ~OggVorbisStream();
    OggVorbisStream(const OggVorbisStream&) = delete;
    OggVorbisStream& operator=(const OggVorbisStream&) = delete;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // The length the stream declares, in frames (0 when it does not say).
    std::size_t DeclaredFrames() const { return declaredFrames_; }

    // Fills `out` with 16-bit native-order PCM as far as the stream goes, in whole frames.
    // Returns the bytes written: less than asked only at the end of the stream.
    std::size_t Read(std::span<std::uint8_t> out);
    // Back to the first sample; false when the stream cannot seek there.
    bool Rewind();

private:
    struct State;
    explicit OggVorbisStream(std::unique_ptr<State> state);
    long ReadSome(std::uint8_t* out, std::size_t size);

    std::unique_ptr<State> state_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::size_t declaredFrames_ = 0;
    bool ended_ = false;
};

} // namespace platform
