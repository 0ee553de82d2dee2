/*
 * Every call takes the core's mutex and works on the BufferState this buffer owns, which the
 * constructor adds to the core's buffer list and the destructor removes from it. Lock copies the
 * requested ring bytes into a scratch vector, wrapping to the start past the end, and Unlock
 * copies the written counts back, so the data changes only at Unlock. The position is a 64-bit
 * frame count with a 32-bit fraction, and its upper half times blockAlign gives bytes.
 */
#include "platform/audio/Buffer.h"

#include "platform/audio/MixerCore.h"

#include <algorithm>
#include <cstring>

namespace platform::audio {

Buffer::Buffer(std::shared_ptr<detail::MixerCore> core, std::unique_ptr<detail::BufferState> state)
    : mCore(std::move(core)), mState(std::move(state)) {
    std::lock_guard lock(mCore->mutex);
    mCore->buffers.push_back(mState.get());
}

Buffer::~Buffer() {
    std::lock_guard lock(mCore->mutex);
    auto& list = mCore->buffers;
    // The state is removed under the mutex in the destructor body, before mState frees it, so the
    // list keeps no pointer to the freed state.
    list.erase(std::remove(list.begin(), list.end(), mState.get()), list.end());
}

Result Buffer::Lock(std::uint32_t offset, std::uint32_t bytes, void** part1, std::uint32_t* bytes1, void** part2,
                    std::uint32_t* bytes2, std::uint32_t flags) {
    if (part1 == nullptr || bytes1 == nullptr)
        return Result::InvalidParam;
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    if (s.locked)
        return Result::AlreadyLocked;
    const auto size = static_cast<std::uint32_t>(s.data.size());
    // The whole-buffer flag overrides the write-cursor flag and the offset and bytes passed in.
    if (flags & kLockEntireBuffer) {
        offset = 0;
        bytes = size;
    } else if (flags & kLockFromWriteCursor) {
        // This is the whole frame of the position, in bytes: frame 10 with blockAlign 4 gives
        // offset 40.
        offset = static_cast<std::uint32_t>(s.position >> 32) * s.format.blockAlign;
    }
    // An empty buffer always fails here, since offset 0 is not below size 0.
    if (bytes == 0 || bytes > size || offset >= size)
        return Result::InvalidParam;
    // The range is split at the end of the ring: size 100, offset 80 and bytes 50 give 20 bytes
    // from offset 80 and 30 from offset 0.
    const std::uint32_t first = std::min(bytes, size - offset);
    const std::uint32_t second = bytes - first;
    if (second > 0 && (part2 == nullptr || bytes2 == nullptr))
        return Result::InvalidParam;
    // The scratch vector only grows here; Unlock may release it.
    if (s.scratch.size() < bytes)
        s.scratch.resize(bytes);
    std::memcpy(s.scratch.data(), s.data.data() + offset, first);
    if (second > 0)
        std::memcpy(s.scratch.data() + first, s.data.data(), second);
    *part1 = s.scratch.data();
    *bytes1 = first;
    if (part2 != nullptr)
        *part2 = second > 0 ? s.scratch.data() + first : nullptr;
    if (bytes2 != nullptr)
        *bytes2 = second;
    s.locked = true;
    // Unlock rebuilds the same split from these two values, both to check its arguments and to
    // copy back.
    s.lockOffset = offset;
    s.lockBytes = bytes;
    return Result::Ok;
}

Result Buffer::Unlock(void* part1, std::uint32_t bytes1, void* part2, std::uint32_t bytes2) {
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    if (!s.locked)
        return Result::NotLocked;
    const auto size = static_cast<std::uint32_t>(s.data.size());
    const std::uint32_t first = std::min(s.lockBytes, size - s.lockOffset);
    const std::uint32_t second = s.lockBytes - first;
    // The pointers must be the ones Lock handed out, and each count may be no larger than its
    // part.
    if (part1 != s.scratch.data() || bytes1 > first || bytes2 > second ||
        (bytes2 > 0 && part2 != s.scratch.data() + first))
        return Result::InvalidParam;
    std::memcpy(s.data.data() + s.lockOffset, s.scratch.data(), bytes1);
    if (bytes2 > 0)
        std::memcpy(s.data.data(), s.scratch.data() + first, bytes2);
    s.locked = false;
    // Streams lock again and again and keep their copy; a sound filled once gives it back.
    if (!(s.flags & kBufferCtrlPositionNotify))
        std::vector<std::uint8_t>().swap(s.scratch);
    return Result::Ok;
}

void Buffer::Play(std::uint32_t flags) {
    std::lock_guard lock(mCore->mutex);
    mState->playing = true;
    // The position is left as it is, so Play after Stop resumes where the buffer stopped.
    mState->looping = (flags & kPlayLooping) != 0;
}

void Buffer::Stop() {
    std::lock_guard lock(mCore->mutex);
    mState->playing = false;
}

Result Buffer::SetCurrentPosition(std::uint32_t bytes) {
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    // The position is compared and stored in whole frames. With blockAlign 4, 42 bytes is frame
    // 10, which is stored as 10 << 32 with no fraction and reads back as 40.
    if (bytes / s.format.blockAlign >= s.frames)
        return Result::InvalidParam;
    s.position = static_cast<std::uint64_t>(bytes / s.format.blockAlign) << 32;
    return Result::Ok;
}

void Buffer::GetCurrentPosition(std::uint32_t* play, std::uint32_t* write) const {
    std::lock_guard lock(mCore->mutex);
    // The write cursor is always reported equal to the play cursor.
    const auto bytes = static_cast<std::uint32_t>(mState->position >> 32) * mState->format.blockAlign;
    if (play != nullptr)
        *play = bytes;
    if (write != nullptr)
        *write = bytes;
}

Result Buffer::SetFrequency(std::uint32_t hz) {
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    if (!(s.flags & kBufferCtrlFrequency))
        return Result::ControlUnavailable;
    if (hz == 0)
        hz = s.format.samplesPerSec;
    if (hz < kMinFrequency || hz > kMaxFrequency)
        return Result::InvalidParam;
    s.frequency = hz;
    return Result::Ok;
}

std::uint32_t Buffer::GetFrequency() const {
    std::lock_guard lock(mCore->mutex);
    return mState->frequency;
}

Result Buffer::SetVolume(std::int32_t volume) {
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    if (!(s.flags & kBufferCtrlVolume))
        return Result::ControlUnavailable;
    if (volume < kVolumeMin || volume > kVolumeMax)
        return Result::InvalidParam;
    s.volume = volume;
    detail::MixerCore::UpdateGains(s);
    return Result::Ok;
}

std::int32_t Buffer::GetVolume() const {
    std::lock_guard lock(mCore->mutex);
    return mState->volume;
}

Result Buffer::SetPan(std::int32_t pan) {
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    if (!(s.flags & kBufferCtrlPan))
        return Result::ControlUnavailable;
    if (pan < kPanLeft || pan > kPanRight)
        return Result::InvalidParam;
    s.pan = pan;
    detail::MixerCore::UpdateGains(s);
    return Result::Ok;
}

std::int32_t Buffer::GetPan() const {
    std::lock_guard lock(mCore->mutex);
    return mState->pan;
}

std::uint32_t Buffer::GetStatus() const {
    std::lock_guard lock(mCore->mutex);
    std::uint32_t status = 0;
    if (mState->playing)
        status |= kStatusPlaying;
    // The looping bit is reported only while the buffer plays; a stopped buffer reports 0.
    if (mState->playing && mState->looping)
        status |= kStatusLooping;
    return status;
}

Result Buffer::SetNotificationPositions(std::span<const Notification> points) {
    std::lock_guard lock(mCore->mutex);
    auto& s = *mState;
    if (!(s.flags & kBufferCtrlPositionNotify))
        return Result::ControlUnavailable;
    std::vector<detail::BufferState::Point> sorted;
    sorted.reserve(points.size());
    for (const auto& n : points) {
        // A bad offset returns before s.points is replaced, so the earlier points stay as they
        // were.
        if (n.offset >= s.data.size())
            return Result::InvalidParam;
        sorted.push_back({n.offset / s.format.blockAlign, n});
    }
    // Points are ordered by frame, and points on the same frame keep the order given: offsets 5
    // then 4 with blockAlign 4 are both frame 1 and stay in that order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    s.points = std::move(sorted);
    return Result::Ok;
}

const WaveFormat& Buffer::GetFormat() const {
    return mState->format; // fixed at creation
}

std::uint32_t Buffer::GetSize() const {
    return static_cast<std::uint32_t>(mState->data.size()); // fixed at creation
}

std::uint32_t Buffer::GetFlags() const {
    return mState->flags;
}

} // namespace platform::audio
