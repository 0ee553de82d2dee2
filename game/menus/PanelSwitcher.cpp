/*
 * Starts the opposite slides of two SlidePanels for forward and back page changes. Show* starts
 * the incoming panel's tasks at once and keeps the outgoing panel pending, still drawn.
 * CheckPending, run every frame, unregisters the pending panel once its slide is done.
 */
#include "game/menus/PanelSwitcher.h"

#include "game/shell/gui/SlidePanel.h"

void PanelSwitcher::SlideForward(SlidePanel* outgoing, SlidePanel* incoming, int frames) {
    if (outgoing != nullptr)
        outgoing->StartSlide(0, 0, -kScreenWidth, 0, frames);
    if (incoming != nullptr)
        incoming->StartSlide(kScreenWidth, 0, 0, 0, frames);
}

void PanelSwitcher::SlideBack(SlidePanel* incoming, SlidePanel* outgoing, int frames) {
    if (incoming != nullptr)
        incoming->StartSlide(-kScreenWidth, 0, 0, 0, frames);
    if (outgoing != nullptr)
        outgoing->StartSlide(0, 0, kScreenWidth, 0, frames);
}

void PanelSwitcher::ShowForward(SlidePanel* outgoing, SlidePanel& incoming, int frames) {
    SlideForward(outgoing, &incoming, frames);
    Finish(outgoing, incoming);
}

void PanelSwitcher::ShowBack(SlidePanel& incoming, SlidePanel* outgoing, int frames) {
    SlideBack(&incoming, outgoing, frames);
    Finish(outgoing, incoming);
}

void PanelSwitcher::Finish(SlidePanel* outgoing, SlidePanel& incoming) {
    // Overwrites any earlier pending panel, whose tasks CheckPending then no longer stops.
    mPending = outgoing;
    incoming.RegisterTasks();
}

void PanelSwitcher::CheckPending() {
    if (mPending != nullptr && mPending->IsSlideDone()) {
        mPending->UnregisterTasks();
        mPending = nullptr;
    }
}
