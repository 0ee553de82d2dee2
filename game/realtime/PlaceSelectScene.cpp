/*
 * The scene owns an implementation made in Init with the scene and the root, and its Init returns
 * StartScene's result. The destructor releases the implementation. The scene describes itself to
 * the player as the GUI's place buttons, plus a night window tag when the map is at night.
 */
#include "game/realtime/PlaceSelectScene.h"

#include "game/realtime/PlaceSelectSceneImpl.h"
#include "game/shell/GameRoot.h"

PlaceSelectScene::PlaceSelectScene() = default;

PlaceSelectScene::~PlaceSelectScene() {
    mImpl.Release();
}

int PlaceSelectScene::Init() {
    mImpl.Reset(new PlaceSelectSceneImpl(this, root));
    return mImpl->StartScene();
}

void PlaceSelectScene::Execute() {
    root->GetCursor().SetShape(0);
}

void PlaceSelectScene::DescribeForPlayer(PlayerView& view) {
    // Nothing is described before Init has built the implementation or once the scene has
    // finished.
    if (!mImpl || finished)
        return;
    // The starting index is kept so that only the targets this scene adds are renumbered. For
    // example, button index 0 becomes id 1.
    const std::size_t first = view.targets.size();
    AddGuiButtons(mImpl->GetGui(), "place", view);
    if (mImpl->IsNight())
        view.windows.push_back("night");
    // The buttons are registered by place index.
    for (std::size_t i = first; i < view.targets.size(); ++i)
        view.targets[i].id += 1;
}
