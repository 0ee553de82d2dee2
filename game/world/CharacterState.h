#pragma once
// The saved state of one map object: a 144-byte little-endian block plus the behaviour's extra bytes,
// followed by the in-memory step ramp. Plain data; used on the thread that advances the world.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class RecordSync;

class CharacterState {
public:
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Rect&) const = default;
    };

    static constexpr std::size_t kBlockSize = 144;
    static constexpr int kDefaultSpeed = 24;
    // Stored speeds a record may carry: the game sets 0 to 32 frames a tile; far beyond that a step
    // never ends or its ramp overflows, so such a record is refused.
    static constexpr int kMaxStoredSpeed = 1000;
    static constexpr std::size_t kSpeedOffset = 12;
    static constexpr Rect kDefaultHitRect{-20, -60, 20, 10};
    static constexpr int kDefaultIconOffsetX = 30;
    static constexpr int kDefaultIconOffsetY = 75;

    CharacterState();

    // Speed in frames per 16-pixel tile step; 0 means the step completes at once. Resets the ramp to
    // "current step finished".
    void SetSpeed(int frames);
    // One frame of the current tile step; moves along the direction and returns the pixels moved.
    int Step();
    // Puts the object on the centre of a tile and ends the current step.
    void SetTile(int tileX, int tileY);
    // The tile the object's point lies on.
    int TileX() const { return x / 16; }
    int TileY() const { return y / 16; }
    // Stores motion and direction and marks the sprite dirty when either changes (always when forced).
    void SetPose(int newMotion, int newDirection, bool force = false);
    void ResetHitRect() { hitRect = kDefaultHitRect; }
    void ResetIconOffset();
    void SetExtraData(const unsigned char* bytes, std::size_t length);
    [[nodiscard]] bool IsStepFinished() const { return rampPos >= rampFrames; }

    // Replaces `out` with the block and the extra bytes; returns their length.
    std::size_t Serialize(std::vector<unsigned char>& out) const;
    // Reads one record from `data` (at most `size` bytes). Returns its length, or 0 when the record is
    // cut short or its extra size is negative; the state is unchanged then.
    [[nodiscard]] std::size_t Load(const unsigned char* data, std::size_t size);

    // The saved block, in stored order.
    int x = 0;
    int y = 0;
    int place = 0;
    int speed = 0;
    int direction = 0;
    int motion = 0;
    int id = 0;
    int icon = 0;
    int role = 0;
    int club = 0;
    std::uint8_t blocks = 0;
    std::uint8_t prop = 0;
    std::array<std::uint8_t, 2> reserved42{};
    Rect hitRect{};
    std::uint8_t pointable = 0;
    std::array<std::uint8_t, 3> reserved61{};
    int step = 0;
    int classFlag = 0;
    std::uint8_t active = 0;
    std::array<std::uint8_t, 3> reserved73{};
    int iconOffsetX = 0;
    int iconOffsetY = 0;
    std::array<std::uint8_t, 56> reserved84{};
    int extraSize = 0;

    // In memory only.
    std::vector<unsigned char> extra;
    int rampFrom = 0;
    int rampTo = 0;
    int rampFrames = 0;
    int rampPos = 0;
    bool dirty = false;

private:
    int RampValue(int pos) const;
    // The block's layout, once for both directions.
    void SyncBlock(RecordSync& io);
};
