#pragma once
// Shared by the extras' tests: the menu fixture with a task manager, and frames that run as the router
// runs them (the scene's step first, then its objects' tasks) with the pointer where the test puts it.

#include "engine/task/TovTaskManager.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <functional>

namespace menutest {

class ExtrasFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        mOldTasks = TovTaskManager::Install(&mTasks);
    }
    void TearDown() override {
        mStep = nullptr;
        TovTaskManager::Install(mOldTasks);
        MenuFixture::TearDown();
    }
    // One frame with the pointer at (x, y): the scene's step, then the tasks.
    void Frame(int x, int y, bool leftDown = false, bool rightDown = false) {
        Mouse().SetButton(0, leftDown);
        Mouse().SetButton(1, rightDown);
        Mouse().SetPosition(x, y);
        if (mStep)
            mStep();
        mTasks.ApplyPending();
        mTasks.RunPass();
    }
    void Frames(int n, int x = 639, int y = 479) {
        for (int i = 0; i < n; ++i)
            Frame(x, y);
    }
    // Rest, press, release at (x, y): a button there sees enter, press and click.
    void Click(int x, int y) {
        Frame(x, y);
        Frame(x, y, true);
        Frame(x, y);
    }
    void RightPress(int x = 639, int y = 479) {
        Frame(x, y, false, true);
        Frame(x, y);
    }

    TovTaskManager mTasks;
    TovTaskManager* mOldTasks = nullptr;
    std::function<void()> mStep;
    bool mFinished = false;
};

} // namespace menutest
