#include "platform/os/Window.h"

#include "platform/gfx/SoftwareRasteriser.h"
#include "platform/input/Ime.h"

#include "platform/os/MessageQueue.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/X11Errors.h"
#include "platform/os/X11Window.h"
#include "platform/text/ShiftJis.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace platform::os {
namespace {

Window* gMainWindow = nullptr;

SDL_Window* Native(void* handle) {
    return static_cast<SDL_Window*>(handle);
}

// Drivers that show nothing to anybody ("evdev" is the dummy display with the console's input devices).
bool IsHeadlessDriver(const char* name) {
    return name != nullptr &&
           (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0 || std::strcmp(name, "evdev") == 0);
}

// Switches SDL's full-screen flag. SDL then moves the pointer to its old place in the window, which has moved
// meanwhile (on X11 to the display's corner): it goes back to where it was on the desktop.
bool SwitchKeepingPointer(SDL_Window* window, bool fullScreen) {
    int x = 0;
    int y = 0;
    const bool pointed = SDL_GetMouseFocus() == window;
    if (pointed)
        SDL_GetGlobalMouseState(&x, &y);
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    if (pointed)
        SDL_WarpMouseGlobal(x, y);
    return true;
}

int FloorDiv(long long value, long long divisor) {
    long long quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return static_cast<int>(quotient);
}

} // namespace

