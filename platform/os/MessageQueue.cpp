#include "platform/os/MessageQueue.h"

#include "platform/input/InputState.h"
#include "platform/input/KeyMap.h"
#include "platform/input/Mouse.h"
#include "platform/input/VirtualKeys.h"
#include "platform/os/RetiredWindows.h"
#include "platform/os/SdlEvents.h"
#include "platform/os/StopRequest.h"
#include "platform/os/Window.h"

#include <SDL2/SDL.h>

#include <deque>
#include <mutex>

namespace platform::os {
namespace {

// Reads the SDL event queue and turns its events into InputEvents for the main window.
class SdlEventSource : public EventSource {
public:
    bool Poll(InputEvent& out) override {
        if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
            return false;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (Convert(event, out))
                return true;
        }
        return PointerOutside(out);
    }

    bool Wait(InputEvent& out, std::uint32_t timeoutMs) override {
        if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
            SDL_Delay(timeoutMs);
            return false;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(timeoutMs)) == 0)
            return false;
        if (Convert(event, out))
            return true;
        return Poll(out);
    }

private:
    // While the pointer is outside the main window, the window hears of no move: the system is asked where
    // the pointer is instead, and each change of it is an event.
    bool PointerOutside(InputEvent& out) {
        Window* window = MainWindow();
        if (mPointerOutsideOf == 0 || window == nullptr || window->NativeHandle() == nullptr ||
            mPointerOutsideOf != SDL_GetWindowID(static_cast<SDL_Window*>(window->NativeHandle())))
            return false;
        int windowX = 0;
        int windowY = 0;
        if (!input::GetPointerInWindow(window->NativeHandle(), windowX, windowY))
            return false;
        int x = 0;
        int y = 0;
        window->WindowToClient(windowX, windowY, x, y);
        if (mOutsideReported && x == mOutsideX && y == mOutsideY)
            return false;
        mOutsideReported = true;
        mOutsideX = x;
        mOutsideY = y;
        out = InputEvent::Outside(x, y);
        return true;
    }

    // Events of another window (the start-up dialog's last focus and leave events, a message box) are not
    // the game window's: taken for it they made the game think it had lost the focus.
    static bool ForAnotherWindow(const SDL_Event& event, const Window* window) {
        const Uint32 id = SdlEventWindowId(event);
        if (id == 0 || window == nullptr || window->NativeHandle() == nullptr)
            return false;
        return id != SDL_GetWindowID(static_cast<SDL_Window*>(window->NativeHandle()));
    }

    bool Convert(const SDL_Event& event, InputEvent& out) {
        Window* window = MainWindow();
        if (ForAnotherWindow(event, window))
            return false;
        switch (event.type) {
        case SDL_MOUSEMOTION:
            if (window == nullptr)
                return false;
            out = InputEvent::Move(0, 0);
            window->WindowToClient(event.motion.x, event.motion.y, out.x, out.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (window == nullptr)
                return false;
            int button = -1;
            if (event.button.button == SDL_BUTTON_LEFT)
                button = 0;
            else if (event.button.button == SDL_BUTTON_RIGHT)
                button = 1;
            else if (event.button.button == SDL_BUTTON_MIDDLE)
                button = 2;
            if (button < 0)
                return false;
            out = InputEvent::Button(event.type == SDL_MOUSEBUTTONDOWN, button, 0, 0);
            window->WindowToClient(event.button.x, event.button.y, out.x, out.y);
            return true;
        }
        case SDL_MOUSEWHEEL:
            out = InputEvent::Window(InputEvent::Kind::MouseWheel);
            out.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            return out.wheel != 0;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = input::VirtualKeyFromScancode(event.key.keysym.scancode);
            if (vk == 0)
                return false;
            out = InputEvent::Key(event.type == SDL_KEYDOWN, vk, event.key.repeat != 0);
            out.scancode = event.key.keysym.scancode;
            return true;
        }
        case SDL_TEXTEDITING:
            out = InputEvent::Text(InputEvent::Kind::TextEditing, event.edit.text, event.edit.start);
            return true;
        case SDL_TEXTEDITING_EXT: {
            // A composition too long for the fixed event; SDL hands over the text, which we free here.
            char* text = event.editExt.text;
            out = InputEvent::Text(InputEvent::Kind::TextEditing, text != nullptr ? text : "", event.editExt.start);
            SDL_free(text);
            return true;
        }
        case SDL_TEXTINPUT:
            out = InputEvent::Text(InputEvent::Kind::TextInput, event.text.text);
            return true;
        case SDL_QUIT:
            out = InputEvent::Window(InputEvent::Kind::CloseRequested);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                mPointerOutsideOf = event.window.windowID;
                mOutsideReported = false;
                return false;
            }
            if (event.window.event == SDL_WINDOWEVENT_ENTER)
                mPointerOutsideOf = 0;
            return ConvertWindowEvent(event.window.event, window, out);
        default:
            return false;
        }
    }

    static bool ConvertWindowEvent(Uint8 what, Window* window, InputEvent& out) {
        using Kind = InputEvent::Kind;
        switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out = InputEvent::Window(Kind::FocusGained);
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out = InputEvent::Window(Kind::FocusLost);
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            out = InputEvent::Window(Kind::Minimized);
            return true;
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (window != nullptr && window->TakeOwnMaximize())
                return false;
            // The window manager maximised first; undo it so that only default processing maximises.
            if (window != nullptr)
                window->Restore();
            out = InputEvent::Window(Kind::Maximized);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            if (window != nullptr && window->TakeOwnRestore())
                return false;
            out = InputEvent::Window(Kind::Restored);
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            out = InputEvent::Window(Kind::CloseRequested);
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            out = InputEvent::Window(Kind::Exposed);
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            if (window == nullptr)
                return false;
            // A full-screen change always resizes: the window manager may have made one of its own.
            bool fullScreen = false;
            if (window->NoticeSystemFullScreen(fullScreen)) {
                out = InputEvent::Window(fullScreen ? Kind::FullScreenEntered : Kind::FullScreenLeft);
                return true;
            }
            window->KeepSize();
            return false;
        }
        default:
            return false;
        }
    }

    // The window the pointer last left (0: inside, or never left), and where it was last reported outside.
    Uint32 mPointerOutsideOf = 0;
    bool mOutsideReported = false;
    int mOutsideX = 0;
    int mOutsideY = 0;
};

