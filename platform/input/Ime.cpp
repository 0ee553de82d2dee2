/*
 * Turns SDL text editing and text input events into Shift-JIS composition and committed text for
 * the current Ime, and drives SDL's text input state. BeginTextInput resets the Ime, stores the
 * window and client rectangle in gTextInput, routes text events to CurrentIme().HandleEvent,
 * starts SDL text input and places the candidate rectangle. SetTextInputRect moves that rectangle,
 * and EndTextInput undoes all of it. Callers drain committed text with TakeCommitted. SDL text
 * input is started, stopped or placed only while the video subsystem is initialised.
 */
#include "platform/input/Ime.h"

#include "platform/os/EventSource.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/Window.h"
#include "platform/text/ShiftJis.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform::input {
namespace {

// Used whenever no Ime is set, including after SetCurrentIme(nullptr).
Ime gBuiltInIme;
Ime* gIme = nullptr;

struct TextInputState {
    bool active = false;
    os::Window* window = nullptr;
    TextInputRect rect;
};

TextInputState gTextInput;

bool HasNonAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The first count code points of a UTF-8 string (a cursor given in characters).
std::string Utf8Prefix(const std::string& utf8, int count) {
    std::size_t end = 0;
    int seen = 0;
    while (end < utf8.size()) {
        if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80) {
            if (seen == count)
                break;
            ++seen;
        }
        ++end;
    }
    return utf8.substr(0, end);
}

bool VideoRunning() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// Client rectangle to window coordinates, through the picture's place in the drawable.
void ApplyRect() {
    os::Window* window = gTextInput.window;
    if (!gTextInput.active || window == nullptr || window->NativeHandle() == nullptr || !VideoRunning())
        return;
    int drawableW = 0;
    int drawableH = 0;
    window->GetDrawableSize(drawableW, drawableH);
    int windowW = drawableW;
    int windowH = drawableH;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window->NativeHandle()), &windowW, &windowH);
    // A window or drawable of zero size, as when minimised, leaves the old rectangle in place.
    if (drawableW <= 0 || drawableH <= 0 || windowW <= 0 || windowH <= 0)
        return;
    const os::Window::PictureMapping mapping = window->GetPictureMapping();
    const auto toWindowX = [&](long long x) {
        const long long drawable = mapping.x + x * mapping.width / os::Window::kClientWidth;
        return static_cast<int>(drawable * windowW / drawableW);
    };
    const auto toWindowY = [&](long long y) {
        const long long drawable = mapping.y + y * mapping.height / os::Window::kClientHeight;
        return static_cast<int>(drawable * windowH / drawableH);
    };
    const TextInputRect& r = gTextInput.rect;
    SDL_Rect rect;
    rect.x = toWindowX(r.x);
    rect.y = toWindowY(r.y);
    rect.w = std::max(toWindowX(static_cast<long long>(r.x) + r.width) - rect.x, 0);
    rect.h = std::max(toWindowY(static_cast<long long>(r.y) + r.height) - rect.y, 0);
    SDL_SetTextInputRect(&rect);
}

} // namespace

void Ime::HandleEvent(const os::InputEvent& event) {
    using Kind = os::InputEvent::Kind;
    if (event.kind == Kind::TextEditing) {
        std::string composition = text::Utf8ToSjis(event.text);
        // Walks the characters of the cut text. If the last step runs one byte past the end, the
        // final byte is a lead byte without its partner and is removed. For a cut at 4 of a, L T,
        // L, the walk goes 0, 1, 3, 5, so the last L goes.
        if (composition.size() > kMaxTextBytes) {
            os::LogError("Ime: composition of %zu bytes cut to %zu", composition.size(), kMaxTextBytes);
            composition.resize(kMaxTextBytes);
            // A cut in the middle of a double-byte character would leave a lone lead byte.
            std::size_t i = 0;
            while (i < composition.size())
                i += text::IsSjisLeadByte(static_cast<unsigned char>(composition[i])) ? 2 : 1;
            if (i > composition.size())
                composition.pop_back();
        }
        mComposition = std::move(composition);
        // The cursor arrives in characters. It becomes a byte offset by converting the prefix,
        // clamped so it never points past a cut composition, and a negative cursor counts as 0.
        const int cursor = std::max(event.cursor, 0);
        mCursorBytes =
            static_cast<int>(std::min(text::Utf8ToSjis(Utf8Prefix(event.text, cursor)).size(), mComposition.size()));
        return;
    }
    if (event.kind != Kind::TextInput || event.text.empty())
        return;
    // Plain ASCII input while the Ime is closed is not taken here; non-ASCII text always is.
    if (!IsOpen() && !HasNonAscii(event.text))
        return;
    const std::string committed = text::Utf8ToSjis(event.text);
    mComposition.clear();
    mCursorBytes = 0;
    // A commit that would overflow is dropped whole, but the composition has already been cleared.
    if (mCommitted.size() + committed.size() > kMaxTextBytes) {
        os::LogError("Ime: committed text beyond %zu bytes dropped", kMaxTextBytes);
        return;
    }
    mCommitted += committed;
}

bool Ime::TakeCommitted(std::string& out) {
    if (mCommitted.empty())
        return false;
    // The string is cleared after the move because a moved-from string's contents are unspecified.
    out = std::move(mCommitted);
    mCommitted.clear();
    return true;
}

void Ime::Reset() {
    mComposition.clear();
    mCursorBytes = 0;
    mCommitted.clear();
}

Ime& CurrentIme() {
    return gIme != nullptr ? *gIme : gBuiltInIme;
}

void SetCurrentIme(Ime* ime) {
    gIme = ime;
}

// The sink calls CurrentIme() for each event, so an Ime set later during the session receives the
// events.
void BeginTextInput(os::Window* window, const TextInputRect& rect) {
    CurrentIme().Reset();
    gTextInput.active = true;
    gTextInput.window = window;
    gTextInput.rect = rect;
    os::SetTextEventSink([](const os::InputEvent& event) { CurrentIme().HandleEvent(event); });
    if (VideoRunning())
        SDL_StartTextInput();
    ApplyRect();
}

void SetTextInputRect(const TextInputRect& rect) {
    gTextInput.rect = rect;
    ApplyRect();
}

void EndTextInput() {
    const bool wasActive = gTextInput.active;
    gTextInput = TextInputState{};
    os::SetTextEventSink({});
    // Stopping only when a session was active avoids stopping SDL text input that this code never
    // started.
    if (wasActive && VideoRunning())
        SDL_StopTextInput();
    CurrentIme().Reset();
}

bool IsTextInputActive() {
    return gTextInput.active;
}

TextInputRect CurrentTextInputRect() {
    return gTextInput.rect;
}

// Stops SDL text input unless a session is already open.
void StopTextInputAtStartUp() {
    if (!gTextInput.active && VideoRunning())
        SDL_StopTextInput();
}

} // namespace platform::input
