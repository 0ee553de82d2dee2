/*
 * Builds the settings panel from row tables: five sliders, ten step buttons bound to them, Cancel
 * and OK, and eight radio groups, each registered with the GUI under its row id.
 * LoadFromSystemData copies the stored settings into the controls and only then records the root.
 * After that, OnControlEvent applies volumes, muting, voice categories and screen mode live.
 * StoreToSystemData writes every control back, mapping buttons and slider positions to stored
 * values. Cancel, OK or mouse button 1 set mResult, and the owner decides what to store.
 */
#include "game/menus/ConfigPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/ConfigFaces.h"
#include "game/menus/MenuHost.h"
#include "game/menus/MenuSound.h"
#include "game/shell/MouseCursor.h"
#include "game/world/SystemData.h"

namespace {

// length goes to SetLength. The text-speed row's 0-4 range is a position into kSpeeds, not the
// stored speed.
struct SliderRow {
    int id, x, y, min, max, length, trackCell;
};
// clang-format off
constexpr SliderRow kSliderRows[] = {
    {0, 100, 115, 0, 100, 96, 12}, // voice volume
    {1, 100, 145, 0, 100, 96, 12}, // music volume
    {2, 100, 175, 0, 100, 96, 12}, // sound-effect volume
    {3, 100, 205, 0, 100, 96, 12}, // master volume
    {4, 410, 169, 0, 4, 96, 28},   // text speed
};

struct StepRow {
    int id, x, y, cell, slider, step;
};
// slider is an index into mSliders and step is added on each click; row i becomes mButtons[i], in
// table order.
constexpr StepRow kStepRows[] = {
    {5, 252, 115, 17, 0, -1},  {6, 270, 115, 18, 0, 1},  {7, 252, 145, 17, 1, -1},  {8, 270, 145, 18, 1, 1},
    {9, 252, 175, 17, 2, -1},  {10, 270, 175, 18, 2, 1}, {11, 252, 205, 17, 3, -1}, {12, 270, 205, 18, 3, 1},
    {13, 582, 170, 17, 4, -1}, {14, 600, 170, 18, 4, 1},
};
// Cancel and OK: buttons 10 and 11.
constexpr ButtonRow kCloseRows[] = {{ConfigPanel::kCancelId, 373, 410, 15}, {ConfigPanel::kOkId, 544, 410, 3}};

struct RadioButtonRow {
    int dx, dy, cell;
};
// Button offsets are relative to the group's position, and count says how many of the three
// entries are used.
struct RadioGroupRow {
    int id, x, y;
    int count;
    RadioButtonRow buttons[3];
};
// Row g becomes mRadios[g], and the Group enum below indexes the same array, so this order must
// match the enum.
constexpr RadioGroupRow kRadioRows[] = {
    {17, 220, 85, 2, {{0, 0, 30}, {50, 0, 29}}},               // sound
    {18, 164, 273, 2, {{0, 0, 30}, {50, 0, 29}}},              // voice category 1
    {19, 164, 291, 2, {{0, 0, 30}, {50, 0, 29}}},              // voice category 2
    {20, 150, 360, 3, {{0, 0, 7}, {0, 20, 9}, {0, 40, 11}}},   // screen mode
    {21, 550, 84, 2, {{0, 0, 30}, {50, 0, 29}}},               // text with voiced lines
    {22, 550, 204, 2, {{0, 0, 30}, {50, 0, 29}}},              // automatic advance
    {23, 420, 292, 2, {{0, 0, 25}, {150, 0, 26}}},             // skip key
    {24, 550, 347, 2, {{0, 0, 30}, {50, 0, 29}}},              // transition effects
};

// Drawn every frame at the slide offset, before the controls.
constexpr FixedCell kLabels[] = {
    {192, 48, 0}, {336, 48, 1}, {448, 48, 0}, {107, 84, 2}, {58, 114, 24}, {58, 145, 27}, {58, 175, 6},
    {58, 205, 22}, {53, 243, 8}, {89, 273, 4}, {89, 293, 5}, {80, 337, 14}, {424, 84, 16}, {424, 140, 20},
    {424, 205, 21}, {448, 264, 19}, {420, 347, 23}, {261, 115, 10}, {261, 145, 10}, {261, 175, 10},
    {261, 205, 10}, {591, 170, 10},
};
// clang-format on

enum Group { kSound, kVoice1, kVoice2, kScreen, kTextWithVoice, kAutoAdvance, kSkip, kEffects };

// Button 0 for a set flag, button 1 for a clear one.
int FlagButton(bool on) {
    // Button 0 means on throughout: StoreToSystemData reads selection 0 back as true.
    return on ? 0 : 1;
}

// The index of value in table, -1 when it is not there.
template <std::size_t N> int IndexOf(const std::array<int, N>& table, int value) {
    // Linear scan in which the first match wins.
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == value)
            return static_cast<int>(i);
    return -1;
}

} // namespace

