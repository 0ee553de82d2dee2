#include "game/app/StandInTable.h"

#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

#include <string>

namespace {

using Kind = StandInSpec::Kind;
using Rule = StandInSpec::DefaultRule;

// For "LogoScene" this gives {"LogoScene::MovePriority", "LogoScene::DrawPriority"}, in that
// order.
std::vector<std::string> Priorities(const std::string& prefix) {
    return {prefix + "::MovePriority", prefix + "::DrawPriority"};
}

// Takes the list by value and appends, so the priority keys always come before the extra keys.
std::vector<std::string> With(std::vector<std::string> keys, std::initializer_list<const char*> more) {
    for (const char* key : more)
        keys.emplace_back(key);
    return keys;
}

// Sets only the id, class, prefix and inputs; kind, rule, overlay, defaults and buttons keep
// StandInSpec's own initial values.
StandInSpec Plain(int id, const char* className, const std::string& prefix, std::vector<std::string> inputs) {
    StandInSpec spec;
    spec.id = id;
    spec.className = className;
    spec.priorityPrefix = prefix;
    spec.inputKeys = std::move(inputs);
    return spec;
}

// The class name is used as the priority prefix too, and the overlay has no input keys beyond its
// two priority keys.
StandInSpec Overlay(int id, const char* className) {
    StandInSpec spec = Plain(id, className, className, Priorities(className));
    spec.overlay = true;
    return spec;
}

// A minigame: result 0 unless the player presses the success button.
StandInSpec Minigame(int id, const char* className, const std::string& prefix, std::vector<std::string> inputs,
                     const char* resultKey) {
    // A single "Result 1" button writes "1" to the result key. Callers may append more buttons, as
    // the Daruma row does with "Result 2".
    StandInSpec spec = Plain(id, className, prefix, std::move(inputs));
    spec.defaults = {{resultKey, "0"}};
    spec.buttons = {{"Result 1", {{resultKey, "1"}}}};
    return spec;
}

// NextScene defaults to "0" and GameLevel to "1". Each button writes one NextScene value (1, 3, 4,
// 5, 6 or 7), and "Load slot 0" also writes LoadFileNo "0".
StandInSpec Title() {
    StandInSpec spec = Plain(SceneId::kTitle, "TitleScene", "TitleScene",
                             With(Priorities("TitleScene"), {"TitleScene::FirstName", "TitleScene::LastName"}));
    spec.rule = Rule::kTitleNames;
    spec.defaults = {{"TitleScene::NextScene", "0"}, {"TitleScene::GameLevel", "1"}};
    spec.buttons = {
        {"Load slot 0", {{"TitleScene::NextScene", "1"}, {"TitleScene::LoadFileNo", "0"}}},
        {"Recollection", {{"TitleScene::NextScene", "3"}}},
        {"Music mode", {{"TitleScene::NextScene", "4"}}},
        {"Album", {{"TitleScene::NextScene", "5"}}},
        {"Extra 1", {{"TitleScene::NextScene", "6"}}},
        {"Extra 2", {{"TitleScene::NextScene", "7"}}},
    };
    return spec;
}

StandInSpec PlaceSelect() {
    StandInSpec spec = Plain(SceneId::kPlaceSelect, "PlaceSelectScene", "PlaceSelectScene",
                             With(Priorities("PlaceSelectScene"),
                                  {"PlaceSelectScene::NightDay", "PlaceSelectScene::NowDay", "PlaceSelectScene::NowWeek",
                                   "PlaceSelectScene::HeroPlace", "PlaceSelectScene::NowHour",
                                   "PlaceSelectScene::NowMinute"}));
    spec.rule = Rule::kHeroPlace;
    // One button per place, 1 to 19, each writing its own number as text. For example, "Place 7"
    // writes NextPlace "7".
    for (int place = 1; place <= 19; ++place)
        spec.buttons.push_back({"Place " + std::to_string(place), {{"PlaceSelectScene::NextPlace", std::to_string(place)}}});
    return spec;
}

StandInSpec InterruptMenu() {
    StandInSpec spec = Overlay(SceneId::kInterruptMenu, "InterruptMenuScene");
    spec.inputKeys.emplace_back("InterruptMenuScene::DayEndButtonHide");
    // The default "4" is the value the "Close" button writes, since labels[4] is "Close".
    spec.defaults = {{"InterruptMenuScene::ClickNo", "4"}};
    const char* labels[] = {"Settings", "Characters", "Mails", "End day", "Close", "Title"};
    // A button's ClickNo is its index in labels, from "0" for Settings to "5" for Title.
    for (int choice = 0; choice < 6; ++choice)
        spec.buttons.push_back({labels[choice], {{"InterruptMenuScene::ClickNo", std::to_string(choice)}}});
    return spec;
}

// Each push adds one row. The ids come from the SceneId constants passed to each builder.
std::vector<StandInSpec> BuildSpecs() {
    std::vector<StandInSpec> specs;
    specs.push_back(Title());

    StandInSpec adv = Plain(SceneId::kAdv, "ADVScene", "ADVScene",
                            With(Priorities("ADVScene"), {"ADVScene::LoadScriptName"}));
    adv.defaults = {{"ADVScene::SelectIconNum", "0"}};
    specs.push_back(adv);

    StandInSpec map = Plain(SceneId::kRealTime, "RTScene", "RTScene", With(Priorities("RTScene"), {"RTScene::BgmName"}));
    map.kind = Kind::kMap;
    // This button writes no keys.
    map.buttons = {{"Place select", {}}};
    specs.push_back(map);

    // Priority keys plus one level key. For example, level("LibScene", "LibScene::GameLevel")
    // gives three keys.
    const auto level = [](const char* prefix, const char* levelKey) {
        return With(Priorities(prefix), {levelKey});
    };
    specs.push_back(Minigame(SceneId::kFlyHit, "SceneFlyHit", "SceneFlyHit",
                             level("SceneFlyHit", "SceneFlyHit::GameLevel"), "SceneFlyHit::Result"));
    // The priority keys are read under "PitchingTask", while the level and result keys use
    // "PitchingScene".
    specs.push_back(Minigame(SceneId::kPitching, "PitchingScene", "PitchingTask",
                             level("PitchingTask", "PitchingScene::GameLevel"), "PitchingScene::Result"));
    specs.push_back(Minigame(SceneId::kUsa, "UsaScene", "UsaScene", level("UsaScene", "UsaScene::GameLevel"),
                             "SceneFlyHit::Result"));
    specs.push_back(Minigame(SceneId::kLibrary, "LibScene", "LibScene", level("LibScene", "LibScene::GameLevel"),
                             "LibScene::Result"));
    specs.push_back(Minigame(SceneId::kBatting, "BattingScene", "BattingScene",
                             level("BattingScene", "BattingScene::GameLevel"), "BattingScene::Result"));
    specs.push_back(Minigame(SceneId::kClimb, "ClimbScene", "ClimbScene", level("ClimbScene", "ClimbScene::GameLevel"),
                             "ClimbScene::Result"));
    specs.push_back(Minigame(SceneId::kMaze, "MazeScene", "MazeScene",
                             With(Priorities("MazeScene"), {"MazeScene::MapFileName", "MazeScene::GameTime"}),
                             "MazeScene::Result"));
    specs.push_back(PlaceSelect());
    specs.push_back(Plain(SceneId::kLogo, "LogoScene", "LogoScene", Priorities("LogoScene")));
    specs.push_back(Minigame(SceneId::kMusi, "MusiScene", "MusiScene", level("MusiScene", "MusiScene::GameLevel"),
                             "MusiScene::Result"));
    specs.push_back(Overlay(SceneId::kConfig, "ConfigScene"));
    specs.push_back(Overlay(SceneId::kRireki, "RirekiScene"));
    specs.push_back(Overlay(SceneId::kCharaInfo, "CharaInfoScene"));
    specs.push_back(Plain(SceneId::kResult, "ResultScene", "ResultScene", Priorities("ResultScene")));
    specs.push_back(InterruptMenu());

    StandInSpec wait = Plain(SceneId::kTimeWait, "TimeWaitScene", "TimeWaitScene",
                             With(Priorities("TimeWaitScene"), {"TimeWaitScene::WaitFrame"}));
    // The wait scene shows its WaitFrame input and uses the kTimeProgress kind instead of the
    // default.
    wait.kind = Kind::kTimeProgress;
    specs.push_back(wait);

    // The Daruma class uses the MazeScene keys for its priorities, map name and result. It gets
    // "Result 1" from Minigame and "Result 2" below, and writes "0" by default.
    StandInSpec daruma = Minigame(SceneId::kDaruma, "DarumaScene", "MazeScene",
                                  With(Priorities("MazeScene"), {"MazeScene::MapFileName"}), "MazeScene::Result");
    daruma.buttons.push_back({"Result 2", {{"MazeScene::Result", "2"}}});
    specs.push_back(daruma);

    StandInSpec kaisou = Plain(SceneId::kKaisou, "KaisouScene", "KaisouScene",
                               With(Priorities("KaisouScene"), {"KaisouScene::StartPage"}));
    kaisou.rule = Rule::kKaisouPage;
    kaisou.defaults = {{"KaisouScene::ReturnScene", "0"}};
    // The one replay button writes ReturnScene "1", ExecADVNo "0" and StartPage "0" together;
    // without it, ReturnScene stays "0".
    kaisou.buttons = {{"Replay entry 0",
                       {{"KaisouScene::ReturnScene", "1"}, {"KaisouScene::ExecADVNo", "0"}, {"KaisouScene::StartPage", "0"}}}};
    specs.push_back(kaisou);

    // Music mode reads its priority keys under the KaisouScene prefix.
    specs.push_back(Plain(SceneId::kMusicMode, "MusicModeScene", "KaisouScene", Priorities("KaisouScene")));
    specs.push_back(Plain(SceneId::kAlbum, "AlbumScene", "AlbumScene", Priorities("AlbumScene")));
    return specs;
}

} // namespace

const std::vector<StandInSpec>& StandInSpecs() {
    // The vector is built on the first call and kept for the program's lifetime, so references
    // into it stay valid after the call returns.
    static const std::vector<StandInSpec> specs = BuildSpecs();
    return specs;
}

void RegisterStandIns(SceneFactoryTable& table) {
    for (const StandInSpec& spec : StandInSpecs())
        static_cast<void>(table.Set(spec.id, [&spec] { return std::unique_ptr<SceneBase>(new StandInScene(spec)); }));
}
