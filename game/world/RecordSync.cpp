/*
 * Moves fields between variables and a byte image. Move is the only place where bytes travel: it
 * appends on save and copies out on load. Each typed Sync packs the value into little-endian bytes
 * around that call, or unpacks them after it. A short load sets mOk to false, and every later Move
 * does nothing, so one Ok check after the whole pass covers every field.
 */
#include "game/world/RecordSync.h"

#include <cstring>

RecordSync::RecordSync(Direction direction, std::vector<std::uint8_t>* out, std::span<const std::uint8_t> in)
    : mDirection(direction), mOut(out), mIn(in) {}

RecordSync RecordSync::ForSave(std::vector<std::uint8_t>& out) {
    return RecordSync(Direction::Save, &out, {});
}

RecordSync RecordSync::ForLoad(std::span<const std::uint8_t> in) {
    return RecordSync(Direction::Load, nullptr, in);
}

void RecordSync::Move(std::uint8_t* bytes, std::size_t n) {
    if (mDirection == Direction::Save) {
        mOut->insert(mOut->end(), bytes, bytes + n);
        mOffset += n;
        return;
    }
    // mOffset only advances after this check passes, so it never exceeds mIn.size() and the
    // subtraction cannot wrap. Once the pass has failed, the offset stays where the shortage was
    // found.
    if (!mOk || mIn.size() - mOffset < n) {
        mOk = false;
        return;
    }
    std::memcpy(bytes, mIn.data() + mOffset, n);
    mOffset += n;
}

void RecordSync::Sync(std::uint8_t& value) {
    Move(&value, 1);
}

void RecordSync::Sync(std::uint16_t& value) {
    std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    Move(b, 2);
    // The value is written back only when the bytes arrived. For example, loaded bytes 0x34 then
    // 0x12 give 0x1234.
    if (IsLoading() && mOk) {
        value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
}

void RecordSync::Sync(std::uint32_t& value) {
    std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                         static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    Move(b, 4);
    if (IsLoading() && mOk) {
        value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
}

void RecordSync::Sync(std::int32_t& value) {
    auto raw = static_cast<std::uint32_t>(value);
    // The signed value travels as its unsigned bit pattern, so -1 is saved as four 0xFF bytes and
    // loads back as -1.
    Sync(raw);
    value = static_cast<std::int32_t>(raw);
}

void RecordSync::Sync(std::span<std::uint8_t> bytes) {
    Move(bytes.data(), bytes.size());
}
