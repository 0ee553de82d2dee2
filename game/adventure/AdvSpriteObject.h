#pragma once
// One of the ten adventure sprite objects: a ".spr" sheet running its own animations at a tween
// position, scale and rotation (the tween alpha is not used). It draws while its animation plays
// and has not ended, or always unless the script asked it to hide. Main thread only.

#include <string>

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/adventure/AdvTween.h"

class AdvSpriteObject : public TovGameObject {
public:
    void Load(const std::string& file);
    void Play(bool hideAtEnd);
    void Pause(bool hide);
    void SetAnimation(int animation, bool hideAtEnd);
    void Unload();

    void Move() override;
    void Draw() override;

    // True when Draw would draw the current cell (when there is one).
    bool IsDrawn() const;
    AdvTween& GetTween() { return mTween; }
    const TovSprite& GetSprite() const { return mSprite; }

private:
    AdvTween mTween;
    TovSprite mSprite;
    bool mAlwaysDraw = true;
};
