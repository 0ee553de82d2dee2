/*
 * Keeps the id-ordered registry of parts and runs the frame. Update updates enabled parts, gathers
 * the event codes each one queued, sorts them by code and hands them to the callback; Draw draws
 * visible parts. Both passes walk the map by id so that parts can come and go meanwhile. Both also
 * point mDestroyed at a local flag that the destructor sets, so a pass stops touching members once
 * the manager is gone. Nested passes save and restore the outer flag and pass a destruction
 * outward.
 */
#include "engine/gui/TovGUIManagerBase.h"

#include "engine/gui/TovGUIParts.h"
#include "engine/log/TovLog.h"

#include <algorithm>
#include <utility>
#include <vector>

TovGUIManagerBase::~TovGUIManagerBase() {
    if (mDestroyed != nullptr) {
        *mDestroyed = true;
    }
    // Clearing each part's link keeps a part that outlives the manager from calling RemovePart on
    // it later.
    for (auto& entry : mParts) {
        entry.second->mManager = nullptr;
        entry.second->mId = 0;
    }
    mParts.clear();
}

void TovGUIManagerBase::AddParts(int id, TovGUIParts* part) {
    if (part == nullptr) {
        TovLog::Printf("TovGUIManagerBase::AddParts: no part given for id %d", id);
        return;
    }
    auto found = mParts.find(id);
    if (found != mParts.end()) {
        if (found->second != part) {
            TovLog::Printf("TovGUIManagerBase::AddParts: id %d is already in use", id);
        }
        return;
    }
    // This also covers the same part under another id of this manager: it is moved, not listed
    // twice.
    if (part->mManager != nullptr) {
        part->mManager->RemovePart(part);
    }
    mParts.emplace(id, part);
    part->mManager = this;
    part->mId = id;
}

void TovGUIManagerBase::RemoveParts(int id) {
    auto found = mParts.find(id);
    if (found == mParts.end()) {
        return;
    }
    found->second->mManager = nullptr;
    found->second->mId = 0;
    mParts.erase(found);
}

void TovGUIManagerBase::RemovePart(TovGUIParts* part) {
    auto found = mParts.find(part->mId);
    if (found != mParts.end() && found->second == part) {
        mParts.erase(found);
    }
    part->mManager = nullptr;
    part->mId = 0;
}

void TovGUIManagerBase::SetEnabled(bool update, bool draw) {
    mUpdateEnabled = update;
    mDrawEnabled = draw;
}

void TovGUIManagerBase::SetCallBack(const smart_ptr<TovGUICallBackBase>& callback) {
    mCallBack = callback;
}

TovGUIParts* TovGUIManagerBase::GetParts(int id) const {
    auto found = mParts.find(id);
    return found == mParts.end() ? nullptr : found->second;
}

void TovGUIManagerBase::Update() {
    if (!mUpdateEnabled) {
        return;
    }
    bool destroyed = false;
    bool* outer = mDestroyed;
    mDestroyed = &destroyed;

    // Walked by id rather than by iterator: a part's update may add or remove parts.
    std::vector<std::pair<int, int>> pairs;
    for (auto it = mParts.begin(); it != mParts.end();) {
        const int id = it->first;
        TovGUIParts* part = it->second;
        if (part->mEnabled) {
            part->Update();
            if (destroyed) {
                break;
            }
            // Events are taken only when the id still holds the same part; a part removed or
            // replaced during its own update keeps its queue.
            auto again = mParts.find(id);
            if (again != mParts.end() && again->second == part) {
                for (int code : part->mEvents) {
                    pairs.emplace_back(id, code);
                }
                part->mEvents.clear();
            }
        }
        it = mParts.upper_bound(id);
    }

    if (!destroyed) {
        // Stable: pairs with equal codes keep the id order (and each part's queue order) at any count.
        std::stable_sort(pairs.begin(), pairs.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
            return a.second < b.second;
        });

        // Held locally so that a callback replaced or released by its own handler lives until the frame's
        // pairs are delivered.
        smart_ptr<TovGUICallBackBase> callback(mCallBack);
        TovGUICallBackBase* target = callback.Get();
        if (target != nullptr) {
            for (const auto& pair : pairs) {
                target->Invoke(pair.first, pair.second);
                // Once the callback has destroyed the manager, the loop stops without reading any
                // member.
                if (destroyed) {
                    break;
                }
            }
        }
    }

    if (destroyed) {
        if (outer != nullptr) {
            *outer = true;
        }
        return;
    }
    // Restored only when not destroyed, since writing mDestroyed would otherwise touch the
    // destroyed manager.
    mDestroyed = outer;
}

void TovGUIManagerBase::Draw() {
    if (!mDrawEnabled) {
        return;
    }
    bool destroyed = false;
    bool* outer = mDestroyed;
    mDestroyed = &destroyed;
    for (auto it = mParts.begin(); it != mParts.end();) {
        const int id = it->first;
        if (it->second->mVisible) {
            it->second->Draw();
            if (destroyed) {
                if (outer != nullptr) {
                    *outer = true;
                }
                return;
            }
        }
        // upper_bound from the saved id carries on correctly even when the drawn part removed
        // itself or others.
        it = mParts.upper_bound(id);
    }
    mDestroyed = outer;
}
