#pragma once
// Tones, chirps, noise and short musical phrases for the sample sounds, as 16-bit samples. Everything is
// computed from its arguments alone (noise from its seed), so a recipe always gives the same samples.

#include <cstdint>
#include <vector>

namespace SoundSynth {

enum class Wave { Sine, Square, Triangle };

// Appends `seconds` of a tone at `rate` Hz; the amplitude (0..1) rises and falls over a few milliseconds
// at both ends so that no click is heard.
void AppendTone(std::vector<std::int16_t>& out, int rate, double frequency, double seconds, double amplitude,
                Wave wave = Wave::Sine);
// A sine gliding linearly from `from` to `to` Hz.
void AppendChirp(std::vector<std::int16_t>& out, int rate, double from, double to, double seconds, double amplitude);
// White noise from a fixed seed, fading out over its length.
void AppendNoise(std::vector<std::int16_t>& out, int rate, double seconds, double amplitude, std::uint32_t seed);
void AppendSilence(std::vector<std::int16_t>& out, int rate, double seconds);

// `seconds` of a looping stereo phrase (interleaved left, right): a melody over a bass line, its tempo
// and key taken from `track`, ending where it began so that it loops cleanly.
std::vector<std::int16_t> MusicLoop(int track, int rate, double seconds);

} // namespace SoundSynth
