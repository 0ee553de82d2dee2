/*
 * Builds and draws the quarter-view picture of a place. Init loads the floor tile sheet, makes a
 * MapCellSprite for each cell holding an object and a MapCharacter for each non-null object of the
 * place, and derives the picture's extent. Each frame, Move steps every sprite, and Draw paints
 * the floor row by row and then the visible sprites, sorted by screen y, then x, then depth key.
 * Sprite anchors lie on the unscrolled picture. The scroll is added when drawing and subtracted
 * when picking or turning a screen point into a tile. Init reads the place, so SetPlace comes
 * first.
 */
#include "game/realtime/MapView.h"

#include "engine/sprite/TovSheetKeeper.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"

#include <algorithm>

namespace {

// Half a floor tile: the draw point of a tile is its anchor less these.
constexpr int kTileHalfWidth = 32;
constexpr int kTileHalfHeight = 16;
// The floor loop's bounds on a tile's draw point: a tile is skipped left of or below the first pair
// and ends its row right of or above the second.
constexpr int kSkipLeft = -64;
constexpr int kSkipBottom = 512;
constexpr int kStopRight = 704;
constexpr int kStopTop = -32;

struct SortKey {
    int y;
    int x;
    int depth;
    MapSprite* sprite;
};

} // namespace

int MapView::Init() {
    mCellSprites.clear();
    mScrollX = 0;
    mScrollY = 0;
    if (mPlace == nullptr) {
        mExtentX = 0;
        mExtentY = 0;
        return 0;
    }
    (void)mTiles.Load(mPlace->GetTileSpriteName().c_str(), true, true, false);
    const int width = mPlace->GetWidth();
    const int height = mPlace->GetHeight();
    // The extent grows with width plus height because each step in x or y moves the anchor half a
    // tile across. For example, a 10 by 6 place gives 16 * 32 = 512 by 16 * 16 = 256.
    mExtentX = (width + height) * 32;
    mExtentY = (width + height) * 16;
    const std::string objectSheet = mPlace->GetObjectSpriteName();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TovMapFile::Cell* cell = mPlace->GetCell(x, y);
            // A cell that cannot be fetched, or whose object is -1, gets no sprite.
            if (cell == nullptr || cell->object == -1) {
                continue;
            }
            int sx = 0;
            int sy = 0;
            // The anchor stays unscrolled, so a later scroll needs no change to the cell sprites.
            mPlace->CellToScreen(x, y, sx, sy);
            auto sprite = make_smart<MapCellSprite>();
            (void)sprite->Init(objectSheet.c_str(), cell->object, sx, sy);
            mCellSprites.push_back(sprite);
        }
    }
    for (RTChara* object : mPlace->GetObjects()) {
        AddCharacter(object);
    }
    return 0;
}

void MapView::Move() {
    for (const smart_ptr<MapCellSprite>& s : mCellSprites) {
        s->Update();
    }
    for (const smart_ptr<MapCharacter>& s : mCharacters) {
        s->Update();
    }
}

void MapView::Draw() {
    DrawFloor();
    DrawSprites();
}

void MapView::DrawFloor() {
    if (mPlace == nullptr) {
        return;
    }
    const int width = mPlace->GetWidth();
    const int height = mPlace->GetHeight();
    for (int y = 0; y < height; ++y) {
        int x = 0;
        int sx = 0;
        int sy = 0;
        // The row's first draw point is the anchor of cell (0, y) plus the scroll, less half a
        // tile. Each step then moves it 32 right and 16 up. For example, with sx at -232 the skip
        // loop passes six tiles (-232 up to -72) and the first tile drawn is at -40.
        mPlace->CellToScreen(0, y, sx, sy);
        sx += mScrollX - kTileHalfWidth;
        sy += mScrollY - kTileHalfHeight;
        // Along a row the draw point only moves right and up, so the visible tiles are one run.
        for (; x < width && (sx <= kSkipLeft || sy >= kSkipBottom); ++x, sx += 32, sy -= 16) {
        }
        // Once a tile is right of 704 or above -32, every later tile in the row lies further out,
        // so the row ends there.
        for (; x < width && sx <= kStopRight && sy >= kStopTop; ++x, sx += 32, sy -= 16) {
            const TovMapFile::Cell* cell = mPlace->GetCell(x, y);
            // A tile number past the sheet's cells draws nothing rather than reading past them.
            TovSpriteSurfaceBase* tile = cell != nullptr ? mTiles.GetSurface(cell->tile) : nullptr;
            if (tile != nullptr) {
                tile->Draw(static_cast<float>(sx), static_cast<float>(sy), 0);
            }
        }
    }
}

bool MapView::IsOnScreen(const MapSprite& sprite) const {
    int x = 0;
    int y = 0;
    sprite.GetScreenPos(x, y);
    MapSprite::Rect r;
    sprite.GetHitRect(r);
    // The hit rectangle is relative to the anchor, so the scroll is added once to the anchor
    // before the rectangle is offset.
    x += mScrollX;
    y += mScrollY;
    return IsRectOverlap(static_cast<float>(x + r.left), static_cast<float>(y + r.top), static_cast<float>(x + r.right),
                         static_cast<float>(y + r.bottom), 0, 0, kScreenWidth, kScreenHeight);
}

