/*
 * Builds the bug game on the shared minigame frame and drives its states. Init opens the frame
 * first, then starts the scenery, drift, arc timer, catcher, spawner and counter at the frame's
 * object priorities. It also wires the spawner to the level's rules, the counter and the sounds.
 * Each frame, Execute turns the mouse into input for Step, which reacts to the frame's event. When
 * play starts, the catcher, timer and spawner are switched on. Play frames run the catch test
 * until the count or the time ends play, then the wind-down runs until no bug remains and reports
 * a win or a loss.
 */
#include "game/minigames/musi/MusiSceneImpl.h"

#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

constexpr const char* kSheet = "musi001.spr";

// These are the ids that SetSounds hands the spawner, so CheckCatch plays these files.
constexpr MinigameSound kSounds[] = {
    {MusiSceneImpl::kCaughtSound, "se450.wav"},
    {MusiSceneImpl::kBadSound, "se451.wav"},
    {MusiSceneImpl::kBumpSound, "se452.wav"},
};

MinigameSpec MusiSpec() {
    MinigameSpec spec;
    spec.name = "musi";
    spec.movePriority = MinigameKeys::kMusiMovePriority;
    spec.drawPriority = MinigameKeys::kMusiDrawPriority;
    spec.level = MinigameKeys::kMusiLevel;
    spec.result = MinigameKeys::kMusiResult;
    spec.helpPicture = "musi_h.dgf";
    spec.titleVoice = "minigame08.wav";
    spec.bgm = "music37.ogg";
    spec.sounds = kSounds;
    spec.playState = MusiSceneImpl::kPlayState;
    spec.successState = MusiSceneImpl::kSuccessState;
    spec.failureState = MusiSceneImpl::kFailureState;
    return spec;
}

} // namespace

MusiSceneImpl::MusiSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

MusiSceneImpl::~MusiSceneImpl() = default;

int MusiSceneImpl::Init() {
    // Opened first because every ObjectMove and ObjectDraw slot below comes from the frame, and
    // its level picks the rules and the tuning.
    frame.Open(scene, root, MusiSpec(), audio);
    backdrop.Setup(kSheet, 0, 0, 0);
    static_cast<void>(backdrop.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    middleground.Setup(kSheet, 1, 0, 32);
    static_cast<void>(middleground.Start(frame.ObjectMove(4), frame.ObjectDraw(4), true));
    foreground.Setup(kSheet, 2, 0, 225);
    // The foreground draws in slot 6, between the bugs' rising slot 5 and falling slot 8 given to
    // spawner.Setup below.
    static_cast<void>(foreground.Start(frame.ObjectMove(5), frame.ObjectDraw(6), true));
    static_cast<void>(drift.Start(frame.ObjectMove(3), frame.ObjectDraw(3), true));
    // A level outside 0..2 gives null rules, and the spawner then releases nothing.
    spawner.SetRules(BugRulesForLevel(frame.GetLevel()));
    const MusiLevel& tuning = root->GetGameState().GetConfig().GetMusiLevel(frame.GetLevel());
    catchTarget = tuning.catchNum;
    arcTimer.Setup(tuning.timeLimit);
    spawner.SetSounds(&frame.Audio(), kCaughtSound, kBadSound, kBumpSound);
    static_cast<void>(arcTimer.Start(frame.ObjectMove(2), frame.ObjectDraw(2), true));
    catcher.SetMouse(&root->GetCursor().GetMouse());
    static_cast<void>(catcher.Start(frame.ObjectMove(8), frame.ObjectDraw(7), true));
    spawner.SetCounter(&counter);
    // Setup comes before Start, so the first release already has its priorities. The spawner only
    // moves, so it gets no draw slot.
    spawner.Setup(frame.ObjectMove(7), frame.ObjectDraw(5), frame.ObjectDraw(8));
    static_cast<void>(spawner.Start(frame.ObjectMove(6), true));
    static_cast<void>(counter.Start(frame.ObjectMove(9), frame.ObjectDraw(9), true));
    frame.StartHelpAndBanners(0xa, 0xa);
    frame.FinishInit();
    return 0;
}

void MusiSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void MusiSceneImpl::Step(const MinigameInput& input) {
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kPlayStarted:
        catcher.active = true;
        arcTimer.Start();
        spawner.active = true;
        break;
    case MinigameFrame::Event::kPlay:
        // kPlay arrives in both play and wind-down, and the frame's state picks which to run.
        if (frame.GetState() == kPlayState)
            Play();
        else
            WindDown();
        break;
    case MinigameFrame::Event::kHelpClosed:
    case MinigameFrame::Event::kNone:
        break;
    }
}

void MusiSceneImpl::Play() {
    // The end test comes before this frame's catches. The frame that reaches the target still
    // catches, and play ends on the next frame. A framesLeft of 0 still plays.
    if (counter.target < catchTarget && arcTimer.framesLeft >= 0) {
        counter.Add(spawner.CheckCatch(catcher));
        return;
    }
    arcTimer.Stop();
    // Only releases stop: bugs already out keep flying, so WindDown can still catch them.
    spawner.active = false;
    frame.SetState(kWindDownState);
}

void MusiSceneImpl::WindDown() {
    // Only flying bugs keep the wind-down going; spilled bugs are not counted.
    if (spawner.BugCount() > 0) {
        counter.Add(spawner.CheckCatch(catcher));
        return;
    }
    catcher.active = false;
    // The result is judged on target, not on the shown number, which may still be rolling.
    if (counter.target >= catchTarget)
        frame.Win();
    else
        frame.Lose(MinigameKeys::kFailure);
}

void MusiSceneImpl::DescribeForPlayer(PlayerView& view) const {
    view.AddSprite("catcher", catcher.x, catcher.y);
    constexpr int kScreenHeight = 480;
    for (const auto& bug : spawner.GetBugs()) {
        const TovRect r = bug->Rect();
        // Visibility uses the bug's 40-pixel rectangle: a bug at y -15 has a bottom of 5 and is
        // kept.
        if (r.bottom <= 0 || r.top >= kScreenHeight || bug->IsGone())
            continue;
        // A rising bug is drawn behind the foreground: seen once its middle is above the foreground's edge.
        if (bug->state == FlyingBug::kRising) {
            // The foreground sits at y 225, so a rising bug is listed once its y is under 225.
            if (bug->y < foreground.GetY())
                view.AddSprite("rising-bug", bug->x, bug->y, bug->kind);
            continue;
        }
        view.AddSprite("bug", bug->x, bug->y, bug->kind);
    }
}
