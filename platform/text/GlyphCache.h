#pragma once
// Rendered glyph coverage kept by font file, face name, cell size and character code, so that text
// which repeats characters (every message window, every name plate) rasterises each one only once.
// Least recently used glyphs go first when the kept coverage passes the byte budget. Main thread only.

#include "platform/text/Font.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform::text {

struct GlyphKey {
    std::uint64_t fontFile = 0; // which loaded font file the face was made from
    std::string faceName;
    int cellWidth = 0;
    int cellHeight = 0;
    unsigned code = 0;

    bool operator==(const GlyphKey&) const = default;
};

class GlyphCache {
public:
    // About 2,000 glyphs of a 16 x 32 cell.
    static constexpr std::size_t kDefaultByteBudget = std::size_t(2) << 20;

    explicit GlyphCache(std::size_t byteBudget = kDefaultByteBudget) : mBudget(byteBudget) {}
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The cache fonts use.
    static GlyphCache& Shared();

    // The kept glyph, made the most recently used; null when not kept.
    std::shared_ptr<const GlyphBitmap> Find(const GlyphKey& key);
    // Keeps glyph under key (replacing an entry of that key), then drops the least recently used
    // entries until the budget holds again; a glyph larger than the whole budget is not kept.
    void Insert(const GlyphKey& key, std::shared_ptr<const GlyphBitmap> glyph);
    void Clear();

    std::size_t Size() const { return mIndex.size(); }
    std::size_t Bytes() const { return mBytes; }
    std::size_t Budget() const { return mBudget; }
    std::uint64_t Hits() const { return mHits; }
    std::uint64_t Misses() const { return mMisses; }

    // What one entry counts against the budget: its coverage plus a fixed share for the entry.
    static std::size_t Cost(const GlyphKey& key, const GlyphBitmap& glyph);

private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    struct Entry {
        GlyphKey key;
        std::shared_ptr<const GlyphBitmap> glyph;
        std::size_t cost = 0;
    };
    using Order = std::list<Entry>; // most recently used first

    void Erase(Order::iterator it);

    std::size_t mBudget;
    std::size_t mBytes = 0;
    std::uint64_t mHits = 0;
    std::uint64_t mMisses = 0;
    Order mOrder;
    std::unordered_map<GlyphKey, Order::iterator, KeyHash> mIndex;
};

} // namespace platform::text
