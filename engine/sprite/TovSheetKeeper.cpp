/*
 * Keeps recently shown sprite sheets alive by holding a TovSprite loaded under the same name in a
 * most-recent-first list. Keep moves a known sheet to the front or adds a new one there. Entries
 * then drop from the back until both the count and the byte total fit. The constructor registers
 * Clear as a memory-pressure handler and the destructor removes it before clearing.
 */
#include "engine/sprite/TovSheetKeeper.h"

#include "engine/graphics/TovTextuer.h"
#include "engine/sprite/TovSpriteCache.h"

#include <algorithm>

TovSheetKeeper::TovSheetKeeper(std::size_t capacity, std::size_t byteBudget)
    : mCapacity(capacity), mByteBudget(byteBudget) {
    // The handler captures this, so the destructor must unregister it before the keeper goes away.
    mPressureHandler = TovTextuer::AddMemoryPressureHandler([this] { return Clear(); });
}

TovSheetKeeper::~TovSheetKeeper() {
    TovTextuer::RemoveMemoryPressureHandler(mPressureHandler);
    Clear();
}

void TovSheetKeeper::Keep(const TovSprite& sprite) {
    if (!sprite.IsLoaded() || mCapacity == 0)
        return;
    const auto kept = std::find_if(mKept.begin(), mKept.end(),
                                   [&sprite](const Kept& k) { return k.sheet->GetName() == sprite.GetName(); });
    if (kept != mKept.end()) {
        // splice moves the existing node to the front without copying or reloading the sheet.
        mKept.splice(mKept.begin(), mKept, kept);
        return;
    }
    // The sheet is in the sprite cache while the sprite shows it: this load only takes a reference.
    smart_ptr<TovSprite> holder = make_smart<TovSprite>();
    if (holder->Load(sprite.GetName().c_str()) != TovSprite::kOk)
        return;
    const std::size_t bytes = TextureBytes(*holder);
    if (bytes > mByteBudget)
        return; // it would push out every kept sheet and then go itself
    mKept.push_front(Kept{holder, bytes});
    mBytes += bytes;
    // Example: with capacity 3 and three sheets kept, a fourth pushes out the oldest. A byte total
    // over budget can remove several entries.
    while (mKept.size() > mCapacity || mBytes > mByteBudget) {
        mBytes -= mKept.back().bytes;
        mKept.pop_back();
    }
}

std::size_t TovSheetKeeper::TextureBytes(const TovSprite& sheet) {
    std::size_t bytes = 0;
    const TovSprite::SpriteCache& cache = *sheet.GetSpriteCache();
    for (int i = 0; i < cache.GetImageCount(); ++i)
        bytes += cache.GetImage(i)->GetDesc().size;
    return bytes;
}

bool TovSheetKeeper::Clear() {
    const bool any = !mKept.empty();
    mKept.clear();
    mBytes = 0;
    return any;
}
