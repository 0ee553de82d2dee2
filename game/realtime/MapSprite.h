#pragma once
// Everything the map view sorts and draws: an anchor on the unscrolled map picture, one animation step
// a frame, a draw with the anchor at a screen point, and a rectangle around the anchor for culling and
// picking. The depth key breaks ties between sprites at one anchor (smaller draws first). Main thread only.

#include "game/world/CharacterState.h"

class MapSprite {
public:
    using Rect = CharacterState::Rect;

    explicit MapSprite(int depthKey) : mDepthKey(depthKey) {}
    virtual ~MapSprite() = default;
    MapSprite(const MapSprite&) = delete;
    MapSprite& operator=(const MapSprite&) = delete;

    virtual void GetScreenPos(int& x, int& y) const = 0;
    virtual void Update() = 0;
    virtual void Draw(int x, int y) = 0;
    virtual void GetHitRect(Rect& r) const = 0;

    int GetDepthKey() const { return mDepthKey; }

protected:
    int mDepthKey;
};
