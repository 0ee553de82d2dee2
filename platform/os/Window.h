#pragma once
// The game's one window: a 640x480 client area shown in a window or scaled to the whole display, with a
// procedure that receives its messages. Main thread only. Created with OpenGL support; the graphics
// backend makes its context on NativeHandle() and reports through SetPictureMapping where the 640x480
// picture lands in the drawable, so that mouse positions map back to 640x480.

#include "platform/os/Messages.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform::os {

class Window {
public:
    // The procedure returns the message's result; it calls DefWindowProc for default processing.
    using Procedure = std::intptr_t (*)(Window* window, std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam);

    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 480;

    // Where the picture lies in the drawable, in drawable pixels.
    struct PictureMapping {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool IsEmpty() const { return right <= left || bottom <= top; }
    };

    enum class CreateResult { Ok = 0, NoVideo = 1, WindowFailed = 2 };

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys the system window (after the graphics backend released its context on it).
    ~Window();

    // Creates the system window, hidden until Show. Style::Popup makes it full screen; any other style is
    // a window of width x height at (x, y) that keeps its size. titleSjis is Shift-JIS.
    [[nodiscard]] CreateResult Create(const std::string& titleSjis, std::uint32_t style, int x, int y, int width,
                                      int height, Procedure procedure);
    void Show();
    // Default processing of a close: the procedure receives Message::Destroy, then the window is hidden.
    // The system window itself lives until this object is destroyed.
    void Destroy();

    bool IsCreated() const { return mWindow != nullptr; }
    bool IsDestroyed() const { return mDestroyed; }

    // Calls the procedure directly (a sent message); 0 without a procedure or after Destroy.
    std::intptr_t Send(std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

    void SetUserData(void* data) { mUserData = data; }
    void* UserData() const { return mUserData; }

    void SetTitle(const std::string& titleSjis);
    // The picture the desktop shows for the window: width x height A8R8G8B8 words, rows top first. False
    // (nothing changed) before Create, or when argb does not hold width x height words.
    bool SetIcon(const std::uint32_t* argb, std::size_t count, int width, int height);
    // The size of the icon set last; 0 x 0 without one.
    int IconWidth() const { return mIconWidth; }
    int IconHeight() const { return mIconHeight; }
    // Full screen for Style::Popup, windowed for anything else.
    void SetStyle(std::uint32_t style);
    std::uint32_t GetStyle() const { return mStyle; }
    // The pointer stays where the player left it (the video library would move it by the window's move).
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return mFullScreen; }
    // For the SDL event source, after the window manager resized the window: true with the state in
    // fullScreen when the window manager's full-screen state differs from the window's and is not a change
    // the window asked for itself and is still waiting for.
    bool NoticeSystemFullScreen(bool& fullScreen);
    // The window takes the state the window manager gave it (the video library is told, nothing is asked of
    // the window manager).
    void FollowFullScreen(bool fullScreen);
    // Position and outer size in screen coordinates (windowed only); the size is kept from then on.
    void SetPlacement(int x, int y, int width, int height);
    // The window manager resized the window (it may: only then does it offer maximise): a window, neither
    // full screen nor maximised nor minimised, goes back to the size it was given.
    void KeepSize();

    void Minimize();
    void Maximize();
    void Restore();
    bool IsMinimized() const;
    bool IsMaximized() const;

    // The SDL_Window*; opaque above the platform layer; null before Create.
    void* NativeHandle() const { return mWindow; }
    int ClientWidth() const { return kClientWidth; }
    int ClientHeight() const { return kClientHeight; }

    // Graphics reports the letterbox it draws; until then the largest centred 4:3 area is assumed.
    void SetPictureMapping(const PictureMapping& mapping);
    // Asked at every mapping instead, so that the mapping follows the letterbox graphics drew last (a
    // window that turns full screen after the device was made); false or an empty area: not known yet.
    using PictureMappingSource = std::function<bool(PictureMapping&)>;
    void SetPictureMappingSource(PictureMappingSource source) { mMappingSource = std::move(source); }
    PictureMapping GetPictureMapping() const;
    void GetDrawableSize(int& width, int& height) const;
    // Window coordinates (as SDL reports the mouse) to 640x480 client coordinates; may lie outside.
    void WindowToClient(int windowX, int windowY, int& clientX, int& clientY) const;

    // Painting: Invalidate marks the client area; BeginPaint returns the area to paint (empty when
    // nothing was invalid) and validates it.
    void Invalidate() { mNeedsPaint = true; }
    Rect BeginPaint();
    void EndPaint() {}

    // For the SDL event source: consumes a state change this window caused itself.
    bool TakeOwnMaximize();
    bool TakeOwnRestore();

private:
    void* mWindow = nullptr;
    Procedure mProcedure = nullptr;
    void* mUserData = nullptr;
    std::uint32_t mStyle = 0;
    bool mFullScreen = false;
    bool mDestroyed = false;
    bool mVideoStarted = false;
    bool mNeedsPaint = false;
    bool mMappingSet = false;
    bool mOwnMaximize = false;
    bool mOwnRestore = false;
    // A full-screen change the window asked for and has not yet seen the window manager make; given up
    // after kFullScreenAskMs (a window manager that refused).
    static constexpr std::uint64_t kFullScreenAskMs = 2000;
    bool mAskPending = false;
    bool mAskedFullScreen = false;
    std::uint64_t mAskedAt = 0;
    PictureMapping mMapping;
    PictureMappingSource mMappingSource;
    int mIconWidth = 0;
    int mIconHeight = 0;
    // The window's size as created or placed.
    int mWidth = kClientWidth;
    int mHeight = kClientHeight;
};

// Default processing of a message (close destroys, system commands change the window state, a caption
// double click maximises ...). Returns the message's result.
std::intptr_t DefWindowProc(Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// The window that receives input messages: the last one created and not yet destroyed; may be null.
Window* MainWindow();

// The size of the display the window is on (of the first display before a window exists); 640x480
// when no display can be asked.
void GetScreenSize(int& width, int& height);

// The outer size of a window whose client area is width x height: the same here, as the window
// manager draws the frame outside the SDL window.
void AdjustWindowRect(std::uint32_t style, int& width, int& height);

// The program's one choice of video driver, made at the first call and kept for the program's life (video
// stays started, so no later start can land on another driver): the driver SDL_VIDEODRIVER names when it
// is set (offscreen or dummy make a headless run), otherwise the first real driver that starts. A headless
// driver nobody asked for is never taken.
enum class VideoStatus { Display, Headless, None };
VideoStatus StartVideo();
// Why StartVideo found no driver; empty when it found one.
std::string VideoStartError();

// True when StartVideo found a real display (not the offscreen or dummy driver).
bool HasDisplay();

} // namespace platform::os
