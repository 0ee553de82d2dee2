/*
 * Encodes interleaved 16-bit samples into one Ogg Vorbis stream held in memory. The three Vorbis
 * header packets are flushed to pages first. Samples then go to the analysis state in chunks, and
 * each finished block passes through the bit-rate manager into packets, the packets into the Ogg
 * stream, and completed pages into `out`. The loop ends only after a page carrying the
 * end-of-stream flag has been appended, which follows the zero-length write made after the last
 * chunk.
 */
#include "tools/lib/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

// A page is stored as its header bytes followed by its body bytes.
void AppendPage(const ogg_page& page, std::vector<unsigned char>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

bool EncodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, int rate, float quality, int serial,
                     std::vector<unsigned char>& out, std::string& error) {
    out.clear();
    if (channels < 1 || channels > 2 || rate <= 0) {
        error = "unsupported channel count or rate";
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        error =
            "the Vorbis encoder refuses " + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The headers stand on pages of their own, as players expect.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(page, out);

    // A trailing partial frame is dropped: 5 samples in stereo give 2 frames.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            // A write of zero frames marks the end of input; blocks and pages keep coming out over
            // the following passes until the end-of-stream page appears.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            // Each channel goes into its own float buffer of the encoder, scaled so that -32768
            // maps to -1.0.
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] =
                        samples[(done + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] /
                        32768.0f;
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(page, out);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
    }
    // The states are cleared in reverse order of their setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}
