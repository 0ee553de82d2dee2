#pragma once
// The work of the rabbit scene on the minigame frame. Three items (the rabbit and two decoys) jump between
// twelve holes every P passes, 200 / P times; then they hide under the covers and the player clicks the
// cover over the rabbit. The cover flies off, the item shows 30 passes after the click and the turn is
// counted at 100. CATCHNUM finds win, MISSNUM misses lose; finds shorten the period, misses lengthen it.
// States: 0 help, 1 START, 2 jumping, 3 player's turn, 4 reveal, 5 success, 6 failure.
// Members in the order their objects must run and draw at equal priorities. Main thread only.

#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/usa/HoleCoverFace.h"
#include "game/minigames/usa/HoleItem.h"
#include "game/minigames/usa/RabbitCounter.h"
#include "game/minigames/usa/RabbitField.h"
#include "game/minigames/usa/RabbitMark.h"
#include "game/minigames/usa/RabbitReaction.h"
#include "game/minigames/usa/RabbitSpeedRamp.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>

class GameRoot;
struct PlayerView;
class SceneBase;

class UsaSceneImpl {
public:
    enum State {
        kJumping = 2,
        kTurn = 3,
        kReveal = 4,
        kSuccess = 5,
        kFailure = 6,
    };
    static constexpr int kItems = 3;
    static constexpr int kShuffleFrames = 200;
    static constexpr int kRevealPass = 30;
    static constexpr int kOutcomePass = 100;
    static constexpr int kHoverSound = 19;
    static constexpr int kFoundSound = 20;
    static constexpr int kMissedSound = 21;
    static constexpr int kClickSound = 22;
    static constexpr int kJumpSound = 23;

    // audio: null for the root's players.
    UsaSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~UsaSceneImpl();
    UsaSceneImpl(const UsaSceneImpl&) = delete;
    UsaSceneImpl& operator=(const UsaSceneImpl&) = delete;

    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // The three items while they jump over the covers ("rabbit", "decoy"; the covers hide them on the
    // player's turn) and the covers while they take clicks (GUI id the hole).
    void DescribeForPlayer(PlayerView& view) const;
    // The GUI manager's callback.
    void OnHole(int id, int event);
    // The jump period now; at least 1.
    int JumpPeriod() const;

    int GetState() const { return frame.GetState(); }
    int GetPeriod() const { return period; }
    int GetRemainingJumps() const { return remainingJumps; }
    int GetTurnTimer() const { return turnTimer; }
    int GetClickedHole() const { return clickedHole; }
    bool WasFound() const { return found; }
    RabbitSpeedRamp& GetRamp() { return ramp; }
    MinigameFrame& GetFrame() { return frame; }
    const HoleItem& GetItem(int i) const { return items[std::size_t(i)]; }
    HoleItem& GetItem(int i) { return items[std::size_t(i)]; }
    // The hole the rabbit is in; -1 when none.
    int RabbitHole() const;
    const TovGUIButton& GetButton(int i) const { return buttons[std::size_t(i)]; }
    const HoleCoverFace& GetFace(int i) const { return faces[std::size_t(i)]; }
    RabbitCounter& GetCounter() { return counter; }
    RabbitField& GetField() { return field; }
    RabbitReaction& GetReaction() { return reaction; }
    RabbitMark& GetMark() { return mark; }

private:
    void Play();
    void StartShuffle();
    void Jump();
    void Reveal();
    void SetItemDraw(int k);

    TovGUIManager gui;
    std::array<TovGUIButton, RabbitHoles::kCount> buttons;
    std::array<HoleCoverFace, RabbitHoles::kCount> faces;
    MinigameFrame frame;
    RabbitCounter counter;
    RabbitField field;
    std::array<HoleItem, kItems> items;
    RabbitMark mark;
    RabbitReaction reaction;
    int remainingJumps = 0;
    RabbitSpeedRamp ramp;
    int turnTimer = 0;
    int clickedHole = -1;
    int period = 1;
    int framePhase = 0;
    bool found = false;
    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
};
