/*
 * Assembles RIFF WAVE files as bytes in memory and writes them out through WriteHostFile.
 * BuildPcmWave makes two chunks, WaveFormatBody's "fmt " body and the caller's PCM bytes as
 * "data", and hands them to BuildRiffWave. BuildRiffWave frames each chunk after the "WAVE" tag
 * and then prefixes the RIFF header. Pcm16Bytes turns 16-bit samples into those PCM bytes.
 */
#include "tools/lib/SoundWriter.h"

#include "tools/lib/HostFile.h"
#include "tools/lib/LittleEndian.h"

namespace {

// Always writes four bytes: longer ids are cut and shorter ones padded with spaces, so "fmt"
// becomes "fmt ".
void PutId(std::vector<std::uint8_t>& out, const std::string& id) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(i < static_cast<int>(id.size()) ? id[i] : ' '));
}

} // namespace

std::vector<std::uint8_t> BuildRiffWave(const std::vector<WaveChunk>& chunks) {
    std::vector<std::uint8_t> body;
    PutId(body, "WAVE");
    for (const auto& chunk : chunks) {
        PutId(body, chunk.id);
        // Any negative declaredSize writes the real body size; other values are cast to 32 bits,
        // so larger ones wrap.
        AppendU32Le(body, chunk.declaredSize < 0 ? static_cast<std::uint32_t>(chunk.body.size())
                                                 : static_cast<std::uint32_t>(chunk.declaredSize));
        body.insert(body.end(), chunk.body.begin(), chunk.body.end());
    }
    std::vector<std::uint8_t> out;
    PutId(out, "RIFF");
    // The body is built first so its length is known: "WAVE" plus every chunk header and body.
    AppendU32Le(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> WaveFormatBody(unsigned channels, unsigned samplesPerSec, unsigned bitsPerSample,
                                         unsigned formatTag) {
    // Bytes per sample frame: 2 channels of 16 bits give 4, so at 44100 Hz the byte rate is
    // 176400.
    const unsigned blockAlign = channels * (bitsPerSample / 8);
    std::vector<std::uint8_t> out;
    AppendU16Le(out, formatTag);
    AppendU16Le(out, channels);
    AppendU32Le(out, samplesPerSec);
    AppendU32Le(out, samplesPerSec * blockAlign);
    AppendU16Le(out, blockAlign);
    AppendU16Le(out, bitsPerSample);
    return out;
}

std::vector<std::uint8_t> BuildPcmWave(unsigned channels, unsigned samplesPerSec, unsigned bitsPerSample,
                                       const std::vector<std::uint8_t>& pcm) {
    return BuildRiffWave({{"fmt ", WaveFormatBody(channels, samplesPerSec, bitsPerSample)}, {"data", pcm}});
}

std::vector<std::uint8_t> Pcm16Bytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    out.reserve(samples.size() * 2);
    for (std::int16_t s : samples)
        AppendU16Le(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WriteBytesToFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteHostFile(path, bytes);
}
