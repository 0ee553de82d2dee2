#pragma once
// A fresh adventure system over the recorder, with scripts compiled from source in the test, and a
// capture of the engine log.

#include <gtest/gtest.h>

#include <string>

#include "game/adventure/AdvSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAdvHost.h"

class AdvFixture : public ::testing::Test {
protected:
    // Compiles `source` as "t.scr", starts the system on it and forgets the start-up lines.
    void Start(const std::string& source) {
        host.AddScript("t.scr", source);
        StartLoaded("t.scr");
    }
    void StartLoaded(const std::string& name) {
        host.params.SetString("ADVScene::LoadScriptName", name);
        system.Init();
        host.Take();
        frame = 0;
    }
    // One frame; true when the scene has finished.
    bool Frame() {
        ++frame;
        const bool done = system.Execute();
        host.NextFrame();
        return done;
    }
    // Runs frames until a recorded line starts with `prefix`; the frame it appeared in, 0 if not within `limit`.
    int FrameOf(const std::string& prefix, int limit = 400) {
        for (int k = 0; k < limit; ++k) {
            Frame();
            if (host.Saw(prefix))
                return frame;
        }
        return 0;
    }
    // Runs until the scene finishes; the frame it finished in, 0 if not within `limit`.
    int RunToEnd(int limit = 400) {
        for (int k = 0; k < limit; ++k)
            if (Frame())
                return frame;
        return 0;
    }
    // The log file is the process's own: tests of this fixture run side by side.
    std::string Log() const { return mLog.Text(); }
    void ClearLog() const { mLog.Clear(); }

    RecordingAdvHost host;
    AdvSystem system{host, host, host};
    int frame = 0;

private:
    LogCapture mLog;
};
