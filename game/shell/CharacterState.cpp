/*
 * Holds one map character's position, pose, movement ramp and stored record. Step moves along the
 * facing by the difference of successive ramp values; SetSpeed and SetTile reset the ramp;
 * Serialize and Load turn the fields into a fixed little-endian block plus an extra-byte tail,
 * both walking SyncBlock's field order.
 */
#include "game/shell/CharacterState.h"

#include <cstring>

namespace {

// Reads or writes the block fields in stored order; one layout for both directions.
struct BlockWriter {
    unsigned char* p;
    // Little-endian, low byte first: 0x01020304 is stored as 04 03 02 01, and negative values keep
    // their bit pattern.
    void Int(int v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            *p++ = static_cast<unsigned char>(u >> (8 * i));
        }
    }
    void Byte(std::uint8_t v) { *p++ = v; }
    template <std::size_t N> void Bytes(const std::array<std::uint8_t, N>& a) {
        std::memcpy(p, a.data(), N);
        p += N;
    }
};

struct BlockReader {
    const unsigned char* p;
    void Int(int& v) {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) {
            u |= static_cast<std::uint32_t>(*p++) << (8 * i);
        }
        v = static_cast<int>(u);
    }
    void Byte(std::uint8_t& v) { v = *p++; }
    template <std::size_t N> void Bytes(std::array<std::uint8_t, N>& a) {
        std::memcpy(a.data(), p, N);
        p += N;
    }
};

// One field order for writing and reading; extraSize is also accessed directly at byte 140, so the
// fields before it must keep filling exactly 140 bytes.
template <class State, class Io> void SyncBlock(State& s, Io& io) {
    io.Int(s.x);
    io.Int(s.y);
    io.Int(s.place);
    io.Int(s.speed);
    io.Int(s.direction);
    io.Int(s.motion);
    io.Int(s.id);
    io.Int(s.icon);
    io.Int(s.role);
    io.Int(s.club);
    io.Byte(s.blocks);
    io.Byte(s.prop);
    io.Bytes(s.reserved42);
    io.Int(s.hitRect.left);
    io.Int(s.hitRect.top);
    io.Int(s.hitRect.right);
    io.Int(s.hitRect.bottom);
    io.Byte(s.pointable);
    io.Bytes(s.reserved61);
    io.Int(s.step);
    io.Int(s.classFlag);
    io.Byte(s.active);
    io.Bytes(s.reserved73);
    io.Int(s.iconOffsetX);
    io.Int(s.iconOffsetY);
    io.Bytes(s.reserved84);
    io.Int(s.extraSize);
}

// Lets Load check the stored tail length before SyncBlock changes any field.
std::int32_t ReadInt(const unsigned char* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(u);
}

} // namespace

CharacterState::CharacterState() {
    hitRect = kDefaultHitRect;
    ResetIconOffset();
    pointable = 1;
    SetSpeed(kDefaultSpeed);
    dirty = true;
}

// Non-zero frames ramp from 0 to 16 over that many steps, while zero makes the ramp flat at 16;
// rampPos starts at the end, so Step returns 0 until rampPos is set back.
void CharacterState::SetSpeed(int frames) {
    speed = frames;
    if (frames != 0) {
        rampFrom = 0;
        rampFrames = frames;
    } else {
        rampFrom = 16;
        rampFrames = 0;
    }
    rampTo = 16;
    rampPos = rampFrames;
}

// Integer interpolation: with rampFrames 4, positions 0 to 4 give 0, 4, 8, 12 and 16.
int CharacterState::RampValue(int pos) const {
    if (pos <= 0) {
        return rampFrom;
    }
    if (pos < rampFrames) {
        // pos > 0 here, so rampFrames > 1: never a division by zero.
        return rampFrom + (rampTo - rampFrom) * pos / rampFrames;
    }
    return rampTo;
}

// Moves by the ramp's increment at rampPos, so a 4-frame ramp gives four steps of 4, one 16-pixel
// tile; directions 0 and 2 change x, 1 and 3 change y, and any other direction only advances
// rampPos.
int CharacterState::Step() {
    const int before = RampValue(rampPos);
    const int after = RampValue(rampPos + 1);
    ++rampPos;
    const int d = after - before;
    switch (direction) {
    case 0:
        x -= d;
        break;
    case 1:
        y -= d;
        break;
    case 2:
        x += d;
        break;
    case 3:
        y += d;
        break;
    default:
        break;
    }
    return d;
}

void CharacterState::SetTile(int tileX, int tileY) {
    // Tile centres: tile (2, 3) gives pixel (40, 56).
    x = tileX * 16 + 8;
    y = tileY * 16 + 8;
    rampPos = rampFrames;
}

void CharacterState::SetPose(int newMotion, int newDirection, bool force) {
    if (force || motion != newMotion || direction != newDirection) {
        motion = newMotion;
        direction = newDirection;
        dirty = true;
    }
}

void CharacterState::ResetIconOffset() {
    iconOffsetX = kDefaultIconOffsetX;
    iconOffsetY = kDefaultIconOffsetY;
}

void CharacterState::SetExtraData(const unsigned char* bytes, std::size_t length) {
    // A null pointer stores an empty tail whatever length says.
    if (bytes == nullptr) {
        length = 0;
    }
    extra.assign(bytes, bytes + length);
    extraSize = static_cast<int>(length);
}

std::size_t CharacterState::Serialize(std::vector<unsigned char>& out) const {
    out.assign(kBlockSize + extra.size(), 0);
    BlockWriter writer{out.data()};
    SyncBlock(*this, writer);
    // The stored size always follows the bytes actually held, so a record never lies about its length.
    BlockWriter sizeWriter{out.data() + 140};
    sizeWriter.Int(static_cast<int>(extra.size()));
    if (!extra.empty()) {
        std::memcpy(out.data() + kBlockSize, extra.data(), extra.size());
    }
    return out.size();
}

std::size_t CharacterState::Load(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size < kBlockSize) {
        return 0;
    }
    const std::int32_t storedExtra = ReadInt(data + 140);
    // Rejects a negative length or one longer than the bytes supplied; size >= kBlockSize is
    // already known, so the subtraction cannot wrap.
    if (storedExtra < 0 || static_cast<std::size_t>(storedExtra) > size - kBlockSize) {
        return 0;
    }
    BlockReader reader{data};
    SyncBlock(*this, reader);
    extra.assign(data + kBlockSize, data + kBlockSize + storedExtra);
    // The ramp fields are not stored, so they are rebuilt from the loaded speed.
    SetSpeed(speed);
    dirty = true;
    // Returns the bytes consumed; 0 means the record was rejected and the object was left
    // unchanged.
    return kBlockSize + static_cast<std::size_t>(storedExtra);
}
