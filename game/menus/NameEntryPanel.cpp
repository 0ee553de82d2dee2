/*
 * Keeps two NameTextBox lines and a pointer to the one being edited. Keys polled in Idle, the
 * seven buttons through OnGuiEvent and text committed through mFeed all end in SetNames,
 * InsertText, Backspace or MoveCaret. These hand editing to the other box at a box's edges, then
 * move the feed to the active caret. The owner reads mResult, which is set to kBack or kDecide.
 */
#include "game/menus/NameEntryPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "engine/text/TovTextInputBox.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/MenuSound.h"
#include "game/shell/KeyboardState.h"
#include "game/shell/MouseCursor.h"

#include <algorithm>

namespace {

// clang-format off
constexpr ButtonRow kRows[] = {
    {0, 280, 290, 8},  // caret left
    {1, 360, 290, 9},  // caret right
    {2, 240, 340, 10}, // the preset names again
    {3, 320, 340, 11}, // Backspace
    {4, 400, 340, 12}, // empty both boxes
    {5, 374, 408, 20}, // back
    {6, 544, 408, 21}, // decide
};
// clang-format on
constexpr FixedCell kCells[] = {{320, 57, 5}, {200, 170, 6}, {200, 230, 7}};
constexpr int kUpperX = 224, kUpperY = 155;
constexpr int kLowerX = 224, kLowerY = 215;

// Windows virtual-key codes as the keyboard sample keeps them.
constexpr int kVkBack = 8;
constexpr int kVkLeft = 37;
constexpr int kVkRight = 39;
// Key codes A to Z equal the ASCII capitals, so HandleKeys inserts the key code itself as the
// letter.
constexpr int kVkA = 65;
constexpr int kVkZ = 90;

} // namespace

NameEntryPanel::NameEntryPanel(MouseCursor* cursor, MenuSounds* sounds) : mCursor(cursor), mSounds(sounds) {}

void NameEntryPanel::Attach(TovTextInputBox* inputBox, KeyboardState* keyboard) {
    mInputBox = inputBox;
    mKeyboard = keyboard;
    mFeed.SetInputBox(inputBox);
    if (inputBox != nullptr)
        inputBox->LoadCaret("title.spr", 75, 0, 32);
}

void NameEntryPanel::SetPresets(std::string upper, std::string lower) {
    mPresetUpper = std::move(upper);
    mPresetLower = std::move(lower);
}

int NameEntryPanel::Init() {
    if (mSprite.Load("title.spr") != TovSprite::kOk)
        TovLog::Printf("NameEntryPanel: title.spr did not load");
    for (NameTextBox* box : {&mUpper, &mLower}) {
        box->Init();
        box->SetMaximum(kNameBytes);
    }
    mUpper.SetCaretVisible(true);
    mLower.SetCaretVisible(false);
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<NameEntryPanel>(this, &NameEntryPanel::OnGuiEvent)));
    mResult = 0;
    // Shows what SetPresets stored, so presets must be set before Init. It also leaves the upper
    // box active with its caret at the start.
    SetNames(mPresetUpper, mPresetLower);
    return 0;
}

void NameEntryPanel::BuildWidgets(int) {
    for (const ButtonRow& row : kRows)
        AddSpriteButton(mButtons[static_cast<std::size_t>(row.id)], &mSprite, row, mCursor, mGui);
}

void NameEntryPanel::PlaceWidgets(int x, int y) {
    for (const ButtonRow& row : kRows)
        mButtons[static_cast<std::size_t>(row.id)].SetPosition(x + row.x, y + row.y);
    mUpper.SetPosition(x + kUpperX, y + kUpperY);
    mLower.SetPosition(x + kLowerX, y + kLowerY);
    UpdateImePosition();
}

void NameEntryPanel::Draw() {
    DrawFixedCells(mSprite, kCells, GetSlideX(), GetSlideY());
    mGui.Draw();
    mUpper.Draw();
    mLower.Draw();
    mFeed.Draw();
}

void NameEntryPanel::SetActive(bool on) {
    // Only the change from off to on clears the input box, so repeated calls while input is on
    // keep a composition in progress.
    if (on && mInputOn == 0 && mInputBox != nullptr)
        mInputBox->Clear();
    mInputOn = on ? 1 : 0;
}

void NameEntryPanel::Activate(NameTextBox& box, bool caretAtEnd) {
    NameTextBox& other = &box == &mUpper ? mLower : mUpper;
    other.SetCaretVisible(false);
    box.SetCaretVisible(true);
    // Moving back into the upper box puts the caret at its end, so editing continues from its last
    // character.
    if (caretAtEnd)
        box.CaretEnd();
    else
        box.CaretHome();
    mActive = &box;
}

