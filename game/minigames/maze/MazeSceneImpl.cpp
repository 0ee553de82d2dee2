/*
 * Builds the maze minigame on a MinigameFrame and steps it once a frame. Init loads the map named
 * in the scene parameters and wires the hero to that map, to the field and to the frame's sound
 * players. It also sets up the countdown counter, the help picture and the banners. Step turns the
 * frame's events into game actions: the field registers when the help closes, and the hero and the
 * timer start with play. During play, held buttons request turns before Play checks the goal, then
 * the time, then the tick.
 */
#include "game/minigames/maze/MazeSceneImpl.h"

#include "game/minigames/common/QuarterField.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

// The ids here are the same ids passed to the hero for his turn and bump sounds.
constexpr MinigameSound kSounds[] = {
    {MazeSceneImpl::kTurnSound, "se200.wav"},
    {MazeSceneImpl::kBumpSound, "se201.wav"},
    {MazeSceneImpl::kTickSound, "se008.wav"},
};

MinigameSpec MazeSpec() {
    MinigameSpec spec;
    spec.name = "maze";
    spec.movePriority = MinigameKeys::kMazeMovePriority;
    spec.drawPriority = MinigameKeys::kMazeDrawPriority;
    spec.result = MinigameKeys::kMazeResult;
    spec.helpPicture = "maze_h.dgf";
    spec.titleVoice = "minigame04.wav";
    spec.bgm = "music36.ogg";
    spec.sounds = kSounds;
    return spec;
}

} // namespace

MazeSceneImpl::MazeSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

MazeSceneImpl::~MazeSceneImpl() = default;

int MazeSceneImpl::Init() {
    // The frame is opened first because it supplies the audio and the object lists that the
    // objects below start in.
    frame.Open(scene, root, MazeSpec(), audio);
    const SceneParameterStore& store = root->GetParameters();
    const std::string mapName = store.Get(MinigameKeys::kMazeMapFileName, kDefaultMap);
    static_cast<void>(map.Load(mapName.c_str())); // a missing map leaves an empty field: only time can end it
    hero.Load();
    hero.SetMap(&map);
    // frame.Audio() is used, so the hero plays through the players the frame was opened with.
    hero.SetSounds(&frame.Audio(), kTurnSound, kBumpSound);
    field.Setup(&map);
    static_cast<void>(field.Start(frame.ObjectMove(1), frame.ObjectDraw(1), false));
    field.SetHero(&hero);
    // The time limit in seconds comes from the parameters, with 60 as the default.
    const int seconds = store.Get(MinigameKeys::kMazeGameTime, kDefaultGameTime);
    static_cast<void>(timer.Setup("micomsys.spr", 19, seconds, 60));
    timer.SetPosition(640, 32);
    static_cast<void>(timer.Start(frame.ObjectMove(2), frame.ObjectDraw(2), true));
    frame.StartHelpAndBanners(2, 2);
    tick = kTickFrames;
    frame.FinishInit();
    return 0;
}

void MazeSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void MazeSceneImpl::Step(const MinigameInput& input) {
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kHelpClosed:
        field.RegisterTasks();
        break;
    case MinigameFrame::Event::kPlayStarted:
        hero.StartWalking();
        timer.running = true;
        timer.visible = true;
        break;
    // When both buttons are held, the left turn wins.
    case MinigameFrame::Event::kPlay:
        if (input.leftHeld)
            hero.RequestLeftTurn();
        else if (input.rightHeld)
            hero.RequestRightTurn();
        Play();
        break;
    case MinigameFrame::Event::kNone:
        break;
    }
}

void MazeSceneImpl::Play() {
    // The goal is checked before the time, so reaching it on the frame the time runs out still
    // wins.
    if (hero.IsAtGoal()) {
        timer.running = false; // it keeps showing the seconds left
        frame.Win();
        return;
    }
    // Losing needs the counter to have stopped and its elapsed frames to have reached its total.
    if (!timer.running && timer.GetElapsed() >= timer.GetFrames()) {
        hero.StopWalking();
        frame.Lose(MinigameKeys::kFailure);
        return;
    }
    // From 20 the tick counts down to -1 over 21 passes and sounds on the 22nd.
    if (tick < 0) {
        frame.Audio().PlaySound(kTickSound, false);
        tick = kTickFrames;
    } else {
        --tick;
    }
}

void MazeSceneImpl::DescribeForPlayer(PlayerView& view) const {
    // The field is drawn once the help picture has been clicked away.
    if (frame.GetState() == MinigameFrame::kHelpState)
        return;
    // The camera as the field draws it: the hero at the screen's centre.
    int hx = 0, hy = 0;
    hero.GetScreenPosition(hx, hy);
    // The hero is always listed at (320, 240) because MazeField::Draw centres the camera on him.
    view.AddSprite("hero", 320, 240, hero.GetWalker().GetDirection());
    for (int cy = 0; cy < map.GetHeight(); ++cy) {
        for (int cx = 0; cx < map.GetWidth(); ++cx) {
            int sx = 0, sy = 0;
            map.CellToScreen(cx, cy, sx, sy);
            // This is the same offset as MazeField::Draw. With the hero at (400, 300), a cell at
            // (500, 260) lands at (420, 200).
            sx += 320 - hx;
            sy += 240 - hy;
            if (sx < 0 || sx >= 640 || sy < 0 || sy >= 480)
                continue;
            // A blocked cell counts as a wall even if it is also a goal.
            const char* look = QuarterField::IsWalkBlocked(map, cx, cy) ? "wall"
                               : QuarterField::IsGoal(map, cx, cy)      ? "goal"
                                                                        : "floor";
            view.AddSprite(look, sx, sy);
        }
    }
}
