// Every run file of data-src/runs played on the sample data as dwrun plays it (seed 7, null graphics), and
// held to what its header says it shows: the "# expect" lines (data-src/README.md, "Run files") name the
// main scenes it goes through, the scene, overlay or panel on screen after a frame, the keys it leaves in
// the store and whether the game quits. A click sent before its panel is in shows up here as a panel never
// shown or a scene never reached.
#include "HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/shell/PlayerView.h"
#include "game/shell/SceneBase.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "tests/support/Sanitized.h"
#include "tests/support/UnlockedRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The scene names the headers use.
const std::map<std::string, int> kSceneNames = {
    {"title", SceneId::kTitle},
    {"adv", SceneId::kAdv},
    {"map", SceneId::kRealTime},
    {"place-select", SceneId::kPlaceSelect},
    {"logo", SceneId::kLogo},
    {"settings", SceneId::kConfig},
    {"mail-history", SceneId::kRireki},
    {"character-info", SceneId::kCharaInfo},
    {"result", SceneId::kResult},
    {"interrupt-menu", SceneId::kInterruptMenu},
    {"time-progress", SceneId::kTimeWait},
    {"recollection", SceneId::kKaisou},
    {"music-mode", SceneId::kMusicMode},
    {"album", SceneId::kAlbum},
};

// One frame expectation from the header: at frame F a main scene, an overlay scene or a panel
// label; scene stays -1 unless a known name was read, and line is kept for failure messages.
struct Moment {
    enum class Kind { kScene, kOverlay, kPanel };
    int frame = 0;
    Kind kind = Kind::kScene;
    int scene = -1;
    std::string panel;
    std::string line;
};

// Everything the header lines yield; bad lines are collected in errors so that all of them are
// reported, and expectations counts every "expect" line, bad ones included.
struct RunHeader {
    std::string summary; // the first comment line
    bool unlockedSettings = false;
    std::vector<int> scenes;
    std::vector<Moment> moments;
    std::vector<std::pair<std::string, std::string>> keys;
    bool quits = false;
    std::vector<std::string> errors;
    int expectations = 0;
};

// On an unknown name id is left untouched, so callers preset it to -1.
bool SceneByName(const std::string& name, int& id) {
    const auto found = kSceneNames.find(name);
    if (found == kSceneNames.end())
        return false;
    id = found->second;
    return true;
}

// One "# expect ..." line's words after "expect".
void ReadExpectation(std::istringstream& words, const std::string& line, RunHeader& header) {
    std::string first;
    words >> first;
    ++header.expectations;
    // An unknown name is still pushed as -1, which also makes the scene-history comparison fail.
    if (first == "scenes") {
        for (std::string name; words >> name;) {
            int id = -1;
            if (!SceneByName(name, id))
                header.errors.push_back("unknown scene in: " + line);
            header.scenes.push_back(id);
        }
    } else if (first == "key") {
        std::string key, value;
        // The value is one word, since >> stops at whitespace, unlike the script's set command,
        // whose value keeps its spaces.
        if (!(words >> key >> value))
            header.errors.push_back("key without its value: " + line);
        header.keys.emplace_back(key, value);
    } else if (first == "quit") {
        header.quits = true;
    } else if (!first.empty() && std::all_of(first.begin(), first.end(), ::isdigit)) {
        Moment moment;
        moment.frame = std::stoi(first);
        moment.line = line;
        std::string kind, what;
        words >> kind >> what;
        if (kind == "panel") {
            moment.kind = Moment::Kind::kPanel;
            moment.panel = what;
        } else if ((kind == "scene" || kind == "overlay") && SceneByName(what, moment.scene)) {
            moment.kind = kind == "scene" ? Moment::Kind::kScene : Moment::Kind::kOverlay;
        } else {
            header.errors.push_back("not a scene, overlay or panel: " + line);
        }
        header.moments.push_back(moment);
    } else {
        header.errors.push_back("not an expectation: " + line);
    }
}

RunHeader ReadHeader(const std::string& text) {
    RunHeader header;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Lines that do not begin with '#' belong to the script and are skipped; header lines may
        // appear anywhere in the file.
        if (line.rfind('#', 0) != 0)
            continue;
        std::istringstream words(line.substr(1));
        std::string word;
        words >> word;
        // The summary is the first comment line whose first word is not "expect"; a bare "#" line
        // gives an empty word and is passed over.
        if (header.summary.empty() && !word.empty() && word != "expect")
            header.summary = line;
        if (word == "expect")
            ReadExpectation(words, line, header);
        else if (word == "settings")
            header.unlockedSettings = line.find("settings unlocked") != std::string::npos;
    }
    return header;
}

std::vector<std::string> RunFileNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(DW_SOURCE_DIR) / "data-src" / "runs"))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().filename().string());
    // directory_iterator gives no defined order, so sorting keeps the list of test instances
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

