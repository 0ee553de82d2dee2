#include "tools/dwrun/policies/GaugePolicies.h"

#include "game/minigames/pitching/PitchingScene.h"
#include "game/minigames/pitching/PitchingSceneImpl.h"

namespace {

PitchingSceneImpl* Game(SceneBase* scene) {
    auto* pitching = dynamic_cast<PitchingScene*>(scene);
    return pitching == nullptr ? nullptr : pitching->GetImpl();
}

// The marker's value after one more step of the gauge, truncated as the gauge records it.
int NextMarker(const TimingGauge& gauge) {
    LinearTweenFloat track = gauge.GetMarkerTrack();
    if (track.frames > track.counter)
        ++track.counter;
    return static_cast<int>(track.Value());
}

} // namespace

PolicyMouse GaugeStartPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    PitchingSceneImpl* game = Game(scene);
    if (mPressed || game == nullptr) {
        mPressed = false;
        return mouse;
    }
    if (game->GetState() == PitchingSceneImpl::kReadyState)
        mouse.left = mPressed = true;
    return mouse;
}

PolicyMouse GaugePerfectPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    PitchingSceneImpl* game = Game(scene);
    if (mPressed || game == nullptr) {
        mPressed = false;
        return mouse;
    }
    if (game->GetState() == PitchingSceneImpl::kReadyState) {
        mouse.left = mPressed = true;
        return mouse;
    }
    const TimingGauge& gauge = game->GetGauge();
    if (game->GetState() != PitchingSceneImpl::kAimingState || !gauge.IsRunning() || gauge.IsStopRequested())
        return mouse;
    const std::vector<int> targets = gauge.TargetPositions();
    const std::size_t press = gauge.GetPressed().size();
    if (press < targets.size() && NextMarker(gauge) == targets[press])
        mouse.left = mPressed = true;
    return mouse;
}
