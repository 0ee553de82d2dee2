#include "engine/sprite/TovSheetKeeper.h"

#include "engine/graphics/TovTextuer.h"

#include <algorithm>

TovSheetKeeper::TovSheetKeeper(std::size_t capacity) : mCapacity(capacity) {
    mPressureHandler = TovTextuer::AddMemoryPressureHandler([this] { return Clear(); });
}

TovSheetKeeper::~TovSheetKeeper() {
    TovTextuer::RemoveMemoryPressureHandler(mPressureHandler);
    Clear();
}

void TovSheetKeeper::Keep(const TovSprite& sprite) {
    if (!sprite.IsLoaded() || mCapacity == 0)
        return;
    const auto kept = std::find_if(mKept.begin(), mKept.end(), [&sprite](const smart_ptr<TovSprite>& k) {
        return k->GetName() == sprite.GetName();
    });
    if (kept != mKept.end()) {
        mKept.splice(mKept.begin(), mKept, kept);
        return;
    }
    // The sheet is in the sprite cache while the sprite shows it: this load only takes a reference.
    smart_ptr<TovSprite> holder = make_smart<TovSprite>();
    if (holder->Load(sprite.GetName().c_str()) != TovSprite::kOk)
        return;
    mKept.push_front(holder);
    if (mKept.size() > mCapacity)
        mKept.pop_back();
}

bool TovSheetKeeper::Clear() {
    const bool any = !mKept.empty();
    mKept.clear();
    return any;
}
