#include "tools/dwrun/policies/RabbitPolicy.h"

#include "game/minigames/usa/UsaScene.h"
#include "game/minigames/usa/UsaSceneImpl.h"

PolicyMouse RabbitPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* usa = dynamic_cast<UsaScene*>(scene);
    const UsaSceneImpl* game = usa != nullptr ? usa->GetImpl() : nullptr;
    if (game == nullptr || game->GetState() != UsaSceneImpl::kTurn) {
        mPhase = 0;
        return mouse;
    }
    int hole = game->RabbitHole();
    if (mDecoy)
        for (int i = 0; i < UsaSceneImpl::kItems; ++i)
            if (game->GetItem(i).GetKind() != HoleItem::kRabbit)
                hole = game->GetItem(i).GetHole();
    const RabbitPoint p = RabbitHoles::Cover(hole);
    mouse.x = p.x;
    mouse.y = p.y;
    // Over the cover first, then press, then release: the button needs all three to report a click.
    mouse.left = mPhase == 1;
    mPhase = (mPhase + 1) % 3;
    return mouse;
}
