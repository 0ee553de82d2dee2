#pragma once
// PanelSwitcher: the forward and back slides between the panels of a screen. The panel sliding out
// stays pending, still drawn, until its slide has ended; the owner's per-frame check then stops its
// tasks. Main thread only.

class SlidePanel;

class PanelSwitcher {
public:
    static constexpr int kScreenWidth = 640;

    // The two motions alone, for screens that start and stop their panels' tasks themselves. Forward:
    // outgoing slides from (0, 0) to the left edge, incoming from the right edge to (0, 0); back: incoming
    // from the left edge to (0, 0), outgoing from (0, 0) to the right edge. Either may be null; frames 0
    // places at once.
    static void SlideForward(SlidePanel* outgoing, SlidePanel* incoming, int frames);
    static void SlideBack(SlidePanel* incoming, SlidePanel* outgoing, int frames);

    // The motion, then the incoming panel's tasks start and the outgoing one stays pending.
    void ShowForward(SlidePanel* outgoing, SlidePanel& incoming, int frames);
    void ShowBack(SlidePanel& incoming, SlidePanel* outgoing, int frames);
    // At the start of every frame of the owner: unregisters the pending panel once its slide is done.
    void CheckPending();
    void ClearPending() { mPending = nullptr; }

    SlidePanel* GetPending() const { return mPending; }

private:
    void Finish(SlidePanel* outgoing, SlidePanel& incoming);

    SlidePanel* mPending = nullptr;
};
