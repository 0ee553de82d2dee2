#pragma once
// Input for tests, frame by frame: each frame's events are handed out, then one empty poll ends the
// frame (the main loop runs its pass there) and the next frame's events follow. Main thread only.

#include "platform/os/EventSource.h"

#include <cstddef>
#include <vector>

namespace platform::os {

class ScriptedEventSource : public EventSource {
public:
    // Appends a frame; an empty list is a frame without input.
    void AddFrame(std::vector<InputEvent> events);
    // Appends an event to the last frame (a first frame is made when there is none).
    void Add(InputEvent event);

    bool Poll(InputEvent& out) override;
    // Never blocks: behaves as Poll, so a test never hangs on an inactive window.
    bool Wait(InputEvent& out, std::uint32_t timeoutMs) override;

    // Frames whose events were all handed out and whose end was reported.
    std::size_t FramesDone() const { return mFrame; }
    bool Exhausted() const { return mFrame >= mFrames.size(); }

private:
    std::vector<std::vector<InputEvent>> mFrames;
    std::size_t mFrame = 0;
    std::size_t mIndex = 0;
};

} // namespace platform::os
