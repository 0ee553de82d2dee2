#include "game/menus/PanelSwitcher.h"

#include "game/shell/gui/SlidePanel.h"

void PanelSwitcher::ShowForward(SlidePanel* outgoing, SlidePanel& incoming, int frames) {
    if (outgoing != nullptr)
        outgoing->StartSlide(0, 0, -kScreenWidth, 0, frames);
    incoming.StartSlide(kScreenWidth, 0, 0, 0, frames);
    Finish(outgoing, incoming);
}

void PanelSwitcher::ShowBack(SlidePanel& incoming, SlidePanel* outgoing, int frames) {
    incoming.StartSlide(-kScreenWidth, 0, 0, 0, frames);
    if (outgoing != nullptr)
        outgoing->StartSlide(0, 0, kScreenWidth, 0, frames);
    Finish(outgoing, incoming);
}

void PanelSwitcher::Finish(SlidePanel* outgoing, SlidePanel& incoming) {
    mPending = outgoing;
    incoming.RegisterTasks();
}

void PanelSwitcher::CheckPending() {
    if (mPending != nullptr && mPending->IsSlideDone()) {
        mPending->UnregisterTasks();
        mPending = nullptr;
    }
}