int ConfigPanel::Init() {
    if (mSprite.Load("config.spr") != TovSprite::kOk)
        TovLog::Printf("ConfigPanel: config.spr did not load");
    // Stays kOpen until a close path sets kCancel or kOk.
    mResult = kOpen;
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<ConfigPanel>(this, &ConfigPanel::OnControlEvent)));
    return 0;
}

void ConfigPanel::BuildWidgets(int) {
    // With no cursor, every control gets a null mouse.
    TovMouse* mouse = mCursor != nullptr ? &mCursor->GetMouse() : nullptr;
    for (const SliderRow& row : kSliderRows) {
        TovGUISlider& slider = mSliders[static_cast<std::size_t>(row.id)];
        slider.SetListener(smart_ptr<TovGUISlider::Listener>(new SliderTrackFace(row.trackCell)),
                           smart_ptr<TovGUIButton::Listener>(new SliderThumbFace));
        slider.SetPosition(row.x, row.y);
        slider.SetRange(row.min, row.max);
        slider.SetLength(row.length);
        slider.SetVertical(false);
        slider.SetMouse(mouse);
        // row.id is both the slider index and the GUI id. Ids 0-3 are the ones OnControlEvent
        // treats as volumes.
        mGui.AddParts(row.id, &slider);
    }
    for (std::size_t i = 0; i < std::size(kStepRows); ++i) {
        const StepRow& row = kStepRows[i];
        mButtons[i].SetListener(smart_ptr<TovGUIButton::Listener>(
            new ConfigStepButtonFace(row.cell, &mSliders[static_cast<std::size_t>(row.slider)], row.step)));
        mButtons[i].SetMouse(mouse);
        mButtons[i].SetPosition(row.x, row.y);
        mGui.AddParts(row.id, &mButtons[i]);
    }
    for (std::size_t i = 0; i < std::size(kCloseRows); ++i) {
        // Cancel and OK take the slots after the step buttons.
        TovGUIButton& button = mButtons[std::size(kStepRows) + i];
        button.SetListener(smart_ptr<TovGUIButton::Listener>(new ConfigButtonFace(kCloseRows[i].cell)));
        button.SetMouse(mouse);
        button.SetPosition(kCloseRows[i].x, kCloseRows[i].y);
        mGui.AddParts(kCloseRows[i].id, &button);
    }
    // Fills each group's buttons before the next loop gives the group a mouse, a position and a
    // GUI id.
    for (std::size_t g = 0; g < std::size(kRadioRows); ++g)
        for (int b = 0; b < kRadioRows[g].count; ++b) {
            const RadioButtonRow& row = kRadioRows[g].buttons[b];
            mRadios[g].SetButton(
                b, row.dx, row.dy,
                smart_ptr<TovGUICheckButton::Listener>(new ConfigRadioFace(row.cell, ConfigRadioFace::kCheckCell)));
        }
    for (std::size_t g = 0; g < std::size(kRadioRows); ++g) {
        mRadios[g].SetMouse(mouse);
        mRadios[g].SetPosition(kRadioRows[g].x, kRadioRows[g].y);
        mGui.AddParts(kRadioRows[g].id, &mRadios[g]);
    }
}

