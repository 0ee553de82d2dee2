#pragma once
// SlidePanel: base of the menus' sliding panels. A slide moves the panel's parts from one position to
// another over a number of frames; during it the parts are drawn but take no input and the panel's
// idle work does not run. Subclasses build their parts, place them and do the idle work.
// Main thread only.

#include "engine/gui/TovGUIManagerBase.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/PlayerView.h"

#include <string>

class SlidePanel : public TovGameObject {
public:
    SlidePanel() = default;
    ~SlidePanel() override = default;

    // frames > 0: slides from (fromX, fromY) to (toX, toY), input off until it ends. frames 0 (or
    // less): the parts are placed at the target at once and the state stays as it is.
    void StartSlide(int fromX, int fromY, int toX, int toY, int frames);
    bool IsSlideDone() const { return mCountX >= mFramesX && mCountY >= mFramesY; }
    bool IsSliding() const { return mSliding != 0; }
    // The panel position as last placed by the slide (the target once it is done).
    int GetSlideX() const { return RampValue(mFromX, mToX, mFramesX, mCountX); }
    int GetSlideY() const { return RampValue(mFromY, mToY, mFramesY, mCountY); }

    // Updates the parts; then either one slide step or the idle work.
    void Move() override;
    void Draw() override = 0;

    // Creates or refreshes the parts for page or mode n (the base never calls it).
    virtual void BuildWidgets(int n) = 0;
    // Per-frame work while not sliding.
    virtual void Idle() = 0;
    // Moves the parts to the panel position.
    virtual void PlaceWidgets(int x, int y) = 0;

    TovGUIManagerBase& GetGui() { return mGui; }
    // The buttons a player can click now (none while sliding), with their GUI ids.
    virtual void DescribeButtons(PlayerView& view, const std::string& label) {
        if (IsSlideDone() && !IsSliding())
            AddGuiButtons(mGui, label, view);
    }

protected:
    TovGUIManagerBase mGui;

private:
    static int RampValue(int from, int to, int frames, int count) {
        return count >= frames ? to : from + (to - from) * count / frames;
    }

    int mFromX = 0, mToX = 0, mFramesX = 0, mCountX = 0;
    int mFromY = 0, mToY = 0, mFramesY = 0, mCountY = 0;
    int mSliding = 0;
};