// Cell sprites are gathered before characters. Under the stable sort, a cell sprite and a
// character equal in all keys therefore draw cell first.
void MapView::DrawSprites() {
    mVisible.clear();
    mVisible.reserve(kGatherReserve);
    for (const smart_ptr<MapCellSprite>& s : mCellSprites) {
        if (IsOnScreen(*s)) {
            mVisible.push_back(s.Get());
        }
    }
    for (const smart_ptr<MapCharacter>& s : mCharacters) {
        // The position is refreshed before the test, so culling and sorting use this frame's
        // anchor. NoteOnScreen hears the result for every character, seen or not.
        s->UpdateScreenPos();
        const bool onScreen = IsOnScreen(*s);
        if (onScreen) {
            mVisible.push_back(s.Get());
        }
        s->NoteOnScreen(onScreen);
    }
    // Stable, so that sprites equal in all three keys draw in gathering order every frame instead of
    // flickering between orders.
    std::stable_sort(mVisible.begin(), mVisible.end(), [](const MapSprite* a, const MapSprite* b) {
        int ax = 0, ay = 0, bx = 0, by = 0;
        a->GetScreenPos(ax, ay);
        b->GetScreenPos(bx, by);
        // A smaller y draws first, so a sprite lower on screen covers the one behind. For example,
        // a sprite at y 240 draws over one at y 200.
        if (ay != by) {
            return ay < by;
        }
        if (ax != bx) {
            return ax < bx;
        }
        return a->GetDepthKey() < b->GetDepthKey();
    });
    for (MapSprite* s : mVisible) {
        int x = 0;
        int y = 0;
        s->GetScreenPos(x, y);
        s->Draw(x + mScrollX, y + mScrollY);
    }
}

void MapView::AddCharacter(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    auto sprite = make_smart<MapCharacter>();
    (void)sprite->Load(object, mLowColour && object->GetId() < kFirstFullColourId, mSheetKeeper);
    mCharacters.push_back(sprite);
    // The count follows the list size through every add and every successful remove.
    ++mCharacterCount;
}

void MapView::RemoveCharacter(RTChara* object) {
    // The match is by owner pointer, and only the first match is erased.
    const auto it = std::find_if(mCharacters.begin(), mCharacters.end(),
                                 [object](const smart_ptr<MapCharacter>& s) { return s->GetOwner() == object; });
    if (it != mCharacters.end()) {
        mCharacters.erase(it);
        --mCharacterCount;
    }
}

MapCharacter* MapView::FindSprite(int id) const {
    for (const smart_ptr<MapCharacter>& s : mCharacters) {
        // Sprites without an owner are skipped. When two sprites share an id, the one added first
        // is returned.
        if (s->GetOwner() != nullptr && s->GetOwner()->GetId() == id) {
            return s.Get();
        }
    }
    return nullptr;
}

void MapView::PickAt(int x, int y, std::vector<MapSprite*>& out) {
    // The screen point is moved onto the unscrolled picture. For example, scroll (-100, -50) and
    // point (10, 10) give (110, 60).
    const int px = x - mScrollX;
    const int py = y - mScrollY;
    for (const smart_ptr<MapCharacter>& s : mCharacters) {
        // The position is refreshed here too, so picking is right even before this frame's
        // DrawSprites.
        s->UpdateScreenPos();
        int ax = 0;
        int ay = 0;
        s->GetScreenPos(ax, ay);
        MapSprite::Rect r;
        s->GetHitRect(r);
        const int rect[4] = {ax + r.left, ay + r.top, ax + r.right, ay + r.bottom};
        if (IsPointInIntRect(px, py, rect)) {
            out.push_back(s.Get());
        }
    }
}

void MapView::Scroll(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    mScrollX += dx;
    mScrollY += dy;
    ClampScroll();
}

void MapView::SetScroll(int x, int y) {
    mScrollX = x;
    mScrollY = y;
}

void MapView::ClampScroll() {
    // The lower bound is applied first and the upper bound last, so 0 wins when the extent is
    // narrower than the clamp. For example, extent 1024 bounds x to -416..0, while extent 512
    // gives 96 then 0.
    mScrollX = std::max(mScrollX, kClampWidth - mExtentX);
    mScrollY = std::max(mScrollY, kClampHeight - mExtentY);
    mScrollX = std::min(mScrollX, 0);
    mScrollY = std::min(mScrollY, 0);
}

void MapView::ScreenToTile(int x, int y, int& tx, int& ty) const {
    if (mPlace == nullptr) {
        tx = 0;
        ty = 0;
        return;
    }
    // The scroll is removed first, since ScreenToCell works on the unscrolled picture.
    mPlace->ScreenToCell(x - mScrollX, y - mScrollY, tx, ty);
}
