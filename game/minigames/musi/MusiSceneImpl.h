#pragma once
// The work of the bug scene on the minigame frame. Play runs while the count is below the level's target and
// the arc still has time (the limit plus one frame); then no more bugs come, and once the last bug has left
// the screen the real count decides: at least the target wins. Bugs can still be caught, bounced or missed
// in that wind-down, so a bad catch there can turn a reached target into a loss. The scene's pass runs
// before its objects' (the router's main-scene priority). States: 0 help, 1 START, 2 play, 3 wind-down,
// 4 success, 5 failure. Main thread only.

#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/musi/ArcTimer.h"
#include "game/minigames/musi/BugCatcher.h"
#include "game/minigames/musi/BugSpawner.h"
#include "game/minigames/musi/CatchCounter.h"
#include "game/minigames/musi/DriftLayer.h"
#include "game/minigames/musi/FixedCellPicture.h"

class GameRoot;
struct PlayerView;
class SceneBase;

class MusiSceneImpl {
public:
    static constexpr int kPlayState = 2;
    static constexpr int kWindDownState = 3;
    static constexpr int kSuccessState = 4;
    static constexpr int kFailureState = 5;
    static constexpr int kCaughtSound = 19;
    static constexpr int kBadSound = 20;
    static constexpr int kBumpSound = 21;

    // audio: null for the root's players.
    MusiSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~MusiSceneImpl();
    MusiSceneImpl(const MusiSceneImpl&) = delete;
    MusiSceneImpl& operator=(const MusiSceneImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // The catcher ("catcher") and the bugs a player sees, by kind: rising above the foreground
    // ("rising-bug"), falling or knocked on the screen ("bug"). Rising bugs behind the foreground and bugs
    // above the screen are left out.
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    int GetLevel() const { return frame.GetLevel(); }
    int GetCatchTarget() const { return catchTarget; }
    MinigameFrame& GetFrame() { return frame; }
    FixedCellPicture& GetBackdrop() { return backdrop; }
    FixedCellPicture& GetMiddleground() { return middleground; }
    FixedCellPicture& GetForeground() { return foreground; }
    ArcTimer& GetArcTimer() { return arcTimer; }
    const ArcTimer& GetArcTimer() const { return arcTimer; }
    DriftLayer& GetDrift() { return drift; }
    BugCatcher& GetCatcher() { return catcher; }
    const BugCatcher& GetCatcher() const { return catcher; }
    BugSpawner& GetSpawner() { return spawner; }
    const BugSpawner& GetSpawner() const { return spawner; }
    CatchCounter& GetCounter() { return counter; }
    const CatchCounter& GetCounter() const { return counter; }

private:
    void Play();
    void WindDown();

    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    FixedCellPicture backdrop;
    FixedCellPicture middleground;
    FixedCellPicture foreground;
    ArcTimer arcTimer;
    DriftLayer drift;
    BugCatcher catcher;
    BugSpawner spawner;
    CatchCounter counter;
    int catchTarget = 0;
    // Last: the banners and the help picture draw over the game's objects at equal priorities.
    MinigameFrame frame;
};
