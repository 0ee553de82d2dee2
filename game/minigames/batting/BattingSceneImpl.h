#pragma once
// The work of the batting scene on the minigame frame. States: 0 help, 1 START, 2 wind-up, 3 ball in
// flight (swing allowed), 4 ball leaving the screen, 5 caption, 6 success, 7 failure. Each pitch is built
// with the runs scored so far as its index, so a miss repeats the same kind of pitch. The sprite cursor
// stays hidden for the whole scene and the frame timer is not reset. Main thread only.

#include "game/minigames/batting/BattingBackground.h"
#include "game/minigames/batting/BattingBall.h"
#include "game/minigames/batting/BattingBatter.h"
#include "game/minigames/batting/BattingCaption.h"
#include "game/minigames/batting/BattingPitcher.h"
#include "game/minigames/batting/BattingScoreboard.h"
#include "game/minigames/batting/DriftSpawner.h"
#include "game/minigames/common/MinigameFrame.h"

class GameRoot;
struct PlayerView;
class SceneBase;

class BattingSceneImpl {
public:
    static constexpr int kWindUpState = 2;
    static constexpr int kFlightState = 3;
    static constexpr int kLeavingState = 4;
    static constexpr int kCaptionState = 5;
    static constexpr int kSuccessState = 6;
    static constexpr int kFailureState = 7;
    static constexpr int kReleaseSound = 19;
    static constexpr int kMissSound = 20;
    static constexpr int kHitSound = 21;
    static constexpr int kTripleSound = 22;
    static constexpr int kHomeRunSound = 23;
    static constexpr int kCrowdSound = 24;
    static constexpr int kRunsToWin = 10;

    // audio: null for the root's players.
    BattingSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~BattingSceneImpl();
    BattingSceneImpl(const BattingSceneImpl&) = delete;
    BattingSceneImpl& operator=(const BattingSceneImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // The ball's pictures as last drawn ("ball"; the shaken ball's faint copies each, nothing while it blinks).
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    int GetLevel() const { return frame.GetLevel(); }
    int GetHit() const { return hit; }
    MinigameFrame& GetFrame() { return frame; }
    BattingBall& GetBall() { return ball; }
    const BattingBall& GetBall() const { return ball; }
    BattingPitcher& GetPitcher() { return pitcher; }
    BattingBatter& GetBatter() { return batter; }
    BattingScoreboard& GetScoreboard() { return scoreboard; }
    const BattingScoreboard& GetScoreboard() const { return scoreboard; }
    BattingCaption& GetCaption() { return caption; }
    DriftSpawner& GetDriftSpawner() { return driftSpawner; }

private:
    void Play(const MinigameInput& input);
    void InFlight(const MinigameInput& input);
    void AfterCaption();
    void StartPitch();
    bool BallOnScreen() const;

    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    BattingBackground background;
    BattingPitcher pitcher;
    BattingBatter batter;
    BattingBall ball;
    BattingScoreboard scoreboard;
    BattingCaption caption;
    DriftSpawner driftSpawner;
    int hit = kMiss;
    MinigameFrame frame;
};
