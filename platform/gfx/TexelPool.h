#pragma once
// Texel storage of textures gone, kept for the next texture of the same byte size. A character sheet is
// 3 MB; taken fresh from the system each time a map is entered, its first writes cost a page fault every
// 4 KB, which outweighs the conversion itself. Only large blocks are kept (small ones come cheaply from
// the heap), up to a capacity; past it the block kept longest goes. A large block asked for in a size
// not kept makes room first: the blocks kept longest go until their bytes cover it, so that what is
// kept never adds to what the textures alive take (a store filled once and never emptied would sit on
// top of every later scene's pictures). Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace platform::gfx {

// Leaves the elements a resize adds uninitialised: a texture's storage is zeroed only when it is read
// before a whole write.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using TexelStore = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

class TexelPool {
public:
    // Blocks below this size are not kept.
    static constexpr std::size_t kMinBlock = 256u << 10;

    explicit TexelPool(std::size_t capacityBytes = 0) : mCapacity(capacityBytes) {}

    // A store of exactly `bytes` elements, their values undefined: a kept block of that size when there
    // is one, else a new one, made after the room for it was let go.
    TexelStore Take(std::size_t bytes);
    // Keeps the store's block when it is large enough and fits the capacity; the store is left empty.
    void Give(TexelStore&& store);
    // Lets every kept block go.
    void Clear();
    std::size_t KeptBytes() const { return mKeptBytes; }
    std::size_t Capacity() const { return mCapacity; }

private:
    std::size_t mCapacity;
    std::size_t mKeptBytes = 0;
    std::deque<TexelStore> mKept; // the most recently given last
};

} // namespace platform::gfx
