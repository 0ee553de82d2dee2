#pragma once

#include <vector>

// Base of every GUI part: a position, the mouse it reads, enabled/visible flags and the event codes it
// queued since its manager last collected them. A registered part leaves its manager when destroyed.
// Main thread only.

class TovGUIManagerBase;
class TovMouse;

class TovGUIParts {
public:
    TovGUIParts() = default;
    // A copy takes the state but not the registration: two parts under one manager entry would make the
    // first one destroyed unregister the other.
    TovGUIParts(const TovGUIParts& other);
    TovGUIParts& operator=(const TovGUIParts& other);
    virtual ~TovGUIParts();

    virtual void Update() = 0;
    virtual void Draw() = 0;
    virtual void SetMouse(TovMouse* mouse);
    virtual void SetPosition(int x, int y);
    virtual void OnDisable();
    virtual void OnEnable();

    // Calls OnEnable or OnDisable (also when the state does not change), then stores the flag.
    void SetEnabled(bool enabled);
    void SetVisible(bool visible) { mVisible = visible; }

    bool IsEnabled() const { return mEnabled; }
    bool IsVisible() const { return mVisible; }
    TovMouse* GetMouse() const { return mMouse; }
    int GetX() const { return mX; }
    int GetY() const { return mY; }
    TovGUIManagerBase* GetManager() const { return mManager; }
    int GetId() const { return mId; }
    const std::vector<int>& GetQueuedEvents() const { return mEvents; }

protected:
    void QueueEvent(int code) { mEvents.push_back(code); }

    TovMouse* mMouse = nullptr;
    int mX = 0;
    int mY = 0;
    bool mEnabled = true;
    bool mVisible = true;

private:
    friend class TovGUIManagerBase;

    TovGUIManagerBase* mManager = nullptr;
    int mId = 0;
    std::vector<int> mEvents;
};
