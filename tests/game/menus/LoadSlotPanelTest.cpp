// The load panel over a data folder of real slot files: which slots can be chosen, what the faces
// show, the ids and results, the hit strips, the sounds, and that building it never touches a file.
#include "game/menus/LoadSlotPanel.h"
#include "game/menus/EndSaveFace.h"
#include "game/menus/MenuSound.h"
#include "game/menus/SaveSlotFace.h"
#include "game/world/StateBlock.h"
#include "platform/os/Time.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

void WriteAll(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

class LoadSlotPanelTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        platform::os::SetLocalTimeSource([] { return menutest::FixedSaveTime(); });
    }
    void TearDown() override {
        platform::os::SetLocalTimeSource({});
        MenuFixture::TearDown();
    }
    // Saves slot with the day index, then rewrites its version field when asked.
    void Save(int slot, int day, int version = StateBlock::kVersion) {
        StateBlock block("data");
        block.SetDayIndex(day);
        ASSERT_EQ(block.Save(slot), StateBlock::SaveResult::Ok);
        menutest::SaveHeroObjects(slot);
        if (version != StateBlock::kVersion) {
            auto bytes = menutest::ReadFileBytes(block.SlotFileName(slot));
            for (int i = 0; i < 4; ++i)
                bytes[std::size_t(i)] = char((version >> (8 * i)) & 0xFF);
            WriteAll(block.SlotFileName(slot), bytes);
        }
    }
    // Gives the first record of the slot's map objects an id no object has: the file keeps its size and its
    // seal, so the state file and the seals still read.
    static void DamageObjects(int slot, const std::string& folder = "data") {
        char name[64];
        std::snprintf(name, sizeof name, "%s/chara%02d.dat", folder.c_str(), slot);
        auto bytes = menutest::ReadFileBytes(name);
        ASSERT_GT(bytes.size(), 28u);
        for (std::size_t i = 24; i < 28; ++i)
            bytes[i] = char(0x7F);
        WriteAll(name, bytes);
    }
    void Truncate(int slot, std::size_t size) {
        const std::string name = StateBlock("data").SlotFileName(slot);
        auto bytes = menutest::ReadFileBytes(name);
        bytes.resize(size);
        WriteAll(name, bytes);
    }
    // Every file of the data folder and its bytes.
    std::map<std::string, std::vector<char>> Snapshot() const {
        std::map<std::string, std::vector<char>> files;
        for (const auto& e : fs::recursive_directory_iterator("data"))
            files[e.path().string()] = e.is_regular_file() ? menutest::ReadFileBytes(e.path()) : std::vector<char>{'d'};
        return files;
    }
    void Build(LoadSlotPanel& panel) {
        ASSERT_EQ(panel.Start(1, 2, false), 0);
        panel.BuildWidgets(0);
        panel.StartSlide(0, 0, 0, 0, 0);
    }
    static std::vector<int> Numbers(const std::vector<SlotDrawStep>& steps) {
        std::vector<int> out;
        for (const auto& s : steps)
            if (s.kind != SlotDrawStep::kCell)
                out.push_back(s.value);
        return out;
    }
};