// What a player has in front of him: the overlay's offers when one is open, else the main scene's.
PlayerView InFront(HeadlessRunner& runner) {
    PlayerView view;
    GameRoutine& routine = runner.GetRoot().GetRoutine();
    // The overlay comes first, because while it is open the player acts on it and not on the scene
    // beneath.
    SceneBase* scene = routine.GetOverlay() != nullptr ? routine.GetOverlay() : routine.GetMainScene();
    // A finished scene describes nothing, which leaves the view empty.
    if (scene != nullptr && !scene->finished)
        scene->DescribeForPlayer(view);
    return view;
}

// A panel name matches either an open window or a target label, exactly.
bool Shows(const PlayerView& view, const std::string& panel) {
    return view.HasWindow(panel) || std::any_of(view.targets.begin(), view.targets.end(),
                                                [&](const PlayerTarget& t) { return t.label == panel; });
}

std::string Describe(const PlayerView& view) {
    std::string text;
    for (const PlayerTarget& t : view.targets)
        text += " " + t.label;
    for (const std::string& w : view.windows)
        text += " [" + w + "]";
    // " nothing" makes the failure message read "the screen offers nothing".
    return text.empty() ? " nothing" : text;
}

class RunFile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
    }
};

TEST_P(RunFile, ShowsWhatItsHeaderSays) {
    const std::string text = ReadRunFile(GetParam());
    const RunHeader header = ReadHeader(text);
    ASSERT_FALSE(header.summary.empty()) << "the header says what the run shows";
    ASSERT_GT(header.expectations, 0) << "the header has \"# expect\" lines";
    // ADD_FAILURE does not stop the test, so the run is still played and its other mismatches are
    // reported too.
    for (const std::string& error : header.errors)
        ADD_FAILURE() << error;
    HeadlessScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseHeadlessScript(text, script, errors)) << (errors.empty() ? "" : errors.front());

    int lastFrame = 0;
    for (const HeadlessEvent& event : script.events)
        lastFrame = std::max(lastFrame, event.frame);
    for (const Moment& moment : header.moments)
        lastFrame = std::max(lastFrame, moment.frame);
    // A run with an end condition may take its time to reach it; one without ends soon after its input.
    const int limit = lastFrame + (script.until.kind == HeadlessUntil::Kind::kNone ? 60 : 1500);
    // Example: a last frame of 400 gives a limit of 460 without an end condition and 1900 with
    // one; under the sanitizers any run with an end condition and a nonzero last frame exceeds
    // 1500 and is skipped.
    if (kSanitized && limit > 1500)
        GTEST_SKIP() << "a long run: played in the plain build";

    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    options.seed = 7;
    // Some runs need settings that are already unlocked, so they start from that record instead of
    // fresh settings.
    if (header.unlockedSettings)
        options.settingsImage = UnlockedRecord();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    // A moment whose frame the run never reaches keeps its flag false and fails after the run.
    std::vector<bool> checked(header.moments.size(), false);
    // Before frame F + 1 runs, the screen is what F's pass left.
    runner.SetFrameHook([&](int frame) {
        for (std::size_t i = 0; i < header.moments.size(); ++i) {
            const Moment& m = header.moments[i];
            // A moment for frame F is checked when the hook is called with F + 1; for example,
            // "expect 120 panel X" is checked at hook call 121.
            if (m.frame + 1 != frame)
                continue;
            checked[i] = true;
            GameRoutine& routine = runner.GetRoot().GetRoutine();
            switch (m.kind) {
            case Moment::Kind::kScene:
                EXPECT_EQ(runner.GetMainSceneId(), m.scene) << m.line;
                break;
            case Moment::Kind::kOverlay:
                EXPECT_TRUE(routine.GetOverlay() != nullptr && routine.GetOverlayId() == m.scene)
                    << m.line << " (overlay " << (routine.GetOverlay() ? routine.GetOverlayId() : -1) << ")";
                break;
            case Moment::Kind::kPanel: {
                const PlayerView view = InFront(runner);
                EXPECT_TRUE(Shows(view, m.panel)) << m.line << " (the screen offers" << Describe(view) << ")";
                break;
            }
            }
        }
    });
    const int outcome = runner.RunScript(script, limit);
    // Every run file must finish with kDone within its limit.
    EXPECT_EQ(outcome, HeadlessRunner::kDone) << "the run reached its end condition by frame " << limit;
    for (std::size_t i = 0; i < header.moments.size(); ++i)
        EXPECT_TRUE(checked[i]) << header.moments[i].line << ": the run ended at frame " << runner.GetFrame();
    if (!header.scenes.empty()) {
        // The scene history is compared only when the header lists scenes.
        EXPECT_EQ(runner.GetSceneHistory(), header.scenes) << "the main scenes in the order they ran";
    }
    for (const auto& [key, value] : header.keys)
        EXPECT_NE(runner.Report().find("\n" + key + "=" + value + "\n"), std::string::npos) << key << "=" << value;
    // quits defaults to false, so a run that quits without an "expect quit" line fails here.
    EXPECT_EQ(runner.HasQuit(), header.quits) << "the game quit";
}

INSTANTIATE_TEST_SUITE_P(SampleRuns, RunFile, ::testing::ValuesIn(RunFileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The instance name is the file name without its extension, with
                             // dashes turned into underscores because Google Test names may hold
                             // only letters, digits and underscores: "two-days.txt" becomes
                             // "two_days".
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
