/*
 * Runs the recollection menu. Init builds three control buttons and 28 entry buttons into one GUI
 * manager and shows the start page from the parameter store. Each frame Execute leaves on a
 * right-button press or steps a running slide, and OnGui starts slides, goes back or chooses an
 * entry. Results go to the host's parameter store and the owner's finished flag. While a slide
 * runs, mPage already names the page slid to, and mDirection tells whether the old page is mPage -
 * 1 or mPage + 1.
 */
#include "game/menus/KaisouSceneImpl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/KaisouEntryFace.h"
#include "game/menus/MenuHost.h"
#include "game/shell/MouseCursor.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneResultKeys.h"
#include "game/world/SystemData.h"

using namespace SceneResultKeys;

KaisouSceneImpl::KaisouSceneImpl(bool* finished, MenuHost* host) : mFinished(finished), mHost(host) {}

KaisouSceneImpl::~KaisouSceneImpl() {
    // The callback points back here; the buttons go before the manager that holds them.
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>());
}

int KaisouSceneImpl::Init() {
    mPriorities = MenuPriorities::Read(mHost->GetParams(), "KaisouScene");
    (void)mBackdrop.Start(mPriorities.MoveOf(1), mPriorities.DrawOf(1), true);

    if (mSprite.Load("kaisou02.spr") != 0)
        TovLog::Printf("KaisouScene: kaisou02.spr did not load; the buttons are not drawn");
    MouseCursor* cursor = mHost->GetCursor();
    // mControls is indexed by each row's id, and entries take GUI ids from kFirstEntry, so OnGui
    // can tell ids 0-2 from entries 3-30.
    for (const ButtonRow& row : kControlRows)
        AddSpriteButton(mControls[static_cast<std::size_t>(row.id)], &mSprite, row, cursor, mGui);
    for (int n = 0; n < kEntries; ++n) {
        TovGUIButton& button = GetEntry(n);
        const bool unlocked = IsUnlocked(n);
        button.SetListener(smart_ptr<TovGUIButton::Listener>(new KaisouEntryFace(
            &mSprite, KaisouEntryFace::PictureItemOf(n), KaisouEntryFace::CaptionItemOf(n), unlocked)));
        button.SetMouse(cursor != nullptr ? &cursor->GetMouse() : nullptr);
        button.SetPosition(EntryX(n), EntryY(n));
        if (!unlocked)
            button.SetEnabled(false);
        mGui.AddParts(kFirstEntry + n, &button);
    }
    // The manager's tasks run one above the owner priority they are given: object 3 of the scene.
    mGui.StartTasks(mPriorities.MoveOf(2), mPriorities.DrawOf(2));
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<KaisouSceneImpl>(this, &KaisouSceneImpl::OnGui)));

    int page = static_cast<int>(mHost->GetParams().Get(kKaisouStartPage, 0));
    // An out-of-range start page is clamped: -1 shows page 0 and 5 shows page 2.
    if (page < 0 || page >= kPages) {
        TovLog::Printf("KaisouScene: start page %d is not 0-2; page %d is shown", page, page < 0 ? 0 : kPages - 1);
        page = page < 0 ? 0 : kPages - 1;
    }
    ShowPage(page);

    mDirection = kNone;
    if (cursor != nullptr)
        cursor->SetShape(0);
    mHost->CrossFadeMusic(120, "music02.ogg");
    return 0;
}

bool KaisouSceneImpl::IsUnlocked(int entry) const {
    return mHost->GetSystemData().IsRecollectionUnlocked(entry);
}

void KaisouSceneImpl::ShowPage(int page) {
    // Every page goes back to its table place and only the chosen page's entries are shown; Back
    // is always on, Previous is off on page 0 and Next on the last page.
    mPage = page;
    for (int p = 0; p < kPages; ++p) {
        PlacePage(p, 0);
        SetPageActive(p, p == page);
    }
    SetControl(kBack, true);
    SetControl(kPrevious, page != 0);
    SetControl(kNext, page != kPages - 1);
}

