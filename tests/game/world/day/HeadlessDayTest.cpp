// A day played headless on small generated maps, scene by scene as the scene routing would hand it over:
// new game, the opening script, the hero clicked to an exit, the place selection, a talk, a long script
// charged through the time-progress worker, the day's end, the result screen and the next day.

#include "game/world/GameState.h"

#include "game/world/characters/RTChara000.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "game/world/TimeProgress.h"
#include "support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using worldtest::kExitX;
using worldtest::kExitY;

class HeadlessDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSystem = smart_ptr<SystemData>(new SystemData("data"));
        mGame.SetSystemData(mSystem);
        mGame.SetStoryRules(smart_ptr<StoryRules>(mRules = new worldtest::ScriptedRules()));
    }

    // The hero the registry's factory made for the game in progress.
    RTChara000* Hero() const { return mGame.GetHeroBehaviour(); }

    int Next() const { return mStore.GetIntOrDefault("GameRoutine::NextScene", -1); }
    int Adv() const { return mStore.GetIntOrDefault("GameRoutine::ADVFileNo", -1); }
    // Ticks the map until the game state asks for the next scene; returns the ticks used (-1: none came).
    int PlayMapUntilRequest(int limit) {
        for (int i = 1; i <= limit; ++i) {
            mGame.Tick();
            if (mGame.HasPendingRequest()) {
                mGame.OnSceneFinished(SceneId::kRealTime, mStore);
                return i;
            }
        }
        return -1;
    }

    worldtest::WorldFolder mFolder;
    smart_ptr<SystemData> mSystem;
    GameState mGame;
    worldtest::ScriptedRules* mRules = nullptr; // owned by the game
    SceneParameterStore mStore;
};

TEST_F(HeadlessDayTest, ADayFromTheTitleToTheNextMorning) {
    // Title: new game, then the day's opening script.
    mStore.SetInt64("TitleScene::NextScene", 0);
    mGame.OnSceneFinished(SceneId::kTitle, mStore);
    ASSERT_EQ(Next(), SceneId::kAdv);
    EXPECT_EQ(Adv(), 1200);
    EXPECT_TRUE(mSystem->IsGameLoaded());
    mGame.OnSceneFinished(SceneId::kAdv, mStore);
    ASSERT_EQ(Next(), SceneId::kRealTime);
    EXPECT_EQ(mStore.GetStringOrDefault("GameRoutine::PlayBgm", "?"), "music19.ogg");
    EXPECT_TRUE(Hero()->IsExitSuppressed());

    // The hero is clicked to the exit three tiles below his start; at 10 frames a tile he rests there
    // after 30 frames, and that very tick asks for the place selection.
    ASSERT_EQ(Hero()->GetState().place, 11);
    EXPECT_FALSE(mGame.HeroWalkTo(kExitX, kExitY));
    EXPECT_EQ(PlayMapUntilRequest(200), 30);
    EXPECT_EQ(Hero()->GetState().x, kExitX * 16 + 8);
    EXPECT_EQ(Hero()->GetState().y, kExitY * 16 + 8);
    ASSERT_EQ(Next(), SceneId::kPlaceSelect);
    EXPECT_EQ(mStore.GetIntOrDefault("GameRoutine::HeroPosition", -1), 11);
    EXPECT_EQ(mStore.GetIntOrDefault("GameRoutine::NaightDay", -1), 0);
    EXPECT_EQ(mGame.GetClock().GetFrame(), 30);

    // Place 14 chosen: the travel time passes, the hero stands on its entry tile facing +y.
    mStore.SetInt64("PlaceSelectScene::NextPlace", 14);
    mGame.OnSceneFinished(SceneId::kPlaceSelect, mStore);
    ASSERT_EQ(Next(), SceneId::kRealTime);
    EXPECT_EQ(mGame.GetClock().GetFrame(), 30 + worldtest::kTravel);
    EXPECT_EQ(Hero()->GetState().place, 14);
    EXPECT_EQ(Hero()->GetState().x, worldtest::kEntryX * 16 + 8);
    EXPECT_EQ(Hero()->GetState().direction, 3);
    EXPECT_EQ(mGame.GetHeroPlace(), mGame.GetPlace(14));

    // A classmate two tiles away: the hero walks up to it and its talk event becomes the next script.
    RTChara* mate = mGame.GetRegistry()->Find(4);
    ASSERT_NE(mate, nullptr);
    mGame.MoveToPlace(mate, 14, false);
    mate->GetState().SetTile(worldtest::kEntryX + 3, worldtest::kEntryY);
    mRules->interactionEvents[4] = 123;
    mGame.HeroTalkTo(mate);
    ASSERT_GT(PlayMapUntilRequest(200), 0);
    ASSERT_EQ(Next(), SceneId::kAdv);
    EXPECT_EQ(Adv(), 123);
    EXPECT_EQ(Hero()->GetState().x, (worldtest::kEntryX + 2) * 16 + 8);

    // A long script: its time is charged through the time-progress scene on the worker.
    mRules->advCost = 20000;
    mGame.OnSceneFinished(SceneId::kAdv, mStore);
    ASSERT_EQ(Next(), SceneId::kTimeWait);
    const int before = mGame.GetClock().GetFrame();
    smart_ptr<TimeProgress> progress = mGame.StartTimeProgress(mStore.GetIntOrDefault("GameRoutine::ProgressTime", -1));
    while (!progress->IsDone()) {
        std::this_thread::yield();
    }
    mGame.OnSceneFinished(SceneId::kTimeWait, mStore);
    EXPECT_EQ(Next(), SceneId::kRealTime);
    EXPECT_EQ(mGame.GetClock().GetFrame(), before + 20000);
    EXPECT_TRUE(mGame.GetStateBlock().TestFlag(123));

    // The rest of the day at once; the day-end event follows, then the result screen and the next day.
    mRules->advCost = 0;
    mRules->dayEndEvent = 1300;
    mGame.AdvanceTime(1000000, mStore);
    EXPECT_TRUE(mGame.GetClock().IsTimeUp());
    ASSERT_EQ(Next(), SceneId::kAdv);
    EXPECT_EQ(Adv(), 1300);
    mRules->dayEndEvent = -1;
    mGame.OnSceneFinished(SceneId::kAdv, mStore);
    EXPECT_EQ(Next(), SceneId::kRealTime);
    mGame.OnSceneFinished(SceneId::kResult, mStore);
    ASSERT_EQ(Next(), SceneId::kAdv);
    EXPECT_EQ(Adv(), 1200);
    EXPECT_EQ(mGame.GetDayNumber(), 2);
    EXPECT_EQ(mGame.GetClock().GetFrame(), 0);
    EXPECT_EQ(Hero()->GetState().place, 11);
    EXPECT_FALSE(mGame.HasPendingRequest());
}

