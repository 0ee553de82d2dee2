// The loading table of save slots: which files load, which count as empty, and that an empty slot never
// touches the game in progress.
#include "game/world/StateBlock.h"

#include "support/StateTestSupport.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Full size of a slot file in bytes. A version-257 file shorter than this is Truncated, and a
// longer one still loads as LoadedLonger.
constexpr std::size_t kFull = 40052;
// The table starts after the 52-byte header and the 2000 four-byte parameters: 52 + 8000 = 8052.
constexpr std::size_t kTableAt = 52 + 2000 * 4;

// Builds a slot image with the given version, year 2023, hour 21 at offset 12, first name "Hero",
// day index 6 and held item 12. It then cuts the image to size bytes or pads it with zeros.
// Building at kFull first keeps every field write inside the buffer even when size is small.
std::vector<std::uint8_t> SlotImage(std::int32_t version, std::size_t size) {
    ImageBuilder image(std::max<std::size_t>(size, kFull));
    image.I32(0, version).U16(4, 2023).U16(12, 21).Text(20, "Hero").I32(52, 6).I32(kTableAt + 2501 * 4, 12);
    auto bytes = image.Bytes();
    bytes.resize(size);
    return bytes;
}

// One row of the table: how to prepare the file, the 0/1 result of Load, the detailed outcome of
// LoadSlot, and whether the running game must stay as it was or take the saved values.
struct LoadRow {
    const char* name;
    std::function<void(const std::string& path)> make; // writes the slot file (or not)
    int result;
    StateBlock::LoadOutcome outcome;
    enum Body { Untouched, Saved } body;
};

TEST(SlotLoadingTest, LoadingTable) {
    using O = StateBlock::LoadOutcome;
    // Wraps a byte image in a maker that writes it as the slot file. The bytes are captured by
    // value, so each row keeps its own copy.
    auto write = [](std::vector<std::uint8_t> bytes) {
        return [bytes](const std::string& path) { WriteBytes(path, bytes); };
    };
    // Read the rows together. Under 20 bytes is TooShort. Version 256 is refused at any size. Any
    // version other than 256 or 257 is UnknownVersion. Version 257 loads only at kFull bytes or
    // more. Load returns 0 only for Loaded and LoadedLonger.
    std::vector<LoadRow> rows = {
        {"missing file", [](const std::string&) {}, 1, O::Missing, LoadRow::Untouched},
        // A file that is there but cannot be opened is no empty slot (a save would replace it unasked).
        {"a folder in its place", [](const std::string& path) { std::filesystem::create_directories(path + "/x"); }, 1,
         O::Unreadable, LoadRow::Untouched},
        {"empty file", write({}), 1, O::TooShort, LoadRow::Untouched},
        {"19 bytes", write(SlotImage(257, 19)), 1, O::TooShort, LoadRow::Untouched},
        {"version 257, header only", write(SlotImage(257, 20)), 1, O::Truncated, LoadRow::Untouched},
        {"version 257, one byte short", write(SlotImage(257, kFull - 1)), 1, O::Truncated, LoadRow::Untouched},
        {"version 256, full size", write(SlotImage(256, kFull)), 1, O::RefusedVersion, LoadRow::Untouched},
        {"version 256, header only", write(SlotImage(256, 20)), 1, O::RefusedVersion, LoadRow::Untouched},
        // A filled slot of a version this program does not know is not a fresh game under the player's save.
        {"version 0, header only", write(SlotImage(0, 20)), 1, O::UnknownVersion, LoadRow::Untouched},
        {"version 258, full size", write(SlotImage(258, kFull)), 1, O::UnknownVersion, LoadRow::Untouched},
        {"version -1, full size", write(SlotImage(-1, kFull)), 1, O::UnknownVersion, LoadRow::Untouched},
        {"version 257, full size", write(SlotImage(257, kFull)), 0, O::Loaded, LoadRow::Saved},
        {"version 257, 10 bytes longer", write(SlotImage(257, kFull + 10)), 0, O::LoadedLonger, LoadRow::Saved},
    };
    // Root is not held back by file permissions, so for root this row would read the file and fail
    // its expectation. It is added only for other users.
    if (::geteuid() != 0) {
        rows.push_back({"a sound file without read permission",
                        [](const std::string& path) {
                            WriteBytes(path, SlotImage(257, kFull));
                            std::filesystem::permissions(path, std::filesystem::perms::none);
                        },
                        1, O::Unreadable, LoadRow::Untouched});
    } else {
        std::printf("running as root, who reads any file: the no-permission row is left out\n");
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        // Slot 2 lives in flag02.dat, so every row prepares that name.
        row.make(folder.File("flag02.dat"));

        // running stands for the game in progress. Its image is taken before loading so that an
        // untouched row can compare the whole block byte for byte.
        StateBlock running(folder.Path());
        running.SetDayIndex(42);
        running.SetHeroNames("Running", "Game");
        running.AddItem(3);
        const auto before = running.WriteImage();

        // A folder in the file's place reads as nothing; that it stays is checked the same way.
        const auto contents = [&] {
            const std::string path = folder.File("flag02.dat");
            return std::filesystem::is_regular_file(path) ? ReadBytes(path) : std::vector<std::uint8_t>{};
        };
        const bool wasThere = std::filesystem::exists(folder.File("flag02.dat"));
        const auto fileBefore = contents();
        // A separate block gives the detailed outcome, so running sees only its own single load
        // attempt.
        StateBlock probe(folder.Path());
        EXPECT_EQ(probe.LoadSlot(2), row.outcome);
        EXPECT_EQ(running.Load(2), row.result);
        // Whatever the outcome, the file stays as it was.
        EXPECT_EQ(contents(), fileBefore);
        EXPECT_EQ(std::filesystem::exists(folder.File("flag02.dat")), wasThere);

        std::vector<int> items;
        running.GetHeldItems(items);
        switch (row.body) {
        case LoadRow::Untouched:
            EXPECT_EQ(running.WriteImage(), before);
            break;
        case LoadRow::Saved:
            // Each of these values comes from a field that SlotImage wrote, so a Saved row proves
            // the whole file replaced the running state.
            EXPECT_EQ(running.GetVersion(), 257);
            EXPECT_EQ(running.GetSavedAt().hour, 21);
            EXPECT_EQ(running.GetDayIndex(), 6);
            EXPECT_EQ(running.GetFirstNameText(), "Hero");
            EXPECT_EQ(items, std::vector<int>{12});
            break;
        }
    }
}

// Four items are added but only the newest three are held, so the loaded list is 5, 6, 7.
TEST(SlotLoadingTest, SaveThenLoadGivesTheSameBlock) {
    ScratchFolder folder;
    StateBlock saved(folder.Path());
    saved.SetHeroNames(kTaroSjis, kYamadaSjis);
    saved.SetDayIndex(11);
    saved.IncrementFlag(100);
    saved.SetCompanion(22, true);
    saved.AddItem(4);
    saved.AddItem(5);
    saved.AddItem(6);
    saved.AddItem(7);
    ASSERT_EQ(saved.Save(0), StateBlock::SaveResult::Ok);

    StateBlock loaded(folder.Path());
    ASSERT_EQ(loaded.Load(0), 0);
    EXPECT_EQ(loaded.WriteImage(), saved.WriteImage());
    std::vector<int> items;
    loaded.GetHeldItems(items);
    EXPECT_EQ(items, (std::vector<int>{5, 6, 7}));
}

} // namespace
