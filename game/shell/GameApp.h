#pragma once
// GameApp: the program entry's holder of the game root. It creates the root (filling the router's scene
// table), starts it as the first task, runs the message loop that drives one task pass per frame while the
// root is active, and takes the devices down after the root. The program's loop and the headless runner
// take the same turns (RunTurn); they differ only in where events come from and in the clock. Main thread
// only.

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
    // What one turn of the loop did.
    enum class Turn {
        Ran,      // a frame ran
        Inactive, // the root is inactive: no frame; the program waits for a message
        Quit,     // the quit message came
        Stopped,  // a stop was asked (SIGINT, SIGTERM)
        Failed,   // no root, or a fatal error (a screen-mode change left no device)
    };
    // One turn: every waiting message, then the stop request, then one frame while the root is active.
    Turn RunTurn();
    // The message loop: turns until the quit message, a stop request or a failure; while the root is
    // inactive it waits for a message (or a stop request). Returns true in every one of those ends.
    bool Run();
    // Handles every waiting message; false once the quit message came.
    bool PumpMessages();
    // One task pass (one frame); then the input's held releases apply.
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
