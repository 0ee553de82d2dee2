/*
 * Runs the album. Init reads the priorities, starts the backdrop, makes the back button and 19
 * page buttons, and starts page 0. Execute finishes on a right press while browsing, or steps a
 * running slide. A page click starts a slide: the new page starts one screen to the side, both
 * pages move each frame, and on the frame after the last step the new page replaces the old one.
 */
#include "game/menus/AlbumSceneImpl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/MenuHost.h"
#include "game/shell/MouseCursor.h"

AlbumSceneImpl::AlbumSceneImpl(bool* finished, MenuHost* host) : mFinished(finished), mHost(host) {}

AlbumSceneImpl::~AlbumSceneImpl() {
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>());
    // The pages call back into this object while they live.
    mNext = nullptr;
    mCurrent = nullptr;
}

int AlbumSceneImpl::Init() {
    // Both the backdrop and the manager run at object 1's priorities, and pages at object 3's.
    mPriorities = MenuPriorities::Read(mHost->GetParams(), "AlbumScene");
    (void)mBackdrop.Start(mPriorities.MoveOf(1), mPriorities.DrawOf(1), true);

    if (mSprite.Load("Album02.spr") != 0)
        TovLog::Printf("AlbumScene: Album02.spr did not load; the buttons are not drawn");
    MouseCursor* cursor = mHost->GetCursor();
    // Back is id 0, cell 0, at (60, 395). Page button 12 is id 12, cell 13, at (180, 404).
    AddSpriteButton(GetButton(0), &mSprite, ButtonRow{0, 60, 395, 0}, cursor, mGui);
    for (int k = 1; k <= kPageButtons; ++k)
        AddSpriteButton(GetButton(k), &mSprite, ButtonRow{k, PageButtonX(k), PageButtonY(k), k + 1}, cursor, mGui);
    // The manager's tasks run one above the owner priority they are given: object 2 of the scene.
    mGui.StartTasks(mPriorities.MoveOf(1), mPriorities.DrawOf(1));
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<AlbumSceneImpl>(this, &AlbumSceneImpl::OnGui)));

    // Page 0 is shown first, with the default cursor.
    mCurrent = StartPage(0);
    mState = kBrowsing;
    if (cursor != nullptr)
        cursor->SetShape(0);
    mHost->CrossFadeMusic(120, "music02.ogg");
    return 0;
}

smart_ptr<AlbumPage> AlbumSceneImpl::StartPage(int page) {
    smart_ptr<AlbumPage> result(new AlbumPage);
    (void)result->Start(mPriorities.MoveOf(3), mPriorities.DrawOf(3), true);
    result->ShowPage(page, mHost, this);
    return result;
}

void AlbumSceneImpl::HideControls() {
    mGui.SetEnabled(false, false);
    mState = kEnlarged;
}

void AlbumSceneImpl::ShowControls() {
    mGui.SetEnabled(true, true);
    mState = kBrowsing;
}

void AlbumSceneImpl::Execute() {
    if (mState == kBrowsing) {
        MouseCursor* cursor = mHost->GetCursor();
        if (cursor != nullptr && cursor->GetMouse().IsPressed(1))
            *mFinished = true;
    } else if (mState == kSliding) {
        StepSlide();
    }
}

void AlbumSceneImpl::StepSlide() {
    if (mSlideCounter < mSlideFrames) {
        ++mSlideCounter;
        // Sliding right, at step 18 of 36 c is 320: the old page sits at -320 and the new one at
        // 320. At step 36 the new page reaches 0, and the next call swaps.
        const int c = mSlideFrom + (mSlideTo - mSlideFrom) * mSlideCounter / mSlideFrames;
        mCurrent->PlaceWidgets(-c, 0);
        mNext->PlaceWidgets(mSlideTo - c, 0);
        return;
    }
    mState = kBrowsing;
    // mCurrent no longer holds the old page, and the new page's and the scene's buttons are
    // enabled again.
    mCurrent = mNext;
    mNext = nullptr;
    mCurrent->GetGui().SetEnabled(true, true);
    mGui.SetEnabled(true, true);
}

void AlbumSceneImpl::StartSlide(int page) {
    mNext = StartPage(page);
    // A click on the shown page's own button brings a fresh copy in from the left.
    mSlideTo = mCurrent->GetPage() < page ? kSlideDistance : -kSlideDistance;
    mSlideFrom = 0;
    mSlideFrames = kSlideFrames;
    mSlideCounter = 0;
    // The new page starts a full screen to the side. All three GUIs are disabled until the swap.
    mNext->PlaceWidgets(mSlideTo, 0);
    mCurrent->GetGui().SetEnabled(false, true);
    mNext->GetGui().SetEnabled(false, true);
    mGui.SetEnabled(false, true);
    mState = kSliding;
}

void AlbumSceneImpl::OnGui(int id, int event) {
    if (event == kGUIEventEnter) {
        menu_sound::Play(mHost, menu_sound::kHover);
        return;
    }
    // A click during a slide or while a picture is open is ignored.
    if (event != kGUIEventClick || mState != kBrowsing)
        return;
    if (id == 0) {
        menu_sound::Play(mHost, menu_sound::kBack);
        *mFinished = true;
    } else if (id >= 1 && id <= kPageButtons) {
        menu_sound::Play(mHost, menu_sound::kConfirm);
        // Button k shows page k - 1, so button 1 shows page 0.
        StartSlide(id - 1);
    }
}
