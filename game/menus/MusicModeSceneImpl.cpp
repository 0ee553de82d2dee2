/*
 * Runs the music player. Init builds the control buttons and one button per track over two pages,
 * shows page 1 and fades out the music. A track click cross-fades to its file, and stop fades out.
 * Back or the right button ends the scene through the shared finished flag. Next and previous
 * start a slide, which Execute steps each frame to move both pages. EndSlide then hides the page
 * left behind and swaps which page button is shown.
 */
#include "game/menus/MusicModeSceneImpl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/MenuHost.h"
#include "game/menus/MusicTrackFace.h"
#include "game/shell/MouseCursor.h"

#include <cstdio>

MusicModeSceneImpl::MusicModeSceneImpl(bool* finished, MenuHost* host) : mFinished(finished), mHost(host) {}

MusicModeSceneImpl::~MusicModeSceneImpl() {
    // Drops the callback that points back at this object before mGui is destroyed.
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>());
}

// Ids 4-19 give tracks 1-16, 20-41 give 18-39 and 42-45 give 41-44, so tracks 17 and 40 have no
// button. Any other id gives 0, meaning no track.
int MusicModeSceneImpl::TrackOf(int buttonId) {
    if (buttonId >= 4 && buttonId <= 19)
        return buttonId - 3;
    if (buttonId >= 20 && buttonId <= 41)
        return buttonId - 2;
    if (buttonId >= 42 && buttonId <= 45)
        return buttonId - 1;
    return 0;
}

std::string MusicModeSceneImpl::MusicFileOf(int buttonId) {
    char name[32];
    // Example: id 20 gives track 18 and "music18.ogg"; %02d pads single digits, as in
    // "music01.ogg".
    std::snprintf(name, sizeof name, "music%02d.ogg", TrackOf(buttonId));
    return name;
}

int MusicModeSceneImpl::TrackX(int buttonId) {
    // On page 1, ids below 14 form the left column at x 40; on page 2, ids below 34 do. The rest
    // sit at 350.
    if (buttonId < kFirstPage2Id)
        return buttonId < 14 ? 40 : 350;
    return buttonId < 34 ? 40 : 350;
}

int MusicModeSceneImpl::TrackY(int buttonId) {
    // Page 1 rows repeat every ten ids, 25 pixels apart from y 110. Page 2's right column starts
    // at 108 with 21 between rows, so id 34 is at 108 and id 35 at 129.
    if (buttonId < kFirstPage2Id)
        return 110 + 25 * ((buttonId - kFirstTrackId) % 10);
    if (buttonId < 34)
        return 110 + 25 * (buttonId - kFirstPage2Id);
    return 108 + 21 * (buttonId - 34);
}

int MusicModeSceneImpl::Init() {
    // This mode runs at the recollection's priorities: the router writes them under those names.
    mPriorities = MenuPriorities::Read(mHost->GetParams(), "KaisouScene");
    (void)mBackdrop.Start(mPriorities.MoveOf(1), mPriorities.DrawOf(1), true);

    // A failed load is only logged; the buttons are still created.
    if (mSprite.Load("bgm02.spr") != 0)
        TovLog::Printf("MusicModeScene: bgm02.spr did not load; the buttons are not drawn");
    MouseCursor* cursor = mHost->GetCursor();
    for (const ButtonRow& row : kControlRows)
        AddSpriteButton(GetControl(row.id), &mSprite, row, cursor, mGui);
    for (int id = kFirstTrackId; id <= kLastTrackId; ++id) {
        TovGUIButton& button = GetTrack(id);
        // Each track button draws through its own MusicTrackFace listener and takes the cursor's
        // mouse, or none without a cursor.
        button.SetListener(smart_ptr<TovGUIButton::Listener>(new MusicTrackFace(&mSprite, id)));
        button.SetMouse(cursor != nullptr ? &cursor->GetMouse() : nullptr);
        button.SetPosition(TrackX(id), TrackY(id));
        mGui.AddParts(id, &button);
    }
    // Only page 1 starts enabled and visible, and previous is hidden because page 1 is the first
    // page.
    SetPageActive(true, true);
    SetPageActive(false, false);
    GetControl(kPrevious).SetEnabled(false);
    GetControl(kPrevious).SetVisible(false);
    mDirection = kNone;

    // The manager's tasks run one above the owner priority they are given: object 2 of the scene.
    mGui.StartTasks(mPriorities.MoveOf(1), mPriorities.DrawOf(1));
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<MusicModeSceneImpl>(this, &MusicModeSceneImpl::OnGui)));
    if (cursor != nullptr)
        cursor->SetShape(0);
    // This is the same empty-name call that stop makes, here over 120 frames, so the mode starts
    // without the music that played on entry.
    mHost->CrossFadeMusic(120, "");
    return 0;
}

