/*
 * Builds a sliding panel from a layout table. The constructor sizes one button per row,
 * BuildWidgets adds only the rows OffersButton accepts, PlaceWidgets moves the buttons with the
 * panel, and Draw draws the fixed cells under the GUI. Clicks are mapped through the actions table
 * to a value in mResult, which stays there until the owner resets it.
 */
#include "game/menus/MenuButtonPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/menus/MenuSound.h"
#include "game/shell/MouseCursor.h"

MenuButtonPanel::MenuButtonPanel(const MenuButtonPanelLayout& layout, MouseCursor* cursor, MenuSounds* sounds)
    : mCursor(cursor), mSounds(sounds), mLayout(layout), mButtons(layout.rows.size()) {}

int MenuButtonPanel::Init() {
    if (mSprite.Load(mLayout.spriteFile) != TovSprite::kOk)
        TovLog::Printf("MenuButtonPanel: %s did not load", mLayout.spriteFile);
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<MenuButtonPanel>(this, &MenuButtonPanel::OnGuiEvent)));
    mResult = 0;
    return 0;
}

void MenuButtonPanel::BuildWidgets(int) {
    for (std::size_t i = 0; i < mLayout.rows.size(); ++i)
        if (OffersButton(mLayout.rows[i].id))
            AddSpriteButton(mButtons[i], &mSprite, mLayout.rows[i], mCursor, mGui);
}

void MenuButtonPanel::PlaceWidgets(int x, int y) {
    // Every row is placed, whether offered or not; a button that was never added only has its
    // position set.
    for (std::size_t i = 0; i < mLayout.rows.size(); ++i)
        mButtons[i].SetPosition(x + mLayout.rows[i].x, y + mLayout.rows[i].y);
}

void MenuButtonPanel::Draw() {
    const int x = GetSlideX();
    const int y = GetSlideY();
    DrawFixedCells(mSprite, mLayout.cells, x, y);
    mGui.Draw();
}

void MenuButtonPanel::Idle() {
    // With backResult 0 the right button is ignored and plays no sound.
    if (mLayout.backResult == 0 || mCursor == nullptr || !mCursor->GetMouse().IsPressed(1))
        return;
    menu_sound::Play(mSounds, menu_sound::kBack);
    mResult = mLayout.backResult;
}

void MenuButtonPanel::OnGuiEvent(int id, int event) {
    // The first action with a matching id decides; an id with no action sets nothing and plays
    // nothing. Hover events play their sound without changing the result.
    for (const ButtonAction& action : mLayout.actions) {
        if (action.id != id)
            continue;
        if (event == kGUIEventClick)
            mResult = action.result;
        menu_sound::PlayForEvent(mSounds, event, action.clickEffect);
        return;
    }
}

// Only the targets the base adds after index first are rewritten, so entries already in the view
// keep their ids; a button without an action keeps its GUI id.
void MenuButtonPanel::DescribeButtons(PlayerView& view, const std::string& label) {
    const std::size_t first = view.targets.size();
    SlidePanel::DescribeButtons(view, label);
    for (std::size_t i = first; i < view.targets.size(); ++i)
        for (const ButtonAction& action : mLayout.actions)
            if (action.id == view.targets[i].id) {
                view.targets[i].id = action.result;
                break;
            }
}
