/*
 * Builds and runs one album page. ShowPage loads the digit sheet, the placeholder and the page
 * sheet, then gives each thumbnail a button. A seen picture's button shows its cut of the sheet;
 * an unseen one shows the numbered placeholder and is disabled. The GUI manager's callback turns a
 * click into Open, which loads the full picture, hides the owner's controls and the cursor, and
 * switches to the enlarged state. Move then pans that picture with the mouse and calls Close on a
 * button press, which restores the owner's controls and the cursor. ShowPage must run before Move
 * or OnGui, since those use the host it stores.
 */
#include "game/menus/AlbumPage.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/AlbumSceneImpl.h"
#include "game/menus/AlbumThumbFace.h"
#include "game/menus/MenuHost.h"
#include "game/shell/EventCgTable.h"
#include "game/shell/MouseCursor.h"
#include "game/world/SystemData.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr TovRect kPlaceholderRect{160, 184, 256, 256};

} // namespace

AlbumPage::~AlbumPage() {
    // The manager no longer holds a callback into this page once the page is gone.
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>());
}

void AlbumPage::ShowPage(int page, MenuHost* host, AlbumSceneImpl* owner) {
    // Each failed load is logged and the page carries on without that sheet. If the placeholder
    // fails, mPlaceholder is never Set.
    if (mDigits.Load("album02.spr") != 0)
        TovLog::Printf("AlbumScene: album02.spr did not load; no picture numbers");
    if (mPlaceholderImage.Load("album02.dgf") != 0)
        TovLog::Printf("AlbumScene: album02.dgf did not load; no placeholders");
    else
        (void)mPlaceholder.Set(&mPlaceholderImage, kPlaceholderRect, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                               0xFFFFFFFF);

    char sheet[32];
    // Page 0 loads "albumP01.dgf" and page 18 loads "albumP19.dgf".
    std::snprintf(sheet, sizeof sheet, "albumP%02d.dgf", page + 1);
    const SystemData& system = host->GetSystemData();
    MouseCursor* cursor = host->GetCursor();
    const int count = CountOf(page);
    mThumbs.clear();
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<AlbumThumbRecord>();
        // Every record loads the same sheet. The sheet is five cuts across while the screen grid
        // is six across. For i = 7, the cut starts at (198, 76) and the button sits at (117, 193).
        if (record->image.Load(sheet) != 0)
            TovLog::Printf("AlbumScene: %s did not load; thumbnail %d is not drawn", sheet, i);
        else
            (void)record->surface.Set(&record->image,
                                      TovRect{SourceLeft(i), SourceTop(i), SourceLeft(i) + AlbumThumbFace::kWidth,
                                              SourceTop(i) + AlbumThumbFace::kHeight},
                                      0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
        // Picture number is 18 per page plus the index; page 2, thumbnail 5 is picture 41.
        const int number = kPerPage * page + i;
        TovGUIButton& button = record->button;
        if (system.IsCgSeen(number)) {
            button.SetListener(
                smart_ptr<TovGUIButton::Listener>(new AlbumThumbFace(&record->surface, nullptr, number)));
        } else {
            button.SetListener(smart_ptr<TovGUIButton::Listener>(new AlbumThumbFace(&mPlaceholder, &mDigits, number)));
            button.SetEnabled(false);
        }
        button.SetMouse(cursor != nullptr ? &cursor->GetMouse() : nullptr);
        button.SetPosition(ThumbX(i), ThumbY(i));
        // The GUI id is the thumbnail index, which OnGui turns back into the picture number.
        mGui.AddParts(i, &button);
        mThumbs.push_back(std::move(record));
    }
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<AlbumPage>(this, &AlbumPage::OnGui)));
    mState = kBrowsing;
    mPage = page;
    mHost = host;
    mOwner = owner;
}

void AlbumPage::PlaceWidgets(int x, int y) {
    for (int i = 0; i < GetThumbCount(); ++i)
        GetThumb(i).button.SetPosition(x + ThumbX(i), y + ThumbY(i));
}

// For a 1280 x 960 picture with the mouse at (320, 240), the offset is (-320, -240). With the
// mouse at (640, 480) it is (-640, -480), which shows the bottom-right corner. A 640 x 480 picture
// always gives (0, 0).
void AlbumPage::PanOffset(int width, int height, int mx, int my, int& offsetX, int& offsetY) {
    mx = std::clamp(mx, 0, 640);
    my = std::clamp(my, 0, 480);
    offsetX = -(((width - 640) * mx) / 640);
    offsetY = -(((height - 480) * my) / 480);
}

void AlbumPage::OnGui(int id, int event) {
    menu_sound::PlayForEvent(mHost, event, menu_sound::kConfirm);
    // The sound plays for every event; only a click on an id within the built thumbnails opens a
    // picture.
    if (event == kGUIEventClick && id >= 0 && id < GetThumbCount())
        Open(kPerPage * mPage + id);
}

void AlbumPage::Open(int number) {
    const std::string name(EventCgTable::GetName(number));
    // On a failed load the state stays kBrowsing and the owner's controls stay shown.
    if (mEnlargedImage.Load(name.c_str()) != 0) {
        TovLog::Printf("AlbumScene: picture %d (%s) did not load; the album stays open", number, name.c_str());
        mEnlargedImage.Unload();
        return;
    }
    (void)mEnlarged.Set(&mEnlargedImage, TovRect{0, 0, mEnlargedImage.GetWidth(), mEnlargedImage.GetHeight()}, 0, 0, 0,
                        0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
    if (mOwner != nullptr)
        mOwner->HideControls();
    mState = kEnlarged;
    if (MouseCursor* cursor = mHost->GetCursor())
        cursor->SetShape(MouseCursor::kNoShape);
    // The offset starts at zero, so the first frame shows the top-left corner until Move pans it.
    mOffsetX = 0;
    mOffsetY = 0;
}

void AlbumPage::Close() {
    mState = kBrowsing;
    if (mOwner != nullptr)
        mOwner->ShowControls();
    mEnlargedImage.Unload();
    if (MouseCursor* cursor = mHost->GetCursor())
        cursor->SetShape(0);
}

// While browsing only the thumbnails react. While enlarged, the GUI is not updated, so thumbnails
// cannot be clicked.
void AlbumPage::Move() {
    if (mState == kBrowsing) {
        mGui.Update();
        return;
    }
    MouseCursor* cursor = mHost != nullptr ? mHost->GetCursor() : nullptr;
    if (cursor == nullptr)
        return;
    const TovMouse& mouse = cursor->GetMouse();
    if (mouse.IsPressed(0) || mouse.IsPressed(1)) {
        Close();
        return;
    }
    // The pan is recomputed each frame from the current mouse position.
    PanOffset(mEnlargedImage.GetWidth(), mEnlargedImage.GetHeight(), mouse.GetX(), mouse.GetY(), mOffsetX, mOffsetY);
}

void AlbumPage::Draw() {
    // The enlarged picture replaces the thumbnails; both are never drawn in the same frame.
    if (mState == kEnlarged)
        mEnlarged.Draw(float(mOffsetX), float(mOffsetY), 0);
    else
        mGui.Draw();
}
