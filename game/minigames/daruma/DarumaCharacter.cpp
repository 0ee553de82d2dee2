/*
 * Shared figure work: facing goes through QuarterField::ApplyFacing, the screen point is worked
 * out from map pixels only once a map is set, and the sign is drawn at a fixed offset from the
 * figure's point.
 */
#include "game/minigames/daruma/DarumaCharacter.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/QuarterField.h"

void DarumaCharacter::SetFacing(int direction, bool isWalking) {
    facing = direction;
    walking = isWalking;
    QuarterField::ApplyFacing(anim, direction, isWalking);
}

void DarumaCharacter::UpdateScreenPosition() {
    if (map != nullptr)
        QuarterField::ScreenPosition(*map, x, y, screenX, screenY);
}

void DarumaCharacter::Draw(int drawX, int drawY) {
    anim.Draw(static_cast<float>(drawX), static_cast<float>(drawY));
    effect.Draw(drawX + kSignDx, drawY + kSignDy, false);
}

void DarumaCharacter::LoadFigure(const char* spriteSet) {
    static_cast<void>(anim.Load(spriteSet)); // a missing figure draws nothing
    anim.SetRow(0);
    effect.Load();
}

void DarumaCharacter::PlaceAtStart(const TovQuarterMapFile* newMap) {
    map = newMap;
    // Start column 2 with 16-pixel cells gives x 40, the hero's kPathX.
    x = newMap->GetStartX() * QuarterField::kCellPixels + 8;
    y = newMap->GetStartY() * QuarterField::kCellPixels + 7;
}
