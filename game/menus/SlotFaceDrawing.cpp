/*
 * Carries out a list of slot draw steps in order: cells come from the sprite, numbers from one of
 * the two digit displays, and the label from an optional text line.
 */
#include "game/menus/SlotFaceDrawing.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/sprite/TovSpriteValue.h"

void DrawSlotSteps(const std::vector<SlotDrawStep>& steps, TovSprite& sprite, TovSpriteValue& first,
                   TovSpriteValue& second, MenuTextLine* label) {
    for (const SlotDrawStep& s : steps) {
        // digitSet 0 picks the first display; any other value picks the second.
        TovSpriteValue& digits = s.digitSet == 0 ? first : second;
        switch (s.kind) {
        case SlotDrawStep::kCell:
            // A cell the sprite has no surface for is skipped.
            if (TovSpriteSurfaceBase* surface = sprite.GetSurface(s.value))
                surface->Draw(float(s.x), float(s.y), 0);
            break;
        case SlotDrawStep::kNumberLeft:
            // Numbers are reduced modulo 100 here too, so steps built elsewhere also draw at most
            // two digits.
            digits.DrawLeftAligned(s.x, s.y, 0, s.value % 100, 2);
            break;
        case SlotDrawStep::kNumberRight:
            digits.DrawRightAligned(s.x, s.y, 0, s.value % 100, 2);
            break;
        case SlotDrawStep::kLabel:
            if (label != nullptr)
                label->Draw(s.x, s.y);
            break;
        }
    }
}
