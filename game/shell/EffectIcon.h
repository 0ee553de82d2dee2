#pragma once
// The small animated icon above a map character or a minigame figure: the icon sheet "ct999.spr" and the
// current motion (none for type 0). Setting a type always starts its motion afresh. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "game/shell/IconEffect.h"

class EffectIcon {
public:
    static constexpr const char* kSheetName = "ct999.spr";

    EffectIcon() = default;
    EffectIcon(const EffectIcon&) = delete;
    EffectIcon& operator=(const EffectIcon&) = delete;

    // A sheet that cannot be loaded leaves the icon without cells: it draws nothing (logged by the loader).
    void Load();
    // 0 drops the motion, 1-8 start a fresh one, anything else keeps the current one.
    void SetEffect(int type);
    void Update();
    void Draw(int x, int y, bool mirrored);

    const IconEffect* GetEffect() const { return mEffect.Get(); }
    TovSprite& GetSheet() { return mSheet; }

private:
    TovSprite mSheet;
    smart_ptr<IconEffect> mEffect;
};
