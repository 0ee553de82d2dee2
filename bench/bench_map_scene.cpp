// The map view of the busiest place after a seeded day start: every day object's sprite stepped
// (MapView::Move) and the floor plus the depth-sorted sprites drawn (MapView::Draw) on the headless
// device with draw recording off. The busiest place is the one most day objects stand in, counted after
// the day start. Reported per frame. A second benchmark runs whole frames of the real-time scene with the
// hero in that place: world tick, picking under a still pointer, the map view, HUD, buttons, mail notice
// and the screen filter's begin and end, as one pass of the task manager. The world is synthetic: open 80 x 80 maps
// with an object on every seventh cell, and every default sprite-set file present with a 40 x 70 figure. Its
// argument 1 runs the frames on OpenGL under the offscreen driver; both arguments count the process's CPU.
//
// BM_SampleMapFrame is the yardstick frame: the real game on the built sample data, every behaviour and the
// story's daily placement, at the busiest place and half hour of its first days (found in the setup by
// playing them), the hero among the most objects a screen can hold, a mail notice up. One task pass (update
// and draw of the map, HUD, buttons, notice, screen filter) per iteration. Target: under 2 ms on the null
// backend; argument 1 runs the same frame on OpenGL under the offscreen driver (wall time, no target). The
// CPU column is the whole process's, so that it counts llvmpipe's drawing whether the thread that flushes
// does it or rasteriser threads do (LP_NUM_THREADS).

#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovTaskManager.h"
#include "engine/util/TovMouse.h"
#include "engine/util/TovRandom.h"
#include "game/realtime/MapCharacter.h"
#include "game/realtime/MapView.h"
#include "game/realtime/RTScene.h"
#include "game/realtime/RTSceneImpl.h"
#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/GameClock.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/RTChara.h"
#include "platform/gfx/Adapter.h"
#include "platform/gfx/NullDevice.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/MapWriter.h"
#include "tools/lib/SprWriter.h"

#include "bench/SampleGameRun.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

constexpr int kSide = 80;
constexpr std::uint32_t kSeed = 4357;

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A sheet of `cells` cells of one size on one white picture, one animation per cell.
void WriteSheet(const std::string& name, int cells, int width, int height, int originX, int originY) {
    DgfImage img;
    img.width = std::uint32_t(width * cells);
    img.height = std::uint32_t(height);
    img.bitsPerPixel = 32;
    img.pixels.assign(std::size_t(img.width) * img.height * 4, 0xFF);
    SprSheet s;
    s.pictures = {name + ".dgf"};
    for (int i = 0; i < cells; ++i) {
        s.cells.push_back({0, originX, originY, i * width, 0, (i + 1) * width, height, 0, 0, 0, 0, 0});
        s.animations.push_back({{i, 0}});
    }
    WriteBytes(name + ".dgf", BuildDgf(img));
    WriteBytes(name, SprWriter::BuildSpr(s));
}

// The world's data in a scratch folder made the current folder while the benchmark runs.
class SceneData {
public:
    SceneData() {
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() / ("dw-bench-map-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder / "data");
        std::filesystem::current_path(mFolder);
        std::string config = "#PLACE_Place2PlaceTime";
        for (int i = 1; i <= 19; ++i) {
            for (int j = 1; j <= i; ++j) {
                config += i == j ? " 60" : " 600";
            }
        }
        std::ofstream("game_config.txt") << config << "\n";
        WriteSheet("tiles.spr", 4, 64, 32, 0, 0);
        WriteSheet("objs.spr", 4, 64, 96, 32, 88);
        WriteSheet("fig.spr", 8, 40, 70, 20, 68);
        WriteSheet("ct999.spr", 11, 16, 16, 8, 8);
        std::set<std::string> files;
        for (int id = 0; id < MapCharacter::kIdCount; ++id) {
            files.insert(MapCharacter::DefaultSpriteFile(id));
        }
        files.erase("");
        for (const std::string& f : files) {
            std::ofstream(f) << "#type 1\n#format fig.spr 1\n#data 0\n#data 1\n#data 2\n#data 3\n#data 4\n#data 5\n";
        }
        MapImage map = MapImage::Open(kSide, kSide);
        map.tileSprite = "tiles.spr";
        map.objectSprite = "objs.spr";
        map.startX = 1;
        map.startY = 1;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                map.At(x, y).tile = (x + y) % 4;
                map.At(x, y).object = (x * 3 + y * 5) % 7 == 0 ? (x + y) % 4 : -1;
            }
        }
        std::string error;
        for (int i = 0; i < GameState::kPlaceCount; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", i);
            mOk = mOk && map.WriteBinaryFile(name, error);
        }
    }
    ~SceneData() {
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
        std::filesystem::remove_all(mFolder, ignored);
    }
    bool Ok() const { return mOk; }

