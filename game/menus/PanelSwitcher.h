#pragma once
// PanelSwitcher: the forward and back slides between the panels of a screen. The panel sliding out
// stays pending, still drawn, until its slide has ended; the owner's per-frame check then stops its
// tasks. Main thread only.

class SlidePanel;

class PanelSwitcher {
public:
    static constexpr int kScreenWidth = 640;

    // outgoing (may be null) slides from (0, 0) to the left edge; incoming from the right edge to (0, 0).
    void ShowForward(SlidePanel* outgoing, SlidePanel& incoming, int frames);
    // incoming slides from the left edge to (0, 0); outgoing (may be null) from (0, 0) to the right edge.
    void ShowBack(SlidePanel& incoming, SlidePanel* outgoing, int frames);
    // At the start of every frame of the owner: unregisters the pending panel once its slide is done.
    void CheckPending();
    void ClearPending() { mPending = nullptr; }

    SlidePanel* GetPending() const { return mPending; }

private:
    void Finish(SlidePanel* outgoing, SlidePanel& incoming);

    SlidePanel* mPending = nullptr;
};
