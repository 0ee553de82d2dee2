#pragma once
// The work of the climb scene on the minigame frame: the wall and the hero are visible (not moving) under
// the help picture; play starts the wall, the hero and the spawner; a hit freezes everything and loses;
// `scroll` frames of play request the top of the wall, the spawner stops 200 frames after that, and the
// wall stopping at its top wins. States: 0 help, 1 START, 2 play, 3 success, 4 failure.
// Main thread only.

#include "game/minigames/climb/ClimbHero.h"
#include "game/minigames/climb/ClimbSpawner.h"
#include "game/minigames/climb/ClimbWall.h"
#include "game/minigames/common/MinigameFrame.h"

class GameRoot;
struct PlayerView;
class SceneBase;

class ClimbSceneImpl {
public:
    static constexpr int kLaneSound = 19;
    static constexpr int kWaveSound = 20;
    // Frames of play after the top was requested until the spawner stops.
    static constexpr int kSpawnAfterTop = 200;

    // audio: null for the root's players.
    ClimbSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~ClimbSceneImpl();
    ClimbSceneImpl(const ClimbSceneImpl&) = delete;
    ClimbSceneImpl& operator=(const ClimbSceneImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // The hero ("hero", at his lane x as drawn, between lanes while he moves) and the falling objects whose
    // pictures have a row on the screen ("object", id its cell). Objects whose pictures are still wholly
    // above the screen or gone below it are left out, and so is how fast anything falls.
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    int GetLevel() const { return frame.GetLevel(); }
    int GetScrollLeft() const { return scrollLeft; }
    MinigameFrame& GetFrame() { return frame; }
    ClimbWall& GetWall() { return wall; }
    ClimbHero& GetHero() { return hero; }
    const ClimbHero& GetHero() const { return hero; }
    ClimbSpawner& GetSpawner() { return spawner; }
    const ClimbSpawner& GetSpawner() const { return spawner; }

private:
    void Play(const MinigameInput& input);

    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    int scrollLeft = 0;
    ClimbWall wall;
    ClimbHero hero;
    ClimbSpawner spawner;
    MinigameFrame frame;
};