// Uses the same tables and index mapping as BuildWidgets, offset by the panel's origin.
void ConfigPanel::PlaceWidgets(int x, int y) {
    for (const SliderRow& row : kSliderRows)
        mSliders[static_cast<std::size_t>(row.id)].SetPosition(x + row.x, y + row.y);
    for (std::size_t i = 0; i < std::size(kStepRows); ++i)
        mButtons[i].SetPosition(x + kStepRows[i].x, y + kStepRows[i].y);
    for (std::size_t i = 0; i < std::size(kCloseRows); ++i)
        mButtons[std::size(kStepRows) + i].SetPosition(x + kCloseRows[i].x, y + kCloseRows[i].y);
    for (std::size_t g = 0; g < std::size(kRadioRows); ++g)
        mRadios[g].SetPosition(x + kRadioRows[g].x, y + kRadioRows[g].y);
}

void ConfigPanel::Draw() {
    DrawFixedCells(mSprite, kLabels, GetSlideX(), GetSlideY());
    mGui.Draw();
}

void ConfigPanel::Idle() {
    // Runs before the cancel check, so a window-manager switch still reaches the radio on the
    // frame the panel closes.
    FollowScreenMode();
    if (mCursor == nullptr || !mCursor->GetMouse().IsPressed(1))
        return;
    menu_sound::Play(mRoot, menu_sound::kBack);
    mResult = kCancel;
}

void ConfigPanel::LoadFromSystemData(MenuHost& root) {
    const SystemData& record = root.GetSystemData();
    mRadios[kSound].Select(FlagButton(record.GetSoundOn()));
    mSliders[0].SetValue(record.GetVoiceVolume());
    mSliders[1].SetValue(record.GetBgmVolume());
    mSliders[2].SetValue(record.GetSeVolume());
    mSliders[3].SetValue(record.GetMasterVolume());
    mRadios[kVoice1].Select(FlagButton(record.GetVoiceCategory1On()));
    mRadios[kVoice2].Select(FlagButton(record.GetVoiceCategory2On()));
    // The screen's mode rather than the record's: a device that could not come back in the stored mode
    // runs in a window.
    mSeenScreenMode = root.GetScreenMode();
    // A mode missing from kModes leaves the radio's selection as it was.
    if (const int button = IndexOf(kModes, mSeenScreenMode); button >= 0)
        mRadios[kScreen].Select(button);
    // A mode the root cannot use loses its button, which is hidden and disabled. The selection
    // made above is not changed.
    for (int button = 0; button < 3; ++button) {
        if (root.IsScreenModeAvailable(kModes[static_cast<std::size_t>(button)]))
            continue;
        if (smart_ptr<TovGUICheckButton> part = mRadios[kScreen].GetButton(button)) {
            part->SetEnabled(false);
            part->SetVisible(false);
        }
    }
    // The record holds a speed value and the slider holds its index, so a value not in kSpeeds
    // leaves the slider unchanged.
    if (const int position = IndexOf(kSpeeds, record.GetMessageSpeed()); position >= 0)
        mSliders[4].SetValue(position);
    mRadios[kTextWithVoice].Select(FlagButton(record.GetTextWithVoice()));
    mRadios[kAutoAdvance].Select(FlagButton(record.GetAutoAdvance()));
    mRadios[kEffects].Select(FlagButton(record.GetEffectsOn()));
    // Any other skip mode leaves the radio unchanged.
    if (record.GetSkipMode() == 0 || record.GetSkipMode() == 1)
        mRadios[kSkip].Select(record.GetSkipMode());
    // Set last: until here OnControlEvent applies nothing live, so events raised while loading are
    // not pushed to the root.
    mAppliedRoot = &root;
}

void ConfigPanel::StoreToSystemData(MenuHost& root) const {
    SystemData& record = root.GetSystemData();
    record.SetSoundOn(mRadios[kSound].GetSelected() == 0);
    record.SetVoiceVolume(mSliders[0].GetValue());
    record.SetBgmVolume(mSliders[1].GetValue());
    record.SetSeVolume(mSliders[2].GetValue());
    record.SetMasterVolume(mSliders[3].GetValue());
    record.SetVoiceCategory1On(mRadios[kVoice1].GetSelected() == 0);
    record.SetVoiceCategory2On(mRadios[kVoice2].GetSelected() == 0);
    // -1 means no screen button is selected, and the stored mode is then left alone.
    if (const int mode = ScreenModeToStore(root); mode >= 0)
        record.SetScreenMode(mode);
    // Positions 0-4 map back through kSpeeds; for example, position 2 stores kSpeeds[2].
    if (const int position = mSliders[4].GetValue(); position >= 0 && position < 5)
        record.SetMessageSpeed(kSpeeds[static_cast<std::size_t>(position)]);
    record.SetTextWithVoice(mRadios[kTextWithVoice].GetSelected() == 0);
    record.SetAutoAdvance(mRadios[kAutoAdvance].GetSelected() == 0);
    record.SetEffectsOn(mRadios[kEffects].GetSelected() == 0);
    if (const int button = mRadios[kSkip].GetSelected(); button == 0 || button == 1)
        record.SetSkipMode(button);
}

