#pragma once
// The things the interpreter waits for. The scene updates every wait not yet done once per frame;
// the interpreter runs again in the first frame in which all of them report done.

#include <memory>
#include <string>
#include <vector>

class AdvHost;
class AdvStage;
class AdvSystem;

class AdvWait {
public:
    virtual ~AdvWait() = default;
    virtual void Update() = 0;
    virtual bool IsDone() const = 0;
};

// A number of frames (already shortened while skipping).
class AdvFrameWait : public AdvWait {
public:
    explicit AdvFrameWait(int frames) : mFramesLeft(frames) {}
    void Update() override;
    bool IsDone() const override { return mFramesLeft <= 0; }
    int GetFramesLeft() const { return mFramesLeft; }

private:
    int mFramesLeft;
};

// A new press of the left button; skipping does not count.
class AdvClickWait : public AdvWait {
public:
    explicit AdvClickWait(AdvHost& host) : mHost(host) {}
    void Update() override;
    bool IsDone() const override { return mDone; }

private:
    AdvHost& mHost;
    bool mDone = false;
};

// The choice window until a bar is picked; its text becomes string variable 800.
class AdvChoiceWait : public AdvWait {
public:
    AdvChoiceWait(AdvSystem& system, AdvStage& stage) : mSystem(system), mStage(stage) {}
    void Update() override;
    bool IsDone() const override { return mDone; }

private:
    AdvSystem& mSystem;
    AdvStage& mStage;
    bool mDone = false;
};

// The item window until an item is picked; it becomes int variable 8000 and joins the chosen items.
class AdvItemWait : public AdvWait {
public:
    AdvItemWait(AdvSystem& system, AdvStage& stage) : mSystem(system), mStage(stage) {}
    void Update() override;
    bool IsDone() const override { return mDone; }

private:
    AdvSystem& mSystem;
    AdvStage& mStage;
    bool mDone = false;
};
