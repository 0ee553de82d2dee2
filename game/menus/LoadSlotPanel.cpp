/*
 * Builds and runs the title's load panel inside a slide panel: Init loads the sheet and hooks the
 * GUI callback, BuildWidgets reads the save headers once into faces, PlaceWidgets moves every
 * button by the panel's offset, and Draw paints the fixed cells, the GUI and the notice. Clicks
 * and the right button only set mResult and mChosenSlot for the owner to read.
 */
#include "game/menus/LoadSlotPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/EndSaveFace.h"
#include "game/menus/MenuSound.h"
#include "game/menus/SaveSlotFace.h"
#include "game/shell/MouseCursor.h"
#include "game/world/StateBlock.h"

namespace {

constexpr ButtonRow kBackRow{LoadSlotPanel::kBackId, 547, 415, 20};
constexpr int kEndSaveX = 200;
constexpr int kEndSaveY = 70;
constexpr FixedCell kSlotCells[] = {{320, 50, 1}, {150, 78, 24}, {190, 70, 35}};

// A slot that does not load stays on screen but takes no input.
void SwitchOff(TovGUIButton& button) {
    button.SetEnabled(false);
    button.SetVisible(true);
}

} // namespace

LoadSlotPanel::LoadSlotPanel(MouseCursor* cursor, MenuSounds* sounds, std::string saveFolder)
    : mCursor(cursor), mSounds(sounds), mSaveFolder(std::move(saveFolder)) {}

int LoadSlotPanel::Init() {
    if (mSprite.Load("title.spr") != TovSprite::kOk)
        TovLog::Printf("LoadSlotPanel: title.spr did not load");
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<LoadSlotPanel>(this, &LoadSlotPanel::OnGuiEvent)));
    mResult = 0;
    mChosenSlot = 0;
    return 0;
}

void LoadSlotPanel::BuildWidgets(int) {
    TovMouse* mouse = mCursor != nullptr ? &mCursor->GetMouse() : nullptr;
    AddSpriteButton(mBackButton, &mSprite, kBackRow, mCursor, mGui);

    // One header read serves all thirty slots and the end-save face; the faces keep what it showed
    // until the widgets are built again.
    StateBlock header(mSaveFolder);
    for (int i = 0; i < kSlots; ++i) {
        TovGUIButton& button = mSlotButtons[static_cast<std::size_t>(i)];
        // Each button's smart pointer owns its face; mSlotFaces keeps a plain pointer for the
        // getters.
        auto* face = new SaveSlotFace;
        if (!face->ShowSlot(header, i))
            SwitchOff(button);
        mSlotFaces[static_cast<std::size_t>(i)] = face;
        button.SetListener(smart_ptr<TovGUIButton::Listener>(face));
        button.SetMouse(mouse);
        button.SetPosition(SlotX(i), SlotY(i));
        // GUI ids: slots take 1-30, the end-save face 0 and back 31.
        mGui.AddParts(i + 1, &button);
    }

    mEndSaveFace = new EndSaveFace;
    if (!mEndSaveFace->ShowSlot(header))
        SwitchOff(mEndSaveButton);
    mEndSaveButton.SetListener(smart_ptr<TovGUIButton::Listener>(mEndSaveFace));
    mEndSaveButton.SetMouse(mouse);
    mEndSaveButton.SetPosition(kEndSaveX, kEndSaveY);
    mGui.AddParts(kEndSaveId, &mEndSaveButton);
}

void LoadSlotPanel::PlaceWidgets(int x, int y) {
    mBackButton.SetPosition(x + kBackRow.x, y + kBackRow.y);
    for (int i = 0; i < kSlots; ++i)
        mSlotButtons[static_cast<std::size_t>(i)].SetPosition(x + SlotX(i), y + SlotY(i));
    mEndSaveButton.SetPosition(x + kEndSaveX, y + kEndSaveY);
}

void LoadSlotPanel::Draw() {
    const int x = GetSlideX();
    const int y = GetSlideY();
    DrawFixedCells(mSprite, kSlotCells, x, y);
    mGui.Draw();
    mLoadFailed.Draw();
}

void LoadSlotPanel::Idle() {
    // Back is picked on every call that finds the right button pressed.
    if (mCursor == nullptr || !mCursor->GetMouse().IsPressed(1))
        return;
    menu_sound::Play(mSounds, menu_sound::kBack);
    mResult = kBack;
}

void LoadSlotPanel::OnGuiEvent(int id, int event) {
    // Only clicks with ids below 32 set a result, and each of them hides the notice. Id 16 chooses
    // slot 15, the top of the second column.
    if (event == kGUIEventClick && id < 32) {
        mLoadFailed.Hide();
        if (id == kEndSaveId) {
            mResult = kChosen;
            mChosenSlot = kEndSaveSlot;
        } else if (id == kBackId) {
            mResult = kBack;
        } else {
            mResult = kChosen;
            mChosenSlot = id - 1;
        }
    }
    // The sound follows every event, clicks or not.
    menu_sound::PlayForEvent(mSounds, event, id == kBackId ? menu_sound::kBack : menu_sound::kConfirm);
}