TEST_F(LoadSlotPanelTest, SlotsThatLoadCanBeChosenAndShowTheirSave) {
    Save(1, 3, StateBlock::kRefusedVersion);
    Save(2, 9, 300); // an unknown version is not loadable, like a damaged slot
    Save(3, 2);
    Truncate(3, 100);
    Save(7, 4);
    Save(999, 11);
    // Files that are there but cannot be opened are no empty slots.
    fs::create_directories("data/flag04.dat/x");
    const bool permissionsHold = ::geteuid() != 0;
    Save(5, 6);
    fs::permissions("data/flag05.dat", fs::perms::none);
    if (!permissionsHold)
        std::printf("running as root, who reads any file: slot 5 without read permission loads\n");
    // A sound state file beside map objects damaged inside: the slot does not load, so it does not show a save.
    Save(6, 1);
    DamageObjects(6);
    LoadSlotPanel panel(&host.cursor, &host, "data");
    Build(panel);

    enum Shown { kEmpty, kFilled, kUnreadable };
    struct Case {
        int slot;
        Shown shown;
        int day;
    };
    const Case cases[] = {{0, kEmpty, 0},      {1, kUnreadable, 0}, {2, kUnreadable, 0},
                          {3, kUnreadable, 0}, {4, kUnreadable, 0}, {5, permissionsHold ? kUnreadable : kFilled, 7},
                          {6, kUnreadable, 0}, {7, kFilled, 5},     {29, kEmpty, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const TovGUIButton& button = panel.GetSlotButton(c.slot);
        const SaveSlotFace& face = *panel.GetSlotFace(c.slot);
        EXPECT_EQ(button.IsEnabled(), c.shown == kFilled);
        EXPECT_TRUE(button.IsVisible());
        EXPECT_EQ(face.IsEmpty(), c.shown == kEmpty);
        EXPECT_EQ(face.IsUnreadable(), c.shown == kUnreadable);
        EXPECT_EQ(face.GetSlot(), c.slot);
        if (c.shown == kFilled) {
            EXPECT_EQ(face.GetDayNumber(), c.day);
        }
        // A file that is there but does not load reads as such, not as the empty slot's marks.
        const auto steps = face.Steps(0, 0);
        const auto labels =
            std::count_if(steps.begin(), steps.end(), [](auto& s) { return s.kind == SlotDrawStep::kLabel; });
        const auto marks = std::count_if(steps.begin(), steps.end(), [](auto& s) { return s.value == 73; });
        EXPECT_EQ(labels, c.shown == kUnreadable ? 1 : 0);
        EXPECT_EQ(marks, c.shown == kEmpty ? 14 : 0);
        EXPECT_EQ(Numbers(steps).front(), c.slot);
    }
    EXPECT_TRUE(panel.GetEndSaveButton().IsEnabled());
    EXPECT_FALSE(panel.GetEndSaveFace()->IsEmpty());

    // Slot 7: number, day, year, month, day of month, hour, minute in drawing order.
    const auto steps = panel.GetSlotFace(7)->Steps(55, 233);
    EXPECT_EQ(Numbers(steps), (std::vector<int>{7, 5, 4, 9, 5, 18, 7}));
    std::vector<std::pair<int, SlotDrawStep::Kind>> edges;
    for (const auto& s : steps)
        if (s.kind != SlotDrawStep::kCell)
            edges.emplace_back(s.x - 55, s.kind);
    const std::vector<std::pair<int, SlotDrawStep::Kind>> expectedEdges = {
        {0, SlotDrawStep::kNumberLeft},    {77, SlotDrawStep::kNumberRight}, {133, SlotDrawStep::kNumberRight},
        {160, SlotDrawStep::kNumberRight}, {170, SlotDrawStep::kNumberLeft}, {214, SlotDrawStep::kNumberRight},
        {225, SlotDrawStep::kNumberLeft}};
    EXPECT_EQ(edges, expectedEdges);
    EXPECT_EQ(Numbers(panel.GetEndSaveFace()->Steps(200, 70)), (std::vector<int>{12, 4, 9, 5, 18, 7}));

    // A real click on slot 7, and none on empty slot 0.
    Click(panel, 55 + 10, LoadSlotPanel::SlotY(7) + 5);
    EXPECT_EQ(panel.GetResult(), LoadSlotPanel::kChosen);
    EXPECT_EQ(panel.GetChosenSlot(), 7);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kHover, menu_sound::kConfirm}));
    panel.SetResult(0);
    Click(panel, 55 + 10, LoadSlotPanel::SlotY(0) + 5);
    EXPECT_EQ(panel.GetResult(), 0);
    EXPECT_TRUE(host.TakeEffects().empty());
}

TEST_F(LoadSlotPanelTest, AnEndOfGameSaveThatDoesNotLoadReadsAsUnreadable) {
    Save(999, 11, 300);
    LoadSlotPanel panel(&host.cursor, &host, "data");
    Build(panel);
    EXPECT_FALSE(panel.GetEndSaveButton().IsEnabled());
    const EndSaveFace& face = *panel.GetEndSaveFace();
    EXPECT_FALSE(face.IsEmpty());
    EXPECT_TRUE(face.IsUnreadable());
    const auto steps = face.Steps(0, 0);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](auto& s) { return s.kind == SlotDrawStep::kLabel; }), 1);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](auto& s) { return s.value == 73; }), 0);
    Click(panel, 200 + 10, 70 + 5);
    EXPECT_EQ(panel.GetResult(), 0);
}

// A panel over a folder of its own judges both files of a slot from that folder, never from the game's.
TEST_F(LoadSlotPanelTest, APanelOverAnotherFolderJudgesBothFilesFromIt) {
    Save(3, 2);
    Save(6, 1);
    fs::copy("data", "elsewhere");
    // The game's folder: slot 3 gone, slot 6 sound. The panel's folder: slot 3 sound, slot 6 damaged inside.
    fs::remove("data/flag03.dat");
    fs::remove("data/chara03.dat");
    DamageObjects(6, "elsewhere");
    LoadSlotPanel panel(&host.cursor, &host, "elsewhere");
    Build(panel);

    EXPECT_TRUE(panel.GetSlotButton(3).IsEnabled());
    EXPECT_EQ(panel.GetSlotFace(3)->GetDayNumber(), 3);
    EXPECT_FALSE(panel.GetSlotButton(6).IsEnabled());
    EXPECT_TRUE(panel.GetSlotFace(6)->IsUnreadable());
}