private:
    std::filesystem::path mPrevious;
    std::filesystem::path mFolder;
    bool mOk = true;
};

// A headless 640 x 480 device installed for the benchmark's life (the null backend, recording off, unless
// another is asked for).
class HeadlessDevice {
public:
    explicit HeadlessDevice(platform::gfx::Backend backend = platform::gfx::Backend::Null) {
        mPreviousD3D = TovDirect3D::Install(&mD3D);
        mPreviousDevice = TovGraphicsDevice::Install(&mDevice);
        mD3D.SetAdapterFactory([backend] { return platform::gfx::CreateAdapter(backend); });
        mOk = mDevice.Create(nullptr, 640, 480, 60, false, false, false, 2, true) == 0;
        if (mOk) {
            mDevice.ApplyScreenTransforms();
            if (auto* null = dynamic_cast<platform::gfx::NullDevice*>(mDevice.GetDevice())) {
                null->SetRecording(false);
            }
        }
    }
    ~HeadlessDevice() {
        mDevice.Release();
        TovGraphicsDevice::Install(mPreviousDevice);
        TovDirect3D::Install(mPreviousD3D);
    }
    bool Ok() const { return mOk; }

private:
    TovDirect3D mD3D;
    TovGraphicsDevice mDevice;
    TovDirect3D* mPreviousD3D = nullptr;
    TovGraphicsDevice* mPreviousDevice = nullptr;
    bool mOk = false;
};

int BusiestPlace(const GameState& game) {
    std::array<int, GameState::kPlaceCount> counts{};
    for (const RTChara* object : game.GetDayObjects()) {
        const int place = object->GetState().place;
        if (place >= 1 && place < GameState::kPlaceCount) {
            ++counts[std::size_t(place)];
        }
    }
    int best = 1;
    for (int p = 1; p < GameState::kPlaceCount; ++p) {
        best = counts[std::size_t(p)] > counts[std::size_t(best)] ? p : best;
    }
    return best;
}

