#include "game/minigames/daruma/DarumaSceneImpl.h"

#include "game/minigames/common/QuarterField.h"
#include "game/shell/GameRoot.h"
#include "game/world/MinigameKeys.h"

namespace {

constexpr int kPathColumn = 2;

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

void DarumaSceneImpl::Play(const MinigameInput& input) {
    const int state = frame.GetState();
    if (state == kCaughtState || state == kLeftBehindState) {
        const int sound = state == kCaughtState ? kCaughtSound : kLeftBehindSound;
        if (!frame.Audio().IsSoundPlaying(sound)) {
            caught = state == kCaughtState;
            frame.Lose(caught ? MinigameKeys::kCaught : MinigameKeys::kFailure, false);
        }
        return;
    }
    if (input.leftHeld)
        hero.Advance();
    if (input.rightPressed)
        hero.Hide();
    int onix = 0, oniy = 0;
    oni.GetPosition(onix, oniy);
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

void DarumaSceneImpl::CatchHero() {
    hero.Stop();
    frame.Audio().StopBgm();
    frame.Audio().PlaySound(kCaughtSound, false);
    frame.SetState(kCaughtState);
}
