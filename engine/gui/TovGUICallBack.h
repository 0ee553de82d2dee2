#pragma once

// Receiver of the (part id, event code) pairs a GUI manager delivers once per frame.
// Main thread only.

class TovGUICallBackBase {
public:
    virtual ~TovGUICallBackBase() = default;
    virtual void Invoke(int id, int event) = 0;
};

// Forwards each pair to one member function of an owner that outlives the callback.
// A callback without owner or function drops the pairs.
template <class T> class TovGUICallBack : public TovGUICallBackBase {
public:
    using Function = void (T::*)(int id, int event);

    TovGUICallBack() = default;
    TovGUICallBack(T* owner, Function function) : mOwner(owner), mFunction(function) {}

    void Set(T* owner, Function function) {
        mOwner = owner;
        mFunction = function;
    }
    void Invoke(int id, int event) override {
        if (mOwner != nullptr && mFunction != nullptr) {
            (mOwner->*mFunction)(id, event);
        }
    }
    T* GetOwner() const { return mOwner; }

private:
    T* mOwner = nullptr;
    Function mFunction = nullptr;
};
