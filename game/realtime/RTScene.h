#pragma once
// The real-time school map (scene 2): the hero walks the quarter view of his place while the clock runs.
// The scene itself only holds its implementation, so that everything it built goes before the router
// hands the services on. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class RTSceneImpl;

class RTScene : public SceneBase {
public:
    RTScene();
    ~RTScene() override;

    // Builds the map, HUD and buttons; always 0.
    int Init() override;
    // One frame of play.
    void Execute() override;
    // The people and things to talk to, the exits on screen and the menu button.
    void DescribeForPlayer(PlayerView& view) override;

    RTSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<RTSceneImpl> mImpl;
};
