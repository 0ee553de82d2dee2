/*
 * Holds the platform input method for one window while text input runs and forwards queries to it,
 * answering as empty when nothing is held.
 */
#include "engine/text/TovImeContext.h"

#include "platform/input/Ime.h"

TovImeContext::~TovImeContext() {
    Release();
}

void TovImeContext::Attach(TovWindowHandle hwnd) {
    // Any earlier session is ended first, so this object holds at most one text input at a time.
    Release();
    if (hwnd == nullptr)
        return;
    mWindow = hwnd;
    mContext = &platform::input::CurrentIme();
    platform::input::BeginTextInput(hwnd, platform::input::TextInputRect{});
}

void TovImeContext::Release() {
    // Text input is ended only if this object started it.
    if (mContext != nullptr)
        platform::input::EndTextInput();
    mContext = nullptr;
    mWindow = nullptr;
}

bool TovImeContext::IsOpen() const {
    return mContext != nullptr && mContext->IsOpen();
}

bool TovImeContext::GetCompositionString(std::string& out) const {
    if (mContext == nullptr)
        out.clear();
    else
        out = mContext->Composition();
    // Returns true even when nothing is held, with out emptied.
    return true;
}

int TovImeContext::GetCursorPos() const {
    return mContext != nullptr ? mContext->CursorBytes() : 0;
}

bool TovImeContext::TakeResultString(std::string& out) {
    return mContext != nullptr && mContext->TakeCommitted(out);
}

void TovImeContext::SetInputRect(int x, int y, int width, int height) {
    // Ignored while detached.
    if (mContext != nullptr)
        platform::input::SetTextInputRect(platform::input::TextInputRect{x, y, width, height});
}
