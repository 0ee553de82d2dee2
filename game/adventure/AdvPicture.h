#pragma once
// One picture of a picture layer: a texture (a loaded DGF picture, a snapshot, or none for a colour
// rectangle or a picture that failed to load) with the surface drawing it, and for a portrait its
// eye and lip sprites. Shared by the layer and a running transition. Main thread only.

#include <memory>
#include <vector>

#include "engine/graphics/TovTextuer.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"

struct AdvSpriteEntry {
    int x = 0; // offset from the face picture's top-left corner
    int y = 0;
    std::unique_ptr<TovSprite> sprite;
};

struct AdvPicture {
    std::unique_ptr<TovTextuer> texture;
    TovSpriteSurface surface;
    std::vector<AdvSpriteEntry> eyes;
    std::vector<AdvSpriteEntry> lips;

    // The surface shows the whole texture with its origin at (originX, originY), white corners.
    void ShowWhole(float originX, float originY);
    // Every eye and lip sprite's cells take their file origins moved by (pivot - entry position), so
    // that drawing at the layer position puts each at its place on the face.
    void PlaceSprites(int pivotX, int pivotY);
    bool HasTexture() const { return texture && texture->GetTexture(); }
};
