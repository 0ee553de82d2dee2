/*
 * Drives one batting game on the shared minigame frame. Init starts every game object at its move
 * and draw priority, and each Execute turns the mouse state into input for Step. The frame reports
 * events, and play advances a state machine: wind-up, flight, the ball leaving the screen, and the
 * caption. After the caption, the result is scored and either the game ends or the next pitch is
 * built from the runs so far. The hit chosen in flight is kept in hit until the caption and the
 * scoreboard use it.
 */
#include "game/minigames/batting/BattingSceneImpl.h"

#include "engine/util/TovCollision.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/batting/BattingPitch.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <iterator>

namespace {

constexpr MinigameSound kSounds[] = {
    {BattingSceneImpl::kReleaseSound, "se151.wav"}, {BattingSceneImpl::kMissSound, "se152.wav"},
    {BattingSceneImpl::kHitSound, "se153.wav"},     {BattingSceneImpl::kTripleSound, "se154.wav"},
    {BattingSceneImpl::kHomeRunSound, "se155.wav"}, {BattingSceneImpl::kCrowdSound, "se150.wav"},
};

// Captions by hit (cells of "batting.spr").
constexpr int kMissCaption[] = {29, 30, 31, 32};
constexpr int kSingleCaption[] = {26, 27, 28, 15};
constexpr int kDoubleCaption[] = {25, 21, 22, 23, 15};
constexpr int kTripleCaption[] = {24, 21, 22, 23, 15};
constexpr int kHomeRunCaption[] = {16, 17, 18, 19, 20, 15};

MinigameSpec BattingSpec() {
    MinigameSpec spec;
    spec.name = "batting";
    spec.movePriority = MinigameKeys::kBattingMovePriority;
    spec.drawPriority = MinigameKeys::kBattingDrawPriority;
    spec.level = MinigameKeys::kBattingLevel;
    spec.result = MinigameKeys::kBattingResult;
    spec.helpPicture = "batting_h.dgf";
    spec.titleVoice = "minigame07.wav";
    spec.bgm = "music34.ogg";
    spec.sounds = kSounds;
    spec.resetFrameTimer = false;
    spec.hideCursor = true;
    spec.playState = BattingSceneImpl::kWindUpState;
    spec.successState = BattingSceneImpl::kSuccessState;
    spec.failureState = BattingSceneImpl::kFailureState;
    return spec;
}

// Singles and doubles share the plain hit sound; only triples and home runs get their own sounds.
int SoundOf(int hit) {
    switch (hit) {
    case kMiss:
        return BattingSceneImpl::kMissSound;
    case kTriple:
        return BattingSceneImpl::kTripleSound;
    case kHomeRun:
        return BattingSceneImpl::kHomeRunSound;
    default:
        return BattingSceneImpl::kHitSound;
    }
}

// Any value other than single, double, triple or home run, including kMiss, shows the miss
// caption.
void ShowCaption(BattingCaption& caption, int hit) {
    switch (hit) {
    case kSingle:
        caption.Show(kSingleCaption, static_cast<int>(std::size(kSingleCaption)));
        break;
    case kDouble:
        caption.Show(kDoubleCaption, static_cast<int>(std::size(kDoubleCaption)));
        break;
    case kTriple:
        caption.Show(kTripleCaption, static_cast<int>(std::size(kTripleCaption)));
        break;
    case kHomeRun:
        caption.Show(kHomeRunCaption, static_cast<int>(std::size(kHomeRunCaption)));
        break;
    default:
        caption.Show(kMissCaption, static_cast<int>(std::size(kMissCaption)));
        break;
    }
}

} // namespace

BattingSceneImpl::BattingSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

BattingSceneImpl::~BattingSceneImpl() = default;

