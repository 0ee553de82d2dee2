/*
 * Checks a character's state record: its defaults, the per-frame walking ramp that carries a
 * character one tile, pose changes that mark it dirty, and the binary record it writes and reads
 * back. Serialize writes a 144-byte block, whose offset 140 holds the extra size, followed by that
 * many extra bytes. Load reads the same layout and returns how many bytes it took, or 0 for a
 * record it refuses. After a good load the ramp is rebuilt from the loaded speed.
 */
#include "game/world/CharacterState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Reads a little-endian 32-bit value from four bytes; building it unsigned and casting only at the
// end brings negative fields back, so bytes f8 ff ff ff give -8.
std::int32_t IntAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<std::uint32_t>(bytes[offset + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return static_cast<std::int32_t>(v);
}

TEST(CharacterStateTest, ConstructionDefaults) {
    CharacterState state;
    EXPECT_EQ(state.hitRect, (CharacterState::Rect{-20, -60, 20, 10}));
    EXPECT_EQ(state.iconOffsetX, 30);
    EXPECT_EQ(state.iconOffsetY, 75);
    EXPECT_EQ(state.pointable, 1);
    EXPECT_EQ(state.speed, 24);
    EXPECT_TRUE(state.IsStepFinished());
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(state.extraSize, 0);
    EXPECT_TRUE(state.extra.empty());
}

struct StepCase {
    int direction;
    int dx;
    int dy;
};

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, SpeedTwentyFourMovesSixteenPixelsOneAtATime) {
    CharacterState state;
    // Tile t lies at pixel 16t+8, so tile 5 starts at 88 and one step ends at 88 plus or minus 16.
    state.SetTile(5, 5);
    state.direction = GetParam().direction;
    state.rampPos = 0; // a walker starts a step
    int total = 0;
    // At the default speed a step spans 24 frames but covers only 16 pixels, so each frame moves 0
    // or 1 and at least 8 frames move nothing.
    for (int frame = 0; frame < 24; ++frame) {
        const int d = state.Step();
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 1);
        total += d;
    }
    EXPECT_EQ(total, 16);
    EXPECT_TRUE(state.IsStepFinished());
    EXPECT_EQ(state.Step(), 0); // the step is over
    EXPECT_EQ(state.x, 88 + 16 * GetParam().dx);
    EXPECT_EQ(state.y, 88 + 16 * GetParam().dy);
}

// Directions 0 to 3 move left, up, right and down.
INSTANTIATE_TEST_SUITE_P(Directions, StepTest,
                         ::testing::Values(StepCase{0, -1, 0}, StepCase{1, 0, -1}, StepCase{2, 1, 0},
                                           StepCase{3, 0, 1}));

TEST(CharacterStateTest, NoDirectionCountsButDoesNotMove) {
    CharacterState state;
    state.SetTile(2, 2);
    // Direction 4 is none of the four moves: the ramp still hands out its 16 pixels, but x and y
    // stay at 2*16+8 = 40.
    state.direction = 4;
    state.rampPos = 0;
    int total = 0;
    for (int frame = 0; frame < 24; ++frame) {
        total += state.Step();
    }
    EXPECT_EQ(total, 16);
    EXPECT_EQ(state.x, 40);
    EXPECT_EQ(state.y, 40);
}

TEST(CharacterStateTest, SpeedZeroNeverMoves) {
    CharacterState state;
    // With speed zero the ramp has no frames, so Step returns 0 at once and x stays at 1*16+8 =
    // 24.
    state.SetSpeed(0);
    state.SetTile(1, 1);
    state.direction = 2;
    state.rampPos = 0;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(state.Step(), 0);
    }
    EXPECT_EQ(state.x, 24);
}

TEST(CharacterStateTest, SetSpeedEndsTheCurrentStep) {
    CharacterState state;
    state.rampPos = 3;
    // A new speed drops the step under way: the ramp runs from 0 to 16 over the new frame count,
    // and rampPos jumps straight to that count.
    state.SetSpeed(13);
    EXPECT_EQ(state.rampFrom, 0);
    EXPECT_EQ(state.rampTo, 16);
    EXPECT_EQ(state.rampFrames, 13);
    EXPECT_EQ(state.rampPos, 13);
    // Speed zero instead leaves an empty ramp that starts at 16, with zero frames and position
    // zero.
    state.SetSpeed(0);
    EXPECT_EQ(state.rampFrom, 16);
    EXPECT_EQ(state.rampFrames, 0);
    EXPECT_EQ(state.rampPos, 0);
}

TEST(CharacterStateTest, SetPoseMarksOnlyChanges) {
    CharacterState state;
    state.SetPose(1, 2);
    state.dirty = false;
    state.SetPose(1, 2);
    EXPECT_FALSE(state.dirty);
    // The third argument marks the state dirty even when motion and direction are unchanged.
    state.SetPose(1, 2, true);
    EXPECT_TRUE(state.dirty);
    state.dirty = false;
    state.SetPose(1, 3);
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(state.direction, 3);
    state.dirty = false;
    state.SetPose(0, 3);
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(state.motion, 0);
}

