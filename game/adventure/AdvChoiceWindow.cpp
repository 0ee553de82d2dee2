/*
 * Add builds each bar's button and face, Show lays out the first bars and registers them with the
 * GUI manager under their index, and the manager's events reach OnGuiEvent through the callback
 * set in Init. A click disables every bar, fades the others and starts a 60-frame countdown. Move
 * fades the chosen bar when 30 frames remain, and GetSelection reports it only once the countdown
 * reaches 0. Clear removes the parts and resets every field for the next set of bars.
 */
#include "game/adventure/AdvChoiceWindow.h"

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUICallBack.h"
#include "engine/log/TovLog.h"
#include "game/adventure/AdvCentredText.h"
#include "game/shell/PlayerView.h"
#include "platform/text/ShiftJis.h"

#include <algorithm>

AdvChoiceWindow::~AdvChoiceWindow() {
    Clear();
}

int AdvChoiceWindow::Init() {
    // The GUI runs at this window's own move and draw priorities.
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
    // A sheet that fails to load is logged and the bar is still added.
    if (bar.face->GetSprite().Load(kBarSheet, true, true, false) != TovSprite::kOk)
        TovLog::Printf("ADV: choice bar sheet \"%s\" could not be loaded\n", kBarSheet);
    ShowCentredText(bar.face->GetText(), bar.face->GetTextSurface(), text);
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
        // For two bars BarY gives 240 - (2 * 64 - 32) / 2 = 192 and then 256.
        button.SetPosition(kBarX, BarY(count, i));
        mGui.AddParts(i, &button);
    }
    mCountdown = 0;
    // Zeroing the countdown and selection lets the bars take events again.
    mSelection = -1;
}

void AdvChoiceWindow::OnGuiEvent(int id, int event) {
    // Once a bar is chosen no bar takes events, also in the frame the countdown has run out and the
    // wait has not yet read the choice: a click there would otherwise start the choice over.
    if (mSelection >= 0 || mCountdown != 0 || id < 0 || id >= mShownCount)
        return;
    if (event == kEventEnter) {
        ShowCentredText(mHintText, mHintSurface, mBars[static_cast<std::size_t>(id)].hint);
        mShown = true;
    } else if (event == kEventClick) {
        // Every bar, shown or not, is disabled; only the chosen one is not faded yet.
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

bool AdvChoiceWindow::DescribeForPlayer(PlayerView& view) const {
    if (mSelection >= 0 || mCountdown != 0 || mGui.GetAllParts().empty())
        return false;
    view.windows.emplace_back("choice");
    const std::size_t first = view.targets.size();
    AddGuiButtons(mGui, "choice", view, PlayerTarget::Kind::kChoice);
    for (std::size_t i = first; i < view.targets.size(); ++i) {
        // Target ids are bar indices, as Show registered them; each target gets its bar's label
        // converted from Shift-JIS.
        const auto bar = static_cast<std::size_t>(view.targets[i].id);
        if (bar < mBars.size())
            view.targets[i].text = platform::text::SjisToUtf8(mBars[bar].face->GetLabel());
    }
    return true;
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
    // The chosen bar starts its fade when 30 of the 60 frames remain, on the 31st Move after the
    // click.
    if (mCountdown == kFadeFrames && mSelection >= 0 && mSelection < static_cast<int>(mBars.size()))
        mBars[static_cast<std::size_t>(mSelection)].face->SetFade(kFadeFrames);
    --mCountdown;
}

void AdvChoiceWindow::Draw() {
    if (mShown)
        mHintSurface.Draw(static_cast<float>(kHintX), static_cast<float>(kHintY), 0.0f);
}
