/*
 * Reference counting for smart_ptr_base. Release drops one count and, with the last, destroys the
 * owned object and then its block. The copy and move assignments take the new reference's fields
 * before releasing the old one, so an object that holds the source pointer can die safely during
 * the release.
 */
#include "engine/core/smart_ptr.h"

void smart_ptr_base::Release() {
    if (mRef != nullptr) {
        ref_object* block = mRef;
        mRef = nullptr;
        mBase = nullptr;
        // The block is deleted even when it does not own the object; mOwns only decides whether
        // DeleteObject runs.
        if (--block->mRefCount == 0) {
            if (block->mOwns)
                block->DeleteObject();
            delete block;
        }
        return;
    }
    // A bare pointer with no block is just forgotten; nothing is freed.
    mBase = nullptr;
}

void smart_ptr_base::Assign(const smart_ptr_base& other) {
    if (&other == this)
        return;
    // Count the new reference first: releasing ours may destroy an object that holds other.
    ref_object* block = other.mRef;
    if (block != nullptr)
        ++block->mRefCount;
    void* base = other.mBase;
    const int index = other.mIndex;
    Release();
    mBase = base;
    mIndex = index;
    mRef = block;
}

void smart_ptr_base::MoveFrom(smart_ptr_base& other) {
    mBase = other.mBase;
    mIndex = other.mIndex;
    mRef = other.mRef;
    other.mBase = nullptr;
    other.mRef = nullptr;
}

void smart_ptr_base::MoveAssign(smart_ptr_base& other) {
    if (&other == this)
        return;
    void* base = other.mBase;
    const int index = other.mIndex;
    ref_object* block = other.mRef;
    // Emptying other before Release means that if other lives inside the destroyed object, its own
    // destructor releases nothing.
    other.mBase = nullptr;
    other.mRef = nullptr;
    Release();
    mBase = base;
    mIndex = index;
    mRef = block;
}
