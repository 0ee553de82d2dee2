/*
 * Forwards Init, Execute and the player description to a MazeSceneImpl created in Init. Before
 * Init, Execute and DescribeForPlayer do nothing.
 */
#include "game/minigames/maze/MazeScene.h"

#include "game/minigames/maze/MazeSceneImpl.h"

MazeScene::MazeScene() = default;

MazeScene::~MazeScene() {
    mImpl.Release();
}

int MazeScene::Init() {
    mImpl.Reset(new MazeSceneImpl(this, root));
    return mImpl->Init();
}

void MazeScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void MazeScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
