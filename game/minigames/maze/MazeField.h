#pragma once
// The maze's field: floor tiles, props and the hero, moved and drawn as one object with the camera on the
// hero (he is always drawn at the screen's centre). Registered from the first click, so the map is not
// drawn behind the help picture. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/minigames/common/FieldProp.h"

#include <vector>

class MazeHero;
class TovQuarterMapFile;

class MazeField : public TovGameObject {
public:
    // The tile sheet and a prop for every cell with one.
    void Setup(const TovQuarterMapFile* map);
    void SetHero(MazeHero* hero) { mHero = hero; }
    void Move() override;
    void Draw() override;

    const std::vector<smart_ptr<FieldProp>>& GetProps() const { return mProps; }
    // The camera offset of the last Draw.
    int GetOffsetX() const { return mOffsetX; }
    int GetOffsetY() const { return mOffsetY; }

private:
    TovSprite mTiles;
    const TovQuarterMapFile* mMap = nullptr;
    std::vector<smart_ptr<FieldProp>> mProps;
    MazeHero* mHero = nullptr;
    int mOffsetX = 0;
    int mOffsetY = 0;
};