SdlEventSource& SdlSource() {
    static SdlEventSource source;
    return source;
}

EventSource* gSource = nullptr;

struct Queue {
    std::mutex mutex;
    std::deque<WindowMessage> messages;
    bool quit = false;
    int quitCode = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

std::function<void(const InputEvent&)>& TextSink() {
    static std::function<void(const InputEvent&)> sink;
    return sink;
}

void Push(Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> guard(queue.mutex);
    queue.messages.push_back(WindowMessage{window, message, wParam, lParam});
}

int ButtonKey(int button) {
    return button == 0 ? input::Vk::LButton : button == 1 ? input::Vk::RButton : input::Vk::MButton;
}

// The button flags that mouse messages carry in wParam.
std::uintptr_t ButtonFlags(const input::InputState& input) {
    std::uintptr_t flags = 0;
    if (input.IsKeyDown(input::Vk::LButton))
        flags |= 0x0001;
    if (input.IsKeyDown(input::Vk::RButton))
        flags |= 0x0002;
    if (input.IsKeyDown(input::Vk::Shift))
        flags |= 0x0004;
    if (input.IsKeyDown(input::Vk::Control))
        flags |= 0x0008;
    if (input.IsKeyDown(input::Vk::MButton))
        flags |= 0x0010;
    return flags;
}

bool InsideClient(int x, int y) {
    return x >= 0 && y >= 0 && x < Window::kClientWidth && y < Window::kClientHeight;
}

// Updates the input state and queues the messages that the event makes.
void Translate(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    input::InputState& input = input::CurrentInput();
    Window* window = MainWindow();
    const auto cursorMessage = [&](std::uint32_t mouseMessage) {
        if (InsideClient(event.x, event.y))
            Push(window, Message::SetCursor, reinterpret_cast<std::uintptr_t>(window),
                 MakeLParam(HitTest::Client, static_cast<int>(mouseMessage)));
    };
    switch (event.kind) {
    case Kind::PointerOutside:
        input.SetMousePosition(event.x, event.y);
        return;
    case Kind::MouseMove:
        input.SetMousePosition(event.x, event.y);
        if (window == nullptr)
            return;
        cursorMessage(Message::MouseMove);
        Push(window, Message::MouseMove, ButtonFlags(input), MakeLParam(event.x, event.y));
        return;
    case Kind::MouseDown:
    case Kind::MouseUp: {
        const bool down = event.kind == Kind::MouseDown;
        if (event.button < 0 || event.button > 2)
            return;
        input.SetMousePosition(event.x, event.y);
        input.SetKey(ButtonKey(event.button), down);
        if (window == nullptr)
            return;
        static constexpr std::uint32_t kDown[3] = {Message::LButtonDown, Message::RButtonDown, Message::MButtonDown};
        static constexpr std::uint32_t kUp[3] = {Message::LButtonUp, Message::RButtonUp, Message::MButtonUp};
        const std::uint32_t message = down ? kDown[event.button] : kUp[event.button];
        if (down)
            cursorMessage(message);
        Push(window, message, ButtonFlags(input), MakeLParam(event.x, event.y));
        return;
    }
    case Kind::MouseWheel:
        if (window != nullptr) {
            const std::uintptr_t delta = static_cast<std::uint16_t>(event.wheel * 120);
            Push(window, Message::MouseWheel, (delta << 16) | ButtonFlags(input),
                 MakeLParam(input.MouseX(), input.MouseY()));
        }
        return;
    case Kind::KeyDown:
    case Kind::KeyUp: {
        if (event.virtualKey <= 0 || event.virtualKey >= input::Vk::Count)
            return;
        const bool down = event.kind == Kind::KeyDown;
        const bool wasDown = input.IsKeyDown(event.virtualKey) || (down && event.repeat);
        input.SetKey(event.virtualKey, down);
        if (window == nullptr)
            return;
        // Repeat count 1, scan code, bit 30 the previous state, bit 31 set for a release.
        std::uint32_t flags = 1u | ((static_cast<std::uint32_t>(event.scancode) & 0xFFu) << 16);
        if (wasDown)
            flags |= 1u << 30;
        if (!down)
            flags |= 1u << 31;
        Push(window, down ? Message::KeyDown : Message::KeyUp,
             static_cast<std::uintptr_t>(input::MessageKeyFromVirtualKey(event.virtualKey)),
             static_cast<std::intptr_t>(flags));
        return;
    }
    case Kind::FocusGained:
        if (window != nullptr)
            Push(window, Message::ActivateApp, 1, 0);
        return;
    case Kind::FocusLost:
        // Releases are not delivered to an inactive window; no key may stay down meanwhile.
        input.ReleaseAll();
        if (window != nullptr)
            Push(window, Message::ActivateApp, 0, 0);
        return;
    case Kind::Minimized:
        if (window != nullptr)
            Push(window, Message::SysCommand, SysCommand::Minimize, 0);
        return;
    case Kind::Maximized:
        if (window != nullptr)
            Push(window, Message::SysCommand, SysCommand::Maximize, 0);
        return;
    case Kind::Restored:
        if (window != nullptr)
            Push(window, Message::SysCommand, SysCommand::Restore, 0);
        return;
    case Kind::CloseRequested:
        if (window != nullptr)
            Push(window, Message::Close, 0, 0);
        return;
    case Kind::Exposed:
        if (window != nullptr) {
            window->Invalidate();
            Push(window, Message::Paint, 0, 0);
        }
        return;
    case Kind::FullScreenEntered:
    case Kind::FullScreenLeft:
        if (window != nullptr) {
            const bool fullScreen = event.kind == Kind::FullScreenEntered;
            window->FollowFullScreen(fullScreen);
            Push(window, Message::FullScreenChanged, fullScreen ? 1 : 0, 0);
        }
        return;
    case Kind::CaptionDoubleClick:
        if (window != nullptr)
            Push(window, Message::NcLButtonDblClk, HitTest::Caption, MakeLParam(event.x, event.y));
        return;
    case Kind::TextEditing:
    case Kind::TextInput:
        if (TextSink())
            TextSink()(event);
        return;
    }
}

// Pointer and key input held back behind a press that came with the pointer at a place no frame has seen
// yet (a tap on a touch screen, a remote desktop's move-and-click, a scripted click): the move is taken
// at once and the press (with whatever input followed it) after the next frame, so that the game sees the
// pointer arrive before the press, as when a person moves the mouse and then clicks.
struct HeldInput {
    std::deque<InputEvent> events;
    std::uint64_t heldAtFrame = 0;
};

HeldInput& Held() {
    static HeldInput held;
    return held;
}

bool IsPointerOrKey(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::MouseMove:
    case Kind::PointerOutside:
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::MouseWheel:
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::TextEditing:
    case Kind::TextInput:
        return true;
    default:
        return false;
    }
}

