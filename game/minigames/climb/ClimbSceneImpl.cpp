/*
 * Runs the climb minigame on a MinigameFrame. Init opens the frame, starts the wall, the hero and
 * the spawner in the frame's object slots 1 to 4, and reads the level's tuning. Each frame,
 * Execute turns the mouse into input and Step reacts to the event the frame returns. The scene
 * drives the parts through flags they expose (the spawner's running and the wall's scrolling) and
 * through the hero's climbing calls. Play handles lane clicks, checks for hits, counts scrollLeft
 * down and detects the win.
 */
#include "game/minigames/climb/ClimbSceneImpl.h"

#include "engine/log/TovLog.h"
#include "game/minigames/common/CellDraw.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

constexpr MinigameSound kSounds[] = {
    {ClimbSceneImpl::kLaneSound, "se250.wav"},
    {ClimbSceneImpl::kWaveSound, "se251.wav"},
};

MinigameSpec ClimbSpec() {
    MinigameSpec spec;
    spec.name = "climb";
    spec.movePriority = MinigameKeys::kClimbMovePriority;
    spec.drawPriority = MinigameKeys::kClimbDrawPriority;
    spec.level = MinigameKeys::kClimbLevel;
    spec.result = MinigameKeys::kClimbResult;
    spec.helpPicture = "climb_h.dgf";
    spec.titleVoice = "minigame05.wav";
    spec.bgm = "music35.ogg";
    spec.sounds = kSounds;
    return spec;
}

} // namespace

ClimbSceneImpl::ClimbSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

ClimbSceneImpl::~ClimbSceneImpl() = default;

int ClimbSceneImpl::Init() {
    frame.Open(scene, root, ClimbSpec(), audio);
    // Slot 1 for the wall and slot 2 for the hero, so the hero moves and draws at the later
    // priorities if the frame orders slots that way.
    static_cast<void>(wall.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    static_cast<void>(hero.Start(frame.ObjectMove(2), frame.ObjectDraw(2), true));
    hero.SetSound(&frame.Audio(), kLaneSound);
    const ClimbLevel& tuning = root->GetGameState().GetConfig().GetClimbLevel(frame.GetLevel());
    spawner.SetChildPriorities(frame.ObjectMove(3), frame.ObjectDraw(3));
    static_cast<void>(spawner.Start(frame.ObjectMove(4), true));
    // Started but kept idle, so no wave falls under the help picture; play sets it running.
    spawner.running = false;
    // The speed ramps from the level's minimum to its maximum over needFrame frames.
    spawner.StartSpeed(static_cast<float>(tuning.minSpeed), static_cast<float>(tuning.maxSpeed), tuning.needFrame);
    spawner.SetSound(&frame.Audio(), kWaveSound);
    // The countdown reaches the top only by counting down to 0: below 1 the game could never end.
    scrollLeft = tuning.scroll;
    if (scrollLeft < 1) {
        TovLog::Printf("climb: scroll %d of level %d is below 1; 1 is used", scrollLeft, frame.GetLevel());
        scrollLeft = 1;
    }
    frame.StartHelpAndBanners(5, 4);
    frame.FinishInit();
    return 0;
}

void ClimbSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void ClimbSceneImpl::Step(const MinigameInput& input) {
    // The frame decides the state first; the climb's own logic runs only on the event it returns.
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kPlayStarted:
        spawner.running = true;
        wall.scrolling = true;
        hero.StartClimbing();
        break;
    case MinigameFrame::Event::kPlay:
        Play(input);
        break;
    case MinigameFrame::Event::kHelpClosed:
    case MinigameFrame::Event::kNone:
        break;
    }
}

void ClimbSceneImpl::Play(const MinigameInput& input) {
    // Left wins when both buttons are pressed in the same frame.
    if (input.leftPressed)
        hero.MoveLeft();
    else if (input.rightPressed)
        hero.MoveRight();
    // The hit check comes before the countdown and before the win test, so a hit on the frame the
    // wall stops still loses.
    if (spawner.CheckHit(hero)) {
        spawner.running = false;
        spawner.FreezeAll();
        wall.scrolling = false;
        hero.StopClimbing();
        frame.Lose(MinigameKeys::kFailure);
        return;
    }
    --scrollLeft;
    // Worked example: with scroll 600, the 600th play frame requests the top, and the spawner
    // stops on the 800th (scrollLeft -200).
    if (scrollLeft == 0)
        wall.RequestTop();
    if (scrollLeft == -kSpawnAfterTop)
        spawner.running = false;
    // The wall clears scrolling itself kStopFrames after the top segment has entered; seeing it
    // cleared is the win.
    if (!wall.scrolling) {
        hero.StopClimbing();
        frame.Win();
    }
}

void ClimbSceneImpl::DescribeForPlayer(PlayerView& view) const {
    view.AddSprite("hero", hero.GetX(), ClimbHero::kY);
    for (const auto& object : spawner.GetObjects()) {
        TovRect r;
        // Gone objects, objects whose cell the sheet lacks and objects not on the screen are left
        // out.
        if (object->gone || !object->GetDrawnRect(r) || !CellDraw::IsOnScreen(r))
            continue;
        // The float y is truncated to an int for the view.
        view.AddSprite("object", object->x, static_cast<int>(object->y), object->cell);
    }
}