TEST(CharacterStateTest, SerializeWritesTheBlockAtItsOffsets) {
    CharacterState state;
    state.x = 104;
    state.y = -8;
    state.place = 11;
    state.direction = 3;
    state.motion = 7;
    state.id = 342;
    state.icon = 4;
    state.role = 2;
    state.club = 30;
    state.blocks = 1;
    state.prop = 1;
    state.step = 9;
    state.classFlag = -2;
    state.active = 1;
    const unsigned char extra[] = {1, 2, 3, 4, 5};
    state.SetExtraData(extra, sizeof extra);

    std::vector<unsigned char> bytes;
    // The 144 fixed bytes plus the 5 extra bytes give 149.
    ASSERT_EQ(state.Serialize(bytes), 149u);
    ASSERT_EQ(bytes.size(), 149u);
    EXPECT_EQ(IntAt(bytes, 0), 104);
    EXPECT_EQ(IntAt(bytes, 4), -8);
    EXPECT_EQ(IntAt(bytes, 8), 11);
    // Offset 12 holds the speed, here the default 24; the hit rectangle and the icon offsets are
    // written with their construction defaults.
    EXPECT_EQ(IntAt(bytes, 12), 24);
    EXPECT_EQ(IntAt(bytes, 16), 3);
    EXPECT_EQ(IntAt(bytes, 20), 7);
    EXPECT_EQ(IntAt(bytes, 24), 342);
    EXPECT_EQ(IntAt(bytes, 28), 4);
    EXPECT_EQ(IntAt(bytes, 32), 2);
    EXPECT_EQ(IntAt(bytes, 36), 30);
    EXPECT_EQ(bytes[40], 1);
    EXPECT_EQ(bytes[41], 1);
    EXPECT_EQ(IntAt(bytes, 44), -20);
    EXPECT_EQ(IntAt(bytes, 48), -60);
    EXPECT_EQ(IntAt(bytes, 52), 20);
    EXPECT_EQ(IntAt(bytes, 56), 10);
    EXPECT_EQ(bytes[60], 1);
    EXPECT_EQ(IntAt(bytes, 64), 9);
    EXPECT_EQ(IntAt(bytes, 68), -2);
    EXPECT_EQ(bytes[72], 1);
    EXPECT_EQ(IntAt(bytes, 76), 30);
    EXPECT_EQ(IntAt(bytes, 80), 75);
    // Offsets 84 to 139 are reserved and written as zero.
    for (std::size_t i = 84; i < 140; ++i) {
        EXPECT_EQ(bytes[i], 0) << "reserved byte " << i;
    }
    EXPECT_EQ(IntAt(bytes, 140), 5);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 144, bytes.end()),
              (std::vector<unsigned char>{1, 2, 3, 4, 5}));
}

TEST(CharacterStateTest, LoadRestoresTheRecordAndRebuildsTheRamp) {
    CharacterState original;
    original.id = 21;
    original.SetSpeed(10);
    original.SetTile(3, 4);
    original.active = 1;
    const unsigned char extra[] = {9, 8, 7};
    original.SetExtraData(extra, sizeof extra);
    std::vector<unsigned char> bytes;
    original.Serialize(bytes);
    // Load must stop at the end of its own record: 144 + 3 extra bytes = 147, which leaves this
    // byte unread.
    bytes.push_back(0xee); // the next record's first byte; not part of this one

    CharacterState loaded;
    // Both values must be overwritten, because Load rebuilds the ramp from the loaded speed and
    // sets dirty.
    loaded.rampPos = -5;
    loaded.dirty = false;
    ASSERT_EQ(loaded.Load(bytes.data(), bytes.size()), 147u);
    EXPECT_EQ(loaded.id, 21);
    EXPECT_EQ(loaded.x, 56);
    EXPECT_EQ(loaded.y, 72);
    EXPECT_EQ(loaded.active, 1);
    EXPECT_EQ(loaded.extra, (std::vector<unsigned char>{9, 8, 7}));
    EXPECT_EQ(loaded.rampFrames, 10);
    EXPECT_TRUE(loaded.IsStepFinished());
    EXPECT_TRUE(loaded.dirty);

    std::vector<unsigned char> again;
    loaded.Serialize(again);
    // Without the trailing byte, a load followed by a save gives back exactly the same bytes.
    bytes.pop_back();
    EXPECT_EQ(again, bytes);
}

TEST(CharacterStateTest, LoadRefusesRecordsThatDoNotFit) {
    CharacterState original;
    original.id = 5;
    const unsigned char extra[] = {1, 2, 3, 4};
    original.SetExtraData(extra, sizeof extra);
    std::vector<unsigned char> bytes;
    original.Serialize(bytes);

    CharacterState target;
    target.id = 77;
    // 143 is one byte short of the 144-byte block.
    EXPECT_EQ(target.Load(bytes.data(), 143), 0u);              // block cut short
    EXPECT_EQ(target.Load(bytes.data(), bytes.size() - 1), 0u); // extra bytes cut short
    std::vector<unsigned char> negative = bytes;
    // Byte 143 is the top byte of the little-endian extra size at offset 140, so setting it makes
    // the size negative.
    negative[143] = 0xff; // a negative extra size
    negative[140] = 0xff;
    EXPECT_EQ(target.Load(negative.data(), negative.size()), 0u);
    EXPECT_EQ(target.Load(nullptr, 500), 0u);
    // Walking speeds outside what the game sets (bytes 12..15, little-endian).
    for (const std::uint32_t speed : {0x7fffffffu, 0x80000000u, 0xffffffffu, 1001u}) {
        std::vector<unsigned char> fast = bytes;
        for (int i = 0; i < 4; ++i)
            fast[12 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(speed >> (8 * i));
        EXPECT_EQ(target.Load(fast.data(), fast.size()), 0u) << speed;
    }
    EXPECT_EQ(target.id, 77); // untouched
    // Speeds 0, 32 and 1000 are accepted and stored as given, while 1001 and the values that read
    // as negative were refused above.
    for (const std::uint32_t speed : {0u, 32u, 1000u}) {
        std::vector<unsigned char> fine = bytes;
        for (int i = 0; i < 4; ++i)
            fine[12 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(speed >> (8 * i));
        EXPECT_EQ(target.Load(fine.data(), fine.size()), bytes.size()) << speed;
        EXPECT_EQ(target.speed, static_cast<int>(speed));
    }
}

} // namespace
