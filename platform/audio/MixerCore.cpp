#include "platform/audio/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::audio::detail {

namespace {

constexpr std::uint64_t kOne = std::uint64_t{1} << 32;

template <int Bits> inline std::int32_t SampleAt(const std::uint8_t* p) {
    if constexpr (Bits == 16)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    else
        return (static_cast<std::int32_t>(p[0]) - 128) * 256;
}

template <int Bits, int Channels>
inline void FrameAt(const std::uint8_t* data, std::uint32_t index, std::int32_t& left, std::int32_t& right) {
    constexpr int kBytes = Bits / 8;
    const std::uint8_t* p = data + static_cast<std::size_t>(index) * kBytes * Channels;
    left = SampleAt<Bits>(p);
    right = Channels == 2 ? SampleAt<Bits>(p + kBytes) : left;
}

// Mixes `n` output frames of one buffer starting at cursor `pos`; the segment never crosses the end of the
// buffer (the neighbour used for interpolation may be frame 0 of a looping buffer).
template <int Bits, int Channels, bool Interpolate>
void MixSegment(const BufferState& s, std::int32_t* accum, std::uint32_t n, std::uint64_t pos, std::uint64_t step) {
    const std::uint8_t* data = s.data.data();
    const std::int64_t gl = s.gainLeft;
    const std::int64_t gr = s.gainRight;
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto index = static_cast<std::uint32_t>(pos >> 32);
        std::int32_t l, r;
        FrameAt<Bits, Channels>(data, index, l, r);
        if constexpr (Interpolate) {
            const std::int64_t frac = static_cast<std::int64_t>((pos >> 16) & 0xFFFF);
            if (frac != 0) {
                std::uint32_t next = index + 1;
                if (next >= s.frames)
                    next = s.looping ? 0 : index;
                std::int32_t l1, r1;
                FrameAt<Bits, Channels>(data, next, l1, r1);
                l += static_cast<std::int32_t>(((l1 - l) * frac) >> 16);
                r += static_cast<std::int32_t>(((r1 - r) * frac) >> 16);
            }
        }
        accum[2 * i] += static_cast<std::int32_t>((l * gl) >> 16);
        accum[2 * i + 1] += static_cast<std::int32_t>((r * gr) >> 16);
        pos += step;
    }
}

using SegmentFn = void (*)(const BufferState&, std::int32_t*, std::uint32_t, std::uint64_t, std::uint64_t);

SegmentFn PickSegment(const WaveFormat& f, bool interpolate) {
    const bool wide = f.bitsPerSample == 16;
    const bool stereo = f.channels == 2;
    if (interpolate) {
        if (wide)
            return stereo ? MixSegment<16, 2, true> : MixSegment<16, 1, true>;
        return stereo ? MixSegment<8, 2, true> : MixSegment<8, 1, true>;
    }
    if (wide)
        return stereo ? MixSegment<16, 2, false> : MixSegment<16, 1, false>;
    return stereo ? MixSegment<8, 2, false> : MixSegment<8, 1, false>;
}

inline std::int16_t Clip(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767));
}

} // namespace

MixerCore::MixerCore() : mAccum(kBlockFrames * 2) {
    for (auto& line : lines)
        for (auto& channel : line)
            channel = kMixerLineMax;
}

std::int32_t MixerCore::GainOf(std::int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeMin)
        return 0;
    if (hundredthsDb >= 0)
        return 65536;
    return static_cast<std::int32_t>(std::lround(std::pow(10.0, hundredthsDb / 2000.0) * 65536.0));
}

void MixerCore::UpdateGains(BufferState& s) {
    // Pan attenuates one side only: a positive pan lowers the left channel, a negative one the right.
    const std::int64_t volume = GainOf(s.volume);
    const std::int64_t left = s.pan > 0 ? GainOf(-s.pan) : 65536;
    const std::int64_t right = s.pan < 0 ? GainOf(s.pan) : 65536;
    s.gainLeft = static_cast<std::int32_t>((volume * left + 32768) >> 16);
    s.gainRight = static_cast<std::int32_t>((volume * right + 32768) >> 16);
}

