/*
 * Hosts two CharaInfoPage objects on one slide panel with three sprite buttons: close, and two
 * page buttons at the same spot, of which only one is shown at a time. Fill gives the pages their
 * cards, Init loads the sheet and parks page 1, and BuildWidgets and PlaceWidgets create and move
 * the buttons. Each Idle frame steps both pages' ramps. A page-button click swaps the pages by
 * restarting both ramps, and the close button or mouse button 1 sets the result to kClosed for the
 * owner to read.
 */
#include "game/menus/CharaInfoPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/MenuSound.h"
#include "game/shell/MouseCursor.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/RTChara.h"

namespace {

constexpr ButtonRow kRows[] = {
    {CharaInfoPanel::kCloseId, 480, 408, 59},
    {CharaInfoPanel::kPage0Id, 570, 408, 60},
    {CharaInfoPanel::kPage1Id, 570, 408, 61},
};

void Show(TovGUIButton& button, bool on) {
    button.SetEnabled(on);
    button.SetVisible(on);
}

} // namespace

CharaInfoPanel::CharaInfoPanel(MouseCursor* cursor, MenuSounds* sounds) : mCursor(cursor), mSounds(sounds) {}

std::vector<int> CharaInfoPanel::PageIds(int page) {
    std::vector<int> ids;
    // Page 0 gets 12 + 4 = 16 ids, which fills the grid; any page other than 0 gets page 1's 15
    // ids.
    if (page == 0) {
        for (int id = 1; id <= 12; ++id)
            ids.push_back(id);
        for (int id = 20; id <= 23; ++id)
            ids.push_back(id);
    } else {
        for (int id = 24; id <= 38; ++id)
            ids.push_back(id);
    }
    return ids;
}

void CharaInfoPanel::Fill(const GameState& game) {
    const MapObjectRegistry* registry = game.GetRegistry();
    for (int page = 0; page < 2; ++page) {
        for (int id : PageIds(page)) {
            // With no registry, or no object for an id, both values are 0. The value tables map 0
            // to -1, so that card shows only its portrait and name.
            const RTChara* object = registry != nullptr ? registry->Find(id) : nullptr;
            const int first = object != nullptr ? object->GetState().role : 0;
            const int second = object != nullptr ? object->GetState().club : 0;
            // Each call appends, so calling Fill again adds a second set of cards behind the
            // first.
            GetPage(page).AddCard(id, first, second, game.GetStateBlock().IsCompanion(id));
        }
    }
}

void CharaInfoPanel::SetCaption(std::string_view text) {
    if (mCaption.SetText(text) != 0)
        TovLog::Printf("CharaInfoPanel: the caption could not be drawn");
}

int CharaInfoPanel::Init() {
    if (mSprite.Load("jouhou.spr") != TovSprite::kOk)
        TovLog::Printf("CharaInfoPanel: jouhou.spr did not load");
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<CharaInfoPanel>(this, &CharaInfoPanel::OnGuiEvent)));
    mPage0.Load(0);
    mPage1.Load(1);
    // Page 0 shows first, so its button starts hidden. One step of a one-frame ramp toward (640,
    // 0) then rests page 1 off screen right before the first Draw.
    Show(mButtons[kPage0Id], false);
    mPage1.GetRamp().Set(0, 0, 640, 0, 1);
    mPage1.GetRamp().Step();
    mResult = 0;
    mCaption.SetColor(0xFFFFFFFF);
    if (mCaption.SetTextAndFont("", 8, 16, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF) != 0)
        TovLog::Printf("CharaInfoPanel: the caption font could not be set");
    return 0;
}

void CharaInfoPanel::BuildWidgets(int) {
    for (const ButtonRow& row : kRows)
        AddSpriteButton(mButtons[static_cast<std::size_t>(row.id)], &mSprite, row, mCursor, mGui);
}

void CharaInfoPanel::PlaceWidgets(int x, int y) {
    for (const ButtonRow& row : kRows)
        mButtons[static_cast<std::size_t>(row.id)].SetPosition(x + row.x, y + row.y);
}

void CharaInfoPanel::Draw() {
    const int x = GetSlideX();
    const int y = GetSlideY();
    mPage0.Draw(x, y);
    mPage1.Draw(x, y);
    mGui.Draw();
    mCaption.Draw(float(x + 20), float(y + 410), 0);
}

void CharaInfoPanel::Idle() {
    // Closing returns before the ramps step, so on that frame the pages stay where they are.
    if (mCursor != nullptr && mCursor->GetMouse().IsPressed(1)) {
        menu_sound::Play(mSounds, menu_sound::kBack);
        mResult = kClosed;
        return;
    }
    mPage0.GetRamp().Step();
    mPage1.GetRamp().Step();
}

void CharaInfoPanel::OnGuiEvent(int id, int event) {
    if (event == kGUIEventClick) {
        if (id == kCloseId) {
            mResult = kClosed;
        } else if (id == kPage0Id) {
            Show(mButtons[kPage0Id], false);
            Show(mButtons[kPage1Id], true);
            // Page 0 slides in from x -640 while page 1 leaves toward 640, over kPageSlideFrames
            // frames; the page-1 branch mirrors this.
            mPage0.GetRamp().Set(-640, 0, 0, 0, kPageSlideFrames);
            mPage1.GetRamp().Set(0, 0, 640, 0, kPageSlideFrames);
        } else if (id == kPage1Id) {
            Show(mButtons[kPage0Id], true);
            Show(mButtons[kPage1Id], false);
            mPage0.GetRamp().Set(0, 0, -640, 0, kPageSlideFrames);
            mPage1.GetRamp().Set(640, 0, 0, 0, kPageSlideFrames);
        }
    }
    // Every event on the three buttons goes to PlayForEvent, with the back sound for close and the
    // confirm sound for the page buttons.
    if (id >= kCloseId && id <= kPage1Id)
        menu_sound::PlayForEvent(mSounds, event, id == kCloseId ? menu_sound::kBack : menu_sound::kConfirm);
}
