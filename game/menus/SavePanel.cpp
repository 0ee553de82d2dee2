/*
 * Runs the save screen: thirty slot buttons and a close button in one GUI, plus a yes/no question
 * in a second GUI. Clicking a slot opens the question and disables the slot buttons. Yes saves the
 * game, reloads the slot from disk to refresh its face, and shows the notice on failure. A right
 * press closes the question if it is open, and otherwise closes the panel by setting the result to
 * kClosed.
 */
#include "game/menus/SavePanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/LoadSlotPanel.h"
#include "game/menus/MenuSound.h"
#include "game/menus/SaveSlotFace.h"
#include "game/shell/MouseCursor.h"
#include "game/world/GameState.h"
#include "game/world/StateBlock.h"

#include <cstring>

namespace {

// The close id is 30, one past the last slot, so it indexes the last entry of mButtons.
constexpr ButtonRow kCloseRow{SavePanel::kCloseId, 547, 415, 20};
// The question's ids, 31 and 32, live in a separate GUI, so they never collide with the slot ids.
constexpr ButtonRow kQuestionRows[] = {{SavePanel::kYesId, 320, 200, 28}, {SavePanel::kNoId, 320, 300, 29}};
constexpr FixedCell kHeading[] = {{320, 50, 26}};
constexpr int kQuestionCell = 35;
// The warning line under the question, centred between it and the yes button, on a plate of its own: the
// line is wider than the question's plate, and the dimmed slot rows behind would run through its letters.
constexpr int kWarningY = 140;
constexpr int kWarningPlateMargin = 8;
constexpr std::uint32_t kWarningPlateColor = 0xFF202028;
constexpr std::uint32_t kDimColor = 0x80000000;

// The width is estimated at 8 pixels per byte of the text. The same value sizes the plate in Init
// and centres the line in Draw.
int WarningWidth(const MenuTextLine& line) {
    return 8 * int(std::strlen(line.GetText()));
}

} // namespace

SavePanel::SavePanel(MouseCursor* cursor, MenuSounds* sounds, GameState* game, std::string saveFolder)
    : mCursor(cursor), mSounds(sounds), mGame(game), mSaveFolder(std::move(saveFolder)) {}

int SavePanel::Init() {
    if (mTitleSprite.Load("title.spr") != TovSprite::kOk)
        TovLog::Printf("SavePanel: title.spr did not load");
    if (mResultSprite.Load("result.spr") != TovSprite::kOk)
        TovLog::Printf("SavePanel: result.spr did not load");
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<SavePanel>(this, &SavePanel::OnGuiEvent)));
    mQuestionGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<SavePanel>(this, &SavePanel::OnQuestionEvent)));
    (void)mDimQuad.Set(nullptr, TovRect{0, 0, 640, 480}, 0, 0, 0, kDimColor, kDimColor, kDimColor, kDimColor);
    // The plate is the text width plus a margin on each side, and 16 pixels plus one margin tall.
    const int plateWidth = WarningWidth(mWarningLine) + 2 * kWarningPlateMargin;
    const int plateHeight = 16 + kWarningPlateMargin;
    (void)mWarningPlate.Set(nullptr, TovRect{0, 0, plateWidth, plateHeight}, 0, 0, 0, kWarningPlateColor,
                            kWarningPlateColor, kWarningPlateColor, kWarningPlateColor);
    mResult = 0;
    return 0;
}

void SavePanel::BuildWidgets(int) {
    AddSpriteButton(mButtons[kCloseId], &mTitleSprite, kCloseRow, mCursor, mGui);
    TovMouse* mouse = mCursor != nullptr ? &mCursor->GetMouse() : nullptr;
    // One header reader over the save folder fills every slot face.
    StateBlock header(mSaveFolder);
    for (int i = 0; i < kSlots; ++i) {
        auto* face = new SaveSlotFace;
        (void)face->ShowSlot(header, i);
        mFaces[std::size_t(i)] = face;
        TovGUIButton& button = mButtons[std::size_t(i)];
        // The button's listener owns the face; mFaces keeps only raw pointers to it.
        button.SetListener(smart_ptr<TovGUIButton::Listener>(face));
        button.SetMouse(mouse);
        button.SetPosition(LoadSlotPanel::SlotX(i), LoadSlotPanel::SlotY(i));
        mGui.AddParts(i, &button);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        AddSpriteButton(mQuestionButtons[i], &mResultSprite, kQuestionRows[i], mCursor, mQuestionGui);
        // The question buttons stay hidden and disabled until a slot is clicked.
        mQuestionButtons[i].SetVisible(false);
        mQuestionButtons[i].SetEnabled(false);
    }
}

// Only the slot and close buttons follow the slide; the question buttons stay at fixed screen
// positions.
void SavePanel::PlaceWidgets(int x, int y) {
    mButtons[kCloseId].SetPosition(x + kCloseRow.x, y + kCloseRow.y);
    for (int i = 0; i < kSlots; ++i)
        mButtons[std::size_t(i)].SetPosition(x + LoadSlotPanel::SlotX(i), y + LoadSlotPanel::SlotY(i));
}

