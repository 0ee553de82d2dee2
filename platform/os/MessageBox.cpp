#include "platform/os/MessageBox.h"

#include "platform/os/PlatformLog.h"
#include "platform/os/Window.h"
#include "platform/text/ShiftJis.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace platform::os {
namespace {

std::function<MessageBoxAnswer(const MessageBoxRequest&)>& Handler() {
    static std::function<MessageBoxAnswer(const MessageBoxRequest&)> handler;
    return handler;
}

// The answer of a box nobody can see: the careful one.
MessageBoxAnswer Unanswered(MessageBoxButtons buttons) {
    switch (buttons) {
    case MessageBoxButtons::YesNo:
        return MessageBoxAnswer::No;
    case MessageBoxButtons::OkCancel:
        return MessageBoxAnswer::Cancel;
    case MessageBoxButtons::Ok:
        break;
    }
    return MessageBoxAnswer::Ok;
}

} // namespace

MessageBoxAnswer ShowMessageBox(Window* owner, const std::string& textSjis, const std::string& captionSjis,
                                MessageBoxButtons buttons) {
    if (Handler())
        return Handler()(MessageBoxRequest{textSjis, captionSjis, buttons});

    const std::string text = text::SjisToUtf8(textSjis);
    const std::string caption = text::SjisToUtf8(captionSjis);
    if (HasDisplay()) {
        SDL_MessageBoxButtonData data[2] = {};
        int count = 0;
        switch (buttons) {
        case MessageBoxButtons::Ok:
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                             static_cast<int>(MessageBoxAnswer::Ok), "OK"};
            break;
        case MessageBoxButtons::OkCancel:
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::Ok), "OK"};
            data[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::Cancel),
                             "キャンセル"};
            break;
        case MessageBoxButtons::YesNo:
            data[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::Yes), "はい"};
            data[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::No), "いいえ"};
            break;
        }
        SDL_MessageBoxData box{};
        box.flags = SDL_MESSAGEBOX_INFORMATION;
        box.window = (owner != nullptr && owner->IsCreated() && !owner->IsDestroyed())
                         ? static_cast<SDL_Window*>(owner->NativeHandle())
                         : nullptr;
        box.title = caption.c_str();
        box.message = text.c_str();
        box.numbuttons = count;
        box.buttons = data;
        int chosen = -1;
        if (SDL_ShowMessageBox(&box, &chosen) == 0 && chosen >= 0)
            return static_cast<MessageBoxAnswer>(chosen);
        LogError("message box could not be shown: %s", SDL_GetError());
    }
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    LogError("message box [%s] %s", captionSjis.c_str(), textSjis.c_str());
    return Unanswered(buttons);
}

void SetMessageBoxHandler(std::function<MessageBoxAnswer(const MessageBoxRequest&)> handler) {
    Handler() = std::move(handler);
}

} // namespace platform::os
