#pragma once
// AlbumPage: one page of the album, 18 thumbnails (16 on the last page) on a six-by-three grid. A seen
// picture is a thumbnail that opens the picture full-size; an unseen one is the numbered placeholder and
// does not react. While a picture is open the page pans it with the mouse, and a new press of either
// button closes it. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "game/menus/AlbumThumbRecord.h"

#include <memory>
#include <vector>

class AlbumSceneImpl;
class MenuHost;

class AlbumPage : public TovGameObject {
public:
    static constexpr int kPages = 19;
    static constexpr int kPerPage = 18;
    enum State { kBrowsing = 0, kEnlarged = 1 };

    AlbumPage() = default;
    ~AlbumPage() override;

    int Init() override { return 0; }
    void Move() override;
    void Draw() override;

    // Builds page p (0 to 18) from the seen bits of the host's settings record.
    void ShowPage(int page, MenuHost* host, AlbumSceneImpl* owner);
    // Every thumbnail at its grid place moved by (x, y).
    void PlaceWidgets(int x, int y);

    // Thumbnail i's grid place, and its cut of the page sheet (right and bottom exclusive).
    static int ThumbX(int i) { return 13 + 104 * (i % 6); }
    static int ThumbY(int i) { return 113 + 80 * (i / 6); }
    static int SourceLeft(int i) { return 2 + 98 * (i % 5); }
    static int SourceTop(int i) { return 2 + 74 * (i / 5); }
    static int CountOf(int page) { return page == kPages - 1 ? 16 : kPerPage; }
    // The pan of a w x h picture with the mouse at (mx, my) (clamped to the screen).
    static void PanOffset(int width, int height, int mx, int my, int& offsetX, int& offsetY);

    int GetPage() const { return mPage; }
    int GetState() const { return mState; }
    int GetOffsetX() const { return mOffsetX; }
    int GetOffsetY() const { return mOffsetY; }
    int GetThumbCount() const { return static_cast<int>(mThumbs.size()); }
    AlbumThumbRecord& GetThumb(int i) { return *mThumbs[static_cast<std::size_t>(i)]; }
    TovGUIManagerBase& GetGui() { return mGui; }
    const TovTextuerImage& GetEnlargedImage() const { return mEnlargedImage; }

private:
    void OnGui(int id, int event);
    void Open(int number);
    void Close();

    TovGUIManagerBase mGui;
    TovSpriteSurface mPlaceholder;
    TovTextuerImage mPlaceholderImage;
    // One allocation each: the GUI manager keeps the buttons by address.
    std::vector<std::unique_ptr<AlbumThumbRecord>> mThumbs;
    MenuHost* mHost = nullptr;
    AlbumSceneImpl* mOwner = nullptr;
    int mPage = 0;
    int mOffsetX = 0;
    int mOffsetY = 0;
    TovSpriteSurface mEnlarged;
    TovTextuerImage mEnlargedImage;
    TovSprite mDigits;
    int mState = kBrowsing;
};
