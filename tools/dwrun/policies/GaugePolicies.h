#pragma once
// Pitching policies. "gauge-start": starts every pitch and never stops the gauge. "gauge-perfect": starts
// every pitch and presses when the marker is about to stand exactly on the target of the coming press.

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
