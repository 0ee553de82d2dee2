/*
 * Holds the parts of a minigame that every game shares: reading the priorities and level, loading
 * the help picture, the banners and the sounds, and running the help, START and end-banner states.
 * The game calls Open, StartHelpAndBanners and FinishInit in that order. After that it calls Step
 * once per pass, and Win or Lose when play ends. The result key is written at most once.
 */
#include "game/minigames/common/MinigameFrame.h"

#include "engine/log/TovLog.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/SceneBase.h"

namespace {

constexpr MinigameSound kBannerSounds[] = {
    {MinigameFrame::kStartSound1, "se500.wav"},
    {MinigameFrame::kStartSound2, "se501.wav"},
    {MinigameFrame::kSuccessSound, "se502.wav"},
    {MinigameFrame::kFailureSound, "se503.wav"},
};

// An empty key text means the game has no such key (see MinigameSpec::level).
bool HasKey(ParamKey<std::int64_t> key) {
    return !key.text.empty();
}

} // namespace

void MinigameFrame::Open(SceneBase* scene, GameRoot* root, const MinigameSpec& spec, MinigameAudio* audio) {
    mScene = scene;
    mRoot = root;
    mSpec = spec;
    // When no audio is given, the frame creates its own player over the root and keeps ownership
    // of it, so root must not be null. A test's recorder stays owned by the test.
    if (audio == nullptr) {
        mOwnAudio = std::make_unique<RootMinigameAudio>(*root);
        audio = mOwnAudio.get();
    }
    mAudio = audio;
    // A cross-fade to an empty name fades the current music out over 180 frames.
    mAudio->CrossFadeBgm(kBgmFadeFrames, "");
    const SceneParameterStore& store = root->GetParameters();
    mMove = static_cast<std::uint32_t>(store.Get(spec.movePriority, static_cast<int>(kDefaultMovePriority)));
    mDraw = static_cast<std::uint32_t>(store.Get(spec.drawPriority, static_cast<int>(kDefaultDrawPriority)));
    // Without a level key, level keeps its current value (0 on a new frame). A stored level of 3
    // or -1 is logged and replaced by 1.
    if (HasKey(spec.level)) {
        level = store.Get(spec.level, 0);
        if (level < 0 || level > 2) {
            TovLog::Printf("%s: level %d is not 0-2; the middle level %d is played", spec.name, level, kNormalLevel);
            level = kNormalLevel;
        }
    }
}

std::uint32_t MinigameFrame::ObjectMove(int k) const {
    // For example, object k = 2 runs at M + kSceneObjectBase + 2. Objects therefore order by k
    // above the scene base, and all of them shift with the stored priority M.
    return mMove + priority::kSceneObjectBase + static_cast<std::uint32_t>(k);
}

std::uint32_t MinigameFrame::ObjectDraw(int k) const {
    return mDraw + priority::kSceneObjectBase + static_cast<std::uint32_t>(k);
}

void MinigameFrame::StartHelpAndBanners(int moveK, int drawK) {
    const std::uint32_t move = ObjectMove(moveK);
    const std::uint32_t draw = ObjectDraw(drawK);
    mHelp.Load(mSpec.helpPicture);
    // The help picture is registered at once so it shows from the first pass. The banners start
    // unregistered, and Step, Win and Lose register them when they are due.
    static_cast<void>(mHelp.Start(move, draw, true));
    // Sounds are handed to the banners before they start, so a banner never plays without its
    // audio.
    mStartBanner.SetSounds(mAudio, kStartSound1, kStartSound2);
    mSuccessBanner.SetSound(mAudio, kSuccessSound);
    mFailureBanner.SetSound(mAudio, kFailureSound);
    static_cast<void>(mStartBanner.Start(move, draw, false));
    static_cast<void>(mFailureBanner.Start(move, draw, false));
    static_cast<void>(mSuccessBanner.Start(move, draw, false));
}

void MinigameFrame::FinishInit() {
    state = kHelpState;
    // The four banner sounds load first and the game's own rows after them, so a game row that
    // reuses an id is loaded last.
    for (const MinigameSound& row : kBannerSounds)
        mAudio->LoadSound(row.id, row.file);
    for (const MinigameSound& row : mSpec.sounds)
        mAudio->LoadSound(row.id, row.file);
    if (mSpec.resetFrameTimer)
        mRoot->GetFrameTimer().Reset();
    if (mSpec.hideCursor)
        mRoot->GetCursor().SetShape(-1);
    if (mSpec.titleVoice != nullptr) {
        mAudio->LoadVoice(kTitleVoiceChannel, mSpec.titleVoice);
        mAudio->PlayVoice(kTitleVoiceChannel);
    }
}

MinigameFrame::Event MinigameFrame::Step(const MinigameInput& input) {
    // Each pass runs at most one branch. A state that matches none of the frame's states belongs
    // to the game, which receives kPlay.
    if (state == kHelpState) {
        if (!input.leftPressed)
            return Event::kNone;
        if (mSpec.titleVoice != nullptr)
            mAudio->StopVoice(kTitleVoiceChannel);
        // The fade begins on the same pass as the press, and the START banner is registered at
        // that moment. The help picture fades over the banner for 36 frames.
        mHelp.StartFade(kHelpFadeFrames);
        mStartBanner.RegisterTasks();
        state = kStartState;
        return Event::kHelpClosed;
    }
    if (state == kStartState) {
        if (!mStartBanner.IsFinished())
            return Event::kNone;
        mAudio->PlayBgm(mSpec.bgm, true);
        state = mSpec.playState;
        return Event::kPlayStarted;
    }
    if (state == mSpec.successState) {
        // The banner state is kept after Finish, so later passes reach Finish again and its guard
        // stops the result from being written twice. A win always writes 1.
        if (mSuccessBanner.IsFinished())
            Finish(1);
        return Event::kNone;
    }
    if (state == mSpec.failureState) {
        if (mFailureBanner.IsFinished())
            Finish(mFailureResult);
        return Event::kNone;
    }
    return Event::kPlay;
}

void MinigameFrame::Win() {
    mAudio->StopBgm();
    mSuccessBanner.RegisterTasks();
    state = mSpec.successState;
}

// The result is stored now and written only once the failure banner has finished.
void MinigameFrame::Lose(int result, bool stopBgm) {
    if (stopBgm)
        mAudio->StopBgm();
    mFailureResult = result;
    mFailureBanner.RegisterTasks();
    state = mSpec.failureState;
}

void MinigameFrame::Finish(int result) {
    if (mResultWritten)
        return;
    mResultWritten = true;
    mRoot->GetParameters().Set(mSpec.result, result);
    // The result key is written even when no scene was given. Only the finished flag depends on
    // the scene.
    if (mScene != nullptr)
        mScene->finished = true;
}
