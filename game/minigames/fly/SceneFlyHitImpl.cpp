/*
 * Runs the fly scene on the minigame frame. Init loads the level's spawn file, starts the
 * background, time counter, fly list and manager on the frame's object slots, and resets the hit
 * count. Each Execute turns the mouse into input, and Step acts on the frame's event: closing help
 * sets the swatter cursor, the start of play activates the manager and counter, play runs Play,
 * and the first step after the result is written puts the plain cursor back once. Play swats on a
 * left press, counts the flies that have finished, and decides time-up, win and loss.
 */
#include "game/minigames/fly/SceneFlyHitImpl.h"

#include "game/minigames/common/CellDraw.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <algorithm>
#include <cmath>

namespace {

// Pairs the sound ids that Swat plays with their wave files.
constexpr MinigameSound kSounds[] = {
    {SceneFlyHitImpl::kHitSound, "se400.wav"},
    {SceneFlyHitImpl::kMissSound, "se401.wav"},
};

MinigameSpec FlySpec() {
    MinigameSpec spec;
    spec.name = "fly";
    spec.movePriority = MinigameKeys::kFlyHitMovePriority;
    spec.drawPriority = MinigameKeys::kFlyHitDrawPriority;
    spec.level = MinigameKeys::kFlyHitLevel;
    spec.result = MinigameKeys::kFlyHitResult;
    spec.helpPicture = "fry_h.dgf";
    spec.titleVoice = "minigame03.wav";
    spec.bgm = "music30.ogg";
    spec.sounds = kSounds;
    spec.resetFrameTimer = false;
    return spec;
}

} // namespace

SceneFlyHitImpl::SceneFlyHitImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

SceneFlyHitImpl::~SceneFlyHitImpl() = default;

int SceneFlyHitImpl::Init() {
    frame.Open(scene, root, FlySpec(), audio);
    const std::string& file = root->GetGameState().GetConfig().GetFlyDataFile(frame.GetLevel());
    static_cast<void>(spawnData.Load(file.c_str())); // logged; no flies and the default length
    static_cast<void>(background.Start(frame.ObjectMove(0), frame.ObjectDraw(0), true));
    // This must follow Load, because the counter starts from the spawn data's length, whether read
    // from the file or the default.
    static_cast<void>(timeCounter.Setup("micomsys.spr", 19, spawnData.GetLength(), 60));
    timeCounter.SetPosition(640, 32);
    static_cast<void>(timeCounter.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    static_cast<void>(flies.Start(frame.ObjectMove(3), frame.ObjectDraw(2), true));
    frame.StartHelpAndBanners(5, 4);
    // The manager gets the spawn records and the list it fills; it is made active only when play
    // starts.
    manager.Setup(&spawnData, &flies);
    static_cast<void>(manager.Start(frame.ObjectMove(2), true));
    frame.FinishInit();
    hits = 0;
    return 0;
}

void SceneFlyHitImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void SceneFlyHitImpl::Step(const MinigameInput& input) {
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kHelpClosed:
        root->GetCursor().LoadSprite("flysys.spr");
        root->GetCursor().SetShape(kSwatterShape);
        break;
    case MinigameFrame::Event::kPlayStarted:
        manager.active = true;
        timeCounter.running = true;
        timeCounter.visible = true;
        // Cleared so that the time-up branch in Play runs once for each play.
        timeUpHandled = false;
        break;
    case MinigameFrame::Event::kPlay:
        Play(input);
        break;
    case MinigameFrame::Event::kNone:
        // The ended flag keeps the cursor reset and the stop of the music to one pass after the
        // result is written.
        if (frame.HasWrittenResult() && !ended) {
            // No sprite cursor until a later scene picks one.
            ended = true;
            root->GetCursor().LoadSprite("mouse.spr");
            root->GetCursor().SetShape(MouseCursor::kNoShape);
            frame.Audio().StopBgm();
        }
        break;
    }
    // This runs on every step, whatever the event. A flash stays listed, and so described to the
    // player, until its one-shot animation ends.
    std::erase_if(flashes, [](const std::shared_ptr<SwatFlash>& f) { return f->IsAnimationEnd(); });
}

void SceneFlyHitImpl::Swat(int x, int y) {
    root->GetCursor().SetShape(kSwingShape);
    // The box is centred on the press: a swat at (100, 200) tests (76, 168) to (124, 232). A
    // result of 0 means no fly took the strike.
    const int n = flies.HitTest(x - kSwatHalfWidth, y - kSwatHalfHeight, x + kSwatHalfWidth, y + kSwatHalfHeight);
    if (n == 0) {
        frame.Audio().PlaySound(kMissSound, false);
        return;
    }
    // Only one flash is made per counted swat, however many flies it struck.
    auto flash = std::make_shared<SwatFlash>();
    flash->Setup(x, y);
    static_cast<void>(flash->Start(frame.ObjectMove(4), frame.ObjectDraw(3), true));
    flashes.push_back(std::move(flash));
    frame.Audio().PlaySound(kHitSound, false);
}

void SceneFlyHitImpl::Play(const MinigameInput& input) {
    if (input.leftPressed)
        Swat(input.x, input.y);
    // RemoveFinished's count is added each step, so hits grows as the flies fall away.
    hits += flies.RemoveFinished();
    // When the counter first reads 0, every fly leaves and spawning stops. The return skips the
    // win and loss checks on that step.
    if (timeCounter.GetValue() == 0 && !timeUpHandled) {
        flies.AllLeave();
        manager.active = false;
        timeUpHandled = true;
        return;
    }
    // Winning means every record in the spawn file has been counted. Stopping the counter here
    // keeps the loss check below, which needs a stopped counter, from firing.
    if (hits == spawnData.GetRecordCount()) {
        timeCounter.running = false;
        manager.active = false;
        frame.Win();
        return;
    }
    // Loss needs three things: the counter has stopped, its full frame count has elapsed, and the
    // list holds no fly.
    if (!timeCounter.running && timeCounter.GetElapsed() >= timeCounter.GetFrames() && flies.IsEmpty()) {
        flies.Clear();
        frame.Lose(MinigameKeys::kFailure);
    }
}

void SceneFlyHitImpl::DescribeForPlayer(PlayerView& view) const {
    for (std::size_t i = 0; i < flies.GetCount(); ++i) {
        // Flies not drawn on the last frame are skipped.
        if (!flies.WasDrawn(i))
            continue;
        const FlyBase& fly = flies.GetFly(i);
        const FlyMotion& m = fly.GetMotion();
        // Turned as it flies: left out only once no way of turning it could bring a pixel onto the screen.
        TovRect reach;
        if (!CellDraw::TurnedBounds(fly.GetSprite().GetCurrentSurface(), m.x, m.y, reach) ||
            !CellDraw::IsOnScreen(reach))
            continue;
        // The float position is rounded to the nearest pixel, halves away from zero: 12.5 gives
        // 13.
        view.AddSprite("fly", static_cast<int>(std::lround(m.x)), static_cast<int>(std::lround(m.y)));
    }
    for (const auto& flash : flashes)
        view.AddSprite("flash", flash->GetX(), flash->GetY());
}
