#include "platform/gfx/TexelPool.h"

namespace platform::gfx {

TexelStore TexelPool::Take(std::size_t bytes) {
    // The most recent first: its pages are the likeliest to be in the cache.
    for (auto it = mKept.rbegin(); it != mKept.rend(); ++it) {
        if (it->size() != bytes)
            continue;
        TexelStore store = std::move(*it);
        mKept.erase(std::next(it).base());
        mKeptBytes -= bytes;
        return store;
    }
    // Let go before the new block is made, the kept blocks' memory can serve it.
    for (std::size_t freed = 0; bytes >= kMinBlock && freed < bytes && !mKept.empty();) {
        freed += mKept.front().size();
        mKeptBytes -= mKept.front().size();
        mKept.pop_front();
    }
    TexelStore store;
    store.resize(bytes);
    return store;
}

void TexelPool::Give(TexelStore&& store) {
    TexelStore given = std::move(store);
    store = TexelStore();
    const std::size_t bytes = given.size();
    if (bytes < kMinBlock || bytes > mCapacity)
        return;
    while (mKeptBytes + bytes > mCapacity) {
        mKeptBytes -= mKept.front().size();
        mKept.pop_front();
    }
    mKeptBytes += bytes;
    mKept.push_back(std::move(given));
}

void TexelPool::Clear() {
    mKept.clear();
    mKeptBytes = 0;
}

} // namespace platform::gfx
