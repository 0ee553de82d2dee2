#pragma once
// The frame every minigame is built on: it reads the game's priorities and level, loads the help picture,
// the banners and the sound effects, and runs the opening and closing states of the game's state machine.
// State 0 shows the help picture until the first left press; state 1 runs the START banner and starts the
// music when it reports finished; then the game's own play states run until the game calls Win or Lose;
// the end banner runs, and when it has finished the result key is written once and the scene's finished
// flag is raised in that same pass.
//
// A game's implementation object holds one frame as a member and calls, in its Init: Open (fade the music
// out, read M, D and the level), then starts its own objects at ObjectMove(k) / ObjectDraw(k), then
// StartHelpAndBanners, then FinishInit (state 0, sound rows, frame timer, title voice). Its Execute calls
// Step once per pass with the pass's input and does its own work on the event Step returns. The banners and
// the help picture are members in the order START, success, failure, help, so that at equal priorities the
// help picture draws over the banners while it fades. Main thread only.

#include "game/minigames/common/FailureBanner.h"
#include "game/minigames/common/MinigameAudio.h"
#include "game/minigames/common/MinigameInput.h"
#include "game/minigames/common/PicturePanel.h"
#include "game/minigames/common/StartBanner.h"
#include "game/minigames/common/SuccessBanner.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/SceneParameterStore.h"

#include <cstdint>
#include <memory>
#include <span>

class GameRoot;
class SceneBase;

// One row of a game's own sound-effect table (ids from 19 up).
struct MinigameSound {
    int id;
    const char* file;
};

// What tells one game from another in the frame.
struct MinigameSpec {
    const char* name = "minigame"; // in log lines
    ParamKey<std::int64_t> movePriority{};
    ParamKey<std::int64_t> drawPriority{};
    // The level key; a game without a level leaves it empty.
    ParamKey<std::int64_t> level{};
    ParamKey<std::int64_t> result{};
    const char* helpPicture = "";
    // Null: the game has no title voice (nothing is stopped on the first press either).
    const char* titleVoice = nullptr;
    const char* bgm = "";
    std::span<const MinigameSound> sounds{};
    // Reset the frame timer after loading, so the loading time causes no catch-up frames.
    bool resetFrameTimer = true;
    // Hide the sprite cursor for good (the game never shows it again itself).
    bool hideCursor = false;
    // The game's state numbers: the first play state, the success and the failure banner states.
    int playState = 2;
    int successState = 3;
    int failureState = 4;
};

class MinigameFrame {
public:
    static constexpr std::uint32_t kDefaultMovePriority = priority::kOverlayMove;
    static constexpr std::uint32_t kDefaultDrawPriority = priority::kFilterBegin;
    static constexpr int kHelpState = 0;
    static constexpr int kStartState = 1;
    static constexpr int kBgmFadeFrames = 180;
    static constexpr int kHelpFadeFrames = 36;
    static constexpr int kTitleVoiceChannel = 0;
    // The banner sounds, the same in every game.
    static constexpr int kStartSound1 = 15;
    static constexpr int kStartSound2 = 16;
    static constexpr int kSuccessSound = 17;
    static constexpr int kFailureSound = 18;
    static constexpr int kFirstOwnSound = 19;
    static constexpr int kNormalLevel = 1;

    // What a pass of Step leaves to the game.
    enum class Event {
        kNone,        // the frame's own state (help, START, end banners): nothing for the game to do
        kHelpClosed,  // the first left press: the game registers what it held back
        kPlayStarted, // the START banner is done and the music runs: the game starts its play
        kPlay,        // one pass of the game's own states
    };

    MinigameFrame() = default;
    MinigameFrame(const MinigameFrame&) = delete;
    MinigameFrame& operator=(const MinigameFrame&) = delete;

    // Init steps 1-3. audio: null for the root's players (a test hands in a recorder).
    void Open(SceneBase* scene, GameRoot* root, const MinigameSpec& spec, MinigameAudio* audio = nullptr);
    // Priorities of the game's object k: M + 0x10000 + k and D + 0x10000 + k.
    std::uint32_t ObjectMove(int k) const;
    std::uint32_t ObjectDraw(int k) const;
    // Init steps 5-6: the help picture registered, the three banners not, all at the given object numbers.
    void StartHelpAndBanners(int moveK, int drawK);
    // Init steps 7-10.
    void FinishInit();

    Event Step(const MinigameInput& input);
    // The game is won: music stopped, success banner registered.
    void Win();
    // The game is lost with this result (the daruma game also knows 2); stopBgm false when the game
    // stopped the music earlier.
    void Lose(int result = 0, bool stopBgm = true);

    int GetState() const { return state; }
    void SetState(int newState) { state = newState; }
    int GetLevel() const { return level; }
    bool HasWrittenResult() const { return mResultWritten; }
    MinigameAudio& Audio() { return *mAudio; }
    GameRoot* GetRoot() const { return mRoot; }
    SceneBase* GetScene() const { return mScene; }
    const MinigameSpec& GetSpec() const { return mSpec; }
    std::uint32_t GetMovePriority() const { return mMove; }
    std::uint32_t GetDrawPriority() const { return mDraw; }

    StartBanner& GetStartBanner() { return mStartBanner; }
    SuccessBanner& GetSuccessBanner() { return mSuccessBanner; }
    FailureBanner& GetFailureBanner() { return mFailureBanner; }
    PicturePanel& GetHelp() { return mHelp; }

    int state = kHelpState;
    int level = 0;

private:
    void Finish(int result);

    StartBanner mStartBanner;
    SuccessBanner mSuccessBanner;
    FailureBanner mFailureBanner;
    PicturePanel mHelp;
    SceneBase* mScene = nullptr;
    GameRoot* mRoot = nullptr;
    MinigameSpec mSpec;
    std::unique_ptr<MinigameAudio> mOwnAudio;
    MinigameAudio* mAudio = nullptr;
    std::uint32_t mMove = kDefaultMovePriority;
    std::uint32_t mDraw = kDefaultDrawPriority;
    int mFailureResult = 0;
    bool mResultWritten = false;
};
