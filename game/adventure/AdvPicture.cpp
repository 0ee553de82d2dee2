/*
 * Points a picture's surface at its whole texture and moves its portrait sprites' origins relative
 * to the layer pivot.
 */
#include "game/adventure/AdvPicture.h"

#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSpriteCache.h"

void AdvPicture::ShowWhole(float originX, float originY) {
    // Without a texture the surface is left as it was.
    if (!texture)
        return;
    TovRect source;
    source.right = texture->GetWidth();
    source.bottom = texture->GetHeight();
    (void)surface.Set(texture.get(), source, originX, originY, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                      0xFFFFFFFFu);
}

void AdvPicture::PlaceSprites(int pivotX, int pivotY) {
    // With pivot (320, 240) and an eye at (100, 80), the eye sheet's origins move by (220, 160).
    for (auto* list : {&eyes, &lips})
        for (AdvSpriteEntry& entry : *list)
            if (entry.sprite && entry.sprite->GetSpriteCache())
                entry.sprite->GetSpriteCache()->OffsetOrigins(static_cast<float>(pivotX - entry.x),
                                                              static_cast<float>(pivotY - entry.y));
}
