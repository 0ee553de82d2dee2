#include "tools/dwrun/policies/RabbitPolicy.h"

#include <cstdlib>

PolicyMouse RabbitPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    const std::vector<PlayerSprite> followed = SpritesNamed(view, mDecoy ? "decoy" : "rabbit");
    if (!followed.empty()) {
        mSeen = true;
        mLastX = followed.front().x;
        mLastY = followed.front().y;
    }
    // The cover nearest the last seen place: the covers take clicks only on the player's turn.
    const PlayerTarget* cover = nullptr;
    for (const PlayerTarget& t : view.targets) {
        if (t.label != "covers")
            continue;
        const auto distance = [&](const PlayerTarget& c) { return std::abs(c.x - mLastX) + std::abs(c.y - mLastY); };
        if (cover == nullptr || distance(t) < distance(*cover))
            cover = &t;
    }
    if (!mSeen || cover == nullptr) {
        mPhase = 0;
        return mouse;
    }
    mouse.x = cover->x;
    mouse.y = cover->y;
    // Over the cover first, then press, then release: the button needs all three to report a click.
    mouse.left = mPhase == 1;
    mPhase = (mPhase + 1) % 3;
    return mouse;
}