void MixerCore::MixBuffer(BufferState& s, std::int32_t* accum, std::uint32_t frames) {
    if (s.frames == 0 || output.rate == 0)
        return;
    const std::uint64_t step = (static_cast<std::uint64_t>(s.frequency) << 32) / output.rate;
    const std::uint64_t end = static_cast<std::uint64_t>(s.frames) << 32;
    const bool silent = s.gainLeft == 0 && s.gainRight == 0;
    std::uint32_t done = 0;
    while (done < frames && s.playing) {
        const std::uint64_t a = s.position;
        std::uint64_t n = frames - done;
        n = std::min(n, (end - a + step - 1) / step);
        // Stop the segment right after the next notification frame so that it fires in order.
        for (const auto& point : s.points) {
            const std::uint64_t at = static_cast<std::uint64_t>(point.frame) << 32;
            if (at >= a) {
                n = std::min(n, (at - a) / step + 1);
                break;
            }
        }
        if (!silent) {
            const bool interpolate = step != kOne || (a & 0xFFFFFFFFu) != 0;
            PickSegment(s.format, interpolate)(s, accum + 2 * done, static_cast<std::uint32_t>(n), a, step);
        }
        std::uint64_t b = a + n * step;
        // A notification fires when the frame at its offset is played: each frame belongs to exactly one
        // half-open stretch [a, b), so nothing fires twice across a stop and a resume. A looping buffer's
        // stretch may run past the end into the start ([end, b) is [0, b - end)): at a fractional rate
        // ratio the cursor rarely lands on frame 0 exactly, and a point there must fire all the same.
        const std::uint64_t wrapped = b > end && s.looping ? b - end : 0;
        for (const auto& point : s.points) {
            const std::uint64_t at = static_cast<std::uint64_t>(point.frame) << 32;
            const bool crossed = (at >= a && at < b) || at < wrapped;
            if (crossed && point.notification.signal != nullptr)
                point.notification.signal(point.notification.context);
        }
        done += static_cast<std::uint32_t>(n);
        if (b >= end) {
            if (!s.looping) {
                s.playing = false;
                s.position = 0;
                break;
            }
            b %= end;
        }
        s.position = b;
    }
}

void MixerCore::RenderLocked(std::int16_t* out, std::uint32_t frames) {
    const std::uint32_t channels = std::max<std::uint32_t>(output.channels, 1);
    const std::int64_t masterLeft = (std::int64_t{lines[0][0]} * 65536 + 32767) / kMixerLineMax;
    const std::int64_t masterRight = (std::int64_t{lines[0][1]} * 65536 + 32767) / kMixerLineMax;
    while (frames > 0) {
        const std::uint32_t block = std::min(frames, kBlockFrames);
        std::int32_t* accum = mAccum.data();
        std::memset(accum, 0, sizeof(std::int32_t) * 2 * block);
        if (open) {
            // A buffer under Lock plays on: what Lock hands out is a copy, applied at Unlock.
            for (BufferState* s : buffers)
                if (s->playing)
                    MixBuffer(*s, accum, block);
        }
        for (std::uint32_t i = 0; i < block; ++i) {
            const std::int16_t l = Clip((accum[2 * i] * masterLeft) >> 16);
            const std::int16_t r = Clip((accum[2 * i + 1] * masterRight) >> 16);
            if (channels == 1) {
                out[0] = static_cast<std::int16_t>((std::int32_t{l} + r) / 2);
            } else {
                out[0] = l;
                out[1] = r;
                for (std::uint32_t c = 2; c < channels; ++c)
                    out[c] = 0;
            }
            out += channels;
        }
        frames -= block;
    }
}

} // namespace platform::audio::detail
