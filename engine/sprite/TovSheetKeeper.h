#pragma once
// Keeps the sheets of the last few sprites handed to it loaded after those sprites are gone, so that a
// sheet shown again soon (a character met again on the next map) is not read and decoded again. Past
// the capacity, or past the byte budget of the kept sheets' textures, the sheet kept longest ago goes
// (a sheet larger than the budget is not kept): once the sprites are gone the kept sheets are memory
// nothing shows, and as a session meets more characters the keeper holds more sheets of characters not
// on screen, so the budget, not the count, bounds what that costs. Clear lets every kept sheet go (its
// last holder frees it). While a keeper exists, a texture refused for want of memory empties it and is tried again (by its
// loader or by RestoreAll, never from inside the creation: the refused picture may be a kept one).
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"

#include <cstddef>
#include <list>

class TovSheetKeeper {
public:
    // Two 32-bit character sheets (640 x 1152 texels each).
    static constexpr std::size_t kDefaultByteBudget = std::size_t(6) << 20;

    explicit TovSheetKeeper(std::size_t capacity, std::size_t byteBudget = kDefaultByteBudget);
    ~TovSheetKeeper();
    TovSheetKeeper(const TovSheetKeeper&) = delete;
    TovSheetKeeper& operator=(const TovSheetKeeper&) = delete;

    // Keeps the sheet the sprite shows (nothing for an empty sprite); a sheet kept already becomes the
    // most recent.
    void Keep(const TovSprite& sprite);
    // True when there was anything to let go.
    bool Clear();
    // The sheets kept under another mode (a texture colour depth) go: a sheet loaded in one is not shown
    // in the other.
    void SetMode(int mode) {
        if (mode != mMode)
            Clear();
        mMode = mode;
    }
    std::size_t Size() const { return mKept.size(); }
    std::size_t Capacity() const { return mCapacity; }
    // The texture bytes of the kept sheets' pictures.
    std::size_t Bytes() const { return mBytes; }

private:
    struct Kept {
        smart_ptr<TovSprite> sheet;
        std::size_t bytes;
    };
    static std::size_t TextureBytes(const TovSprite& sheet);

    std::size_t mCapacity;
    std::size_t mByteBudget;
    std::list<Kept> mKept; // the most recent first
    std::size_t mBytes = 0;
    int mPressureHandler = 0;
    int mMode = 0;
};
