#pragma once
// The work of the pitching scene on the minigame frame. States: 0 help, 1 START, 2 ready, 3 aiming, 4 flight,
// 5 result, 6 success, 7 failure. The strike line, foul line and gauge speed in force are those of the
// strikes thrown so far (a foul repeats them). The lamps and the result word change only when the pitch's
// flight has ended. Neither the frame timer nor the cursor is touched. Main thread only.

#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/pitching/CatcherMitt.h"
#include "game/minigames/pitching/PitchResultDisplay.h"
#include "game/minigames/pitching/PitchedBall.h"
#include "game/minigames/pitching/PitchingBackground.h"
#include "game/minigames/pitching/PitchingBatter.h"
#include "game/minigames/pitching/PitchingPitcher.h"
#include "game/minigames/pitching/StrikeBoard.h"
#include "game/minigames/pitching/TimingGauge.h"

#include <vector>

class GameRoot;
struct PlayerView;
class SceneBase;

class PitchingSceneImpl {
public:
    static constexpr int kReadyState = 2;
    static constexpr int kAimingState = 3;
    static constexpr int kFlightState = 4;
    static constexpr int kResultState = 5;
    static constexpr int kSuccessState = 6;
    static constexpr int kFailureState = 7;
    static constexpr int kThrowSound = 19;
    static constexpr int kFoulSound = 21;
    static constexpr int kHitSound = 22;
    static constexpr int kPerfectSound = 27;
    static constexpr int kGaugeSound = 28;
    static constexpr int kCatchSound = 29;
    static constexpr int kThrowFrames = 15;
    static constexpr int kSwingFrames = 37;
    static constexpr int kTargets[] = {4, 7, 9};

    // audio: null for the root's players.
    PitchingSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~PitchingSceneImpl();
    PitchingSceneImpl(const PitchingSceneImpl&) = delete;
    PitchingSceneImpl& operator=(const PitchingSceneImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // Once the help picture is gone, as last drawn: the pitcher ("pitcher", id his pose: 0 standing,
    // 1 winding up, 2 throwing), the gauge's cells ("gauge-cell", id 0 a target, 1 plain), the marks of the
    // presses made ("press-mark") and the rising marker ("marker", at the pixel row it is drawn on).
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    int GetLevel() const { return frame.GetLevel(); }
    MinigameFrame& GetFrame() { return frame; }
    TimingGauge& GetGauge() { return gauge; }
    const TimingGauge& GetGauge() const { return gauge; }
    PitchedBall& GetBall() { return ball; }
    PitchingPitcher& GetPitcher() { return pitcher; }
    const PitchingPitcher& GetPitcher() const { return pitcher; }
    PitchingBatter& GetBatter() { return batter; }
    CatcherMitt& GetMitt() { return mitt; }
    StrikeBoard& GetBoard() { return board; }
    PitchResultDisplay& GetResultDisplay() { return resultDisplay; }
    // The tuning in force after `strikes` strikes.
    int StrikeLine(int strikes) const { return Entry(strikeLines, strikes); }
    int FoulLine(int strikes) const { return Entry(foulLines, strikes); }
    int BallSpeed(int strikes) const { return Entry(ballSpeeds, strikes); }

private:
    void Play(const MinigameInput& input);
    void Aim(const MinigameInput& input);
    void Flight();
    void AfterResult();
    static int Entry(const std::vector<int>& values, int i);

    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    PitchingBackground background;
    TimingGauge gauge;
    PitchedBall ball;
    PitchingPitcher pitcher;
    PitchingBatter batter;
    CatcherMitt mitt;
    StrikeBoard board;
    PitchResultDisplay resultDisplay;
    std::vector<int> strikeLines;
    std::vector<int> foulLines;
    std::vector<int> ballSpeeds;
    MinigameFrame frame;
};
