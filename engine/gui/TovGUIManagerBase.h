#pragma once

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUICallBack.h"

#include <map>

class TovGUIParts;

// Holds GUI parts (not owned) under unique ids; once per frame updates them in id order and delivers the
// (id, event) pairs they queued, ordered by event code, to its callback. Drawing is a separate pass.
// Main thread only. Parts may leave (or be destroyed) and the manager may be destroyed from inside the
// callback; the pairs not yet delivered are then dropped.

class TovGUIManagerBase {
public:
    TovGUIManagerBase() = default;
    TovGUIManagerBase(const TovGUIManagerBase&) = delete;
    TovGUIManagerBase& operator=(const TovGUIManagerBase&) = delete;
    virtual ~TovGUIManagerBase();

    // An id already in use keeps its part; the new part is then left unregistered (logged). A part
    // registered elsewhere leaves that manager first.
    void AddParts(int id, TovGUIParts* part);
    void RemoveParts(int id);
    void SetEnabled(bool update, bool draw);

    void Update();
    void Draw();

    void SetCallBack(const smart_ptr<TovGUICallBackBase>& callback);
    const smart_ptr<TovGUICallBackBase>& GetCallBack() const { return mCallBack; }

    TovGUIParts* GetParts(int id) const;
    // Every registered part by id (test players list what a screen offers).
    const std::map<int, TovGUIParts*>& GetAllParts() const { return mParts; }
    bool IsUpdateEnabled() const { return mUpdateEnabled; }
    bool IsDrawEnabled() const { return mDrawEnabled; }

private:
    friend class TovGUIParts;

    // Called by a part's destructor: erases the entry only when it still holds that part.
    void RemovePart(TovGUIParts* part);

    smart_ptr<TovGUICallBackBase> mCallBack;
    std::map<int, TovGUIParts*> mParts;
    bool mUpdateEnabled = true;
    bool mDrawEnabled = true;
    // Points at a flag on the stack of a running Update, so that Update learns of the manager's
    // destruction by its own callback.
    bool* mDestroyed = nullptr;
};
