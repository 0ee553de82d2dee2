// The engine and the game are portable code over the platform layer, and each room of the tree
// includes only the rooms below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "LayeringCheck.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder under the system temp directory to lay out a small source tree
// in, so the checker runs on known files instead of the repository.
class LayeringFixtureTree : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random number in the name keeps tests run side by side, or a folder left behind by a
        // crashed run, from sharing one tree.
        mRoot = fs::temp_directory_path() / ("dw-layering-" + std::to_string(random()));
        fs::create_directories(mRoot);
    }
    void TearDown() override {
        // The error_code overload makes a failed removal leave the folder behind instead of
        // throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(mRoot, ec);
    }
    void Write(const std::string& file, const std::string& text) {
        // The file path is relative to the fixture root, as in game/world/World.h, and its folders
        // must exist before ofstream can create the file.
        fs::create_directories((mRoot / file).parent_path());
        std::ofstream(mRoot / file) << text;
    }
    fs::path mRoot;
};

// DW_SOURCE_DIR points these two tests at the real source tree; each hit becomes its own failure,
// so one run lists every bad include.
TEST(Layering, EngineGameAndUpdaterIncludeNoPlatformLibraryHeaders) {
    for (const auto& hit : FindPlatformLibraryIncludes(DW_SOURCE_DIR))
        ADD_FAILURE() << hit;
}

TEST(Layering, NoRoomOfTheTreeIncludesAHigherRoom) {
    for (const auto& hit : FindLayeringViolations(DW_SOURCE_DIR))
        ADD_FAILURE() << hit;
}

// Only four includes break the rules: shell and story share rank 3 yet are different rooms, world
// (rank 2) reaches shell (rank 3), menus and adventure are both scene rooms, and Snd.cpp climbs
// out with "../". The angle-bracket <vector>, the bare "Local.h" that lies in no room, and
// realtime including story (rank 3 below 5) all pass. Line numbers count comment and blank lines
// too, which gives Bad.cpp:3 and Snd.cpp:3.
TEST_F(LayeringFixtureTree, ReportsUpwardSiblingAndClimbingIncludesOnly) {
    Write("platform/os/Os.h", "#include <vector>\n#include \"platform/os/Other.h\"\n");
    Write("engine/core/Core.h", "#include \"platform/os/Os.h\"\n");
    Write("game/world/World.h", "#include \"engine/core/Core.h\"\n");
    Write("game/story/Story.h", "#include \"game/world/World.h\"\n");
    Write("game/shell/Shell.h", "#include \"game/world/World.h\"\n");
    Write("game/realtime/Rules.h", "#include \"game/story/Story.h\"\n");
    Write("game/realtime/Map.h", "#include \"game/shell/Shell.h\"\n");
    Write("game/minigames/maze/Maze.h", "#include \"game/minigames/common/Frame.h\"\n#include \"Local.h\"\n");
    Write("game/app/App.h", "#include \"game/menus/Title.h\"\n");
    Write("updater/Up.h", "#include \"engine/core/Core.h\"\n");
    Write("tools/t/T.cpp", "#include \"game/app/App.h\"\n");
    // The four faults.
    Write("game/shell/Root.cpp", "#include \"game/story/Story.h\"\n");
    Write("game/world/Bad.cpp", "// world\n#include \"game/world/World.h\"\n#include \"game/shell/Shell.h\"\n");
    Write("game/menus/Title.h", "#include \"game/adventure/Adv.h\"\n");
    Write("engine/sound/Snd.cpp", "\n\n#include \"../core/Core.h\"\n");

    const std::vector<std::string> expected = {
        "engine/sound/Snd.cpp:3: include \"../core/Core.h\" climbs with \"..\"",
        "game/menus/Title.h:1: include \"game/adventure/Adv.h\" reaches up from room game/menus to room game/adventure",
        "game/shell/Root.cpp:1: include \"game/story/Story.h\" reaches up from room game/shell to room game/story",
        "game/world/Bad.cpp:3: include \"game/shell/Shell.h\" reaches up from room game/world to room game/shell",
    };
    auto hits = FindLayeringViolations(mRoot);
    // The hits are sorted because the directory walk visits files in no fixed order.
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, expected);
}

// Common may include shell because rank 3 lies below the scene rank, and MinigameScenes.cpp sits
// directly in game/minigames, so it sees every folder. Register.cpp fails because its target lies
// in no minigame folder and is thus neither fly nor common. Bug.h fails because musi may not reach
// fly, and the updater may include only platform, engine and itself.
TEST_F(LayeringFixtureTree, MinigameFoldersSeeThemselvesAndCommonOnly) {
    Write("game/minigames/common/Frame.h", "#include \"game/shell/Shell.h\"\n");
    Write("game/minigames/fly/Fly.h",
          "#include \"game/minigames/common/Frame.h\"\n#include \"game/minigames/fly/Swat.h\"\n");
    Write("game/minigames/musi/Bug.h", "#include \"game/minigames/fly/Fly.h\"\n");
    Write("game/minigames/MinigameScenes.cpp", "#include \"game/minigames/fly/Fly.h\"\n");
    Write("game/minigames/fly/Register.cpp", "#include \"game/minigames/MinigameScenes.h\"\n");
    Write("updater/Up.cpp", "#include \"game/world/World.h\"\n");

    auto hits = FindLayeringViolations(mRoot);
    std::sort(hits.begin(), hits.end());
    // The count is asserted first, so a wrong number of hits stops the test before the indexing
    // below.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], "game/minigames/fly/Register.cpp:1: include \"game/minigames/MinigameScenes.h\" reaches up "
                       "from room game/minigames/fly to room game/minigames");
    EXPECT_EQ(hits[1], "game/minigames/musi/Bug.h:1: include \"game/minigames/fly/Fly.h\" reaches up from room "
                       "game/minigames/musi to room game/minigames/fly");
    EXPECT_EQ(hits[2],
              "updater/Up.cpp:1: include \"game/world/World.h\" reaches up from room updater to room game/world");
}

} // namespace
