#pragma once
// GameRoutine: decides which scene runs. It holds at most one main scene and one overlay, writes the input
// keys a scene expects into the parameter store before creating it, and reacts to a finished overlay, to
// a right-click that opens the interrupt menu and to a finished main scene (the game state then picks the
// next one). A finished main scene keeps drawing, frozen, for two frames before it is replaced; every
// switch is covered by a fade. Scenes are made through the root's factory table. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/task/TovSingleTask.h"
#include "engine/task/TovTask.h"
#include "game/shell/SceneBase.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneResults.h"

#include <cstdint>
#include <string>

class GameRoot;

// The keys the routine writes for the scenes it starts and reads back from the overlays.
namespace RoutingKey {
constexpr ParamKey<std::int64_t> kTitleMovePriority{"TitleScene::MovePriority"};
constexpr ParamKey<std::int64_t> kTitleDrawPriority{"TitleScene::DrawPriority"};
constexpr ParamKey<std::string> kTitleFirstName{"TitleScene::FirstName"};
constexpr ParamKey<std::string> kTitleLastName{"TitleScene::LastName"};
constexpr ParamKey<std::int64_t> kAdvMovePriority{"ADVScene::MovePriority"};
constexpr ParamKey<std::int64_t> kAdvDrawPriority{"ADVScene::DrawPriority"};
constexpr ParamKey<std::string> kAdvLoadScriptName{"ADVScene::LoadScriptName"};
constexpr ParamKey<std::int64_t> kRtMovePriority{"RTScene::MovePriority"};
constexpr ParamKey<std::int64_t> kRtDrawPriority{"RTScene::DrawPriority"};
constexpr ParamKey<std::string> kRtBgmName{"RTScene::BgmName"};
constexpr ParamKey<std::int64_t> kPlaceSelectMovePriority{"PlaceSelectScene::MovePriority"};
constexpr ParamKey<std::int64_t> kPlaceSelectDrawPriority{"PlaceSelectScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kPlaceSelectNightDay{"PlaceSelectScene::NightDay"};
constexpr ParamKey<std::int64_t> kPlaceSelectNowDay{"PlaceSelectScene::NowDay"};
constexpr ParamKey<std::int64_t> kPlaceSelectNowWeek{"PlaceSelectScene::NowWeek"};
constexpr ParamKey<std::int64_t> kPlaceSelectHeroPlace{"PlaceSelectScene::HeroPlace"};
constexpr ParamKey<std::int64_t> kPlaceSelectNowHour{"PlaceSelectScene::NowHour"};
constexpr ParamKey<std::int64_t> kPlaceSelectNowMinute{"PlaceSelectScene::NowMinute"};
constexpr ParamKey<std::int64_t> kMusiMovePriority{"MusiScene::MovePriority"};
constexpr ParamKey<std::int64_t> kMusiDrawPriority{"MusiScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kConfigMovePriority{"ConfigScene::MovePriority"};
constexpr ParamKey<std::int64_t> kConfigDrawPriority{"ConfigScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kRirekiMovePriority{"RirekiScene::MovePriority"};
constexpr ParamKey<std::int64_t> kRirekiDrawPriority{"RirekiScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kCharaInfoMovePriority{"CharaInfoScene::MovePriority"};
constexpr ParamKey<std::int64_t> kCharaInfoDrawPriority{"CharaInfoScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kResultMovePriority{"ResultScene::MovePriority"};
constexpr ParamKey<std::int64_t> kResultDrawPriority{"ResultScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kMenuMovePriority{"InterruptMenuScene::MovePriority"};
constexpr ParamKey<std::int64_t> kMenuDrawPriority{"InterruptMenuScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kMenuDayEndButtonHide{"InterruptMenuScene::DayEndButtonHide"};
constexpr ParamKey<std::int64_t> kMenuClickNo{"InterruptMenuScene::ClickNo"};
constexpr ParamKey<std::int64_t> kTimeWaitMovePriority{"TimeWaitScene::MovePriority"};
constexpr ParamKey<std::int64_t> kTimeWaitDrawPriority{"TimeWaitScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kTimeWaitWaitFrame{"TimeWaitScene::WaitFrame"};
constexpr ParamKey<std::int64_t> kMazeMovePriority{"MazeScene::MovePriority"};
constexpr ParamKey<std::int64_t> kMazeDrawPriority{"MazeScene::DrawPriority"};
constexpr ParamKey<std::string> kMazeMapFileName{"MazeScene::MapFileName"};
constexpr ParamKey<std::int64_t> kKaisouMovePriority{"KaisouScene::MovePriority"};
constexpr ParamKey<std::int64_t> kKaisouDrawPriority{"KaisouScene::DrawPriority"};
constexpr ParamKey<std::int64_t> kAlbumMovePriority{"AlbumScene::MovePriority"};
constexpr ParamKey<std::int64_t> kAlbumDrawPriority{"AlbumScene::DrawPriority"};
} // namespace RoutingKey

class GameRoutine : public TovSingleTask {
public:
    // Shift-JIS: the hero names the title's two name boxes start with (the game state's own pair).
    static constexpr const char* kDefaultFirstName = SceneResults::kDefaultFirstName;
    static constexpr const char* kDefaultLastName = SceneResults::kDefaultLastName;
    // overlayId before any overlay was opened.
    static constexpr int kNoOverlay = 24;
    static constexpr int kSkipFrames = 2;
    static constexpr int kSceneFadeFrames = 36;
    static constexpr int kOverlayFadeFrames = 5;
    // The interrupt menu's choices ("InterruptMenuScene::ClickNo").
    enum MenuChoice : int {
        kMenuConfig = 0,
        kMenuCharaInfo = 1,
        kMenuRireki = 2,
        kMenuEndDay = 3,
        kMenuClose = 4,
        kMenuTitle = 5,
    };

    GameRoutine() = default;
    // Releases the overlay, then the main scene, then leaves the guard task.
    ~GameRoutine() override;

    void SetRoot(GameRoot* root) { mRoot = root; }
    GameRoot* GetRoot() const { return mRoot; }

    // Registers the guard task, starts the logo as the first main scene; 0.
    int Init() override;
    // One frame of routing (see the class comment).
    void Execute() override;

    // A new scene of the factory table with `root` set, not started; empty for an id without a scene.
    smart_ptr<SceneBase> CreateScene(int id);
    void OpenConfigOverlay();
    void OpenInterruptMenu();
    void ReturnToTitle();
    // The guard task: with an overlay open the main scene and its objects do not move (they still draw).
    void SkipWhileOverlayOpen();

    // Releases the overlay, then the main scene (shutdown: before the services they use go away).
    void ReleaseScenes();

    int GetMainId() const { return mMainId; }
    int GetOverlayId() const { return mOverlayId; }
    int GetSkipCount() const { return mSkipCount; }
    SceneBase* GetMainScene() const { return mMainScene.Get(); }
    SceneBase* GetOverlay() const { return mOverlay.Get(); }
    bool HasOverlay() const { return !mOverlay.IsNull(); }

    // Writes scene id's input keys (unless the caller wrote them already), then replaces the main scene
    // with it (no fade); an id without a scene leaves no main scene.
    void StartMainScene(int id, bool writeInputs = true);
    // Writes the input keys of scene id as a main scene (the table of the routing rules); nothing for an
    // id that takes none.
    void WriteSceneInputs(int id);

private:
    SceneParameterStore& Store();
    void StartMain(int id);
    void OpenOverlay(int id, ParamKey<std::int64_t> moveKey, ParamKey<std::int64_t> drawKey);
    void OpenMenuOnRightClick();
    void OnOverlayFinished();
    void OnMainFinished();
    void WriteTitleInputs();

    TovTask<GameRoutine> mGuardTask;
    GameRoot* mRoot = nullptr;
    int mMainId = 12;
    int mOverlayId = kNoOverlay;
    smart_ptr<SceneBase> mMainScene;
    smart_ptr<SceneBase> mOverlay;
    int mSkipCount = kSkipFrames;
};
