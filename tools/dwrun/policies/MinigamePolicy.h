#pragma once
// Play policies for single-scene runs (dwrun --scene N --policy NAME): a policy looks at the scene as the
// pass before left it and gives the mouse for the coming pass, which reaches the game through the runner's
// scripted mouse like any other input. Every policy clicks on the scene's first pass (closing the help
// picture) and releases on the second; its own play starts on the third pass. A policy decides only from
// what a player sees: the scene's PlayerView now and what it remembers of earlier ones. Main thread only.

#include "game/shell/PlayerView.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class HeadlessRunner;
class SceneBase;

struct PolicyMouse {
    int x = 320;
    int y = 240;
    bool left = false;
    bool right = false;
};

class MinigamePolicy {
public:
    virtual ~MinigamePolicy() = default;

    // The mouse of pass `pass` (1 = the scene's first pass); scene as the pass before left it (null when
    // there is no main scene).
    PolicyMouse Next(int pass, SceneBase* scene);

protected:
    // What the scene shows a player now (empty without a scene).
    static PlayerView See(SceneBase* scene);
    // The sprites of one name.
    static std::vector<PlayerSprite> SpritesNamed(const PlayerView& view, const std::string& name);
    // Follows a sprite from pass to pass: of the tracks not yet taken that `fits` allows, the one whose
    // next place (`predicted(track)`, an {x, y} pair) lies nearest (x, y) in city-block distance, no
    // further than `reach`. The track found is marked taken; -1 when none is near enough.
    template <class Track, class Predicted, class Fits>
    static int TakeNearestTrack(const std::vector<Track>& tracks, std::vector<bool>& taken, int x, int y, int reach,
                                Predicted predicted, Fits fits) {
        int match = -1;
        int best = reach + 1;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (taken[i] || !fits(tracks[i]))
                continue;
            const auto [px, py] = predicted(tracks[i]);
            const int d = std::abs(px - x) + std::abs(py - y);
            if (d < best) {
                best = d;
                match = static_cast<int>(i);
            }
        }
        if (match >= 0)
            taken[std::size_t(match)] = true;
        return match;
    }

    // From the third pass on.
    virtual PolicyMouse Play(int pass, SceneBase* scene) = 0;
};

// Null for a name no policy has.
std::unique_ptr<MinigamePolicy> CreateMinigamePolicy(const std::string& name);
std::vector<std::string> MinigamePolicyNames();

// Feeds a policy's mouse into a runner as move and button events, once per frame, from the frame it was
// made before on (install it with HeadlessRunner::SetFrameHook).
class PolicyDriver {
public:
    PolicyDriver(HeadlessRunner& runner, std::unique_ptr<MinigamePolicy> policy, int firstFrame);
    void operator()(int frame);

private:
    HeadlessRunner& mRunner;
    std::shared_ptr<MinigamePolicy> mPolicy;
    int mFirstFrame;
    PolicyMouse mLast;
    bool mMoved = false;
};
