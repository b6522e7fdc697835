// Sound buffers and their encoders (16-bit WAV and Ogg Vorbis), plus the small signal tools the
// effects and the music share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

struct SoundBuffer {
    int channels = 1;
    std::vector<float> samples; // interleaved, nominally -1..1

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

std::vector<uint8_t> EncodeWav(const SoundBuffer& sound);
// Vorbis at the given quality (-0.1 .. 1.0); the stream serial is fixed so output repeats.
std::vector<uint8_t> EncodeOgg(const SoundBuffer& sound, float quality);

// Scales so that the highest peak is `peak` (linear).
void NormalizePeak(SoundBuffer& sound, double peak);
// Short raised-cosine ramps at both ends, so that playback never starts or stops with a click.
void FadeEdges(SoundBuffer& sound, double fadeInMs, double fadeOutMs);
double RmsDb(const SoundBuffer& sound);

// A resonant band-pass/low-pass filter (state-variable), one sample at a time.
class Svf {
public:
    void Set(double cutoffHz, double q);
    // Returns the low-pass output; band() gives the band-pass of the same step.
    double Process(double in);
    double Band() const { return band_; }
    double High() const { return high_; }

private:
    double f_ = 0.1, q_ = 1.0;
    double low_ = 0, band_ = 0, high_ = 0;
};

} // namespace assetgen
