/*
 * Shows one classmate's end-of-day card. LoadPictures loads a portrait and a help image into their
 * own surfaces, and Draw places them at fixed spots shifted by the slide. The single next button
 * sets mDone on click for the owner to read and clear. Picture names come from the classmate id;
 * ids outside the classmate ranges give an empty name, which leaves that place blank.
 */
#include "game/menus/ResultCardPanel.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/MenuSound.h"

#include <cstdio>

namespace {

constexpr ButtonRow kNextRow{0, 500, 420, 36};
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

bool IsClassmate(int id) {
    return (id >= 1 && id <= 12) || (id >= 20 && id <= 38);
}

std::string PictureName(const char* prefix, int id) {
    if (!IsClassmate(id))
        return {};
    char name[32];
    // Zero-padded to two digits: id 5 gives "resultc05.dgf" and id 25 gives "charahelp25.dgf". The
    // longest name needs 16 bytes, within 32.
    std::snprintf(name, sizeof name, "%s%02d.dgf", prefix, id);
    return name;
}

// originBottom: the origin at the bottom centre, else the top-left corner.
void ShowWhole(TovTextuerImage& image, TovSpriteSurface& surface, const std::string& name, bool originBottom) {
    // An empty name returns quietly and a failed load logs. Either way the surface is not given
    // this image.
    if (name.empty() || image.Load(name.c_str()) != 0) {
        if (!name.empty())
            TovLog::Printf("ResultCardPanel: %s did not load; its place stays empty", name.c_str());
        return;
    }
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    (void)surface.Set(&image, TovRect{0, 0, w, h}, originBottom ? float(w / 2) : 0.0f, originBottom ? float(h) : 0.0f,
                      0, kWhite, kWhite, kWhite, kWhite);
}

} // namespace

std::string ResultCardPanel::PortraitName(int id) {
    return PictureName("resultc", id);
}
std::string ResultCardPanel::HelpName(int id) {
    return PictureName("charahelp", id);
}

ResultCardPanel::ResultCardPanel(MouseCursor* cursor, MenuSounds* sounds) : mCursor(cursor), mSounds(sounds) {}

int ResultCardPanel::Init() {
    if (mSprite.Load("result.spr") != TovSprite::kOk)
        TovLog::Printf("ResultCardPanel: result.spr did not load");
    mDone = 0;
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<ResultCardPanel>(this, &ResultCardPanel::OnGuiEvent)));
    return 0;
}

void ResultCardPanel::BuildWidgets(int) {
    AddSpriteButton(mButton, &mSprite, kNextRow, mCursor, mGui);
}

void ResultCardPanel::PlaceWidgets(int x, int y) {
    mButton.SetPosition(x + kNextRow.x, y + kNextRow.y);
}

void ResultCardPanel::LoadPictures(const std::string& portrait, const std::string& help) {
    // The name is kept even when the picture fails to load.
    mPortraitName = portrait;
    ShowWhole(mPortrait, mPortraitSurface, portrait, true);
    ShowWhole(mHelp, mHelpSurface, help, false);
}

void ResultCardPanel::Draw() {
    const int x = GetSlideX();
    const int y = GetSlideY();
    if (mPortraitSurface.IsSet())
        mPortraitSurface.Draw(float(x + 160), float(y + 480), 0);
    if (mHelpSurface.IsSet())
        mHelpSurface.Draw(float(x + 360), float(y + 40), 0);
    mGui.Draw();
}

void ResultCardPanel::OnGuiEvent(int id, int event) {
    // Only the next button is handled. A click sets mDone, and every event of that button goes to
    // PlayForEvent with the confirm sound.
    if (id != kNextRow.id)
        return;
    if (event == kGUIEventClick)
        mDone = 1;
    menu_sound::PlayForEvent(mSounds, event, menu_sound::kConfirm);
}