void NameEntryPanel::UpdateImePosition() {
    // The composition follows the caret at 16 pixels per byte: a box at x 224 with its caret at 4
    // puts it at x 288.
    mFeed.SetPosition(mActive->GetX() + mActive->CaretPixel(), mActive->GetY());
}

void NameEntryPanel::SetNames(std::string_view upper, std::string_view lower) {
    mUpper.Clear();
    mLower.Clear();
    mUpper.Insert(upper);
    mLower.Insert(lower);
    Activate(mUpper, false);
    UpdateImePosition();
}

void NameEntryPanel::InsertText(std::string_view text) {
    mActive->Insert(text);
    // When the upper box fills to its byte limit, typing moves on to the start of the lower box.
    if (mActive == &mUpper && mUpper.GetCaret() == mUpper.GetMaximum())
        Activate(mLower, false);
    UpdateImePosition();
}

void NameEntryPanel::Backspace() {
    // At the start of the lower box, the first press only returns to the end of the upper box; the
    // next press deletes there.
    if (mActive == &mLower && mLower.GetCaret() == 0)
        Activate(mUpper, true);
    else
        mActive->Backspace();
    UpdateImePosition();
}

void NameEntryPanel::MoveCaret(int n) {
    mActive->MoveCaret(n);
    // The switch is checked after moving. With upper text "ABC", a right move from caret 2 reaches
    // 3, which equals min(8, 3), so the lower box becomes active. A left move that lands the lower
    // caret on 0 returns to the end of the upper box.
    if (n < 0) {
        if (mActive == &mLower && mLower.GetCaret() == 0)
            Activate(mUpper, true);
    } else if (mActive == &mUpper &&
               mUpper.GetCaret() == std::min(mUpper.GetMaximum(), static_cast<int>(mUpper.GetText().size()))) {
        Activate(mLower, false);
    }
    UpdateImePosition();
}

void NameEntryPanel::HandleKeys(bool imeOpen) {
    if (mKeyboard == nullptr)
        return;
    if (!imeOpen) {
        int vk = 0;
        // Only the lowest-numbered pressed key counts. vk ends at kKeys when nothing is pressed,
        // and that value matches no branch.
        while (vk < KeyboardState::kKeys && !mKeyboard->IsPressed(vk))
            ++vk;
        if (vk == kVkBack)
            Backspace();
        else if (vk == kVkLeft)
            MoveCaret(-1);
        else if (vk == kVkRight)
            MoveCaret(1);
        else if (vk >= kVkA && vk <= kVkZ)
            InsertText(std::string(1, static_cast<char>(vk)));
        return;
    }
    std::string composition;
    (void)mInputBox->GetImeContext().GetCompositionString(composition);
    if (!composition.empty())
        return; // the keys belong to the input method
    // With the input method open, letters arrive as committed text through the feed. Only
    // Backspace, Left and Right are taken here, one per frame, with Backspace first.
    if (mKeyboard->IsPressed(kVkBack))
        Backspace();
    else if (mKeyboard->IsPressed(kVkLeft))
        MoveCaret(-1);
    else if (mKeyboard->IsPressed(kVkRight))
        MoveCaret(1);
}

void NameEntryPanel::Idle() {
    if (mInputOn == 0)
        return;
    if (mCursor != nullptr && mCursor->GetMouse().IsPressed(1)) {
        menu_sound::Play(mSounds, menu_sound::kBack);
        // There is no return here, so keys and the feed are still handled in this frame.
        mResult = kBack;
    }
    // The input method reports itself closed in the frame it commits, so a frame without a key still
    // polls the input box and the commit is taken at once.
    HandleKeys(mInputBox != nullptr && mInputBox->GetImeContext().IsOpen());
    mFeed.Poll();
}

void NameEntryPanel::OnGuiEvent(int id, int event) {
    if (id < 0 || id > 6)
        return;
    if (event == kGUIEventClick) {
        switch (id) {
        case 0:
            MoveCaret(-1);
            break;
        case 1:
            MoveCaret(1);
            break;
        case 2:
            SetNames(mPresetUpper, mPresetLower);
            break;
        case 3:
            Backspace();
            break;
        case 4:
            SetNames("", "");
            break;
        case 5:
            mResult = kBack;
            break;
        case 6:
            mResult = kDecide;
            break;
        }
    }
    // Every event of these buttons goes to PlayForEvent: the back sound for the back button, the
    // confirm sound for the rest.
    menu_sound::PlayForEvent(mSounds, event, id == 5 ? menu_sound::kBack : menu_sound::kConfirm);
}
