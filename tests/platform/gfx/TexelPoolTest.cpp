// Storage of textures gone kept for the next ones: which blocks are kept and reused, the capacity,
// what a block of another size lets go, and that a texture on reused storage still starts as zero texels.
#include "GfxTestUtil.h"

#include "platform/gfx/TexelPool.h"

#include <gtest/gtest.h>

using namespace gfxtest;

namespace {

TexelStore Block(std::size_t bytes, std::uint8_t fill) {
    TexelStore store;
    store.assign(bytes, fill);
    return store;
}

} // namespace

TEST(GfxTexelPool, ReusesLargeBlocksOfTheSameSizeWithinItsCapacity) {
    constexpr std::size_t kBig = TexelPool::kMinBlock;
    TexelPool pool(3 * kBig);
    TexelStore first = Block(kBig, 1);
    const std::uint8_t* firstData = first.data();
    pool.Give(std::move(first));
    EXPECT_TRUE(first.empty());
    pool.Give(Block(kBig - 1, 2)); // too small to be worth keeping
    EXPECT_EQ(pool.KeptBytes(), kBig);

    const TexelStore reused = pool.Take(kBig);
    EXPECT_EQ(reused.data(), firstData);
    EXPECT_EQ(pool.KeptBytes(), 0u);

    // Past the capacity the block kept longest goes.
    pool.Give(Block(2 * kBig, 3));
    TexelStore newest = Block(2 * kBig, 4);
    const std::uint8_t* newestData = newest.data();
    pool.Give(std::move(newest));
    EXPECT_EQ(pool.KeptBytes(), 2 * kBig);
    EXPECT_EQ(pool.Take(2 * kBig).data(), newestData);
    EXPECT_EQ(pool.KeptBytes(), 0u);

    TexelPool none;
    none.Give(Block(kBig, 5));
    EXPECT_EQ(none.KeptBytes(), 0u);
}

TEST(GfxTexelPool, ALargeBlockOfASizeNotKeptIsMadeRoomForByTheOldestKept) {
    // What is kept must not add to what the textures alive take: kept blocks nobody asks for again
    // would otherwise stay on top of every new one until the capacity is full, and stay full.
    constexpr std::size_t kBig = TexelPool::kMinBlock;
    TexelPool pool(8 * kBig);
    pool.Give(Block(kBig, 1));
    pool.Give(Block(2 * kBig, 2));
    TexelStore newest = Block(3 * kBig, 3);
    const std::uint8_t* newestData = newest.data();
    pool.Give(std::move(newest));
    EXPECT_EQ(pool.KeptBytes(), 6 * kBig);

    EXPECT_EQ(pool.Take(kBig - 1).size(), kBig - 1);
    EXPECT_EQ(pool.KeptBytes(), 6 * kBig) << "a small block comes from the heap and lets nothing go";
    EXPECT_EQ(pool.Take(2 * kBig + 1).size(), 2 * kBig + 1);
    EXPECT_EQ(pool.KeptBytes(), 3 * kBig) << "the two kept longest go, as many bytes as the new block needs";
    EXPECT_EQ(pool.Take(3 * kBig).data(), newestData);
    EXPECT_EQ(pool.KeptBytes(), 0u);
}

TEST(GfxTexelPool, ANullTextureOnTheStorageOfOneGoneStartsAsZeroTexels) {
    auto t = MakeDevice(Backend::Null);
    ASSERT_TRUE(t.device);
    constexpr std::uint32_t kSide = 512; // 1 MB of A8R8G8B8, well above the smallest block kept
    TexturePtr tex;
    ASSERT_EQ(t.device->CreateTexture(kSide, kSide, 1, 0, Format::A8R8G8B8, Pool::Managed, tex), Result::Ok);
    LockedRect lr{};
    ASSERT_EQ(tex->LockForOverwrite(lr), Result::Ok);
    auto* texels = static_cast<std::uint8_t*>(lr.bits);
    std::fill(texels, texels + std::size_t(lr.pitch) * kSide, std::uint8_t(0xAB));
    tex->Unlock();
    tex.reset();

    ASSERT_EQ(t.device->CreateTexture(kSide, kSide, 1, 0, Format::A8R8G8B8, Pool::Managed, tex), Result::Ok);
    ASSERT_EQ(tex->Lock(lr), Result::Ok);
    EXPECT_EQ(lr.bits, static_cast<void*>(texels)); // the storage was reused...
    texels = static_cast<std::uint8_t*>(lr.bits);
    const std::size_t bytes = std::size_t(lr.pitch) * kSide;
    EXPECT_EQ(std::count(texels, texels + bytes, std::uint8_t(0)), std::ptrdiff_t(bytes)); // ...but not its texels
    tex->Unlock();
}
