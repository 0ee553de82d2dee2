// The map scenes through the scene router: a new game reaches the map, the hero walks onto an exit, the
// place selection opens, a closed place does nothing, a click on an open place brings the map of that
// place; the day ended from the interrupt menu runs the time-progress scene, then the day's result and
// the next day's map. The logo, title, adventure player, menu and result are stand-ins that finish at once.
#include "SceneFixture.h"

#include "game/realtime/PlaceSelectScene.h"
#include "game/realtime/PlaceSelectSceneImpl.h"
#include "game/realtime/RTScene.h"
#include "game/realtime/RTSceneImpl.h"
#include "game/realtime/RealtimeScenes.h"
#include "game/realtime/TimeWaitScene.h"
#include "game/world/GameClock.h"
#include "game/world/SceneRequest.h"

#include <chrono>
#include <thread>

namespace {

using namespace scenetest;

class FinishAtOnce : public SceneBase {
public:
    int Init() override { return 0; }
    void Execute() override { finished = true; }
};

// The interrupt menu as a stand-in: the player chose to end the day.
class EndDayMenu : public SceneBase {
public:
    int Init() override {
        root->GetParameters().Set(RoutingKey::kMenuClickNo, GameRoutine::kMenuEndDay);
        return 0;
    }
    void Execute() override { finished = true; }
};

class RouterFlowTest : public SceneFixture {
protected:
    // Frames until the router runs scene `id` (started), at most `limit`; false when it never does.
    bool RunUntilScene(int id, int x = 320, int y = 240, int limit = 3000) {
        GameRoutine& routine = mRoot->GetRoutine();
        for (int i = 0; i < limit; ++i) {
            if (routine.GetMainId() == id && routine.GetMainScene() != nullptr && !routine.GetMainScene()->finished &&
                routine.GetSkipCount() == GameRoutine::kSkipFrames) {
                return true;
            }
            Frame(x, y);
        }
        ADD_FAILURE() << "main scene " << routine.GetMainId() << " skip " << routine.GetSkipCount()
                      << (routine.GetMainScene() ? (routine.GetMainScene()->finished ? " finished" : " running")
                                                 : " none");
        return false;
    }
};

TEST_F(RouterFlowTest, ExitToPlaceSelectToTheMapOfTheChosenPlace) {
    // The place pictures give the buttons their hit areas.
    WriteSheet("basyo04.spr", 40, 26);
    SceneFactoryTable& table = mRoot->GetSceneFactory();
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kLogo));
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kTitle));
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kAdv));
    RegisterRealtimeScenes(table);
    ASSERT_EQ(mRoot->GetRoutine().Start(priority::kGameRoutine, true), 0);
    ASSERT_TRUE(RunUntilScene(SceneId::kRealTime));

    auto* map = dynamic_cast<RTScene*>(mRoot->GetRoutine().GetMainScene());
    ASSERT_NE(map, nullptr);
    RTChara* hero = Game().GetHero();
    ASSERT_NE(hero, nullptr);
    const int from = hero->GetState().place;
    // Bring the exit tile to the middle of the screen and click it.
    MapView& view = map->GetImpl()->GetView();
    int sx = 0, sy = 0;
    view.GetPlace()->CellToScreen(worldtest::kExitX, worldtest::kExitY, sx, sy);
    view.SetScroll(320 - sx, 240 - sy);
    Frame(320, 240);
    EXPECT_EQ(Shape(), RTSceneImpl::kShapeExit);
    Frame(320, 240, true);
    ASSERT_TRUE(RunUntilScene(SceneId::kPlaceSelect, 320, 240)) << "the hero reached the exit";

    auto* select = dynamic_cast<PlaceSelectScene*>(mRoot->GetRoutine().GetMainScene());
    ASSERT_NE(select, nullptr);
    int open = -1;
    int closed = -1;
    for (int p = 1; p <= 19; ++p) {
        const bool isOpen = Game().GetStateBlock().IsPlaceOpen(p);
        if (isOpen && p != from && open < 0) {
            open = p;
        }
        if (!isOpen && p != from && closed < 0) {
            closed = p;
        }
    }
    ASSERT_GT(open, 0);
    const auto click = [this](int place) {
        const auto at = PlaceSelectSceneImpl::kPlacePositions[std::size_t(place - 1)];
        Frame(at.x, at.y);
        Frame(at.x, at.y, true);
        Frame(at.x, at.y);
    };
    if (closed > 0) {
        click(closed);
        EXPECT_FALSE(select->finished) << "a closed place does nothing";
        EXPECT_EQ(mRoot->GetRoutine().GetMainId(), SceneId::kPlaceSelect);
    }
    click(open);
    EXPECT_TRUE(select->finished);
    ASSERT_TRUE(RunUntilScene(SceneId::kRealTime, 320, 240));
    EXPECT_EQ(hero->GetState().place, open);
    auto* next = dynamic_cast<RTScene*>(mRoot->GetRoutine().GetMainScene());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetImpl()->GetView().GetPlace(), Game().GetPlace(open));
}

TEST_F(RouterFlowTest, DayEndedFromTheMenuRunsTimeProgressThenTheNextScene) {
    SceneFactoryTable& table = mRoot->GetSceneFactory();
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kLogo));
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kTitle));
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kAdv));
    ASSERT_TRUE(table.Register<EndDayMenu>(SceneId::kInterruptMenu));
    ASSERT_TRUE(table.Register<FinishAtOnce>(SceneId::kResult));
    RegisterRealtimeScenes(table);
    ASSERT_EQ(mRoot->GetRoutine().Start(priority::kGameRoutine, true), 0);
    ASSERT_TRUE(RunUntilScene(SceneId::kRealTime));
    const int day = Game().GetDayNumber();
    Mouse().SetButton(1, true);
    Frame(320, 240);
    Mouse().SetButton(1, false);
    ASSERT_TRUE(RunUntilScene(SceneId::kTimeWait));
    auto* wait = dynamic_cast<TimeWaitScene*>(mRoot->GetRoutine().GetMainScene());
    ASSERT_NE(wait, nullptr);
    // The worker runs the rest of a full day on its own thread: frames at a pace that leaves it time.
    for (int i = 0; i < 120000 && !wait->finished; ++i) {
        Frame(320, 240);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(wait->finished);
    EXPECT_TRUE(Game().GetClock().IsTimeUp());
    // The day's result, then the map of the next day.
    ASSERT_TRUE(RunUntilScene(SceneId::kResult));
    ASSERT_TRUE(RunUntilScene(SceneId::kRealTime));
    EXPECT_EQ(Game().GetDayNumber(), day + 1);
}

} // namespace
