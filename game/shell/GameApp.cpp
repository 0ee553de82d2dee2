/*
 * Drives the game root: Init builds and starts it, RunTurn decides each turn whether to end, wait
 * or run one task pass, and Shutdown releases the root before the sound, graphics and Direct3D
 * layers. The stop functions forward to the platform's stop flag, which RunTurn checks once the
 * message queue is drained.
 */
#include "game/shell/GameApp.h"

#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "engine/sound/TovSoundDevice.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/PriorityLadder.h"
#include "platform/input/InputState.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/StopRequest.h"

GameApp::GameApp(RootSetup setUpRoot, GameRootOptions options)
    : mSetUpRoot(std::move(setUpRoot)), mOptions(std::move(options)) {}

GameApp::~GameApp() {
    mRoot = nullptr;
}

// The held root is let go before the new one is constructed.
void GameApp::CreateRoot() {
    mRoot = nullptr;
    mRoot.Reset(new GameRoot(mOptions));
    if (mSetUpRoot)
        mSetUpRoot(*mRoot);
}

bool GameApp::Init(smart_ptr<SystemData> systemData) {
    CreateRoot();
    mRoot->Attach(std::move(systemData));
    return mRoot->Start(priority::kGameRoot, true) == GameRoot::kInitOk;
}

bool GameApp::PumpMessages() {
    platform::os::WindowMessage message;
    while (platform::os::PeekMessage(message, true)) {
        // The quit message ends pumping at once; messages still queued behind it are not
        // dispatched.
        if (message.message == platform::os::Message::Quit) {
            mQuit = true;
            return false;
        }
        platform::os::TranslateMessage(message);
        static_cast<void>(platform::os::DispatchMessage(message));
    }
    return true;
}

void GameApp::RunFrame() {
    TovTaskManager& tasks = TovTaskManager::Instance();
    // Tasks registered since the last pass, such as the frame timer's, join before this pass runs.
    tasks.ApplyPending();
    tasks.RunPass();
    platform::input::CurrentInput().EndFrame();
}

GameApp::Turn GameApp::RunTurn() {
    if (!PumpMessages())
        return Turn::Quit;
    if (IsStopRequested()) {
        TovLog::Write("GameApp: stop requested; the game ends as if closed");
        return Turn::Stopped;
    }
    // A fatal error is checked before activity, so a lost device ends the loop instead of idling
    // in it.
    if (mRoot.IsNull() || mRoot->HasFatalError())
        return Turn::Failed;
    if (!mRoot->IsActive())
        return Turn::Inactive;
    RunFrame();
    return Turn::Ran;
}

bool GameApp::Run() {
    for (;;) {
        const Turn turn = RunTurn();
        if (turn == Turn::Inactive)
            platform::os::WaitMessage();
        else if (turn != Turn::Ran)
            return true;
    }
}

void GameApp::Shutdown() {
    mRoot = nullptr;
    TovSoundDevice::Instance().Release();
    TovGraphicsDevice::Get().Release();
    TovDirect3D::Get().Unload();
}

void GameApp::RequestStop() {
    platform::os::RequestStop();
}
bool GameApp::IsStopRequested() {
    return platform::os::IsStopRequested();
}
void GameApp::ClearStopRequest() {
    platform::os::ClearStopRequest();
}
