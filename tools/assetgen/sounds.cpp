/*
 * Synthesises the interface sound effects from damped sine partials and band-passed noise bursts,
 * mixed into buffers of zeros. MakeSoundEffect picks a recipe by kind. Each recipe sizes its
 * buffer with Silence, adds its layers, then calls NormalizePeak and FadeEdges. Recipes that use
 * noise seed their own Rng with a fixed number.
 */
#include "tools/assetgen/sounds.h"

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/rng.h"

#include <cmath>

namespace assetgen {
namespace {

// Samples are interleaved frame by frame, so the buffer holds frames*channels zeros. The frame
// count is truncated from seconds*kSampleRate. Partial and NoiseBurst never grow the buffer, so
// each recipe's length caps every layer it adds.
SoundBuffer Silence(double seconds, int channels) {
    SoundBuffer s;
    s.channels = channels;
    s.samples.assign(static_cast<size_t>(seconds * kSampleRate) * channels, 0.0f);
    return s;
}

// A damped sine partial added at `start` seconds.
void Partial(SoundBuffer& s, double start, double freq, double amp, double decay,
             double attack = 0.0015, double glide = 0.0) {
    const size_t frames = s.Frames();
    const auto first = static_cast<size_t>(start * kSampleRate);
    double phase = 0;
    // A start at or past the end writes nothing. The loop stops at the buffer end, or earlier once
    // the envelope has fallen below 1e-5 after the attack, so long decays are cut by the buffer
    // length.
    for (size_t i = first; i < frames; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        // The envelope rises linearly over `attack` seconds and falls exponentially with time
        // constant `decay`. For example, decay 0.018 leaves about 37% after 18 ms.
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        if (env < 1e-5 && t > attack) {
            break;
        }
        // The pitch starts at freq*(1+glide) and relaxes to freq with a 30 ms time constant.
        // BrightPop's 620 Hz with glide 0.9 starts near 1178 Hz and is about 825 Hz after 30 ms.
        const double f = freq * (1.0 + glide * std::exp(-t / 0.03));
        // Phase is accumulated per sample rather than computed from t, so a gliding frequency
        // bends the wave without jumps.
        phase += 2 * M_PI * f / kSampleRate;
        const double v = amp * env * std::sin(phase);
        // The same value goes to every channel, so a partial always sits in the centre.
        for (int ch = 0; ch < s.channels; ++ch) {
            s.samples[i * s.channels + ch] += static_cast<float>(v);
        }
    }
}

// Filtered noise burst: the woody transient of a click, or one hand clap.
void NoiseBurst(SoundBuffer& s, Rng& rng, double start, double amp, double decay, double centre,
                double q, double pan = 0.0) {
    // A fresh filter per burst means no filter state carries from one clap to the next.
    Svf filter;
    filter.Set(centre, q);
    const size_t frames = s.Frames();
    const auto first = static_cast<size_t>(start * kSampleRate);
    // This is a constant-power pan. Pan -1 gives left 1 and right 0; pan 0 gives about 0.707 to
    // each side, so left²+right² stays 1.
    const double left = std::sqrt(0.5 * (1 - pan)), right = std::sqrt(0.5 * (1 + pan));
    for (size_t i = first; i < frames; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double env = std::min(1.0, t / 0.0008) * std::exp(-t / decay);
        // The burst ends after 12 decay constants, where the envelope is below e^-12.
        if (t > decay * 12) {
            break;
        }
        filter.Process(rng.Signed());
        const double v = amp * env * filter.Band();
        // Mono buffers ignore the pan. Any other channel count is written as interleaved stereo
        // pairs.
        if (s.channels == 1) {
            s.samples[i] += static_cast<float>(v);
        } else {
            s.samples[i * 2] += static_cast<float>(v * left);
            s.samples[i * 2 + 1] += static_cast<float>(v * right);
        }
    }
}

SoundBuffer WoodenClick() {
    SoundBuffer s = Silence(0.16, 1);
    Rng rng(101);
    NoiseBurst(s, rng, 0.0, 0.9, 0.006, 2400, 1.2);
    Partial(s, 0.0, 1150, 0.55, 0.018);
    Partial(s, 0.0, 1890, 0.30, 0.011);
    Partial(s, 0.0, 520, 0.35, 0.030);
    // Layer amplitudes only set the balance between layers. NormalizePeak then scales the sum so
    // its peak sets the loudness, which is why it runs after every layer and before FadeEdges.
    NormalizePeak(s, 0.60);
    FadeEdges(s, 0.6, 20);
    return s;
}

SoundBuffer FaintTick() {
    SoundBuffer s = Silence(0.06, 1);
    Rng rng(102);
    NoiseBurst(s, rng, 0.0, 0.5, 0.0025, 5200, 2.0);
    Partial(s, 0.0, 3600, 0.35, 0.006);
    NormalizePeak(s, 0.22);
    FadeEdges(s, 0.5, 10);
    return s;
}

SoundBuffer LightClick() {
    SoundBuffer s = Silence(0.10, 1);
    Rng rng(103);
    NoiseBurst(s, rng, 0.0, 0.6, 0.004, 3600, 1.5);
    Partial(s, 0.0, 2300, 0.45, 0.010);
    Partial(s, 0.0, 3400, 0.20, 0.006);
    NormalizePeak(s, 0.45);
    FadeEdges(s, 0.5, 15);
    return s;
}

SoundBuffer BrightPop() {
    SoundBuffer s = Silence(0.22, 1);
    Partial(s, 0.0, 620, 0.8, 0.045, 0.002, 0.9);
    Partial(s, 0.0, 1240, 0.30, 0.030, 0.002, 0.9);
    Partial(s, 0.0, 2480, 0.12, 0.018, 0.002, 0.6);
    Rng rng(104);
    NoiseBurst(s, rng, 0.0, 0.25, 0.003, 6000, 1.0);
    NormalizePeak(s, 0.6);
    FadeEdges(s, 0.8, 40);
    return s;
}

// A crowd: hundreds of claps whose density swells and falls, a few whistles and cheers on top.
SoundBuffer Applause() {
    const double length = 4.2;
    SoundBuffer s = Silence(length, 2);
    Rng rng(105);
    // There are 26 clappers. Each one keeps a single pan, filter centre and clapping rate for all
    // of its claps.
    const int hands = 26;
    for (int person = 0; person < hands; ++person) {
        const double pan = rng.Signed() * 0.85;
        const double centre = rng.Range(900, 2600);
        const double rate = rng.Range(3.2, 5.2); // claps per second
        double t = rng.Range(0.0, 0.35);
        const double stop = rng.Range(2.6, 3.9);
        while (t < stop) {
            // The swell ramps in over the first 0.4 s and falls linearly to 0 over the last 0.8 s
            // before this clapper's stop. For example, t=0.2 gives 0.5.
            const double swell = std::min(1.0, t / 0.4) * (t > stop - 0.8 ? (stop - t) / 0.8 : 1.0);
            // Every clap draws several values from the one shared rng. Adding or reordering a draw
            // changes every later clap, cheer pan and pitch.
            NoiseBurst(s, rng, t, 0.35 * swell * rng.Range(0.6, 1.0), rng.Range(0.006, 0.014),
                       centre * rng.Range(0.85, 1.15), rng.Range(1.2, 2.2), pan);
            // The interval is jittered by ±15%. At 4 claps per second it falls between 0.2125 and
            // 0.2875 s.
            t += 1.0 / rate * rng.Range(0.85, 1.15);
        }
    }
    // Cheers: voiced "whoo" glides made of a few harmonics with vibrato.
    for (int i = 0; i < 5; ++i) {
        const double start = rng.Range(0.3, 2.2);
        const double dur = rng.Range(0.5, 0.9);
        const double base = rng.Range(300, 520);
        const double pan = rng.Signed() * 0.7;
        double phase = 0;
        const auto first = static_cast<size_t>(start * kSampleRate);
        const auto count = static_cast<size_t>(dur * kSampleRate);
        // The index is checked against Frames, though start+dur here is at most 3.1 s inside the
        // 4.2 s buffer.
        for (size_t k = 0; k < count && first + k < s.Frames(); ++k) {
            const double t = static_cast<double>(k) / kSampleRate;
            const double env = std::sin(M_PI * t / dur);
            // With u=t/dur, the factor 1+0.35u-0.25u² rises to 1.1225 at u=0.7 and ends at 1.10.
            // It is multiplied by a 5.5 Hz vibrato of ±1.2%.
            const double f = base * (1.0 + 0.35 * t / dur - 0.25 * (t / dur) * (t / dur)) *
                             (1.0 + 0.012 * std::sin(2 * M_PI * 5.5 * t));
            phase += 2 * M_PI * f / kSampleRate;
            // Squaring the half-sine envelope softens the onset. Three harmonics are added with
            // weights 1, 0.5 and 0.2.
            const double v =
                0.05 * env * env *
                (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase));
            s.samples[(first + k) * 2] += static_cast<float>(v * std::sqrt(0.5 * (1 - pan)));
            s.samples[(first + k) * 2 + 1] += static_cast<float>(v * std::sqrt(0.5 * (1 + pan)));
        }
    }
    // One bright whistle.
    {
        // The fixed window from 0.8 to 1.5 s lies inside the 4.2 s buffer, so this loop has no
        // bounds check.
        const double start = 0.8, dur = 0.7;
        double phase = 0;
        const auto first = static_cast<size_t>(start * kSampleRate);
        const auto count = static_cast<size_t>(dur * kSampleRate);
        for (size_t k = 0; k < count; ++k) {
            const double t = static_cast<double>(k) / kSampleRate;
            const double env = std::sin(M_PI * t / dur);
            // The pitch is 1900 Hz at both ends and 2600 Hz at the middle of the whistle.
            const double f = 1900 + 700 * std::sin(M_PI * t / dur);
            phase += 2 * M_PI * f / kSampleRate;
            const double v = 0.045 * env * std::sin(phase);
            // Unequal fixed gains of 0.8 and 0.5 place the whistle left of centre.
            s.samples[(first + k) * 2] += static_cast<float>(v * 0.8);
            s.samples[(first + k) * 2 + 1] += static_cast<float>(v * 0.5);
        }
    }
    NormalizePeak(s, 0.7);
    FadeEdges(s, 5, 400);
    return s;
}

// A warm chord of bell-like chimes, each note a little after the last.
SoundBuffer Chime() {
    SoundBuffer s = Silence(4.2, 2);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        // The onsets are 0.05, 0.16, 0.27 and 0.38 s.
        const double start = 0.05 + i * 0.11;
        const double f = notes[i];
        // Each note is built in a mono buffer of the same length as s, so index k maps straight
        // onto frame k when it is panned in.
        SoundBuffer voice = Silence(4.2, 1);
        Partial(voice, start, f, 0.5, 1.4, 0.004);
        Partial(voice, start, f * 2.0, 0.18, 0.7, 0.003);
        Partial(voice, start, f * 2.76, 0.10, 0.35, 0.002);
        Partial(voice, start, f * 5.4, 0.04, 0.12, 0.002);
        Partial(voice, start, f * 0.5, 0.12, 1.8, 0.01);
        // The notes spread from -0.5 through ±1/6 to +0.5, low to high.
        const double pan = -0.5 + i / 3.0;
        for (size_t k = 0; k < voice.Frames(); ++k) {
            s.samples[k * 2] += static_cast<float>(voice.samples[k] * std::sqrt(0.5 * (1 - pan)));
            s.samples[k * 2 + 1] +=
                static_cast<float>(voice.samples[k] * std::sqrt(0.5 * (1 + pan)));
        }
    }
    NormalizePeak(s, 0.7);
    FadeEdges(s, 2, 600);
    return s;
}

} // namespace

SoundBuffer MakeSoundEffect(int kind) {
    // Any kind not listed falls through to Chime, the same as kSoundChime.
    switch (kind) {
    case kSoundClick:
        return WoodenClick();
    case kSoundHover:
        return FaintTick();
    case kSoundClick2:
        return LightClick();
    case kSoundPop:
        return BrightPop();
    case kSoundApplause:
        return Applause();
    case kSoundChime:
    default:
        return Chime();
    }
}

} // namespace assetgen
