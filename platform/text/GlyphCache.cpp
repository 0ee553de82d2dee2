/*
 * Keeps entries in a list ordered by use, most recent first, with a hash map from each key to its
 * list node, so Find and Insert never scan. Find splices a hit to the front; Insert adds at the
 * front and evicts from the back. mBytes is the sum of the kept entries' costs, changed only by
 * Insert, Erase and Clear.
 */
#include "platform/text/GlyphCache.h"

#include <functional>

namespace platform::text {
namespace {

// Bookkeeping of one entry beside its coverage bytes: list node, index slot, bitmap header, key.
constexpr std::size_t kEntryOverhead = 160;

} // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

std::size_t GlyphCache::KeyHash::operator()(const GlyphKey& key) const {
    std::size_t h = std::hash<std::string>()(key.faceName);
    const auto mix = [&h](std::uint64_t v) {
        h ^= std::hash<std::uint64_t>()(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    };
    mix(key.fontFile);
    // Width goes in the high 32 bits and height in the low 32, so a 16 x 32 cell and a 32 x 16
    // cell mix in different values.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.cellWidth)) << 32 |
        static_cast<std::uint32_t>(key.cellHeight));
    mix(key.code);
    return h;
}

std::size_t GlyphCache::Cost(const GlyphKey& key, const GlyphBitmap& glyph) {
    return glyph.levels.size() + key.faceName.size() + kEntryOverhead;
}

std::shared_ptr<const GlyphBitmap> GlyphCache::Find(const GlyphKey& key) {
    const auto found = mIndex.find(key);
    if (found == mIndex.end()) {
        ++mMisses;
        return nullptr;
    }
    ++mHits;
    // Splicing moves the node without reallocating it, so the iterator stored in mIndex stays
    // valid.
    mOrder.splice(mOrder.begin(), mOrder, found->second);
    return found->second->glyph;
}

void GlyphCache::Insert(const GlyphKey& key, std::shared_ptr<const GlyphBitmap> glyph) {
    if (!glyph)
        return;
    // Erasing first keeps mBytes from counting both entries and lets emplace below add the key,
    // which it would skip while the key is present.
    if (const auto found = mIndex.find(key); found != mIndex.end())
        Erase(found->second);
    const std::size_t cost = Cost(key, *glyph);
    if (cost > mBudget)
        return;
    mOrder.push_front(Entry{key, std::move(glyph), cost});
    mIndex.emplace(key, mOrder.begin());
    mBytes += cost;
    // The new entry is at the front, so eviction reaches it last; since its cost is within the
    // budget, the loop stops before removing it.
    while (mBytes > mBudget)
        Erase(std::prev(mOrder.end()));
}

void GlyphCache::Clear() {
    mIndex.clear();
    mOrder.clear();
    mBytes = 0;
}

void GlyphCache::Erase(Order::iterator it) {
    mBytes -= it->cost;
    // The key is read from the node before the node itself is erased.
    mIndex.erase(it->key);
    mOrder.erase(it);
}

} // namespace platform::text
