#pragma once
// Keeps the sheets of the last few sprites handed to it loaded after those sprites are gone, so that a
// sheet shown again soon (a character met again on the next map) is not read and decoded again. Past
// the capacity the sheet kept longest ago goes; Clear lets every kept sheet go (its last holder frees
// it). While a keeper exists, a texture refused for want of memory empties it and is tried again (by its
// loader or by RestoreAll, never from inside the creation: the refused picture may be a kept one).
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"

#include <cstddef>
#include <list>

class TovSheetKeeper {
public:
    explicit TovSheetKeeper(std::size_t capacity);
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

private:
    std::size_t mCapacity;
    std::list<smart_ptr<TovSprite>> mKept; // the most recent first
    int mPressureHandler = 0;
    int mMode = 0;
};
