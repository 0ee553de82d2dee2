#pragma once
// AlbumSceneImpl: the picture album. The 340 event pictures as thumbnails on 19 pages; page buttons
// slide a fresh page in over 36 frames (the swap on the 37th), a thumbnail of a seen picture opens it
// full-size (the page handles it), back or a new right-button press while browsing returns to the
// title. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/AlbumPage.h"
#include "game/menus/BackdropLayer.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>

class MenuHost;

class AlbumSceneImpl {
public:
    static constexpr int kPageButtons = 19;
    static constexpr int kReservedPageButtons = 30;
    static constexpr int kSlideFrames = 36;
    static constexpr int kSlideDistance = 640;
    enum State { kBrowsing = 0, kSliding = 1, kEnlarged = 2 };

    // finished: the owning scene's flag.
    AlbumSceneImpl(bool* finished, MenuHost* host);
    ~AlbumSceneImpl();

    int Init();
    void Execute();

    // Page button k (1 to 19): its place on the screen.
    static int PageButtonX(int k) { return 130 + 50 * ((k - 1) % 10); }
    static int PageButtonY(int k) { return k <= 10 ? 380 : 404; }

    // Called by the page when a picture opens and closes: the scene's own buttons go out of the way.
    void HideControls();
    void ShowControls();

    int GetState() const { return mState; }
    AlbumPage* GetCurrentPage() const { return mCurrent.Get(); }
    AlbumPage* GetNextPage() const { return mNext.Get(); }
    TovGUIButton& GetButton(int id) { return mButtons[static_cast<std::size_t>(id)]; }
    TovGUIManager& GetGui() { return mGui; }
    const BackdropLayer& GetBackdrop() const { return mBackdrop; }

private:
    void OnGui(int id, int event);
    void StartSlide(int page);
    void StepSlide();
    smart_ptr<AlbumPage> StartPage(int page);

    bool* mFinished;
    MenuHost* mHost;
    MenuPriorities mPriorities{};
    BackdropLayer mBackdrop{"Album01.dgf"};
    smart_ptr<AlbumPage> mCurrent;
    smart_ptr<AlbumPage> mNext;
    int mSlideFrom = 0;
    int mSlideTo = 0;
    int mSlideFrames = 0;
    int mSlideCounter = 0;
    int mState = kBrowsing;
    TovGUIManager mGui;
    // Back is id 0, page k is id k.
    std::array<TovGUIButton, kReservedPageButtons + 1> mButtons;
    TovSprite mSprite;
};