void SavePanel::Draw() {
    const int x = GetSlideX();
    const int y = GetSlideY();
    DrawFixedCells(mResultSprite, kHeading, x, y);
    mGui.Draw();
    if (mQuestionShown) {
        // The dim quad covers the full 640 by 480 screen, drawn under the question.
        mDimQuad.Draw(0, 0, 0);
        mQuestionGui.Draw();
        if (TovSpriteSurfaceBase* surface = mResultSprite.GetSurface(kQuestionCell))
            surface->Draw(320, 100, 0);
        if (mOverwriteWarning) {
            const int x = 320 - WarningWidth(mWarningLine) / 2;
            // The line starts at y 140, and the plate starts half a margin above it at 136 and is
            // 24 pixels tall. That leaves 4 pixels above and below a 16-pixel line.
            mWarningPlate.Draw(float(x - kWarningPlateMargin), float(kWarningY - kWarningPlateMargin / 2), 0);
            mWarningLine.Draw(x, kWarningY);
        }
    }
    mNotice.Draw();
}

void SavePanel::Idle() {
    // The right press is read once, before the question GUI's update can change the state.
    const bool rightPressed = mCursor != nullptr && mCursor->GetMouse().IsPressed(1);
    // Any left press dismisses a shown notice.
    if (mNotice.IsShown() && mCursor != nullptr && mCursor->GetMouse().IsPressed(0))
        mNotice.Hide();
    if (mQuestionShown) {
        mQuestionGui.Update();
        // This is checked again because Update may have closed the question through
        // OnQuestionEvent. A right press then does nothing more on this frame.
        if (mQuestionShown && rightPressed) {
            menu_sound::Play(mSounds, menu_sound::kBack);
            CloseQuestion();
        }
        // While the question is shown, a right press only closes the question and never the whole
        // panel.
        return;
    }
    if (rightPressed) {
        menu_sound::Play(mSounds, menu_sound::kBack);
        mResult = kClosed;
    }
}

void SavePanel::OpenQuestion(int slot) {
    mResult = kSlotClicked;
    mChosenSlot = slot;
    mQuestionShown = true;
    // The warning is shown when the chosen slot's face reports that its file is unreadable.
    mOverwriteWarning = mFaces[std::size_t(slot)]->IsUnreadable();
    for (TovGUIButton& button : mButtons) {
        // The slot buttons are reset as well as disabled, so none stays highlighted behind the
        // question.
        button.Reset();
        button.SetEnabled(false);
    }
    for (TovGUIButton& button : mQuestionButtons) {
        button.SetEnabled(true);
        button.SetVisible(true);
    }
}

void SavePanel::CloseQuestion() {
    mQuestionShown = false;
    mOverwriteWarning = false;
    for (TovGUIButton& button : mQuestionButtons) {
        button.SetEnabled(false);
        button.SetVisible(false);
    }
    for (TovGUIButton& button : mButtons)
        button.SetEnabled(true);
}

// The face is set again from the slot file as it is on disk, so that it shows what was saved.
void SavePanel::SaveChosenSlot() {
    // The save counts only if a game exists and SaveGame returns kSaveOk. The slot is then loaded
    // back, and a load that does not return 0 also counts as a failure.
    const bool saved = mGame != nullptr && mGame->SaveGame(mChosenSlot) == GameState::kSaveOk;
    StateBlock written(mSaveFolder);
    if (saved && written.Load(mChosenSlot) == 0) {
        menu_sound::Play(mSounds, menu_sound::kConfirm);
        mFaces[std::size_t(mChosenSlot)]->SetFilled(mChosenSlot, written.GetDayIndex(), written.GetSavedAt());
        return;
    }
    TovLog::Printf("SavePanel: slot %d was not saved", mChosenSlot);
    menu_sound::Play(mSounds, menu_sound::kBack);
    mNotice.Show();
}

void SavePanel::OnGuiEvent(int id, int event) {
    if (id == kCloseId) {
        if (event == kGUIEventClick)
            mResult = kClosed;
        menu_sound::PlayForEvent(mSounds, event, menu_sound::kBack);
        return;
    }
    // Ids outside 0 to 29 are ignored here.
    if (id < 0 || id >= kSlots)
        return;
    if (event == kGUIEventClick) {
        // Clicking a slot hides any notice left from a previous failed save.
        mNotice.Hide();
        OpenQuestion(id);
    }
    menu_sound::PlayForEvent(mSounds, event, menu_sound::kConfirm);
}

void SavePanel::OnQuestionEvent(int id, int event) {
    // Entering a question button plays the hover sound and nothing else.
    if (event == kGUIEventEnter) {
        menu_sound::Play(mSounds, menu_sound::kHover);
        return;
    }
    if (event != kGUIEventClick)
        return;
    if (id == kYesId) {
        SaveChosenSlot();
        // The question closes after yes whether the save worked or not; a failure leaves the
        // notice shown on the panel.
        CloseQuestion();
    } else if (id == kNoId) {
        menu_sound::Play(mSounds, menu_sound::kBack);
        CloseQuestion();
    }
}