// Takes event in, holding it back when it must wait for a frame.
void Take(const InputEvent& event) {
    HeldInput& held = Held();
    const input::InputState& input = input::CurrentInput();
    if (!held.events.empty() && IsPointerOrKey(event)) {
        held.events.push_back(event);
        return;
    }
    if (event.kind == InputEvent::Kind::FocusLost)
        held.events.clear(); // input of a window that no longer has the focus
    if (event.kind == InputEvent::Kind::MouseDown && !input.LastFrameSawPointerAt(event.x, event.y)) {
        Translate(InputEvent::Move(event.x, event.y));
        held.events.push_back(event);
        held.heldAtFrame = input.FramesEnded();
        return;
    }
    Translate(event);
}

// Once a frame has seen the pointer's arrival, the held input goes on in its order.
void ReleaseHeldInput() {
    HeldInput& held = Held();
    if (held.events.empty() || input::CurrentInput().FramesEnded() == held.heldAtFrame)
        return;
    std::deque<InputEvent> events;
    events.swap(held.events);
    for (const InputEvent& event : events)
        Take(event);
}

bool TakeWaiting(WindowMessage& out, bool remove, bool allowQuit) {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> guard(queue.mutex);
    if (!queue.messages.empty()) {
        out = queue.messages.front();
        if (remove)
            queue.messages.pop_front();
        return true;
    }
    if (allowQuit && queue.quit) {
        out = WindowMessage{nullptr, Message::Quit, static_cast<std::uintptr_t>(queue.quitCode), 0};
        if (remove)
            queue.quit = false;
        return true;
    }
    return false;
}

