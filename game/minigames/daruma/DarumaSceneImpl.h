#pragma once
// The work of the daruma scene on the minigame frame (the maze's keys, no level, no title voice, the sprite
// cursor hidden): the path map of the daruma record, the field with the hero and the watcher. Caught (seen
// on the path, or bumping into the watcher) waits for sound 19, left behind waits for sound 20, then the
// failure banner; the result is 1 goal, 2 caught, 0 left behind. States: 0 help, 1 START, 2 play, 3 caught,
// 4 left behind, 5 success, 6 failure. Main thread only.

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/daruma/DarumaField.h"
#include "game/minigames/daruma/DarumaHero.h"
#include "game/minigames/daruma/DarumaOni.h"

class GameRoot;
struct PlayerView;
class SceneBase;

class DarumaSceneImpl {
public:
    static constexpr int kCaughtState = 3;
    static constexpr int kLeftBehindState = 4;
    static constexpr int kCaughtSound = 19;
    static constexpr int kLeftBehindSound = 20;
    // The hero falls behind when he is more than 20 cells behind the watcher.
    static constexpr int kMaxBehind = 320;

    // audio: null for the root's players.
    DarumaSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~DarumaSceneImpl();
    DarumaSceneImpl(const DarumaSceneImpl&) = delete;
    DarumaSceneImpl& operator=(const DarumaSceneImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // Once the field shows (from the first click), as last drawn: the two figures ("hero", "watcher"; the
    // watcher not once it has gone) with their poses (DarumaCharacter::GetPose), the sign over a head
    // ("sign", id its type) and the goal cells whose centres are on the screen ("goal").
    void DescribeForPlayer(PlayerView& view) const;

    int GetState() const { return frame.GetState(); }
    bool IsCaught() const { return caught; }
    MinigameFrame& GetFrame() { return frame; }
    const TovQuarterMapFile& GetMap() const { return map; }
    DarumaField& GetField() { return field; }
    DarumaHero& GetHero() { return hero; }
    const DarumaHero& GetHero() const { return hero; }
    DarumaOni& GetOni() { return oni; }
    const DarumaOni& GetOni() const { return oni; }

private:
    void Play(const MinigameInput& input);
    void CatchHero();

    TovQuarterMapFile map;
    MinigameFrame frame;
    DarumaField field;
    DarumaHero hero;
    DarumaOni oni;
    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    bool caught = false;
};
