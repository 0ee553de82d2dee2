#pragma once
// What the daruma game's two figures share: a figure of a sprite set on the path map, a position in map
// pixels, the small sign over the head, a state, and facing and screen position as the maze hero has them
// (directions 1 -x, 2 -y, 3 +x, 4 +y). Both start one map pixel short of the start cell's centre along y.
// Main thread only.

#include "engine/sprite/TovSpriteTable.h"
#include "game/minigames/common/FieldObject.h"
#include "game/shell/EffectIcon.h"

class TovQuarterMapFile;

class DarumaCharacter : public FieldObject {
public:
    // A pose as a player tells it apart: the facing direction, plus this while the figure walks.
    static constexpr int kWalkingPose = 10;
    // Where the sign over the head is drawn, from the figure's point.
    static constexpr int kSignDx = -16;
    static constexpr int kSignDy = -80;

    void SetFacing(int direction, bool walking);
    void UpdateScreenPosition();

    void GetScreenPosition(int& x, int& y) const override {
        x = screenX;
        y = screenY;
    }
    void Draw(int x, int y) override;
    void GetRect(TovRect& rect) const override { rect = {-32, -100, 32, 28}; }

    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetState() const { return state; }
    int GetPose() const { return facing + (walking ? kWalkingPose : 0); }
    // The sign shown over the head (0 none).
    int GetEffectType() const { return effectType; }
    // Tests place a figure directly.
    void Place(int newX, int newY, int newState) {
        x = newX;
        y = newY;
        state = newState;
    }

protected:
    // 0 removes the sign, 1-8 start one afresh.
    void ShowSign(int type) {
        effect.SetEffect(type);
        effectType = type;
    }
    // Loads the figure (row 0) and the sign sheet.
    void LoadFigure(const char* spriteSet);
    // The start cell: x = cell x * 16 + 8, y = cell y * 16 + 7.
    void PlaceAtStart(const TovQuarterMapFile* newMap);

    TovSpriteTable anim;
    const TovQuarterMapFile* map = nullptr;
    int x = 0;
    int y = 0;
    int screenX = 0;
    int screenY = 0;
    int facing = 0;
    bool walking = false;
    EffectIcon effect;
    int effectType = 0;
    int state = 0;
};