bool AnythingWaiting() {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> guard(queue.mutex);
    return !queue.messages.empty() || queue.quit;
}

} // namespace

EventSource& CurrentEventSource() {
    return gSource != nullptr ? *gSource : static_cast<EventSource&>(SdlSource());
}

void SetEventSource(EventSource* source) {
    gSource = source;
}

bool UsesSystemEvents() {
    return gSource == nullptr;
}

bool PeekMessage(WindowMessage& out, bool remove) {
    // Between waits: the dialog's and the boxes' windows that ended a while ago go now.
    DestroyRetiredWindows();
    if (TakeWaiting(out, remove, false))
        return true;
    ReleaseHeldInput();
    if (TakeWaiting(out, remove, false))
        return true;
    InputEvent event;
    while (CurrentEventSource().Poll(event)) {
        Take(event);
        if (TakeWaiting(out, remove, false))
            return true;
    }
    return TakeWaiting(out, remove, true);
}

std::intptr_t DispatchMessage(const WindowMessage& message) {
    if (message.message == Message::Quit || message.window == nullptr)
        return 0;
    return message.window->Send(message.message, message.wParam, message.lParam);
}

void WaitMessage() {
    EventSource& source = CurrentEventSource();
    const bool real = &source == &SdlSource();
    DestroyRetiredWindows();
    // A stop request (a signal) ends the wait too: the loop then ends the program.
    while (!AnythingWaiting() && !IsStopRequested()) {
        InputEvent event;
        // Short waits so that a message posted from another thread is seen soon.
        if (source.Wait(event, 50)) {
            Take(event);
            continue;
        }
        if (!real)
            return;
    }
}

bool PostMessage(Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (window == nullptr)
        return false;
    Push(window, message, wParam, lParam);
    return true;
}

void PostQuitMessage(int exitCode) {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> guard(queue.mutex);
    queue.quit = true;
    queue.quitCode = exitCode;
}

void DropMessagesFor(const Window* window) {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> guard(queue.mutex);
    std::erase_if(queue.messages, [window](const WindowMessage& m) { return m.window == window; });
}

void ClearMessageQueue() {
    Held().events.clear();
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> guard(queue.mutex);
    queue.messages.clear();
    queue.quit = false;
    queue.quitCode = 0;
}

void SetTextEventSink(std::function<void(const InputEvent&)> sink) {
    TextSink() = std::move(sink);
}

} // namespace platform::os
