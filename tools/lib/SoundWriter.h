#pragma once
// Builds RIFF WAVE files for fixtures: PCM data with its "fmt " and "data" chunks, optionally with other
// chunks before or after, and chunk sizes given by hand to make damaged files.

#include <cstdint>
#include <string>
#include <vector>

struct WaveChunk {
    std::string id;                 // four characters
    std::vector<std::uint8_t> body; // written as it stands (no padding byte)
    // The size written in the header; -1 writes the body's size.
    std::int64_t declaredSize = -1;
};

// "RIFF" size "WAVE", then the chunks in order. The RIFF size is the bytes after its field.
std::vector<std::uint8_t> BuildRiffWave(const std::vector<WaveChunk>& chunks);

// The 16-byte PCM "fmt " body.
std::vector<std::uint8_t> WaveFormatBody(unsigned channels, unsigned samplesPerSec, unsigned bitsPerSample,
                                         unsigned formatTag = 1);

// A plain PCM WAVE: "fmt " then "data".
std::vector<std::uint8_t> BuildPcmWave(unsigned channels, unsigned samplesPerSec, unsigned bitsPerSample,
                                       const std::vector<std::uint8_t>& pcm);

// 16-bit samples as little-endian bytes.
std::vector<std::uint8_t> Pcm16Bytes(const std::vector<std::int16_t>& samples);

// Writes bytes to a file; false when it cannot be written whole.
bool WriteBytesToFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