void MusicModeSceneImpl::SetPageActive(bool first, bool active) {
    // Page 1 covers ids kFirstTrackId to kFirstPage2Id - 1, and page 2 covers kFirstPage2Id to
    // kLastTrackId.
    const int begin = first ? kFirstTrackId : kFirstPage2Id;
    const int end = first ? kFirstPage2Id : kLastTrackId + 1;
    for (int id = begin; id < end; ++id) {
        GetTrack(id).SetEnabled(active);
        GetTrack(id).SetVisible(active);
    }
}

void MusicModeSceneImpl::PlacePage(bool first, int dx) {
    const int begin = first ? kFirstTrackId : kFirstPage2Id;
    const int end = first ? kFirstPage2Id : kLastTrackId + 1;
    for (int id = begin; id < end; ++id)
        GetTrack(id).SetPosition(TrackX(id) + dx, TrackY(id));
}

void MusicModeSceneImpl::Execute() {
    MouseCursor* cursor = mHost->GetCursor();
    // The right button ends the scene at once, even mid-slide, and skips that frame's slide step.
    if (cursor != nullptr && cursor->GetMouse().IsPressed(1)) {
        *mFinished = true;
        return;
    }
    if (mDirection != kNone)
        StepSlide();
}

void MusicModeSceneImpl::StepSlide() {
    int outgoingX = 0;
    int incomingX = 0;
    // Once Step returns false, the pages keep the positions of the last step and EndSlide settles
    // the buttons.
    if (!mSlide.Step(outgoingX, incomingX)) {
        EndSlide();
        return;
    }
    // Page 1 is the page going out on the way to page 2, the one coming in on the way back.
    const bool toPage2 = mDirection == kToPage2;
    PlacePage(true, toPage2 ? outgoingX : incomingX);
    PlacePage(false, toPage2 ? incomingX : outgoingX);
}

void MusicModeSceneImpl::EndSlide() {
    const bool toPage2 = mDirection == kToPage2;
    mDirection = kNone;
    // On the way to page 2, page 1 is switched off; on the way back, page 2 is.
    SetPageActive(toPage2, false);
    TovGUIButton& shown = GetControl(toPage2 ? kPrevious : kNext);
    TovGUIButton& hidden = GetControl(toPage2 ? kNext : kPrevious);
    shown.SetEnabled(true);
    shown.SetVisible(true);
    hidden.SetEnabled(false);
    hidden.SetVisible(false);
}

void MusicModeSceneImpl::StartSlide(int direction) {
    const bool toPage2 = direction == kToPage2;
    mSlide.Start(toPage2);
    // The incoming page moves to its start place before it is enabled and shown, so it first
    // appears there.
    PlacePage(!toPage2, mSlide.IncomingStartX());
    SetPageActive(!toPage2, true);
    // A direction other than kNone makes Execute call StepSlide each frame.
    mDirection = direction;
    // The pressed page button waits in sight until the slide ends.
    GetControl(toPage2 ? kNext : kPrevious).SetEnabled(false);
}

void MusicModeSceneImpl::OnGui(int id, int event) {
    // Only clicks act, so hovering plays no sound here; of the control buttons, only back plays an
    // effect.
    if (event != kGUIEventClick)
        return;
    switch (id) {
    case kBack:
        *mFinished = true;
        menu_sound::Play(mHost, menu_sound::kBack);
        break;
    case kNext:
        StartSlide(kToPage2);
        break;
    case kPrevious:
        StartSlide(kToPage1);
        break;
    case kStop:
        mHost->CrossFadeMusic(10, "");
        break;
    default:
        // An id that is no track, which TrackOf maps to 0, is ignored.
        if (TrackOf(id) != 0)
            mHost->CrossFadeMusic(120, MusicFileOf(id));
        break;
    }
}
