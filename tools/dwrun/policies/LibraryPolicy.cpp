#include "tools/dwrun/policies/LibraryPolicy.h"

#include "game/minigames/library/LibScene.h"
#include "game/minigames/library/LibSceneImpl.h"

PolicyMouse LibraryPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* library = dynamic_cast<LibScene*>(scene);
    const LibSceneImpl* game = library != nullptr ? library->GetImpl() : nullptr;
    if (game == nullptr || game->GetState() != LibSceneImpl::kTurn || game->GetAnswers().empty()) {
        mPhase = 0;
        return mouse;
    }
    const int next = game->GetAnswers().front();
    const int book = mWrong ? (next + 1) % LibSceneImpl::kBooks : next;
    mouse.x = LibSceneImpl::ButtonX(book);
    mouse.y = LibSceneImpl::kButtonY;
    // Over the button first, then press, then release: the button needs all three to report a click.
    mouse.left = mPhase == 1;
    mPhase = (mPhase + 1) % 3;
    return mouse;
}
