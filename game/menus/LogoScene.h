#pragma once
// LogoScene (scene 12): the opening sequence at program start, with the sprite cursor hidden.

#include "engine/core/smart_ptr.h"
#include "game/menus/LogoSequence.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class MenuHost;

class LogoSceneImpl {
public:
    LogoSceneImpl(bool* finished, MenuHost* root) : mFinished(finished), mRoot(root) {}
    virtual ~LogoSceneImpl() = default;

    int Init();
    void Execute();
    LogoSequence& GetSequence() { return mSequence; }

private:
    bool* mFinished;
    MenuHost* mRoot;
    std::uint32_t mMoveBase = 0;
    std::uint32_t mDrawBase = 0;
    LogoSequence mSequence;
};

class LogoScene : public SceneBase {
public:
    LogoScene();
    ~LogoScene() override;

    int Init() override;
    void Execute() override;
    // A click anywhere moves the logo on.
    void DescribeForPlayer(PlayerView& view) override;

    LogoSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<LogoSceneImpl> mImpl;
};
