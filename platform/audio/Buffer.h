#pragma once
// A secondary sound buffer of the mixer: PCM data that the owner fills through Lock/Unlock and plays once
// or looping at its own rate, volume and pan. Safe from any thread: every call takes the device's lock.
// A buffer may outlive its device; it then keeps its data and is simply no longer heard.

#include "platform/audio/AudioTypes.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform::audio {

namespace detail {
class MixerCore;
struct BufferState;
} // namespace detail

class Buffer {
public:
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // Hands out the bytes [offset, offset + bytes) of the ring, split in two where it wraps. The pointers
    // stay valid until Unlock; what is written there reaches the buffer at Unlock (the mixer plays on from
    // the old data meanwhile). One lock at a time.
    [[nodiscard]] Result Lock(std::uint32_t offset, std::uint32_t bytes, void** part1, std::uint32_t* bytes1,
                              void** part2, std::uint32_t* bytes2, std::uint32_t flags);
    // Takes back exactly what Lock gave (the byte counts may be smaller than handed out).
    [[nodiscard]] Result Unlock(void* part1, std::uint32_t bytes1, void* part2, std::uint32_t bytes2);

    // Plays from the current position; kPlayLooping wraps at the end, else the buffer stops there and its
    // position returns to 0.
    void Play(std::uint32_t flags);
    // Stops and keeps the position.
    void Stop();
    [[nodiscard]] Result SetCurrentPosition(std::uint32_t bytes);
    // Play and write cursors in bytes, at whole frames.
    void GetCurrentPosition(std::uint32_t* play, std::uint32_t* write) const;
    // 0 restores the buffer's own rate; otherwise kMinFrequency..kMaxFrequency.
    [[nodiscard]] Result SetFrequency(std::uint32_t hz);
    std::uint32_t GetFrequency() const;
    // Hundredths of a decibel, kVolumeMin..kVolumeMax; gain = 10^(volume/2000), kVolumeMin is silence.
    [[nodiscard]] Result SetVolume(std::int32_t volume);
    std::int32_t GetVolume() const;
    // kPanLeft..kPanRight: a positive pan attenuates the left channel by pan/100 dB, a negative one the
    // right; the other side stays at unity.
    [[nodiscard]] Result SetPan(std::int32_t pan);
    std::int32_t GetPan() const;
    // kStatusPlaying and kStatusLooping.
    std::uint32_t GetStatus() const;
    // Replaces the notification points; every offset must lie inside the buffer. An offset of 0 fires as
    // play starts from 0.
    [[nodiscard]] Result SetNotificationPositions(std::span<const Notification> points);

    const WaveFormat& GetFormat() const;
    std::uint32_t GetSize() const;
    std::uint32_t GetFlags() const;

private:
    friend class Device;
    Buffer(std::shared_ptr<detail::MixerCore> core, std::unique_ptr<detail::BufferState> state);

    std::shared_ptr<detail::MixerCore> mCore;
    std::unique_ptr<detail::BufferState> mState;
};

} // namespace platform::audio
