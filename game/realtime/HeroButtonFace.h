#pragma once
// The face of the round button that re-centres the map on the hero: a dial that turns while the hero
// walks (once every 240 frames of walking) and a small figure of the hero. Without a target it neither
// turns nor shows a figure. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/shell/LinearTween.h"

class MapCharacter;

class HeroButtonFace : public TovGUIButton::Listener {
public:
    static constexpr int kRadius = 32;
    static constexpr int kTurnFrames = 240;
    static constexpr float kFigureScale = 0.7f;
    static constexpr int kFigureDrop = 20;
    static constexpr int kWalkMotion = 1;

    void SetTarget(MapCharacter* target) { mTarget = target; }

    bool HitTest(int x, int y) override;
    void Load() override;
    void Update() override;
    void Draw(int x, int y) override;

    const LinearTweenFloat& GetDial() const { return mDial; }

private:
    MapCharacter* mTarget = nullptr;
    TovSprite mSheet;
    LinearTweenFloat mDial;
};
