#pragma once
// GameApp: the program entry's holder of the game root. It creates the root (filling the router's scene
// table), starts it as the first task, runs the message loop that drives one task pass per frame while the
// root is active, and takes the devices down after the root. The headless runner drives the same steps
// one frame at a time. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/GameRoot.h"

#include <functional>

class SystemData;

class GameApp {
public:
    using RootSetup = std::function<void(GameRoot&)>;

    // setUpRoot: completes each new root (the program's story rules and scene table).
    explicit GameApp(RootSetup setUpRoot = {}, GameRootOptions options = {});
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // CreateRoot, Attach, then the root's Start at the root priority; true when its Init returned 0.
    [[nodiscard]] bool Init(smart_ptr<SystemData> systemData);
    // Releases a held root, then makes a new one and sets it up.
    void CreateRoot();
    // The message loop: every waiting message is handled before a frame; frames run only while the root
    // is active, otherwise it waits for a message. Returns true when the quit message arrives, and also
    // when a stop was asked (SIGINT, SIGTERM) or a screen-mode change left no device.
    bool Run();
    // Handles every waiting message; false once the quit message came.
    bool PumpMessages();
    // One task pass (one frame).
    void RunFrame();
    // The root goes first (its destructor writes the FPS line), then the sound and graphics devices.
    void Shutdown();

    GameRoot* GetRoot() const { return mRoot.Get(); }

    // Safe from a signal handler: the loop ends at its next turn as if the window had been closed.
    static void RequestStop();
    static bool IsStopRequested();
    static void ClearStopRequest();

private:
    RootSetup mSetUpRoot;
    GameRootOptions mOptions;
    smart_ptr<GameRoot> mRoot;
    bool mQuit = false;
};
