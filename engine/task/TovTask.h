#pragma once
// A task that calls a member function of its owner (not owned) once per pass. Main thread only.

#include "engine/task/TovTaskBase.h"

template <class T> class TovTask : public TovTaskBase {
public:
    using Function = int (T::*)();
    using VoidFunction = void (T::*)();

    TovTask() = default;

    // Stores priority, owner and function, and registers when asked. For a task that is registered
    // already, the new priority goes through SetPriority: stored directly it would no longer name the
    // set that holds the task, and the task could not be taken out again.
    void Setup(std::uint32_t priority, T* owner, Function function, bool registerNow) {
        SetPriority(priority);
        mOwner = owner;
        mFunction = function;
        mVoidFunction = nullptr;
        if (registerNow)
            Register();
    }
    void Setup(std::uint32_t priority, T* owner, VoidFunction function, bool registerNow) {
        SetPriority(priority);
        mOwner = owner;
        mFunction = nullptr;
        mVoidFunction = function;
        if (registerNow)
            Register();
    }

    void Run() override {
        if (mOwner == nullptr)
            return;
        if (mFunction != nullptr)
            static_cast<void>((mOwner->*mFunction)());
        else if (mVoidFunction != nullptr)
            (mOwner->*mVoidFunction)();
    }

    T* GetOwner() const { return mOwner; }

private:
    T* mOwner = nullptr;
    Function mFunction = nullptr;
    VoidFunction mVoidFunction = nullptr;
};