void ConfigPanel::OnControlEvent(int id, int event) {
    if (MenuHost* root = mAppliedRoot) {
        // Only the four volume sliders act live; text speed waits for StoreToSystemData.
        if (event == kGUIEventValueChanged && id >= 0 && id <= 3) {
            const int value = mSliders[static_cast<std::size_t>(id)].GetValue();
            if (id == 0)
                root->SetVoiceVolume(value);
            else if (id == 1)
                root->SetBgmVolume(value);
            else if (id == 2)
                root->SetEffectVolume(value);
            else
                root->SetMasterVolume(value);
        } else if (event == kGUIEventClick) {
            switch (id) {
            case kFirstRadioId + kSound:
                // Any selection other than button 0, including none, mutes.
                root->SetMuted(mRadios[kSound].GetSelected() != 0);
                break;
            case kFirstRadioId + kVoice1:
                root->SetVoiceCategoryEnabled(0, mRadios[kVoice1].GetSelected() == 0);
                break;
            case kFirstRadioId + kVoice2:
                root->SetVoiceCategoryEnabled(1, mRadios[kVoice2].GetSelected() == 0);
                break;
            case kFirstRadioId + kScreen:
                if (const int button = mRadios[kScreen].GetSelected(); button >= 0 && button < 3)
                    root->SetScreenMode(kModes[static_cast<std::size_t>(button)], false);
                // The player's own switch: the radio keeps the choice (also when the device fell back to a
                // window, which OK then tries again).
                mSeenScreenMode = root->GetScreenMode();
                break;
            // Clicks on the other groups change nothing live; they reach the record only through
            // StoreToSystemData.
            default:
                break;
            }
        }
    }
    // These two only set the result; storing the settings or leaving them is left to whoever reads
    // it.
    if (event == kGUIEventClick && id == kCancelId)
        mResult = kCancel;
    else if (event == kGUIEventClick && id == kOkId)
        mResult = kOk;
    // Plays for every event, including radio and slider events, and uses the back sound only for
    // Cancel.
    menu_sound::PlayForEvent(mRoot, event, id == kCancelId ? menu_sound::kBack : menu_sound::kConfirm);
}

// The window manager switched full screen while the panel is open (the root has followed it): the radio
// shows the screen's new mode, which OK then keeps.
void ConfigPanel::FollowScreenMode() {
    // Does nothing before LoadFromSystemData has recorded a root.
    if (mAppliedRoot == nullptr)
        return;
    const int mode = mAppliedRoot->GetScreenMode();
    // Reacts only to a change since the last mode seen. For example, seen windowed with the root
    // now in full screen, the radio moves if that mode is in kModes. A mode not in kModes is still
    // remembered, so it is not handled again each frame.
    if (mode == mSeenScreenMode)
        return;
    mSeenScreenMode = mode;
    if (const int button = IndexOf(kModes, mode); button >= 0)
        mRadios[kScreen].Select(button);
}

// The radio's mode; a switch of the window manager's that the panel has not shown yet (it came after OK,
// before the owner stores) wins, as it would have moved the radio.
int ConfigPanel::ScreenModeToStore(MenuHost& root) const {
    // Only for the root the panel loaded from, and only once a mode has been seen.
    if (&root == mAppliedRoot && mSeenScreenMode >= 0) {
        if (const int mode = root.GetScreenMode(); mode != mSeenScreenMode && IndexOf(kModes, mode) >= 0)
            return mode;
    }
    // Otherwise the selected button's mode, or -1 when none is selected.
    const int button = mRadios[kScreen].GetSelected();
    return button >= 0 && button < 3 ? kModes[static_cast<std::size_t>(button)] : -1;
}
