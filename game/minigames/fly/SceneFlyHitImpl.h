#pragma once
// The work of the fly scene on the minigame frame. Play: a left press swats the box (x-24, y-32)..(x+24,
// y+32) (one flash and SE 19 when a strike counted, else SE 20); a fly counts once it has fallen off the
// screen; all records down wins; when the counter shows 0 every fly leaves and no more come, and an empty
// screen then loses. The cursor is the swatter from the first press until the result is written.
// States: 0 help, 1 START, 2 play, 3 success, 4 failure. Main thread only.

#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/common/RollingCounter.h"
#include "game/minigames/fly/FlyBackground.h"
#include "game/minigames/fly/FlyData.h"
#include "game/minigames/fly/FlyList.h"
#include "game/minigames/fly/FlyManager.h"
#include "game/minigames/fly/SwatFlash.h"

#include <memory>
#include <vector>

class GameRoot;
struct PlayerView;
class SceneBase;

class SceneFlyHitImpl {
public:
    static constexpr int kHitSound = 19;
    static constexpr int kMissSound = 20;
    static constexpr int kSwatHalfWidth = 24;
    static constexpr int kSwatHalfHeight = 32;
    static constexpr int kSwatterShape = 2;
    static constexpr int kSwingShape = 3;

    // audio: null for the root's players.
    SceneFlyHitImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~SceneFlyHitImpl();
    SceneFlyHitImpl(const SceneFlyHitImpl&) = delete;
    SceneFlyHitImpl& operator=(const SceneFlyHitImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // The flies as drawn ("fly"; their faint afterimages are left out, and so is a fly wholly off the screen)
    // and the flash of each counted strike ("flash").
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    int GetHits() const { return hits; }
    bool IsTimeUpHandled() const { return timeUpHandled; }
    MinigameFrame& GetFrame() { return frame; }
    RollingCounter& GetCounter() { return timeCounter; }
    FlyList& GetFlies() { return flies; }
    FlyData& GetData() { return spawnData; }
    FlyManager& GetManager() { return manager; }
    const std::vector<std::shared_ptr<SwatFlash>>& GetFlashes() const { return flashes; }

private:
    void Play(const MinigameInput& input);
    void Swat(int x, int y);

    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    FlyBackground background;
    RollingCounter timeCounter;
    FlyList flies;
    FlyData spawnData;
    FlyManager manager;
    std::vector<std::shared_ptr<SwatFlash>> flashes;
    int hits = 0;
    bool timeUpHandled = false;
    bool ended = false;
    // Last: the banners and the help picture draw over the game's objects at equal priorities.
    MinigameFrame frame;
};
