#pragma once
// The hero's place in quarter view: the floor tiles of its map, the static objects on its cells and one
// sprite per map object present, depth-sorted so that what lies lower on the screen covers what lies
// behind. Also answers which characters and which tile lie under a screen point, and scrolls. The
// place is set before the view starts and not owned; the scene adds and removes the objects as they
// enter and leave. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/realtime/MapCellSprite.h"
#include "game/realtime/MapCharacter.h"

#include <list>
#include <vector>

class Place;
class RTChara;

class TovSheetKeeper;

class MapView : public TovGameObject {
public:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;
    // The scroll keeps this much of the map picture on screen at the right and bottom edges.
    static constexpr int kClampWidth = 608;
    static constexpr int kClampHeight = 464;
    // Objects from this id on never use the low-colour textures.
    static constexpr int kFirstFullColourId = 400;
    static constexpr std::size_t kGatherReserve = 1000;

    MapView() = default;

    void SetPlace(Place* place) { mPlace = place; }
    void SetLowColour(bool lowColour) { mLowColour = lowColour; }
    // Where the characters' sheets are kept after the view goes (none: they go with it).
    void SetSheetKeeper(TovSheetKeeper* keeper) { mSheetKeeper = keeper; }

    // Loads the tiles and the cell objects and adds the place's characters; returns 0 (also without a
    // place, which leaves the view empty).
    int Init() override;
    void Move() override;
    void Draw() override;

    // Adds a sprite for the object; a second call for one object adds a second sprite.
    void AddCharacter(RTChara* object);
    // Removes the first sprite of the object; nothing when it has none.
    void RemoveCharacter(RTChara* object);
    MapCharacter* FindSprite(int id) const;
    // Appends every character sprite whose rectangle holds the screen point, edges included, in the
    // order they were added. Cell objects are never picked.
    void PickAt(int x, int y, std::vector<MapSprite*>& out);
    // Moves and clamps; (0, 0) changes nothing, not even the clamp.
    void Scroll(int dx, int dy);
    // Sets the scroll as given, unclamped.
    void SetScroll(int x, int y);
    void ClampScroll();
    void ScreenToTile(int x, int y, int& tx, int& ty) const;

    int GetScrollX() const { return mScrollX; }
    int GetScrollY() const { return mScrollY; }
    int GetExtentX() const { return mExtentX; }
    int GetExtentY() const { return mExtentY; }
    int GetCharacterCount() const { return mCharacterCount; }
    const std::vector<smart_ptr<MapCellSprite>>& GetCellSprites() const { return mCellSprites; }
    const std::list<smart_ptr<MapCharacter>>& GetCharacterSprites() const { return mCharacters; }
    Place* GetPlace() const { return mPlace; }

private:
    void DrawFloor();
    void DrawSprites();
    // Whether the sprite's rectangle at its anchor plus the scroll meets the screen (touching counts).
    bool IsOnScreen(const MapSprite& sprite) const;

    TovSprite mTiles;
    Place* mPlace = nullptr;
    bool mLowColour = false;
    TovSheetKeeper* mSheetKeeper = nullptr;
    std::vector<smart_ptr<MapCellSprite>> mCellSprites;
    std::list<smart_ptr<MapCharacter>> mCharacters;
    int mCharacterCount = 0;
    int mScrollX = 0;
    int mScrollY = 0;
    int mExtentX = 0;
    int mExtentY = 0;
    // Reused every frame so that gathering allocates once.
    std::vector<MapSprite*> mVisible;
};