TEST_F(HeadlessDayTest, TheSeventhDayOfTheWeekIsSkipped) {
    mGame.NewGame(0, "f", "l");
    mGame.StartDay(5);
    mGame.OnSceneFinished(SceneId::kResult, mStore);
    EXPECT_EQ(mGame.GetStateBlock().GetDayIndex(), 7);
    EXPECT_EQ(mGame.GetDayNumber(), 8);
    mGame.OnSceneFinished(SceneId::kResult, mStore);
    EXPECT_EQ(mGame.GetStateBlock().GetDayIndex(), 8);
}

TEST_F(HeadlessDayTest, StandingOnTheExitAfterAScriptDoesNotLeaveUntilTheHeroIsSentSomewhere) {
    mGame.NewGame(0, "f", "l");
    Hero()->GetState().SetTile(kExitX, kExitY);
    mGame.ReturnToRTScene(mStore);
    EXPECT_EQ(PlayMapUntilRequest(100), -1);
    // Sent one tile up and back: he leaves once he rests on the exit again.
    EXPECT_FALSE(mGame.HeroWalkTo(kExitX, kExitY - 1));
    EXPECT_EQ(PlayMapUntilRequest(100), -1);
    EXPECT_FALSE(mGame.HeroWalkTo(kExitX, kExitY));
    EXPECT_EQ(PlayMapUntilRequest(100), 10);
    EXPECT_EQ(Next(), SceneId::kPlaceSelect);
}

TEST_F(HeadlessDayTest, AFailedLoadKeepsTheDayRunning) {
    mGame.NewGame(0, "f", "l");
    mGame.HeroWalkTo(kExitX, kExitY - 1);
    PlayMapUntilRequest(50);
    const int frame = mGame.GetClock().GetFrame();
    const MapObjectRegistry* registry = mGame.GetRegistry();
    ASSERT_EQ(mGame.SaveGame(3), GameState::kSaveOk);
    std::filesystem::remove("data/chara03.dat");

    mStore.SetInt64("TitleScene::NextScene", 1);
    mStore.SetInt64("TitleScene::LoadFileNo", 3);
    mGame.OnSceneFinished(SceneId::kTitle, mStore);
    EXPECT_EQ(Next(), SceneId::kTitle);
    EXPECT_EQ(mGame.GetRegistry(), registry);
    EXPECT_EQ(mGame.GetClock().GetFrame(), frame);
    EXPECT_EQ(mGame.GetDayObjects().size(), registry->Count());
    // The day goes on where it was.
    EXPECT_EQ(PlayMapUntilRequest(100), -1);
    EXPECT_EQ(mGame.GetClock().GetFrame(), frame + 100);
}

} // namespace
