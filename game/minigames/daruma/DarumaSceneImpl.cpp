/*
 * Sets up the daruma game on MinigameFrame. Init loads the tuning's map, the figures and the
 * field, and starts help and banners. Each Execute turns the mouse into input for Step, which
 * registers the field when help closes, makes the watcher active when play starts and runs Play
 * during play. Play moves the hero from the buttons, then judges goal, being seen, bumping and
 * falling behind, in that order. Caught and left behind wait for their sound before the frame
 * reports the loss.
 */
#include "game/minigames/daruma/DarumaSceneImpl.h"

#include "game/minigames/common/QuarterField.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

constexpr int kPathColumn = 2;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// A figure where the field drew it, and the sign over its head.
void DescribeFigure(const DarumaCharacter& figure, const char* name, int ox, int oy, PlayerView& view) {
    int x = 0, y = 0;
    figure.GetScreenPosition(x, y);
    x += ox;
    y += oy;
    view.AddSprite(name, x, y, figure.GetPose());
    // Same offset as DarumaCharacter::Draw, so the reported sign sits where it is drawn.
    if (figure.GetEffectType() != 0)
        view.AddSprite("sign", x + DarumaCharacter::kSignDx, y + DarumaCharacter::kSignDy, figure.GetEffectType());
}

constexpr MinigameSound kSounds[] = {
    {DarumaSceneImpl::kCaughtSound, "se550.wav"},
    {DarumaSceneImpl::kLeftBehindSound, "se551.wav"},
};

MinigameSpec DarumaSpec() {
    MinigameSpec spec;
    spec.name = "daruma";
    spec.movePriority = MinigameKeys::kDarumaMovePriority;
    spec.drawPriority = MinigameKeys::kDarumaDrawPriority;
    spec.result = MinigameKeys::kDarumaResult;
    spec.helpPicture = "daruma_h.dgf";
    spec.bgm = "music40.ogg";
    spec.sounds = kSounds;
    spec.hideCursor = true;
    spec.successState = 5;
    spec.failureState = 6;
    return spec;
}

} // namespace

DarumaSceneImpl::DarumaSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

DarumaSceneImpl::~DarumaSceneImpl() = default;

int DarumaSceneImpl::Init() {
    frame.Open(scene, root, DarumaSpec(), audio);
    const DarumaRecord& tuning = root->GetGameState().GetConfig().GetDaruma();
    static_cast<void>(map.Load(tuning.mapFile.c_str())); // a missing map: an empty field, no goal
    hero.Load();
    hero.SetMap(&map);
    // Both figures start on one point. The bump check catches a hero less than a cell below the
    // watcher, so play relies on the lead the watcher climbs between the help's closing and play,
    // while its countdown waits for active.
    oni.Load(&map, tuning.walkCount[0], tuning.walkCount[1], tuning.sellingCount[0], tuning.sellingCount[1]);
    field.Setup(&map);
    static_cast<void>(field.Start(frame.ObjectMove(1), frame.ObjectDraw(1), false));
    field.SetHero(&hero);
    field.SetOni(&oni);
    frame.StartHelpAndBanners(2, 2);
    frame.FinishInit();
    caught = false;
    return 0;
}

void DarumaSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void DarumaSceneImpl::Step(const MinigameInput& input) {
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kHelpClosed:
        field.RegisterTasks();
        break;
    case MinigameFrame::Event::kPlayStarted:
        oni.active = true;
        break;
    case MinigameFrame::Event::kPlay:
        Play(input);
        break;
    case MinigameFrame::Event::kNone:
        break;
    }
}

void DarumaSceneImpl::DescribeForPlayer(PlayerView& view) const {
    // Offsets stay 0 until the field draws, and that only follows the help.
    if (frame.GetState() == MinigameFrame::kHelpState)
        return;
    const int ox = field.GetOffsetX();
    const int oy = field.GetOffsetY();
    DescribeFigure(hero, "hero", ox, oy, view);
    if (oni.GetState() != DarumaOni::kGone)
        DescribeFigure(oni, "watcher", ox, oy, view);
    // The whole map is scanned on each call; a goal is reported only when its screen point lies
    // inside 640 by 480.
    for (int cy = 0; cy < map.GetHeight(); ++cy) {
        for (int cx = 0; cx < map.GetWidth(); ++cx) {
            if (!QuarterField::IsGoal(map, cx, cy))
                continue;
            int sx = 0, sy = 0;
            map.CellToScreen(cx, cy, sx, sy);
            sx += ox;
            sy += oy;
            if (sx >= 0 && sx < kScreenWidth && sy >= 0 && sy < kScreenHeight)
                view.AddSprite("goal", sx, sy);
        }
    }
}

void DarumaSceneImpl::Play(const MinigameInput& input) {
    const int state = frame.GetState();
    // The end states only wait. Once the sound stops, caught reports kCaught and left behind
    // reports kFailure.
    if (state == kCaughtState || state == kLeftBehindState) {
        const int sound = state == kCaughtState ? kCaughtSound : kLeftBehindSound;
        if (!frame.Audio().IsSoundPlaying(sound)) {
            caught = state == kCaughtState;
            frame.Lose(caught ? MinigameKeys::kCaught : MinigameKeys::kFailure, false);
        }
        return;
    }
    // Advance acts on every held frame, Hide only on a new press; both come before the checks, so
    // they see this frame's moves.
    if (input.leftHeld)
        hero.Advance();
    if (input.rightPressed)
        hero.Hide();
    int onix = 0, oniy = 0;
    oni.GetPosition(onix, oniy);
    // With 16-pixel cells, x 40 is column 2, the path.
    const int cx = hero.GetX() / QuarterField::kCellPixels;
    const int cy = hero.GetY() / QuarterField::kCellPixels;
    if (QuarterField::IsGoal(map, cx, cy)) {
        frame.Win();
    } else if (oni.GetState() == DarumaOni::kLookingBack && cx == kPathColumn) {
        oni.Catch();
        CatchHero();
    } else if (hero.GetY() < oniy + QuarterField::kCellPixels) {
        oni.CatchFacing();
        CatchHero();
    } else if (hero.GetY() - oniy > kMaxBehind) {
        frame.Audio().StopBgm();
        oni.Vanish();
        hero.Lose();
        frame.Audio().PlaySound(kLeftBehindSound, false);
        frame.SetState(kLeftBehindState);
    }
}

// The stopped hero ignores Advance and Hide; the new state makes later Play calls only wait for
// the sound.
void DarumaSceneImpl::CatchHero() {
    hero.Stop();
    frame.Audio().StopBgm();
    frame.Audio().PlaySound(kCaughtSound, false);
    frame.SetState(kCaughtState);
}
