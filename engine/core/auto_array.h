#pragma once
// An owned buffer (whole files are loaded into one). Ownership moves on assignment: the source keeps
// its pointer but no longer frees it. The buffer also knows its size, so readers can check offsets.
// Threading: one thread at a time.

#include <cstddef>
#include <new>

template <class T> class auto_array {
public:
    auto_array() = default;
    auto_array(T* pointer, std::size_t size, bool owns) : mPointer(pointer), mSize(size), mOwns(owns) {}
    auto_array(auto_array& other) { TakeFrom(other); }
    auto_array(auto_array&& other) noexcept { TakeFrom(other); }
    virtual ~auto_array() { Free(); }

    auto_array& operator=(auto_array& other) {
        if (&other != this) {
            const bool sameBuffer = other.mPointer == mPointer;
            const bool ownedHere = mOwns;
            if (!sameBuffer)
                Free();
            TakeFrom(other);
            if (sameBuffer && ownedHere)
                mOwns = true;
        }
        return *this;
    }
    auto_array& operator=(auto_array&& other) noexcept { return *this = other; }

    // Frees the current buffer when owned, then owns a new one of size value-initialised elements.
    // False (and an empty buffer) when the memory cannot be had.
    [[nodiscard]] bool Allocate(std::size_t size) {
        Free();
        mPointer = new (std::nothrow) T[size > 0 ? size : 1]();
        if (mPointer == nullptr)
            return false;
        mSize = size;
        mOwns = true;
        return true;
    }

    // Holds pointer (freed by this object only when owns); the current buffer is freed when owned.
    void Attach(T* pointer, std::size_t size, bool owns) {
        if (pointer != mPointer)
            Free();
        mPointer = pointer;
        mSize = size;
        mOwns = owns;
    }

    // Gives the buffer up to the caller, who frees it with delete[].
    T* Detach() {
        T* pointer = mPointer;
        mPointer = nullptr;
        mSize = 0;
        mOwns = false;
        return pointer;
    }

    void Free() {
        if (mOwns)
            delete[] mPointer;
        mPointer = nullptr;
        mSize = 0;
        mOwns = false;
    }

    T* Get() const { return mPointer; }
    std::size_t Size() const { return mSize; }
    bool Owns() const { return mOwns; }
    bool Empty() const { return mPointer == nullptr; }
    T& operator[](std::size_t i) const { return mPointer[i]; }

private:
    void TakeFrom(auto_array& other) {
        mPointer = other.mPointer;
        mSize = other.mSize;
        mOwns = other.mOwns;
        other.mOwns = false;
    }

    T* mPointer = nullptr;
    std::size_t mSize = 0;
    bool mOwns = false;
};
