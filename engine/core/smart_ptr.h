#pragma once
// Reference-counted shared pointer of the engine. A pointer is (base, element index, reference block);
// the block counts the pointers, knows whether it owns the object and whether that is one object or an
// array, so a pointer may address one element of a shared array.
// Threading: counts are plain integers; a pointer and the pointers sharing its block are copied and
// released on one thread at a time.

#include <cstddef>
#include <type_traits>

// The reference block: counts the pointers that hold it and destroys the held object with the last.
class ref_object {
public:
    virtual ~ref_object() = default;
    // Destroys the held object (only called when the block owns it); a null held pointer does nothing.
    virtual void DeleteObject() = 0;

    // One extra reference without a pointer object; released later through a pointer sharing the block.
    void AddRef() { ++mRefCount; }
    int RefCount() const { return mRefCount; }
    bool Owns() const { return mOwns; }
    int ElementSize() const { return mElementSize; }
    int Count() const { return mCount; }
    void* Held() const { return mHeld; }

protected:
    friend class smart_ptr_base;
    template <class T> friend class smart_ptr;

    int mRefCount = 0;
    bool mOwns = false;
    int mElementSize = 0;
    int mCount = 0;
    void* mHeld = nullptr;
};

// Block of one object, deleted through T (its virtual destructor when it has one).
template <class T> class nonarray_ref_object : public ref_object {
public:
    void DeleteObject() override {
        delete static_cast<T*>(mHeld);
        mHeld = nullptr;
    }
};

// Block of an array made with new T[n]; array delete runs each element's destructor.
template <class T> class array_ref_object : public ref_object {
public:
    void DeleteObject() override {
        delete[] static_cast<T*>(mHeld);
        mHeld = nullptr;
    }
};

// The untyped part of every smart_ptr: base, element index and block.
class smart_ptr_base {
public:
    smart_ptr_base() = default;
    virtual ~smart_ptr_base() { Release(); }

    // Drops this pointer's reference; the last one destroys the owned object, then the block.
    // The index keeps its value.
    void Release();

    // Address of element i counted from the element this pointer designates (just base without a block).
    // Inline, as CopyFrom: every -> goes through it, and the world's tick makes millions a second.
    void* At(int i) const {
        if (mRef == nullptr || mBase == nullptr)
            return mBase;
        return static_cast<unsigned char*>(mBase) + static_cast<std::ptrdiff_t>(mIndex + i) * mRef->mElementSize;
    }
    // Address of the designated element.
    void* Address() const { return At(0); }

    int GetIndex() const { return mIndex; }
    void SetIndex(int index) { mIndex = index; }
    ref_object* GetRef() const { return mRef; }
    int RefCount() const { return mRef != nullptr ? mRef->mRefCount : 0; }
    bool IsNull() const { return Address() == nullptr; }

protected:
    // Shares other's block: takes base, index and block and adds one to the count.
    void CopyFrom(const smart_ptr_base& other) {
        mBase = other.mBase;
        mIndex = other.mIndex;
        mRef = other.mRef;
        if (mRef != nullptr)
            ++mRef->mRefCount;
    }
    // Nothing for self-assignment; else Release, then CopyFrom.
    void Assign(const smart_ptr_base& other);
    // Takes other's reference over without counting; other becomes empty.
    void MoveFrom(smart_ptr_base& other);
    // Nothing for self-assignment; else takes other's fields first, then releases the old reference
    // (which may destroy the object that held other), then holds the taken reference.
    void MoveAssign(smart_ptr_base& other);

    void* mBase = nullptr;
    int mIndex = 0;
    ref_object* mRef = nullptr;
};

template <class T> class smart_ptr : public smart_ptr_base {
public:
    smart_ptr() = default;
    // Takes p (owned, one object) as Reset(p) does.
    explicit smart_ptr(T* p, bool owns = true, int count = 1) { Reset(p, owns, count); }
    smart_ptr(std::nullptr_t) {}
    smart_ptr(const smart_ptr& other) : smart_ptr_base() { CopyFrom(other); }
    smart_ptr(smart_ptr&& other) noexcept : smart_ptr_base() { MoveFrom(other); }
    // Shares the block of a pointer to a derived type; this pointer designates that element as a T.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    smart_ptr(const smart_ptr<U>& other) : smart_ptr_base() {
        CopyFrom(other);
        mBase = static_cast<T*>(other.Get());
        mIndex = 0;
    }
    ~smart_ptr() override { Release(); }

    smart_ptr& operator=(const smart_ptr& other) {
        Assign(other);
        return *this;
    }
    smart_ptr& operator=(smart_ptr&& other) noexcept {
        MoveAssign(other);
        return *this;
    }
    smart_ptr& operator=(std::nullptr_t) {
        Release();
        return *this;
    }

    // Releases the current reference, then holds pointer: count 0 holds it bare (nothing counted or
    // freed); otherwise in block (or a new block: one object for count 1, an array above) with count 1.
    void Reset(T* pointer = nullptr, bool owns = true, int count = 1, ref_object* block = nullptr) {
        Release();
        mBase = pointer;
        mIndex = 0;
        if (count <= 0)
            return; // held bare: a given block is left to its maker

        if (block == nullptr) {
            if (count == 1)
                block = new nonarray_ref_object<T>();
            else
                block = new array_ref_object<T>();
        }
        block->mHeld = pointer;
        block->mRefCount = 1;
        block->mOwns = owns;
        block->mElementSize = static_cast<int>(sizeof(T));
        block->mCount = count;
        mRef = block;
    }

    // Takes over one reference already counted in block (see ref_object::AddRef) without counting again.
    void AdoptReference(ref_object* block) {
        Release();
        mRef = block;
        mBase = block != nullptr ? block->mHeld : nullptr;
        mIndex = 0;
    }

    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T& operator[](int i) const { return *static_cast<T*>(At(i)); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const smart_ptr& a, const smart_ptr& b) { return a.Get() == b.Get(); }
    friend bool operator==(const smart_ptr& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator<(const smart_ptr& a, const smart_ptr& b) { return a.Get() < b.Get(); }
};

// An owned single object.
template <class T, class... Args> smart_ptr<T> make_smart(Args&&... args) {
    return smart_ptr<T>(new T(static_cast<Args&&>(args)...));
}

// An owned array of count value-initialised elements. The block is always an array block, also for
// a count of 1, so the elements are freed with the array delete they were made with.
template <class T> smart_ptr<T> make_smart_array(int count) {
    smart_ptr<T> p;
    if (count > 0)
        p.Reset(new T[static_cast<std::size_t>(count)](), true, count, new array_ref_object<T>());
    return p;
}
