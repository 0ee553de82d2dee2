/*
 * Runs the pitching game on the minigame frame. Init opens the frame with this scene's spec, reads
 * the level's tuning tables and starts each object in its own numbered slot of the frame's lists,
 * handing the one ball to the pitcher, batter and mitt. Input goes to the frame, and while the
 * frame reports play, Play steps through ready, aiming, flight and result, then goes back to ready
 * or ends in a win or a loss. Aim changes the counts and picks the word, but both show only once
 * Flight ends.
 */
#include "game/minigames/pitching/PitchingSceneImpl.h"

#include "engine/log/TovLog.h"
#include "engine/util/TovCollision.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

constexpr MinigameSound kSounds[] = {
    {PitchingSceneImpl::kThrowSound, "se100.wav"},
    {20, "se101.wav"},
    {PitchingSceneImpl::kFoulSound, "se102.wav"},
    {PitchingSceneImpl::kHitSound, "se103.wav"},
    {23, "se104.wav"},
    {24, "se105.wav"},
    {25, "se106.wav"},
    {26, "se107.wav"},
    {PitchingSceneImpl::kPerfectSound, "se108.wav"},
    {PitchingSceneImpl::kGaugeSound, "se110.wav"},
    {PitchingSceneImpl::kCatchSound, "se109.wav"},
};

MinigameSpec PitchingSpec() {
    MinigameSpec spec;
    spec.name = "pitching";
    spec.movePriority = MinigameKeys::kPitchingMovePriority;
    spec.drawPriority = MinigameKeys::kPitchingDrawPriority;
    spec.level = MinigameKeys::kPitchingLevel;
    spec.result = MinigameKeys::kPitchingResult;
    spec.helpPicture = "pitch_h.dgf";
    spec.titleVoice = "minigame02.wav";
    spec.bgm = "music31.ogg";
    spec.sounds = kSounds;
    spec.resetFrameTimer = false;
    spec.playState = PitchingSceneImpl::kReadyState;
    spec.successState = PitchingSceneImpl::kSuccessState;
    spec.failureState = PitchingSceneImpl::kFailureState;
    return spec;
}

} // namespace

PitchingSceneImpl::PitchingSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

PitchingSceneImpl::~PitchingSceneImpl() = default;