Window::~Window() {
    if (gMainWindow == this)
        gMainWindow = nullptr;
    DropMessagesFor(this);
    if (mWindow != nullptr)
        SDL_DestroyWindow(Native(mWindow));
    if (mVideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::CreateResult Window::Create(const std::string& titleSjis, std::uint32_t style, int x, int y, int width,
                                    int height, Procedure procedure) {
    if (mWindow != nullptr) {
        LogError("window: created twice");
        return CreateResult::WindowFailed;
    }
    if (!mVideoStarted) {
        if (StartVideo() == VideoStatus::None) {
            LogError("window: no video: %s", VideoStartError().c_str());
            return CreateResult::NoVideo;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            LogError("window: video start failed: %s", SDL_GetError());
            return CreateResult::NoVideo;
        }
        mVideoStarted = true;
    }
    mStyle = style;
    mFullScreen = (style & Style::Popup) != 0;
    mProcedure = procedure;
    // Window managers offer maximise (its button, a double click on the title bar) only for a window they
    // may resize: a fixed size would leave it out. The size is kept by KeepSize, and a maximise becomes the
    // window's system command (the game goes full screen).
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (mFullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const std::string title = text::SjisToUtf8(titleSjis);
    mWidth = width > 0 ? width : kClientWidth;
    mHeight = height > 0 ? height : kClientHeight;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, mWidth, mHeight, flags);
    if (window == nullptr) {
        LogError("window: creation failed: %s", SDL_GetError());
        return CreateResult::WindowFailed;
    }
    SDL_SetWindowMinimumSize(window, mWidth, mHeight);
    mWindow = window;
    mDestroyed = false;
    gMainWindow = this;
    // SDL starts text input with video; the input method stays off until a text box asks for it.
    input::StopTextInputAtStartUp();
    return CreateResult::Ok;
}

void Window::Show() {
    if (mWindow == nullptr || mDestroyed)
        return;
    SDL_ShowWindow(Native(mWindow));
    // A newly shown window is painted once.
    mNeedsPaint = true;
}

void Window::Destroy() {
    if (mWindow == nullptr || mDestroyed)
        return;
    Send(Message::Destroy);
    mDestroyed = true;
    if (gMainWindow == this)
        gMainWindow = nullptr;
    SDL_HideWindow(Native(mWindow));
}

std::intptr_t Window::Send(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (mProcedure == nullptr || mDestroyed)
        return 0;
    return mProcedure(this, message, wParam, lParam);
}

void Window::SetTitle(const std::string& titleSjis) {
    if (mWindow != nullptr)
        SDL_SetWindowTitle(Native(mWindow), text::SjisToUtf8(titleSjis).c_str());
}

bool Window::SetIcon(const std::uint32_t* argb, std::size_t count, int width, int height) {
    if (mWindow == nullptr || argb == nullptr || width <= 0 || height <= 0 ||
        count != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return false;
    // SDL copies the picture, so the surface only borrows the caller's words for this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        LogError("Window: the icon could not be made: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(Native(mWindow), surface);
    SDL_FreeSurface(surface);
    mIconWidth = width;
    mIconHeight = height;
    return true;
}

void Window::SetStyle(std::uint32_t style) {
    mStyle = style;
    SetFullScreen((style & Style::Popup) != 0);
}

void Window::SetFullScreen(bool fullScreen) {
    if (mWindow != nullptr && fullScreen != mFullScreen) {
        if (!SwitchKeepingPointer(Native(mWindow), fullScreen)) {
            LogError("window: full-screen switch failed: %s", SDL_GetError());
            return;
        }
        mAskPending = true;
        mAskedFullScreen = fullScreen;
        mAskedAt = SDL_GetTicks64();
    }
    mFullScreen = fullScreen;
}

bool Window::NoticeSystemFullScreen(bool& fullScreen) {
    if (mWindow == nullptr || mDestroyed || !QueryX11FullScreen(Native(mWindow), fullScreen))
        return false;
    if (mAskPending) {
        if (fullScreen == mAskedFullScreen || SDL_GetTicks64() - mAskedAt >= kFullScreenAskMs)
            mAskPending = false;
        else
            return false; // the window manager has not made our own change yet
    }
    return fullScreen != mFullScreen;
}

void Window::FollowFullScreen(bool fullScreen) {
    mAskPending = false;
    if (mWindow == nullptr || fullScreen == mFullScreen)
        return;
    // SDL asks the window manager for the state it already has, which changes nothing there.
    if (!SwitchKeepingPointer(Native(mWindow), fullScreen))
        LogError("window: following the window manager's full-screen state failed: %s", SDL_GetError());
    mFullScreen = fullScreen;
}

void Window::SetPlacement(int x, int y, int width, int height) {
    if (mWindow == nullptr || mFullScreen || width <= 0 || height <= 0)
        return;
    mWidth = width;
    mHeight = height;
    SDL_SetWindowMinimumSize(Native(mWindow), width, height);
    SDL_SetWindowSize(Native(mWindow), width, height);
    SDL_SetWindowPosition(Native(mWindow), x, y);
}

void Window::KeepSize() {
    if (mWindow == nullptr || mDestroyed || mFullScreen || IsMaximized() || IsMinimized())
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Native(mWindow), &width, &height);
    if (width != mWidth || height != mHeight)
        SDL_SetWindowSize(Native(mWindow), mWidth, mHeight);
}

void Window::Minimize() {
    if (mWindow != nullptr && !IsMinimized())
        SDL_MinimizeWindow(Native(mWindow));
}

void Window::Maximize() {
    if (mWindow != nullptr && !IsMaximized()) {
        mOwnMaximize = true;
        SDL_MaximizeWindow(Native(mWindow));
    }
}

void Window::Restore() {
    if (mWindow != nullptr && (IsMinimized() || IsMaximized())) {
        mOwnRestore = true;
        SDL_RestoreWindow(Native(mWindow));
    }
}

bool Window::IsMinimized() const {
    return mWindow != nullptr && (SDL_GetWindowFlags(Native(mWindow)) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsMaximized() const {
    return mWindow != nullptr && (SDL_GetWindowFlags(Native(mWindow)) & SDL_WINDOW_MAXIMIZED) != 0;
}

void Window::SetPictureMapping(const PictureMapping& mapping) {
    if (mapping.width <= 0 || mapping.height <= 0) {
        LogError("window: picture mapping %dx%d refused", mapping.width, mapping.height);
        return;
    }
    mMapping = mapping;
    mMappingSet = true;
}

Window::PictureMapping Window::GetPictureMapping() const {
    if (mMappingSource) {
        PictureMapping reported;
        if (mMappingSource(reported) && reported.width > 0 && reported.height > 0)
            return reported;
    }
    if (mMappingSet)
        return mMapping;
    int width = kClientWidth;
    int height = kClientHeight;
    GetDrawableSize(width, height);
    PictureMapping mapping;
    // The largest 4:3 area that fits, centred.
    if (static_cast<long long>(width) * kClientHeight <= static_cast<long long>(height) * kClientWidth) {
        mapping.width = width;
        mapping.height = static_cast<int>(static_cast<long long>(width) * kClientHeight / kClientWidth);
    } else {
        mapping.height = height;
        mapping.width = static_cast<int>(static_cast<long long>(height) * kClientWidth / kClientHeight);
    }
    if (mapping.width <= 0 || mapping.height <= 0)
        return PictureMapping{0, 0, kClientWidth, kClientHeight};
    mapping.x = (width - mapping.width) / 2;
    mapping.y = (height - mapping.height) / 2;
    return mapping;
}

void Window::GetDrawableSize(int& width, int& height) const {
    width = kClientWidth;
    height = kClientHeight;
    if (mWindow == nullptr)
        return;
    SDL_GL_GetDrawableSize(Native(mWindow), &width, &height);
    if (width <= 0 || height <= 0)
        SDL_GetWindowSize(Native(mWindow), &width, &height);
    if (width <= 0 || height <= 0) {
        width = kClientWidth;
        height = kClientHeight;
    }
}

void Window::WindowToClient(int windowX, int windowY, int& clientX, int& clientY) const {
    int drawableW = kClientWidth;
    int drawableH = kClientHeight;
    GetDrawableSize(drawableW, drawableH);
    int windowW = drawableW;
    int windowH = drawableH;
    if (mWindow != nullptr)
        SDL_GetWindowSize(Native(mWindow), &windowW, &windowH);
    if (windowW <= 0 || windowH <= 0) {
        windowW = drawableW;
        windowH = drawableH;
    }
    // Window points to drawable pixels (they differ on high-density displays), then into the picture.
    const long long px = static_cast<long long>(windowX) * drawableW / windowW;
    const long long py = static_cast<long long>(windowY) * drawableH / windowH;
    const PictureMapping mapping = GetPictureMapping();
    clientX = FloorDiv((px - mapping.x) * kClientWidth, mapping.width);
    clientY = FloorDiv((py - mapping.y) * kClientHeight, mapping.height);
}

Window::Rect Window::BeginPaint() {
    Rect rect;
    if (mNeedsPaint && !mDestroyed) {
        rect.right = kClientWidth;
        rect.bottom = kClientHeight;
    }
    mNeedsPaint = false;
    return rect;
}

bool Window::TakeOwnMaximize() {
    const bool own = mOwnMaximize;
    mOwnMaximize = false;
    return own;
}

bool Window::TakeOwnRestore() {
    const bool own = mOwnRestore;
    mOwnRestore = false;
    return own;
}

std::intptr_t DefWindowProc(Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    (void)lParam;
    if (window == nullptr)
        return 0;
    switch (message) {
    case Message::Close:
        window->Destroy();
        return 0;
    case Message::SysCommand:
        switch (wParam & 0xFFF0u) {
        case SysCommand::Minimize:
            window->Minimize();
            break;
        case SysCommand::Maximize:
            if (!window->IsFullScreen())
                window->Maximize();
            break;
        case SysCommand::Restore:
            window->Restore();
            break;
        case SysCommand::Close:
            window->Send(Message::Close);
            break;
        default:
            break;
        }
        return 0;
    case Message::NcLButtonDblClk:
        // A double click on the caption of a window with a maximise box asks to maximise.
        if (wParam == HitTest::Caption && (window->GetStyle() & Style::MaximizeBox) != 0)
            window->Send(Message::SysCommand, SysCommand::Maximize, lParam);
        return 0;
    case Message::Paint:
        window->BeginPaint();
        window->EndPaint();
        return 0;
    default:
        return 0;
    }
}

Window* MainWindow() {
    return gMainWindow;
}

void GetScreenSize(int& width, int& height) {
    width = Window::kClientWidth;
    height = Window::kClientHeight;
    if (StartVideo() == VideoStatus::None)
        return;
    int display = 0;
    if (gMainWindow != nullptr && gMainWindow->NativeHandle() != nullptr) {
        display = SDL_GetWindowDisplayIndex(Native(gMainWindow->NativeHandle()));
        if (display < 0)
            display = 0;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        width = mode.w;
        height = mode.h;
    }
}

void AdjustWindowRect(std::uint32_t, int&, int&) {}

namespace {

struct VideoChoice {
    VideoStatus status = VideoStatus::None;
    std::string error;
};

// Starts video on driver (nullptr: whatever SDL_VIDEODRIVER says); the error is kept on failure. The hint
// overrides the variable: SDL takes a set but empty SDL_VIDEODRIVER over a hint of normal priority, and
// with it tries every driver, its offscreen one too.
bool TryVideo(const char* driver, std::string& error) {
    if (driver != nullptr)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    if (!error.empty())
        error += "; ";
    error += (driver != nullptr ? std::string(driver) + ": " : std::string()) + SDL_GetError();
    return false;
}

VideoChoice ChooseVideo() {
    // A close request is a message to the window, never a second quit event behind it.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Long compositions arrive whole (the pump converts and frees the extended editing events).
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Window surfaces (the start-up dialog and the message boxes draw into one) stay plain memory. SDL
    // decides once, at the first surface, and would otherwise put an OpenGL renderer behind them: the window
    // already shown is replaced by an OpenGL one that stays black until the renderer has started.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    gfx::KeepSoftwareRasteriserOnOneThread();
    VideoChoice choice;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && asked[0] != '\0') {
        if (TryVideo(nullptr, choice.error))
            choice.status =
                IsHeadlessDriver(SDL_GetCurrentVideoDriver()) ? VideoStatus::Headless : VideoStatus::Display;
        return choice;
    }
    // SDL would fall back to its offscreen driver when the display fails to open: only real drivers are
    // tried, and the one that starts is pinned (the hint) for every later start.
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || IsHeadlessDriver(name))
            continue;
        if (TryVideo(name, choice.error)) {
            choice.status = VideoStatus::Display;
            choice.error.clear();
            return choice;
        }
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (choice.error.empty())
        choice.error = "no video driver";
    return choice;
}

const VideoChoice& TheVideoChoice() {
    // Never stopped: a stop would unload the driver's libraries while the process still runs, and a
    // start after it could land on another driver.
    static const VideoChoice choice = [] {
        VideoChoice chosen = ChooseVideo();
        const char* driver = SDL_GetCurrentVideoDriver();
        if (chosen.status != VideoStatus::None && driver != nullptr && std::strcmp(driver, "x11") == 0)
            InstallX11ErrorHandler();
        return chosen;
    }();
    return choice;
}

} // namespace

VideoStatus StartVideo() {
    return TheVideoChoice().status;
}

std::string VideoStartError() {
    return TheVideoChoice().error;
}

bool HasDisplay() {
    return StartVideo() == VideoStatus::Display;
}

} // namespace platform::os
