#pragma once
// Pitching policies. "gauge-start": starts every pitch and never stops the gauge. "gauge-perfect": starts
// every pitch and presses when the marker is about to stand exactly on the target of the coming press.
// Both read only what the screen shows: whether a pitch waits to be started, the gauge's target cells, the
// marks of the presses made, and the marker rising at the steady pace of its pitch, one step of which the
// perfect policy looks ahead.

#include "tools/dwrun/policies/MinigamePolicy.h"

class GaugeStartPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
};

class GaugePerfectPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
};