int PitchingSceneImpl::Init() {
    frame.Open(scene, root, PitchingSpec(), audio);
    // Open must come first because it supplies the level; each table is indexed by the strikes so
    // far, through Entry.
    const PitchLevel& tuning = root->GetGameState().GetConfig().GetPitchLevel(frame.GetLevel());
    strikeLines = tuning.strikeLine;
    foulLines = tuning.foulLine;
    ballSpeeds = tuning.ballSpeed;
    static_cast<void>(background.Start(frame.ObjectMove(0), frame.ObjectDraw(0), true));
    gauge.SetMarks(frame.ObjectMove(2), frame.ObjectDraw(2), &frame.Audio(), kPerfectSound);
    for (int k : kTargets)
        gauge.SetTarget(k);
    static_cast<void>(gauge.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    static_cast<void>(ball.Start(frame.ObjectMove(5), frame.ObjectDraw(5), true));
    pitcher.Setup(&ball, &frame.Audio(), kThrowSound);
    static_cast<void>(pitcher.Start(frame.ObjectMove(3), frame.ObjectDraw(3), true));
    batter.Setup(&ball, &frame.Audio(), kHitSound, kFoulSound);
    static_cast<void>(batter.Start(frame.ObjectMove(4), frame.ObjectDraw(4), true));
    mitt.SetBall(&ball);
    static_cast<void>(mitt.Start(frame.ObjectMove(6), frame.ObjectDraw(6), true));
    static_cast<void>(resultDisplay.Start(frame.ObjectMove(7), frame.ObjectDraw(7), true));
    static_cast<void>(board.Start(frame.ObjectMove(8), frame.ObjectDraw(8), true));
    frame.StartHelpAndBanners(9, 9);
    frame.FinishInit();
    return 0;
}

int PitchingSceneImpl::Entry(const std::vector<int>& values, int i) {
    // An empty table gives 0, and an index off either end gives the last entry, so {40, 50, 60}
    // reads 60 at 3 or at -1.
    if (values.empty())
        return 0;
    if (i < 0 || i >= static_cast<int>(values.size()))
        return values.back();
    return values[static_cast<std::size_t>(i)];
}

void PitchingSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void PitchingSceneImpl::Step(const MinigameInput& input) {
    switch (frame.Step(input)) {
    // Drops any presses and flashes left over from before play began.
    case MinigameFrame::Event::kPlayStarted:
        gauge.Reset();
        break;
    case MinigameFrame::Event::kPlay:
        Play(input);
        break;
    case MinigameFrame::Event::kHelpClosed:
    case MinigameFrame::Event::kNone:
        break;
    }
}

void PitchingSceneImpl::DescribeForPlayer(PlayerView& view) const {
    if (frame.GetState() == MinigameFrame::kHelpState)
        return;
    view.AddSprite("pitcher", PitchingPitcher::kX, PitchingPitcher::kY, pitcher.GetPose());
    const std::vector<int>& cells = gauge.GetCells();
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        view.AddSprite("gauge-cell", TimingGauge::kX, TimingGauge::CellY(k), cells[static_cast<std::size_t>(k)]);
    for (const int y : gauge.GetPressed())
        view.AddSprite("press-mark", TimingGauge::kX, y);
    if (gauge.IsRunning())
        view.AddSprite("marker", TimingGauge::kX, static_cast<int>(gauge.GetMarker()));
}

void PitchingSceneImpl::Play(const MinigameInput& input) {
    switch (frame.GetState()) {
    case kReadyState:
        if (input.leftPressed) {
            // The speed follows the strikes so far, and the gauge sound runs until Aim stops it.
            gauge.SetSpeed(BallSpeed(board.GetStrikes()));
            frame.Audio().PlaySound(kGaugeSound, true);
            gauge.Start();
            pitcher.WindUp();
            frame.SetState(kAimingState);
        }
        break;
    case kAimingState:
        Aim(input);
        break;
    case kFlightState:
        Flight();
        break;
    case kResultState:
        if (!resultDisplay.active)
            AfterResult();
        break;
    default:
        break;
    }
}

void PitchingSceneImpl::Aim(const MinigameInput& input) {
    // A press only requests a stop, which the gauge records on its own Move. The pitch is settled
    // on the first frame the gauge has halted, whether by its last press or by the marker reaching
    // the top.
    if (input.leftPressed)
        gauge.RequestStop();
    if (gauge.IsRunning())
        return;
    // The strike count is read before AddStrike, so this pitch uses the lines in force before it.
    const int strikes = board.GetStrikes();
    const int score = gauge.Score();
    pitcher.Throw(kThrowFrames);
    switch (ClassifyPitch(score, StrikeLine(strikes), FoulLine(strikes))) {
    case kPitchStrike:
        board.AddStrike();
        resultDisplay.Show(kPitchStrike);
        batter.Swing(kSwingMiss, kSwingFrames);
        break;
    case kPitchFoul:
        // A foul or a hit turns the mitt off; only a strike's ball, which the batter misses, is
        // left for the mitt to catch.
        mitt.enabled = false;
        resultDisplay.Show(kPitchFoul);
        batter.Swing(kSwingFoul, kSwingFrames);
        break;
    case kPitchHit:
        mitt.enabled = false;
        board.MarkHit();
        resultDisplay.Show(kPitchHit);
        batter.Swing(kSwingHit, kSwingFrames);
        pitcher.React(kSwingFrames);
        break;
    }
    frame.Audio().StopSound(kGaugeSound);
    frame.SetState(kFlightState);
}

void PitchingSceneImpl::Flight() {
    static constexpr int kScreen[4] = {0, 0, 639, 479};
    // The flight ends when a ball the batter touched has left the screen, or when the mitt has
    // caught it; a miss never sets contact, so a strike waits for the catch.
    const bool gone =
        batter.HasContact() && !IsPointInIntRect(static_cast<int>(ball.GetX()), static_cast<int>(ball.GetY()), kScreen);
    if (!gone && !mitt.caught)
        return;
    if (mitt.caught)
        frame.Audio().PlaySound(kCatchSound, false);
    // The lamps and the word that Aim chose appear only now.
    board.Commit();
    resultDisplay.active = true;
    frame.SetState(kResultState);
}

// Runs once the word's hold has ended. The gauge, pitcher, batter and mitt are cleared, while the
// ball and board carry over. A hit outranks any strike count, three strikes win, and otherwise
// play returns to ready under the lines for the new strike count.
void PitchingSceneImpl::AfterResult() {
    gauge.Reset();
    pitcher.Reset();
    batter.Reset();
    mitt.caught = false;
    mitt.enabled = true;
    switch (board.GetOutcome()) {
    case StrikeBoard::kWon:
        frame.Win();
        break;
    case StrikeBoard::kLost:
        frame.Lose(MinigameKeys::kFailure);
        break;
    default:
        frame.SetState(kReadyState);
        break;
    }
}
