/*
 * Hands out scripted test input: factory helpers build InputEvent values, AddFrame and Add fill a
 * list of frames, and Poll walks it with a frame cursor and an event cursor, reporting each
 * frame's end as one false return.
 */
#include "platform/os/ScriptedEventSource.h"

namespace platform::os {

InputEvent InputEvent::Move(int x, int y) {
    InputEvent event;
    event.kind = Kind::MouseMove;
    event.x = x;
    event.y = y;
    return event;
}

// Built from Move so the position is kept; only the kind differs.
InputEvent InputEvent::Outside(int x, int y) {
    InputEvent event = Move(x, y);
    event.kind = Kind::PointerOutside;
    return event;
}

InputEvent InputEvent::Button(bool down, int button, int x, int y) {
    InputEvent event;
    event.kind = down ? Kind::MouseDown : Kind::MouseUp;
    event.button = button;
    event.x = x;
    event.y = y;
    return event;
}

InputEvent InputEvent::Key(bool down, int virtualKey, bool repeat) {
    InputEvent event;
    event.kind = down ? Kind::KeyDown : Kind::KeyUp;
    event.virtualKey = virtualKey;
    event.repeat = repeat;
    return event;
}

InputEvent InputEvent::Window(Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

InputEvent InputEvent::Text(Kind kind, std::string utf8, int cursor) {
    InputEvent event;
    event.kind = kind;
    event.text = std::move(utf8);
    event.cursor = cursor;
    return event;
}

void ScriptedEventSource::AddFrame(std::vector<InputEvent> events) {
    mFrames.push_back(std::move(events));
}

void ScriptedEventSource::Add(InputEvent event) {
    if (mFrames.empty())
        mFrames.emplace_back();
    mFrames.back().push_back(std::move(event));
}

// Example: frames {A, B} and {} give A, B, false (FramesDone 1), false (FramesDone 2, Exhausted),
// then false on every later call.
bool ScriptedEventSource::Poll(InputEvent& out) {
    if (mFrame >= mFrames.size())
        return false;
    const auto& frame = mFrames[mFrame];
    if (mIndex < frame.size()) {
        out = frame[mIndex++];
        return true;
    }
    ++mFrame;
    mIndex = 0;
    return false;
}

// The time-out is ignored, so an empty frame ends at once here too.
bool ScriptedEventSource::Wait(InputEvent& out, std::uint32_t) {
    return Poll(out);
}

} // namespace platform::os
