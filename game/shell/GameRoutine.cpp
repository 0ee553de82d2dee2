/*
 * Picks and swaps the running scenes. Init starts the logo as the main scene and registers a guard
 * task. Each frame Execute first handles the overlay: a finished one leads to another overlay, a
 * main-scene switch or just a fade. It then handles a finished main scene, whose successor the
 * game state names. Every scene's input keys go into the root's parameter store before the factory
 * creates it, and each routing path resets the frame timer once the new scene has started. SetRoot
 * must come before Init, since every store, timer and service access goes through mRoot.
 */
#include "game/shell/GameRoutine.h"

#include "engine/log/TovLog.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/SceneRequest.h"

#include <cstdio>

namespace {

// WaitFrame value written when the player ends the day from the interrupt menu; it matches the -1
// default WriteSceneInputs uses when kProgressTime is unset.
constexpr int kTimeWaitUntilDayEnd = -1;

// Priorities go into the store as the 32-bit signed numbers scenes read back with GetIntOrDefault.
constexpr std::int64_t AsKeyValue(std::uint32_t priority) { return static_cast<std::int32_t>(priority); }
// Index into the game state's state block; over the real-time and place-select scenes a non-zero
// parameter there hides the menu's day-end button.
constexpr int kDayEndHideValue = 400;
constexpr int kRightButton = 1;
// Sound-effect slot played as the interrupt menu opens.
constexpr unsigned kMenuOpenSound = 3;
// Cursor shape pushed as the menu opens; only the menu's close choice pops it.
constexpr int kMenuCursorShape = 0;

} // namespace

GameRoutine::~GameRoutine() {
    ReleaseScenes();
    mGuardTask.Unregister();
}

// All routing reads and writes this one store owned by the root, so a scene reads whatever the
// routine or an earlier scene last wrote under its keys.
SceneParameterStore& GameRoutine::Store() { return mRoot->GetParameters(); }

int GameRoutine::Init() {
    // The skip count starts full, so the logo, like every later main scene, is held two extra
    // frames after it finishes.
    mSkipCount = kSkipFrames;
    mGuardTask.Setup(priority::kRoutineGuard, this, &GameRoutine::SkipWhileOverlayOpen, true);
    mOverlayId = kNoOverlay;
    mMainId = SceneId::kLogo;
    mMainScene = CreateScene(SceneId::kLogo);
    WriteTitleInputs();
    if (!mMainScene.IsNull())
        static_cast<void>(mMainScene->Start(priority::kMainMove, true));
    mRoot->GetFrameTimer().Reset();
    return 0;
}

smart_ptr<SceneBase> GameRoutine::CreateScene(int id) {
    // The factory gives an empty pointer for an id it has no scene for; root is set before the
    // caller starts the scene, so Start can already reach the services.
    smart_ptr<SceneBase> scene = mRoot->GetSceneFactory().Create(id);
    if (!scene.IsNull())
        scene->root = mRoot;
    return scene;
}

void GameRoutine::WriteTitleInputs() {
    SceneParameterStore& store = Store();
    // The title runs as a main scene: move at kMainMove, draw at kFilterBegin, the same pair
    // WriteSceneInputs gives every other main scene.
    store.Set(RoutingKey::kTitleMovePriority, AsKeyValue(priority::kMainMove));
    store.Set(RoutingKey::kTitleDrawPriority, AsKeyValue(priority::kFilterBegin));
    store.Set(RoutingKey::kTitleFirstName, kDefaultFirstName);
    store.Set(RoutingKey::kTitleLastName, kDefaultLastName);
}

void GameRoutine::OpenOverlay(int id, ParamKey<std::int64_t> moveKey, ParamKey<std::int64_t> drawKey) {
    SceneParameterStore& store = Store();
    // The priority keys are written before the overlay is created so its Start reads them;
    // mOverlayId is set even when the factory gives nothing, and then HasOverlay stays false.
    store.Set(moveKey, AsKeyValue(priority::kOverlayMove));
    store.Set(drawKey, AsKeyValue(priority::kOverlayDraw));
    mOverlayId = id;
    mOverlay = CreateScene(id);
    if (!mOverlay.IsNull())
        static_cast<void>(mOverlay->Start(priority::kOverlayMove, true));
}

void GameRoutine::OpenConfigOverlay() {
    OpenOverlay(SceneId::kConfig, RoutingKey::kConfigMovePriority, RoutingKey::kConfigDrawPriority);
}

void GameRoutine::OpenInterruptMenu() {
    OpenOverlay(SceneId::kInterruptMenu, RoutingKey::kMenuMovePriority, RoutingKey::kMenuDrawPriority);
}

void GameRoutine::ReturnToTitle() {
    WriteTitleInputs();
    StartMain(SceneId::kTitle);
}

void GameRoutine::StartMainScene(int id, bool writeInputs) {
    if (writeInputs)
        WriteSceneInputs(id);
    StartMain(id);
}

