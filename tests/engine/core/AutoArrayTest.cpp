/*
 * Tests auto_array's ownership rules: Allocate zero-fills and replaces the held buffer, assignment
 * and copying hand ownership to the target while the source keeps the pointer, a buffer marked not
 * owned is never freed, and Detach hands the buffer to the caller. Leaks and double frees show up
 * under AddressSanitizer rather than in assertions.
 */
#include "engine/core/auto_array.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoArray, AllocateOwnsAndZeroFills) {
    auto_array<unsigned char> buffer;
    EXPECT_TRUE(buffer.Empty());
    ASSERT_TRUE(buffer.Allocate(16));
    EXPECT_TRUE(buffer.Owns());
    EXPECT_EQ(buffer.Size(), 16u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(buffer[i], 0);
    ASSERT_TRUE(buffer.Allocate(4)); // the first buffer is freed (ASan reports a leak otherwise)
    EXPECT_EQ(buffer.Size(), 4u);
}

TEST(AutoArray, AssignmentMovesOwnershipSourceKeepsPointer) {
    auto_array<unsigned char> source;
    ASSERT_TRUE(source.Allocate(8));
    source[0] = 0x5a;
    unsigned char* raw = source.Get();
    auto_array<unsigned char> target;
    ASSERT_TRUE(target.Allocate(3));
    target = source;
    EXPECT_TRUE(target.Owns());
    EXPECT_FALSE(source.Owns());
    EXPECT_EQ(target.Get(), raw);
    EXPECT_EQ(source.Get(), raw);
    EXPECT_EQ(target[0], 0x5a);
    // Copy construction moves ownership just as assignment does, leaving target a non-owning view.
    auto_array<unsigned char> copied(target);
    EXPECT_TRUE(copied.Owns());
    EXPECT_FALSE(target.Owns());
    // Destroying source and target frees nothing; copied frees once (ASan checks both).
}

TEST(AutoArray, NotOwnedBufferIsLeftAlone) {
    unsigned char outside[4] = {1, 2, 3, 4};
    {
        auto_array<unsigned char> view(outside, sizeof outside, false);
        EXPECT_EQ(view[3], 4);
    }
    EXPECT_EQ(outside[0], 1);
}

TEST(AutoArray, AssigningSameBufferKeepsOwnership) {
    auto_array<unsigned char> owner;
    ASSERT_TRUE(owner.Allocate(2));
    auto_array<unsigned char> view(owner.Get(), owner.Size(), false);
    // view does not own, so taking its flag would leave the buffer with no owner; owner keeps
    // ownership instead.
    owner = view; // same buffer: still freed exactly once, by owner
    EXPECT_TRUE(owner.Owns());
    auto_array<unsigned char>& alias = owner;
    owner = alias;
    EXPECT_TRUE(owner.Owns());
}

TEST(AutoArray, DetachHandsBufferToCaller) {
    auto_array<unsigned char> buffer;
    ASSERT_TRUE(buffer.Allocate(5));
    unsigned char* raw = buffer.Detach();
    EXPECT_TRUE(buffer.Empty());
    EXPECT_EQ(buffer.Size(), 0u);
    // The caller now owns the bytes and frees them with delete[].
    delete[] raw;
}

} // namespace