void BM_BusiestPlaceMoveAndDraw(benchmark::State& state) {
    SceneData data;
    HeadlessDevice device;
    if (!data.Ok() || !device.Ok()) {
        state.SkipWithError("data or device not ready");
        return;
    }
    TovRandom::Seed(kSeed);
    GameState game;
    game.NewGame(1, "first", "last");
    const int place = BusiestPlace(game);
    {
        MapView view;
        view.SetPlace(game.GetPlace(place));
        (void)view.Init();
        // The middle of the map, where most of it fills the screen.
        view.SetScroll(-(view.GetExtentX() - MapView::kScreenWidth) / 2,
                       -(view.GetExtentY() - MapView::kScreenHeight) / 2);
        for (auto _ : state) {
            view.Move();
            view.Draw();
        }
        state.counters["place"] = place;
        state.counters["characters"] = view.GetCharacterCount();
        state.counters["cell_objects"] = static_cast<double>(view.GetCellSprites().size());
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
}

void BM_RealtimeSceneFrame(benchmark::State& state) {
    SceneData data;
    // Argument 1: the OpenGL backend under the offscreen driver (reported, no target).
    HeadlessDevice device(state.range(0) == 1 ? platform::gfx::Backend::OpenGL : platform::gfx::Backend::Null);
    if (!data.Ok() || !device.Ok()) {
        state.SkipWithError("data or device not ready");
        return;
    }
    TovTaskManager::Scoped tasks;
    GameRootOptions options;
    options.bgmThreading = BgmPlayer::Threading::kStepped;
    options.seed = kSeed;
    options.writeSystemInfo = false;
    GameRoot root(options);
    // The neutral story: no script interrupts the frames measured.
    root.SetStoryRules(nullptr);
    TovRandom::Seed(kSeed);
    GameState& game = root.GetGameState();
    game.NewGame(1, "first", "last");
    const int place = BusiestPlace(game);
    game.GetHero()->GetState().place = place;
    game.GetHero()->GetState().SetTile(kSide / 2, kSide / 2);
    game.RebuildPlaces();
    game.PostMail("bench");
    root.GetScreenFilter().Setup(priority::kFilterBegin, priority::kFilterEnd);
    root.GetParameters().Set(RoutingKey::kRtMovePriority, priority::kMainMove);
    root.GetParameters().Set(RoutingKey::kRtDrawPriority, priority::kFilterBegin);
    TovMouse& mouse = root.GetCursor().GetMouse();
    mouse.SetArea(0, 0, 640, 480);
    mouse.SetPosition(320, 200);
    {
        RTScene scene;
        scene.root = &root;
        (void)scene.Start(priority::kMainMove, true);
        for (auto _ : state) {
            tasks.Get().ApplyPending();
            tasks.Get().RunPass();
        }
        state.counters["place"] = place;
        state.counters["characters"] = scene.GetImpl() ? scene.GetImpl()->GetView().GetCharacterCount() : 0;
        state.counters["finished"] = scene.finished ? 1 : 0;
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
}

// --- The sample game ------------------------------------------------------------------------------------------

constexpr std::uint32_t kSampleSeed = 20261214;
constexpr int kSearchDays = 5;
constexpr int kStepFrames = GameClock::kFramesPerHour / 2;
constexpr int kStepsPerDay = GameClock::kDayFrames / kStepFrames;
constexpr int kTilePixels = 16;

struct Moment {
    int day = 0;
    int step = 0;
    int place = 1;
    int objects = -1;
};

int ObjectsIn(const GameState& game, int place) {
    int n = 0;
    for (const RTChara* object : game.GetDayObjects())
        n += object != game.GetHero() && object->GetState().place == place ? 1 : 0;
    return n;
}

// A new game from the fixed seed, its days played half hour by half hour up to (lastDay, lastStep); `visit`
// sees every half hour on the way. The same calls from the same seed give the same world, so a moment found
// by one pass is reached again by a second.
template <typename Visit>
void PlayDays(GameState& game, int lastDay, int lastStep, Visit visit) {
    SceneParameterStore scratch;
    TovRandom::Seed(kSampleSeed);
    game.NewGame(1, GameRoutine::kDefaultFirstName, GameRoutine::kDefaultLastName);
    for (int day = 0; day <= lastDay; ++day) {
        if (day > 0)
            game.StartDay(day);
        for (int step = 0; step < kStepsPerDay; ++step) {
            visit(day, step);
            if (day == lastDay && step == lastStep)
                return;
            game.AdvanceTime(kStepFrames, scratch);
        }
    }
}

// The most of the place's objects one 640 x 480 screen holds, and the tile of the one it is centred on.
int Crowd(const GameState& game, int place, int& tileX, int& tileY) {
    const Place* map = game.GetPlace(place);
    std::vector<std::pair<int, int>> screen;
    std::vector<std::pair<int, int>> tiles;
    for (const RTChara* object : game.GetDayObjects()) {
        const CharacterState& s = object->GetState();
        if (object == game.GetHero() || s.place != place)
            continue;
        int sx = 0;
        int sy = 0;
        map->CellToScreen(s.x / kTilePixels, s.y / kTilePixels, sx, sy);
        screen.emplace_back(sx, sy);
        tiles.emplace_back(s.x / kTilePixels, s.y / kTilePixels);
    }
    int best = 0;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        int n = 0;
        for (const auto& [sx, sy] : screen)
            n += std::abs(sx - screen[i].first) < MapView::kScreenWidth / 2 &&
                         std::abs(sy - screen[i].second) < MapView::kScreenHeight / 2
                     ? 1
                     : 0;
        if (n > best) {
            best = n;
            tileX = tiles[i].first;
            tileY = tiles[i].second;
        }
    }
    return best;
}

// The half hour and place where one screen holds the most objects.
Moment FindBusiestMoment(GameState& game) {
    Moment best;
    PlayDays(game, kSearchDays - 1, kStepsPerDay - 1, [&](int day, int step) {
        for (int place = 1; place < GameState::kPlaceCount; ++place) {
            int x = 0;
            int y = 0;
            const int objects = Crowd(game, place, x, y);
            if (objects > best.objects)
                best = {day, step, place, objects};
        }
    });
    return best;
}

// Characters of the view whose rectangle meets the screen, as the view culls them.
int CharactersInView(const MapView& view) {
    int n = 0;
    for (const smart_ptr<MapCharacter>& c : view.GetCharacterSprites()) {
        int x = 0;
        int y = 0;
        c->GetScreenPos(x, y);
        MapSprite::Rect r;
        c->GetHitRect(r);
        x += view.GetScrollX();
        y += view.GetScrollY();
        n += x + r.right > 0 && x + r.left < MapView::kScreenWidth && y + r.bottom > 0 &&
                     y + r.top < MapView::kScreenHeight
                 ? 1
                 : 0;
    }
    return n;
}

void BM_SampleMapFrame(benchmark::State& state) {
    SampleRunFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("no sample data: build the sample-data target first");
        return;
    }
    HeadlessOptions options;
    options.seed = kSampleSeed;
    options.dataDir = folder.Path();
    options.gl = state.range(0) == 1;
    HeadlessRunner runner(options);
    if (!runner.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    GameRoot& root = runner.GetRoot();
    GameState& game = root.GetGameState();
    const Moment busiest = FindBusiestMoment(game);
    PlayDays(game, busiest.day, busiest.step, [](int, int) {});
    const int objects = ObjectsIn(game, busiest.place);
    int tileX = 0;
    int tileY = 0;
    const int crowd = Crowd(game, busiest.place, tileX, tileY);
    // A script the story asked for on the way would take over the map; the frames measured are the map's.
    SceneParameterStore scratch;
    game.OnSceneFinished(SceneId::kRealTime, scratch);
    root.SetStoryRules(nullptr);
    game.GetHero()->GetState().place = busiest.place;
    game.GetHero()->GetState().SetTile(tileX, tileY);
    game.RebuildPlaces();
    game.PostMail("bench");
    root.GetRoutine().StartMainScene(SceneId::kRealTime);
    runner.Move(320, 200);
    for (int i = 0; i < 60; ++i)
        runner.RunFrame();
    auto* scene = dynamic_cast<RTScene*>(root.GetRoutine().GetMainScene());
    if (scene == nullptr || scene->GetImpl() == nullptr) {
        state.SkipWithError("the map scene did not start");
        return;
    }
    const int inView = CharactersInView(scene->GetImpl()->GetView());
    TimeFramePasses(state);
    state.counters["day"] = busiest.day;
    state.counters["hour_x10"] = GameClock::kDayStartHour * 10 + busiest.step * 5;
    state.counters["place"] = busiest.place;
    state.counters["objects_in_place"] = objects;
    state.counters["crowd_found"] = busiest.objects;
    state.counters["crowd_replayed"] = crowd;
    state.counters["in_view"] = inView;
    state.counters["map_scene_at_end"] = runner.GetMainSceneId() == SceneId::kRealTime ? 1 : 0;
}

} // namespace

BENCHMARK(BM_SampleMapFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BusiestPlaceMoveAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealtimeSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