void KaisouSceneImpl::SetPageActive(int page, bool active) {
    // Walks from page * 10 until the page changes or the entries run out, so page 2 covers entries
    // 20-27 only. Activating re-reads each entry's unlock state into both its face and its enabled
    // flag.
    for (int n = page * 10; n < kEntries && PageOf(n) == page; ++n) {
        TovGUIButton& button = GetEntry(n);
        if (active) {
            const bool unlocked = IsUnlocked(n);
            if (auto* face = dynamic_cast<KaisouEntryFace*>(button.GetListener().Get()))
                face->SetUnlocked(unlocked);
            button.SetEnabled(unlocked);
        } else {
            button.SetEnabled(false);
        }
        button.SetVisible(active);
    }
}

void KaisouSceneImpl::PlacePage(int page, int dx) {
    for (int n = page * 10; n < kEntries && PageOf(n) == page; ++n)
        GetEntry(n).SetPosition(EntryX(n) + dx, EntryY(n));
}

void KaisouSceneImpl::SetControl(int id, bool on) {
    TovGUIButton& button = GetControl(id);
    button.SetEnabled(on);
    button.SetVisible(on);
}

void KaisouSceneImpl::Execute() {
    MouseCursor* cursor = mHost->GetCursor();
    if (cursor != nullptr && cursor->GetMouse().IsPressed(1)) {
        // The right button leaves silently, even in the middle of a slide.
        Back();
        return;
    }
    if (mDirection != kNone)
        StepSlide();
}

void KaisouSceneImpl::StepSlide() {
    int outgoingX = 0;
    int incomingX = 0;
    // Step returns false once the slide is over. The outgoing page comes from the direction
    // because StartSlide already moved mPage: sliding next from page 0 makes page 1 incoming and
    // page 0 outgoing.
    if (!mSlide.Step(outgoingX, incomingX)) {
        EndSlide();
        return;
    }
    PlacePage(mDirection == kToNext ? mPage - 1 : mPage + 1, outgoingX);
    PlacePage(mPage, incomingX);
}

void KaisouSceneImpl::EndSlide() {
    const int oldPage = mDirection == kToNext ? mPage - 1 : mPage + 1;
    mDirection = kNone;
    // The old page stays enabled through the whole slide and is switched off only here.
    SetPageActive(oldPage, false);
    SetControl(kPrevious, mPage != 0);
    SetControl(kNext, mPage != kPages - 1);
}

void KaisouSceneImpl::StartSlide(int direction) {
    const int newPage = direction == kToNext ? mPage + 1 : mPage - 1;
    // The incoming page is placed at its start offset and enabled before the first step, so its
    // entries take clicks during the slide too.
    mSlide.Start(direction == kToNext);
    PlacePage(newPage, mSlide.IncomingStartX());
    SetPageActive(newPage, true);
    mDirection = direction;
    mPage = newPage;
    // Both page buttons wait for the slide's end; only the ones the new page keeps stay in sight.
    GetControl(kPrevious).SetEnabled(false);
    GetControl(kNext).SetEnabled(false);
    GetControl(kPrevious).SetVisible(newPage != 0);
    GetControl(kNext).SetVisible(newPage != kPages - 1);
}

void KaisouSceneImpl::OnGui(int id, int event) {
    // The sound plays for every event, not only clicks; the page buttons do nothing past the first
    // or last page.
    menu_sound::PlayForEvent(mHost, event, id == kBack ? menu_sound::kBack : menu_sound::kConfirm);
    if (event != kGUIEventClick)
        return;
    if (id == kBack)
        Back();
    else if (id == kNext && mPage < kPages - 1)
        StartSlide(kToNext);
    else if (id == kPrevious && mPage > 0)
        StartSlide(kToPrevious);
    else if (id >= kFirstEntry && id < kFirstEntry + kEntries)
        Choose(id - kFirstEntry);
}

void KaisouSceneImpl::Back() {
    // Writes return scene 0 and leaves the start page as it was.
    mHost->GetParams().Set(kKaisouReturnScene, 0);
    *mFinished = true;
}

void KaisouSceneImpl::Choose(int entry) {
    // Stores the current page, which Init reads back as the start page, then return scene 1 and
    // the entry number; during a slide that page is the one slid to.
    SceneParameterStore& params = mHost->GetParams();
    params.Set(kKaisouStartPage, mPage);
    params.Set(kKaisouReturnScene, 1);
    params.Set(kKaisouExecAdvNo, entry);
    *mFinished = true;
}