void GameRoutine::StartMain(int id) {
    mMainId = id;
    // The old scene goes before the new one is made, so that it never meets its successor's objects.
    mMainScene = nullptr;
    // An id with no scene leaves mMainId set but no main scene, so Execute has no main scene to
    // watch until another one is started.
    mMainScene = CreateScene(id);
    if (!mMainScene.IsNull())
        static_cast<void>(mMainScene->Start(priority::kMainMove, true));
}

void GameRoutine::SkipWhileOverlayOpen() {
    // Jumping the task manager forward to kFrameSkipCheck means the tasks queued between the
    // guard's priority and that point are not run this frame.
    if (HasOverlay())
        static_cast<void>(TovTaskManager::Instance().SeekToPriority(priority::kFrameSkipCheck));
}

void GameRoutine::ReleaseScenes() {
    mOverlay = nullptr;
    mMainScene = nullptr;
}

void GameRoutine::Execute() {
    // While an overlay is open a right-click opens nothing; a finished overlay ends this frame's
    // routing, so a main scene that also finished is handled on a later frame.
    if (!HasOverlay()) {
        OpenMenuOnRightClick();
    } else if (mOverlay->finished) {
        OnOverlayFinished();
        return;
    }
    if (!mMainScene.IsNull() && mMainScene->finished)
        OnMainFinished();
}

void GameRoutine::OpenMenuOnRightClick() {
    if (!mRoot->GetCursor().GetMouse().IsPressed(kRightButton))
        return;
    // The menu is offered only over the adventure, real-time and place-select scenes.
    if (mMainId != SceneId::kAdv && mMainId != SceneId::kRealTime && mMainId != SceneId::kPlaceSelect)
        return;
    // A finished scene is about to be replaced: a menu now could end the day under a scene never played.
    if (!mMainScene.IsNull() && mMainScene->finished)
        return;
    // Over the adventure scene the day-end button is always hidden; elsewhere the state-block
    // parameter decides: 0 writes 0 (shown), 5 writes 1 (hidden). The key is written before the
    // menu is created, so the menu sees the current value.
    const bool hideDayEnd =
        mMainId == SceneId::kAdv || mRoot->GetGameState().GetStateBlock().GetParam(kDayEndHideValue) != 0;
    Store().Set(RoutingKey::kMenuDayEndButtonHide, hideDayEnd ? 1 : 0);
    OpenInterruptMenu();
    mRoot->GetFrameTimer().Reset();
    mRoot->GetSoundEffects().Play(kMenuOpenSound, false);
    mRoot->GetCursor().PushShape(kMenuCursorShape);
}

