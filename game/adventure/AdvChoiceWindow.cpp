#include "game/adventure/AdvChoiceWindow.h"

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUICallBack.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"
#include "engine/text/TovFontDrawer.h"

#include <algorithm>

namespace {

constexpr int kFontWidth = 12;
constexpr int kFontHeight = 24;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Renders `text` and shows the whole of it on `surface` about its centre; an empty text shows nothing.
void CentreText(TovTextuerText& texture, TovSpriteSurface& surface, const std::string& text) {
    surface.Clear();
    if (texture.SetText(kFontWidth, kFontHeight, TovFontDrawer::kDefaultFaceName, text, kWhite, true) != 0)
        TovLog::Printf("ADV: text could not be rendered\n");
    if (!texture.HasText())
        return;
    const int w = texture.GetMaxWidth();
    const int h = texture.GetTextHeight();
    (void)surface.Set(&texture, TovRect{0, 0, w, h}, static_cast<float>(w / 2), static_cast<float>(h / 2), 0.0f, kWhite,
                      kWhite, kWhite, kWhite);
}

} // namespace

AdvChoiceWindow::~AdvChoiceWindow() {
    Clear();
}

int AdvChoiceWindow::Init() {
    mGui.StartTasks(GetMoveTask().GetPriority(), GetDrawTask().GetPriority());
    mGui.SetCallBack(
        smart_ptr<TovGUICallBackBase>(new TovGUICallBack<AdvChoiceWindow>(this, &AdvChoiceWindow::OnGuiEvent)));
    return 0;
}

void AdvChoiceWindow::Add(const std::string& text, const std::string& hint, int number) {
    Bar bar;
    bar.face = new ChoiceBarFace();
    bar.button = std::make_unique<TovGUIButton>();
    bar.button->SetListener(smart_ptr<TovGUIButton::Listener>(bar.face));
    if (bar.face->GetSprite().Load(kBarSheet, true, true, false) != TovSprite::kOk)
        TovLog::Printf("ADV: choice bar sheet \"%s\" could not be loaded\n", kBarSheet);
    CentreText(bar.face->GetText(), bar.face->GetTextSurface(), text);
    bar.face->SetLabel(text);
    bar.button->SetMouse(mMouse);
    bar.hint = hint;
    bar.number = number;
    mBars.push_back(std::move(bar));
}

void AdvChoiceWindow::Show(int count) {
    mShownCount = std::clamp(count, 0, static_cast<int>(mBars.size()));
    for (int i = 0; i < mShownCount; ++i) {
        TovGUIButton& button = *mBars[static_cast<std::size_t>(i)].button;
        button.SetPosition(kBarX, BarY(count, i));
        mGui.AddParts(i, &button);
    }
    mCountdown = 0;
    mSelection = -1;
}

void AdvChoiceWindow::OnGuiEvent(int id, int event) {
    // Once a bar is chosen no bar takes events, also in the frame the countdown has run out and the
    // wait has not yet read the choice: a click there would otherwise start the choice over.
    if (mSelection >= 0 || mCountdown != 0 || id < 0 || id >= mShownCount)
        return;
    if (event == kEventEnter) {
        CentreText(mHintText, mHintSurface, mBars[static_cast<std::size_t>(id)].hint);
        mShown = true;
    } else if (event == kEventClick) {
        for (int i = 0; i < static_cast<int>(mBars.size()); ++i) {
            ChoiceBarFace& face = *mBars[static_cast<std::size_t>(i)].face;
            face.SetDisabled(true);
            if (i != id)
                face.SetFade(kFadeFrames);
        }
        mCountdown = kChooseFrames;
        mSelection = id;
    }
}

int AdvChoiceWindow::GetSelection(std::string& text) const {
    // The countdown, not the text, says the choice is made: a bar without text is a choice too.
    if (mSelection < 0 || mCountdown != 0 || mSelection >= static_cast<int>(mBars.size()))
        return -1;
    text = mBars[static_cast<std::size_t>(mSelection)].face->GetLabel();
    return mSelection;
}

void AdvChoiceWindow::Clear() {
    for (int i = 0; i < static_cast<int>(mBars.size()); ++i)
        mGui.RemoveParts(i);
    mBars.clear();
    mHintText.Clear();
    mHintSurface.Clear();
    mShown = false;
    mShownCount = 0;
    mSelection = -1;
    mCountdown = 0;
}

void AdvChoiceWindow::Move() {
    if (mCountdown <= 0)
        return;
    if (mCountdown == kFadeFrames && mSelection >= 0 && mSelection < static_cast<int>(mBars.size()))
        mBars[static_cast<std::size_t>(mSelection)].face->SetFade(kFadeFrames);
    --mCountdown;
}

void AdvChoiceWindow::Draw() {
    if (mShown)
        mHintSurface.Draw(static_cast<float>(kHintX), static_cast<float>(kHintY), 0.0f);
}
