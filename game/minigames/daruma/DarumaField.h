#pragma once
// The daruma path: floor tiles, props, the hero and the watcher, moved and drawn as one object with the
// camera between the two figures. Both figures are always drawn; only the props are culled. Registered from
// the first click (the watcher starts walking then). Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/minigames/common/FieldProp.h"

#include <vector>

class DarumaHero;
class DarumaOni;
class TovQuarterMapFile;

class DarumaField : public TovGameObject {
public:
    void Setup(const TovQuarterMapFile* map);
    void SetHero(DarumaHero* hero) { mHero = hero; }
    void SetOni(DarumaOni* oni) { mOni = oni; }
    void Move() override;
    void Draw() override;

    // The camera offset of the last Draw.
    int GetOffsetX() const { return mOffsetX; }
    int GetOffsetY() const { return mOffsetY; }

private:
    TovSprite mTiles;
    const TovQuarterMapFile* mMap = nullptr;
    std::vector<smart_ptr<FieldProp>> mProps;
    DarumaHero* mHero = nullptr;
    DarumaOni* mOni = nullptr;
    int mOffsetX = 0;
    int mOffsetY = 0;
};