int BattingSceneImpl::Init() {
    frame.Open(scene, root, BattingSpec(), audio);
    static_cast<void>(background.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    static_cast<void>(pitcher.Start(frame.ObjectMove(3), frame.ObjectDraw(3), true));
    static_cast<void>(batter.Start(frame.ObjectMove(4), frame.ObjectDraw(4), true));
    static_cast<void>(ball.Start(frame.ObjectMove(5), frame.ObjectDraw(5), true));
    static_cast<void>(scoreboard.Start(frame.ObjectMove(6), frame.ObjectDraw(6), true));
    scoreboard.clearBasesOnOut = true;
    // The caption moves at priority 9 but draws at 8. The drift spawner's sprites get priority 7,
    // while the spawner itself moves at 8.
    static_cast<void>(caption.Start(frame.ObjectMove(9), frame.ObjectDraw(8), true));
    driftSpawner.SetSpritePriorities(frame.ObjectMove(7), frame.ObjectDraw(7));
    static_cast<void>(driftSpawner.Start(frame.ObjectMove(8), true));
    frame.StartHelpAndBanners(10, 9);
    frame.FinishInit();
    return 0;
}

void BattingSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void BattingSceneImpl::Step(const MinigameInput& input) {
    // kPlayStarted builds the first pitch. Later pitches start from AfterCaption.
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kPlayStarted:
        StartPitch();
        break;
    case MinigameFrame::Event::kPlay:
        Play(input);
        break;
    case MinigameFrame::Event::kHelpClosed:
    case MinigameFrame::Event::kNone:
        break;
    }
}

// The states run from wind-up to flight, then leaving, then caption. AfterCaption then returns to
// wind-up or ends the game. Other states are left to the frame.
void BattingSceneImpl::Play(const MinigameInput& input) {
    switch (frame.GetState()) {
    case kWindUpState:
        if (pitcher.IsReleased()) {
            frame.Audio().PlaySound(kReleaseSound, false);
            batter.Ready();
            frame.SetState(kFlightState);
        }
        break;
    case kFlightState:
        InFlight(input);
        break;
    case kLeavingState:
        // The caption waits until the ball is off screen. A hit ball flies left and up; a missed
        // ball keeps moving right.
        if (!BallOnScreen()) {
            ShowCaption(caption, hit);
            frame.SetState(kCaptionState);
        }
        break;
    case kCaptionState:
        if (caption.IsDone())
            AfterCaption();
        break;
    default:
        break;
    }
}

void BattingSceneImpl::InFlight(const MinigameInput& input) {
    // The press is judged in the frame it arrives. The state leaves flight at once, so each pitch
    // allows one swing.
    if (input.leftPressed) {
        hit = batter.Swing(ball);
        frame.Audio().PlaySound(SoundOf(hit), false);
        frame.SetState(kLeavingState);
        return;
    }
    // There is no return here, so the crowd check still runs in the frame the ball leaves.
    if (!BallOnScreen()) {
        hit = kMiss;
        frame.SetState(kLeavingState);
    }
    // Now and then the crowd: never over itself, panned somewhere between the stands.
    if (!frame.Audio().IsSoundPlaying(kCrowdSound) && TovRandom::NextBelow(100) == 0) {
        const int pan = static_cast<int>(TovRandom::NextBelow(40)) - 20;
        frame.Audio().SetSoundPan(kCrowdSound, pan);
        frame.Audio().PlaySound(kCrowdSound, false);
    }
}

void BattingSceneImpl::AfterCaption() {
    // Reset keeps the ball's position and behaviours, so the next build stacks onto the same ball.
    ball.Reset();
    pitcher.Reset();
    batter.Reset();
    caption.Clear();
    scoreboard.AddResult(hit);
    // One pitch can never bring both; the failure is tested first.
    if (scoreboard.GetOutsLeft() == 0)
        frame.Lose(MinigameKeys::kFailure);
    else if (scoreboard.GetRuns() >= kRunsToWin)
        frame.Win();
    else
        StartPitch();
}

void BattingSceneImpl::StartPitch() {
    // The pitch is built before the pitcher takes the ball, so the new behaviours are in place
    // when the wind-up ends and Launch runs.
    BuildBattingPitch(frame.GetLevel(), ball, scoreboard.GetRuns());
    pitcher.StartPitch(&ball);
    frame.SetState(kWindUpState);
}

bool BattingSceneImpl::BallOnScreen() const {
    // Uses the truncated position, tested against the rectangle 0, 0, 640, 480.
    return IsPointInRect(static_cast<float>(ball.GetX()), static_cast<float>(ball.GetY()), 0.0f, 0.0f, 640.0f, 480.0f);
}

void BattingSceneImpl::DescribeForPlayer(PlayerView& view) const {
    if (!ball.IsActive())
        return;
    // Reads what the last Draw recorded, so this shows the ball as last drawn, not after later
    // moves.
    for (const BallDrawer::Copy& copy : ball.GetDrawer()->GetDrawn())
        view.AddSprite("ball", copy.x, copy.y);
}
