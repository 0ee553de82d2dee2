#pragma once
// One queued step of a map object's behaviour. The owner's queue starts it once (when it reaches the
// front) and then updates it once per frame until its status leaves kRunning. Used on the thread that
// advances the world.

class CharaAction {
public:
    enum Status : int {
        kRunning = 0,
        kDone = 1,
        kFailed = 2,
    };

    CharaAction() = default;
    virtual ~CharaAction() = default;
    CharaAction(const CharaAction&) = delete;
    CharaAction& operator=(const CharaAction&) = delete;

    // One frame of the action.
    virtual void Update() = 0;
    // Once, when the action reaches the front of the queue (or enters an empty one).
    virtual void Start() = 0;

    Status GetStatus() const { return mStatus; }
    bool IsRunning() const { return mStatus == kRunning; }

protected:
    void Finish() { mStatus = kDone; }
    void Fail() { mStatus = kFailed; }

private:
    Status mStatus = kRunning;
};

// An action that does all its work in Start and is done at once.
class InstantAction : public CharaAction {
public:
    void Update() override {}
    void Start() final {
        Apply();
        Finish();
    }

protected:
    virtual void Apply() = 0;
};
