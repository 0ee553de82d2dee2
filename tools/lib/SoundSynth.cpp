/*
 * Synthesises mono tones, chirps, noise and silence appended to a caller's vector, and a stereo
 * music loop returned whole, all as 16-bit samples. Each generator gets its sample count from
 * Count and multiplies its waveform by Envelope to soften both ends. Each then converts through
 * Clip, which saturates to ±1 before scaling to 32767. Noise and the music loop draw from an
 * mt19937 seeded only from their arguments, so equal arguments give equal samples.
 */
#include "tools/lib/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace SoundSynth {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The ramp lasts 5 ms of samples and at least one sample; at 44100 Hz that is 220.5 samples, so
// sample 22 of a long tone gets about 0.1. Taking the smaller of the fade-in and fade-out means a
// tone shorter than two ramps never reaches full amplitude.
double Envelope(std::size_t i, std::size_t n, int rate) {
    const double ramp = std::max(1.0, rate * 0.005);
    const double in = std::min(1.0, static_cast<double>(i) / ramp);
    const double out = std::min(1.0, static_cast<double>(n - i) / ramp);
    return std::min(in, out);
}

// Phase is counted in cycles and only its fractional part is used, so any phase works. Square sits
// at ±0.6, and the triangle runs from -1 at p = 0 to 1 at p = 0.5 and back. Sine falls through to
// the sine after the switch.
double Shape(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Square:
        return p < 0.5 ? 0.6 : -0.6;
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Sine:
        break;
    }
    return std::sin(2 * kPi * p);
}

std::int16_t Clip(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
}

// Negative durations give zero samples and fractions are truncated: 0.1 s at 22050 Hz gives 2205.
std::size_t Count(int rate, double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds * rate));
}

} // namespace

void AppendTone(std::vector<std::int16_t>& out, int rate, double frequency, double seconds, double amplitude,
                Wave wave) {
    const std::size_t n = Count(rate, seconds);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(Clip(amplitude * Envelope(i, n, rate) * Shape(wave, frequency * static_cast<double>(i) / rate)));
}

void AppendChirp(std::vector<std::int16_t>& out, int rate, double from, double to, double seconds, double amplitude) {
    const std::size_t n = Count(rate, seconds);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Frequency rises linearly from `from` at sample 0, and the last sample stops one step
        // short of `to`. Phase is accumulated rather than computed from f·t, so the changing
        // frequency does not make the waveform jump.
        const double f = from + (to - from) * static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(n, 1));
        phase += f / rate;
        out.push_back(Clip(amplitude * Envelope(i, n, rate) * std::sin(2 * kPi * phase)));
    }
}

void AppendNoise(std::vector<std::int16_t>& out, int rate, double seconds, double amplitude, std::uint32_t seed) {
    const std::size_t n = Count(rate, seconds);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < n; ++i) {
        // The low 16 bits of each draw map to [-1, 1).
        const double white = static_cast<double>(random() % 65536) / 32768.0 - 1.0;
        // A linear fade from 1 at the start down to 1/n on the last sample, on top of the click
        // envelope.
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(n, 1));
        out.push_back(Clip(amplitude * Envelope(i, n, rate) * fade * white));
    }
}

void AppendSilence(std::vector<std::int16_t>& out, int rate, double seconds) {
    out.insert(out.end(), Count(rate, seconds), 0);
}

std::vector<std::int16_t> MusicLoop(int track, int rate, double seconds) {
    // A pentatonic melody; the key rises by fifths with the track, the tempo steps through five speeds.
    static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    static constexpr int kTempos[] = {84, 96, 108, 120, 132};
    // The key steps 7 semitones per track, wrapped within an octave above 220 Hz: track 1 gives
    // about 329.6 Hz, and track 2 (14 mod 12 = 2) gives about 246.9 Hz.
    const double root = 220.0 * std::pow(2.0, ((track * 7) % 12) / 12.0);
    // Seconds per beat: track 3 picks 120 bpm, so 0.5 s.
    const double beat = 60.0 / kTempos[track % 5];
    const std::size_t n = Count(rate, seconds);
    // Two samples per frame, left then right.
    std::vector<std::int16_t> out(n * 2);
    std::mt19937 random(static_cast<std::uint32_t>(track) * 7919u + 1u);
    // One note per half beat, at least one; 4 s at 120 bpm gives 16 notes.
    const std::size_t noteCount = static_cast<std::size_t>(std::max(1.0, seconds / (beat / 2)));
    std::vector<int> notes(noteCount);
    for (auto& note : notes)
        note = kScale[random() % 8];
    // The last note is forced to the scale root.
    notes.back() = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The step is clamped so samples past the last full half beat keep the last note instead
        // of indexing past `notes`.
        const std::size_t step = std::min(static_cast<std::size_t>(t / (beat / 2)), noteCount - 1);
        const double inNote = t - static_cast<double>(step) * beat / 2;
        // The melody plays an octave above the root.
        const double melodyHz = root * 2 * std::pow(2.0, notes[step] / 12.0);
        // Each note decays from its start; after a half beat it is at e^-1.5, about 0.22.
        const double decay = std::exp(-3.0 * inNote / beat);
        const double melody = 0.30 * decay * Shape(Wave::Triangle, melodyHz * t);
        // The bass changes every four beats, cycling through root, +5, +7 and root semitones, an
        // octave below the root.
        const int bar = static_cast<int>(t / (beat * 4)) % 4;
        static constexpr int kBass[] = {0, 5, 7, 0};
        const double bass = 0.22 * Shape(Wave::Sine, root / 2 * std::pow(2.0, kBass[bar] / 12.0) * t);
        // Fade the very ends so the loop point does not click.
        const double edge = std::min(1.0, std::min(t, seconds - t) / 0.01);
        // Left leans toward the bass and right toward the melody, giving a slight stereo spread.
        out[i * 2] = Clip(edge * (melody * 0.8 + bass));
        out[i * 2 + 1] = Clip(edge * (melody + bass * 0.8));
    }
    return out;
}

} // namespace SoundSynth