TEST_F(LoadSlotPanelTest, NoSavesShowPlaceholdersAndOnlyBackResponds) {
    LoadSlotPanel panel(&host.cursor, &host, "data");
    Build(panel);
    for (int i = 0; i < LoadSlotPanel::kSlots; ++i) {
        EXPECT_FALSE(panel.GetSlotButton(i).IsEnabled());
        const auto steps = panel.GetSlotFace(i)->Steps(0, 0);
        EXPECT_EQ(Numbers(steps), std::vector<int>{i});
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](auto& s) { return s.value == 73; }), 14);
    }
    EXPECT_FALSE(panel.GetEndSaveButton().IsEnabled());
    EXPECT_TRUE(panel.GetEndSaveButton().IsVisible());
    const auto end = panel.GetEndSaveFace()->Steps(0, 0);
    EXPECT_EQ(std::count_if(end.begin(), end.end(), [](auto& s) { return s.value == 73 && s.y == 9; }), 18);
    Click(panel, 547, 415);
    EXPECT_EQ(panel.GetResult(), LoadSlotPanel::kBack);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kHover, menu_sound::kBack}));
    panel.SetResult(0);
    RightPress(panel);
    EXPECT_EQ(panel.GetResult(), LoadSlotPanel::kBack);
    EXPECT_EQ(host.TakeEffects(), std::vector<int>{menu_sound::kBack});
}

TEST_F(LoadSlotPanelTest, IdsMapToSlotsAndBack) {
    LoadSlotPanel panel(&host.cursor, &host, "data");
    Build(panel);
    struct Case {
        int id, result, slot;
    };
    const Case cases[] = {{0, 1, 999}, {31, 2, -1}, {1, 1, 0}, {30, 1, 29}, {8, 1, 7}};
    for (const Case& c : cases) {
        panel.SetResult(0);
        panel.OnGuiEvent(c.id, 5);
        EXPECT_EQ(panel.GetResult(), c.result) << "id " << c.id;
        if (c.slot >= 0) {
            EXPECT_EQ(panel.GetChosenSlot(), c.slot) << "id " << c.id;
        }
        EXPECT_EQ(host.TakeEffects(), std::vector<int>{c.id == 31 ? menu_sound::kBack : menu_sound::kConfirm});
    }
    for (int event : {1, 3, 4}) {
        panel.SetResult(0);
        panel.OnGuiEvent(5, event);
        EXPECT_EQ(panel.GetResult(), 0);
        EXPECT_TRUE(host.TakeEffects().empty());
    }
}

TEST(SlotFaces, HitStripsFromTheTopLeftCorner) {
    SaveSlotFace slot;
    EndSaveFace end;
    const struct {
        int x, y;
        bool slot, end;
    } cases[] = {{0, 0, true, true},     {244, 0, true, true},  {245, 0, false, true},
                 {0, 16, true, true},    {0, 17, false, false}, {295, 16, false, true},
                 {296, 0, false, false}, {-1, 0, false, false}, {0, -1, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(slot.HitTest(c.x, c.y), c.slot) << c.x << "," << c.y;
        EXPECT_EQ(end.HitTest(c.x, c.y), c.end) << c.x << "," << c.y;
    }
    slot.OnEnter();
    EXPECT_EQ(slot.Steps(10, 20).front().x, 8);
    slot.OnPress();
    EXPECT_EQ(slot.Steps(10, 20).front().y, 22);
}

TEST_F(LoadSlotPanelTest, BuildingLeavesEveryFileAsItWas) {
    Save(4, 1);
    Save(5, 2);
    fs::create_directory("data/flag06.dat"); // a folder standing at a slot's name
    const auto before = Snapshot();
    {
        LoadSlotPanel panel(&host.cursor, &host, "data");
        Build(panel);
        EXPECT_TRUE(panel.GetSlotButton(4).IsEnabled());
        EXPECT_FALSE(panel.GetSlotButton(6).IsEnabled());
    }
    EXPECT_EQ(Snapshot(), before);

    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    fs::permissions("data", fs::perms::owner_read | fs::perms::owner_exec);
    {
        LoadSlotPanel panel(&host.cursor, &host, "data");
        Build(panel);
        EXPECT_TRUE(panel.GetSlotButton(5).IsEnabled());
    }
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
