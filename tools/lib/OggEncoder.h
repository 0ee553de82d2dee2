#pragma once
// Encodes 16-bit PCM as an Ogg Vorbis stream (libvorbisenc, variable bit rate). The stream serial number is
// the caller's, so that the same samples always give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

// `samples` interleaved by channel. False with a reason when the encoder refuses the format.
[[nodiscard]] bool EncodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, int rate, float quality,
                                   int serial, std::vector<unsigned char>& out, std::string& error);
