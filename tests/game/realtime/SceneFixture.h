#pragma once
// Shared by the scene tests of the map room: a game root built without its devices (null graphics, a
// pumped sound device, stepped music), a small world in a scratch folder (worldtest maps: 20 x 44 open
// floor, entry (3, 3), an exit cell at (6, 42), a wall at (10, 10); the hero stands at (8, 14)), a registry holding
// only the hero, story rules with settable answers, the game's sheets and short sound effects, scripted mouse and keys,
// and a frame helper that runs one pass of the task manager the way the main loop does.

#include "RealtimeFixture.h"

#include "engine/sound/TovSoundDecoderFactory.h"
#include "engine/sound/TovSoundDevice.h"
#include "engine/sound/TovWaveDecoder.h"
#include "engine/task/TovTaskManager.h"
#include "engine/util/TovMouse.h"
#include "engine/util/TovRandom.h"
#include "game/realtime/MapView.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/MapObjectRegistry.h"
#include "platform/input/InputState.h"
#include "tests/support/WorldTestSupport.h"
#include "tools/lib/SoundWriter.h"

#include <memory>
#include <optional>
#include <set>

namespace scenetest {

using namespace rttest;

inline constexpr int kHeroTileX = 8;
inline constexpr int kHeroTileY = 14;

class SceneFixture : public RealtimeFixture {
protected:
    void SetUp() override {
        mFolder.emplace();
        RealtimeFixture::SetUp();
        mPreviousSound = TovSoundDevice::Install(&mSound);
        auto factory = make_smart<TovSoundDecoderFactory>();
        factory->Register(smart_ptr<TovSoundDecoder>(new TovWaveDecoder()), "WAVE");
        TovSoundDecoderFactory::Global() = factory;
        mSound.UseBackend(platform::audio::Backend::Pumped, {});
        ASSERT_EQ(mSound.Create(nullptr, 2, 22050, 16), TovSoundDevice::kOk);
        const std::vector<std::int16_t> samples(2 * 2205, 1000);
        for (const char* name :
             {"se008.wav", "se012.wav", "se013.wav", "se014.wav", "se015.wav", "se001.wav", "se002.wav"}) {
            ASSERT_TRUE(WriteBytesToFile(name, BuildPcmWave(2, 22050, 16, Pcm16Bytes(samples))));
        }
        platform::input::SetCurrentInput(&mInput);
        GameRootOptions options;
        options.bgmThreading = BgmPlayer::Threading::kStepped;
        options.seed = 1;
        options.writeSystemInfo = false;
        mRoot = std::make_unique<GameRoot>(options);
        mRules = new worldtest::ScriptedRules();
        mRules->dayStartEvent = -1;
        Game().SetStoryRules(smart_ptr<StoryRules>(mRules));
        NewHeroOnlyGame();
        // The window's client area, as the cursor sets it from the window.
        Mouse().SetArea(0, 0, 640, 480);
        Params().Set(RoutingKey::kRtMovePriority, priority::kMainMove);
        Params().Set(RoutingKey::kRtDrawPriority, priority::kFilterBegin);
    }
    void TearDown() override {
        mScene.reset();
        mRoot.reset();
        mSceneObjects.clear();
        platform::input::SetCurrentInput(nullptr);
        mSound.Release();
        TovSoundDevice::Install(mPreviousSound);
        TovSoundDecoderFactory::Global() = nullptr;
        RealtimeFixture::TearDown();
        mFolder.reset();
    }

    // A new game whose registry holds only the hero, on day 1 at (kHeroTileX, kHeroTileY) of place 1.
    void NewHeroOnlyGame() {
        Game().NewGame(0, "", "");
        smart_ptr<MapObjectRegistry> registry(new MapObjectRegistry(&Game()));
        ASSERT_NE(registry->CreateMapObject(0, 0, 0, 0), nullptr);
        // The hero is found through a loaded registry, which keeps him first.
        const std::vector<unsigned char> bytes = registry->Serialize();
        ASSERT_EQ(registry->LoadFromBytes(bytes.data(), bytes.size(), "hero only"), MapObjectRegistry::kLoadOk);
        GameStateTestAccess::ReplaceRegistry(Game(), std::move(registry));
        Game().StartDay(0);
        ASSERT_NE(Hero(), nullptr);
        ASSERT_FALSE(Game().HasPendingRequest());
        PutHero(kPlace, kHeroTileX, kHeroTileY);
    }

    GameState& Game() { return mRoot->GetGameState(); }
    SceneParameterStore& Params() { return mRoot->GetParameters(); }
    TovMouse& Mouse() { return mRoot->GetCursor().GetMouse(); }
    RTChara* Hero() { return Game().GetHero(); }
    Place& PlaceOf(int place) { return *Game().GetPlace(place); }
    int Shape() { return mRoot->GetCursor().GetShape(); }

    void PutHero(int place, int tx, int ty) {
        CharacterState& s = Hero()->GetState();
        s.place = place;
        s.SetTile(tx, ty);
        Game().RebuildPlaces();
    }
    // A hand-made object on the hero's place (not a day object: the world does not run it).
    FigureChara& AddSceneObject(int id, int tx, int ty) {
        mSceneObjects.push_back(std::make_unique<FigureChara>(Game(), id, tx, ty));
        FigureChara& o = *mSceneObjects.back();
        o.GetState().pointable = 1;
        o.GetState().active = 1;
        PlaceOf(kPlace).AddObject(&o);
        return o;
    }

    // Creates the scene and starts it at the main-scene priority, as the router does.
    template <class Scene> Scene& StartScene() {
        auto scene = std::make_unique<Scene>();
        Scene& s = *scene;
        s.root = mRoot.get();
        mScene = std::move(scene);
        EXPECT_EQ(s.Start(priority::kMainMove, true), 0);
        return s;
    }

    // One frame: input sampled, the pointer and the left button as given, then one pass of every task.
    void Frame(int x, int y, bool down = false) {
        mRoot->GetKeyboard().Execute();
        Mouse().SetPosition(x, y);
        Mouse().SetButton(0, down);
        mRoot->GetSoundEffects().Execute();
        mTasks.Get().ApplyPending();
        mTasks.Get().RunPass();
        ++mFrame;
    }
    // The frame number (1 the first frame run) of the last play of the effect, 0 when it never played.
    int LastPlay(unsigned id) { return mRoot->GetSoundEffects().GetLastPlayFrame(id); }

    // Where a tile's centre and an object's figure are on the screen under the view's scroll.
    static void TileOnScreen(const MapView& view, int tx, int ty, int& x, int& y) {
        view.GetPlace()->CellToScreen(tx, ty, x, y);
        x += view.GetScrollX();
        y += view.GetScrollY();
    }

    std::optional<worldtest::WorldFolder> mFolder;
    TovTaskManager::Scoped mTasks;
    TovSoundDevice mSound;
    TovSoundDevice* mPreviousSound = nullptr;
    platform::input::InputState mInput;
    std::unique_ptr<GameRoot> mRoot;
    worldtest::ScriptedRules* mRules = nullptr;
    std::vector<std::unique_ptr<FigureChara>> mSceneObjects;
    std::unique_ptr<SceneBase> mScene;
    int mFrame = 0;
};

} // namespace scenetest
