#pragma once
// A test with SDL's video started on the offscreen driver and no stop requested; skipped under the sanitizers,
// where SDL's offscreen window surface leaks two small blocks from a module the leak checker cannot name.
#include "platform/os/RetiredWindows.h"
#include "platform/os/StopRequest.h"
#include "tests/support/Sanitized.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

class OffscreenVideoTest : public testing::Test {
protected:
    void SetUp() override {
        if (kSanitized)
            GTEST_SKIP() << "a window of its own under the sanitizers";
        platform::os::ClearStopRequest();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if (kSanitized)
            return;
        platform::os::ClearStopRequest();
        platform::os::DestroyRetiredWindows(true);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
