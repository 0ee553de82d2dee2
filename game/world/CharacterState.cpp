/*
 * Saves and restores one map object's state as a fixed 144-byte block followed by its extra bytes,
 * and moves the object one frame at a time along a tile step. SyncBlock lists the block's fields
 * once, in stored order, so Serialize (with a save-direction RecordSync) and Load (with a
 * load-direction one) share a single layout. SetSpeed builds a ramp from rampFrom to rampTo over
 * rampFrames frames. Step walks that ramp one frame at a time, and SetTile, SetSpeed and Load each
 * end the current step by setting rampPos to rampFrames.
 */
#include "game/world/CharacterState.h"

#include "engine/util/TovBytes.h"
#include "game/world/RecordSync.h"

#include <span>

// With 4-byte ints this order puts speed at byte 12 (kSpeedOffset) and extraSize at byte 140, the
// last four bytes. Load reads both offsets directly before syncing, so moving or resizing a field
// must keep them there.
void CharacterState::SyncBlock(RecordSync& io) {
    io.Sync(x);
    io.Sync(y);
    io.Sync(place);
    io.Sync(speed);
    io.Sync(direction);
    io.Sync(motion);
    io.Sync(id);
    io.Sync(icon);
    io.Sync(role);
    io.Sync(club);
    io.Sync(blocks);
    io.Sync(prop);
    io.Sync(reserved42);
    io.Sync(hitRect.left);
    io.Sync(hitRect.top);
    io.Sync(hitRect.right);
    io.Sync(hitRect.bottom);
    io.Sync(pointable);
    io.Sync(reserved61);
    io.Sync(step);
    io.Sync(classFlag);
    io.Sync(active);
    io.Sync(reserved73);
    io.Sync(iconOffsetX);
    io.Sync(iconOffsetY);
    io.Sync(reserved84);
    io.Sync(extraSize);
}

// SetSpeed also resets the ramp, so a new object starts with its step finished. The dirty flag
// makes its sprite get drawn on first use.
CharacterState::CharacterState() {
    hitRect = kDefaultHitRect;
    ResetIconOffset();
    pointable = 1;
    SetSpeed(kDefaultSpeed);
    dirty = true;
}

// With 24 frames the ramp runs from 0 to 16 over 24 frames. With 0 frames both ends are 16 and
// rampFrames is 0, so every Step moves 0 pixels and the step counts as finished at once. rampPos
// is set to the end in both cases.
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

// This is linear interpolation with integer division. From 0 to 16 over 24 frames, pos 12 gives
// 16*12/24 = 8. Positions at or past the end clamp to rampTo.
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

// The object moves by the difference of two successive ramp values, so rounding never piles up:
// the 24 differences of a 24-frame step add up to exactly 16 pixels. Once the step is finished
// both values equal rampTo, so further calls return 0. Directions 0 and 1 decrease x and y, 2 and
// 3 increase them, and any other value advances the ramp without moving.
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

// Tile 3 gives pixel 56, the tile's centre, and TileX maps 56 back to 3.
void CharacterState::SetTile(int tileX, int tileY) {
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

// A null pointer forces the length to 0, so assign gets an empty range and extraSize becomes 0.
void CharacterState::SetExtraData(const unsigned char* bytes, std::size_t length) {
    if (bytes == nullptr) {
        length = 0;
    }
    extra.assign(bytes, bytes + length);
    extraSize = static_cast<int>(length);
}

std::size_t CharacterState::Serialize(std::vector<unsigned char>& out) const {
    // The block is written from a copy: the same Sync serves loading and so takes its fields by reference.
    CharacterState block = *this;
    // The stored size always follows the bytes actually held, so a record never lies about its length.
    block.extraSize = static_cast<int>(extra.size());
    out.clear();
    out.reserve(kBlockSize + extra.size());
    RecordSync io = RecordSync::ForSave(out);
    block.SyncBlock(io);
    // The extra bytes follow the 144 bytes that SyncBlock wrote.
    out.insert(out.end(), extra.begin(), extra.end());
    return out.size();
}

std::size_t CharacterState::Load(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size < kBlockSize) {
        return 0;
    }
    // Every check runs before any field is touched, so a refused record leaves the state as it
    // was. The stored extra size must fit in what follows the block: with size 150, at most 6
    // bytes.
    const std::int32_t storedExtra = TovReadI32Le(data + 140);
    if (storedExtra < 0 || static_cast<std::size_t>(storedExtra) > size - kBlockSize) {
        return 0;
    }
    // Speed is checked before syncing because SetSpeed below builds the ramp from it.
    const std::int32_t storedSpeed = TovReadI32Le(data + kSpeedOffset);
    if (storedSpeed < 0 || storedSpeed > kMaxStoredSpeed) {
        return 0;
    }
    // Only the block's 144 bytes are handed to the sync.
    RecordSync io = RecordSync::ForLoad(std::span<const std::uint8_t>(data, kBlockSize));
    SyncBlock(io);
    extra.assign(data + kBlockSize, data + kBlockSize + storedExtra);
    // The ramp is not stored, so it is rebuilt from the loaded speed with the step finished.
    SetSpeed(speed);
    dirty = true;
    return kBlockSize + static_cast<std::size_t>(storedExtra);
}
