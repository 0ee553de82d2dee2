#pragma once
// The work of the maze scene on the minigame frame: the map named by "MazeScene::MapFileName", the field
// with the hero, the seconds left counting down in the top right corner and a tick every 22 frames of play.
// States: 0 help, 1 START, 2 play, 3 success, 4 failure. Members in the order their objects must run
// and draw at equal priorities (the counter under the banners, the help picture over them).
// Main thread only.

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/common/RollingCounter.h"
#include "game/minigames/maze/MazeField.h"
#include "game/minigames/maze/MazeHero.h"

class GameRoot;
class MazeScene;
struct PlayerView;
class SceneBase;

class MazeSceneImpl {
public:
    static constexpr const char* kDefaultMap = "maze01.map";
    static constexpr int kDefaultGameTime = 60;
    static constexpr int kTurnSound = 19;
    static constexpr int kBumpSound = 20;
    static constexpr int kTickSound = 21;
    static constexpr int kTickFrames = 20;

    // audio: null for the root's players.
    MazeSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~MazeSceneImpl();
    MazeSceneImpl(const MazeSceneImpl&) = delete;
    MazeSceneImpl& operator=(const MazeSceneImpl&) = delete;

    int Init();
    void Execute();
    // One pass with this input (Execute reads it from the root's mouse).
    void Step(const MinigameInput& input);
    // Once the field shows (from the first click): the hero at the screen's centre ("hero", id the
    // direction he faces) and every cell whose centre is on the screen, at that centre, as it looks: a
    // prop ("wall"), a goal tile ("goal") or plain floor ("floor"). Cells off the screen are left out.
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    MinigameFrame& GetFrame() { return frame; }
    const TovQuarterMapFile& GetMap() const { return map; }
    RollingCounter& GetTimer() { return timer; }
    MazeField& GetField() { return field; }
    MazeHero& GetHero() { return hero; }
    const MazeHero& GetHero() const { return hero; }
    int GetTick() const { return tick; }

private:
    void Play();

    TovQuarterMapFile map;
    RollingCounter timer;
    MinigameFrame frame;
    MazeField field;
    MazeHero hero;
    int tick = kTickFrames;
    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
};
