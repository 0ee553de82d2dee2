#pragma once
// The school map on which the player picks the hero's next place (scene 11). The scene holds only its
// implementation; nothing of the world moves while it is shown. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class PlaceSelectSceneImpl;

class PlaceSelectScene : public SceneBase {
public:
    PlaceSelectScene();
    ~PlaceSelectScene() override;

    // Builds the map, panel, marker and buttons; always 0.
    int Init() override;
    // Keeps the plain cursor; the buttons do the rest.
    void Execute() override;
    // The places open to go to (id: the place number).
    void DescribeForPlayer(PlayerView& view) override;

    PlaceSelectSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<PlaceSelectSceneImpl> mImpl;
};