void GameRoutine::OnOverlayFinished() {
    // The finished overlay is released before the next one is created, so the old one is gone
    // before its successor exists.
    mOverlay = nullptr;
    int fadeFrames = kOverlayFadeFrames;
    // Config, history and character info lead back to the interrupt menu; the menu's choice
    // decides the rest. Overlay swaps fade over 5 frames, choices that replace the main scene over
    // 36.
    switch (mOverlayId) {
    case SceneId::kConfig:
    case SceneId::kRireki:
    case SceneId::kCharaInfo:
        OpenInterruptMenu();
        break;
    case SceneId::kInterruptMenu:
        // A missing ClickNo reads as kMenuConfig, so the menu then leads to the config overlay.
        switch (Store().Get(RoutingKey::kMenuClickNo, kMenuConfig)) {
        case kMenuConfig:
            OpenConfigOverlay();
            break;
        case kMenuCharaInfo:
            OpenOverlay(SceneId::kCharaInfo, RoutingKey::kCharaInfoMovePriority,
                        RoutingKey::kCharaInfoDrawPriority);
            break;
        case kMenuRireki:
            OpenOverlay(SceneId::kRireki, RoutingKey::kRirekiMovePriority, RoutingKey::kRirekiDrawPriority);
            break;
        case kMenuEndDay:
            // The TimeWait keys are written here and StartMain is called directly, because
            // WriteSceneInputs would overwrite WaitFrame with the stored progress time.
            Store().Set(RoutingKey::kTimeWaitMovePriority, AsKeyValue(priority::kMainMove));
            Store().Set(RoutingKey::kTimeWaitDrawPriority, AsKeyValue(priority::kFilterBegin));
            Store().Set(RoutingKey::kTimeWaitWaitFrame, kTimeWaitUntilDayEnd);
            StartMain(SceneId::kTimeWait);
            fadeFrames = kSceneFadeFrames;
            break;
        case kMenuClose:
            // With no overlay left, the guard no longer holds the main scene still, and the cursor
            // shape pushed at opening is dropped.
            mRoot->GetCursor().PopShape();
            break;
        case kMenuTitle:
            ReturnToTitle();
            fadeFrames = kSceneFadeFrames;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    static_cast<void>(mRoot->GetTransition().Begin(0, fadeFrames));
    mRoot->GetFrameTimer().Reset();
}

void GameRoutine::OnMainFinished() {
    // With kSkipFrames 2: the first call after the scene finishes drops the count to 1, the second
    // to 0, and the third routes. Each skipped call also jumps the task manager to
    // kFrameSkipCheck.
    if (mSkipCount > 0) {
        mRoot->GetFrameTimer().Reset();
        static_cast<void>(TovTaskManager::Instance().SeekToPriority(priority::kFrameSkipCheck));
        --mSkipCount;
        return;
    }
    SceneParameterStore& store = Store();
    // The game state reacts to the finished scene and writes kNextScene; a missing key reads as
    // kSceneCount, and any id IsSceneId rejects falls back to the title.
    mRoot->GetGameState().OnSceneFinished(mMainId, store);
    int id = store.Get(RoutineKey::kNextScene, SceneFactoryTable::kSceneCount);
    if (!SceneFactoryTable::IsSceneId(id)) {
        // The game state always names a scene; should it not, the title is the one safe place to go.
        TovLog::Printf("GameRoutine: next scene %d names no scene; back to the title", id);
        id = SceneId::kTitle;
        WriteTitleInputs();
    } else {
        WriteSceneInputs(id);
    }
    // The fade begins before the old scene is released, and the skip count is refilled for the new
    // scene.
    static_cast<void>(mRoot->GetTransition().Begin(0, kSceneFadeFrames));
    StartMain(id);
    mRoot->GetFrameTimer().Reset();
    mSkipCount = kSkipFrames;
}

void GameRoutine::WriteSceneInputs(int id) {
    SceneParameterStore& store = Store();
    // Every main scene here except the title moves at kMainMove and draws at kFilterBegin; the
    // title gets the same pair through WriteTitleInputs.
    const auto priorities = [&store](ParamKey<std::int64_t> move, ParamKey<std::int64_t> draw) {
        store.Set(move, AsKeyValue(priority::kMainMove));
        store.Set(draw, AsKeyValue(priority::kFilterBegin));
    };
    switch (id) {
    case SceneId::kTitle:
        WriteTitleInputs();
        break;
    case SceneId::kAdv: {
        priorities(RoutingKey::kAdvMovePriority, RoutingKey::kAdvDrawPriority);
        char name[32];
        // The file number becomes a four-digit script name: 12 gives "adv0012.scr" and 1234 gives
        // "adv1234.scr"; 32 bytes leave room to spare.
        std::snprintf(name, sizeof(name), "adv%04d.scr", store.Get(RoutineKey::kAdvFileNo, 0));
        store.Set(RoutingKey::kAdvLoadScriptName, name);
        break;
    }
    case SceneId::kRealTime:
        priorities(RoutingKey::kRtMovePriority, RoutingKey::kRtDrawPriority);
        // An unset play-bgm key hands the real-time scene an empty name.
        store.Set(RoutingKey::kRtBgmName, store.Get(RoutineKey::kPlayBgm, ""));
        break;
    case SceneId::kPlaceSelect: {
        priorities(RoutingKey::kPlaceSelectMovePriority, RoutingKey::kPlaceSelectDrawPriority);
        GameState& state = mRoot->GetGameState();
        const int day = state.GetDayNumber();
        int hour = 0, minute = 0;
        state.GetClock().GetTime(hour, minute);
        store.Set(RoutingKey::kPlaceSelectNightDay, store.Get(RoutineKey::kNightDay, 0));
        store.Set(RoutingKey::kPlaceSelectNowDay, day);
        // Day 1 gives week 0, day 8 wraps back to 0, and day 10 gives 2.
        store.Set(RoutingKey::kPlaceSelectNowWeek, (day - 1) % 7);
        // Hero place defaults to 1 when kHeroPosition was never written.
        store.Set(RoutingKey::kPlaceSelectHeroPlace, store.Get(RoutineKey::kHeroPosition, 1));
        store.Set(RoutingKey::kPlaceSelectNowHour, hour);
        store.Set(RoutingKey::kPlaceSelectNowMinute, minute);
        break;
    }
    case SceneId::kMusi:
        priorities(RoutingKey::kMusiMovePriority, RoutingKey::kMusiDrawPriority);
        break;
    case SceneId::kResult:
        priorities(RoutingKey::kResultMovePriority, RoutingKey::kResultDrawPriority);
        break;
    case SceneId::kTimeWait:
        priorities(RoutingKey::kTimeWaitMovePriority, RoutingKey::kTimeWaitDrawPriority);
        // An unset progress time gives -1, the same value the menu's end-day choice writes.
        store.Set(RoutingKey::kTimeWaitWaitFrame, store.Get(RoutineKey::kProgressTime, -1));
        break;
    case SceneId::kDaruma:
        // Daruma runs under the maze scene's keys with a fixed map file.
        priorities(RoutingKey::kMazeMovePriority, RoutingKey::kMazeDrawPriority);
        store.Set(RoutingKey::kMazeMapFileName, "m60.map");
        break;
    case SceneId::kKaisou:
    // Music mode shares the Kaisou scene's keys.
    case SceneId::kMusicMode:
        priorities(RoutingKey::kKaisouMovePriority, RoutingKey::kKaisouDrawPriority);
        break;
    case SceneId::kAlbum:
        priorities(RoutingKey::kAlbumMovePriority, RoutingKey::kAlbumDrawPriority);
        break;
    // Ids such as the logo take no keys here.
    default:
        break;
    }
}
