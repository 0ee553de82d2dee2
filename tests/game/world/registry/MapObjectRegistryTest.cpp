/*
 * Checks the map-object registry at four levels: the id-to-class factory table, the placed-object
 * record table walked in creation order, the objects a new game creates with their fixed and
 * adjusted values, and saving and loading slot files and byte images. Helpers build id sets and
 * synthetic 144-byte records. Scramble changes every saved field, so a round trip shows what is
 * kept. Each bad-file case starts from a scrambled default registry and checks that a refused load
 * leaves the serialized image, the hero pointer and the count untouched.
 */
#include "game/world/MapObjectRegistry.h"

#include "engine/log/TovLog.h"
#include "game/world/RTChara.h"
#include "game/world/CharacterState.h"
#include "game/world/PlacedObjectTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Both ends are included, so Range(20, 38) yields 19 ids; when first > last the vector stays
// empty.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int i = first; i <= last; ++i) {
        ids.push_back(i);
    }
    return ids;
}

void Append(std::vector<int>& to, const std::vector<int>& ids) {
    to.insert(to.end(), ids.begin(), ids.end());
}

// The ids with a behaviour class, as the factory table lists them.
std::set<int> ListedIds() {
    // Id 0 stands alone ahead of the ranges.
    std::vector<int> ids{0};
    Append(ids, Range(1, 12));
    Append(ids, Range(20, 38));
    // The pairs are not sorted and some adjoin, such as 121-124 and 125-127. The set built at the
    // end sorts them and folds any id listed twice, so the size check below counts distinct ids.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{
             {100, 120}, {128, 130}, {132, 141}, {145, 145}, {166, 174}, {176, 177}, {179, 179}, {183, 187}, {194, 194},
             {209, 221}, {226, 226}, {234, 246}, {253, 265}, {282, 287}, {313, 316}, {318, 319}, {321, 321}, {325, 325},
             {342, 342}, {349, 351}, {439, 439}, {500, 502}, {504, 538}, {121, 124}, {125, 127}, {131, 131}, {142, 142},
             {143, 144}, {148, 151}, {152, 159}, {161, 162}, {160, 160}, {163, 164}, {165, 165}, {175, 175}, {178, 178},
             {207, 208}, {180, 181}, {188, 189}, {232, 233}, {267, 271}, {274, 278}, {281, 281}, {322, 322}, {182, 182},
             {190, 193}, {195, 206}, {222, 225}, {227, 231}, {247, 252}, {266, 266}, {272, 273}, {279, 280}, {288, 301},
             {302, 303}, {305, 312}, {304, 304}, {320, 320}, {323, 324}, {348, 348}, {440, 449}, {326, 341}, {343, 347},
             {400, 417}, {422, 424}, {450, 491}, {503, 503}}) {
        Append(ids, Range(a, b));
    }
    return std::set<int>(ids.begin(), ids.end());
}

// The scan runs from -5 to 700, past both ends of the listed ids, so negative ids and ids above
// 538 must also fall in no row. An id inside two overlapping rows would give rows == 2 and fail
// here. ClassForId must be non-negative for exactly the listed ids.
TEST(MapObjectFactoryTest, EveryListedIdMapsToExactlyOneClass) {
    const std::set<int> listed = ListedIds();
    ASSERT_EQ(listed.size(), 394u);
    for (int id = -5; id <= 700; ++id) {
        int rows = 0;
        for (const auto& range : MapObjectRegistry::FactoryTable()) {
            rows += (id >= range.firstId && id <= range.lastId) ? 1 : 0;
        }
        const bool isListed = listed.count(id) != 0;
        EXPECT_EQ(rows, isListed ? 1 : 0) << "id " << id;
        EXPECT_EQ(MapObjectRegistry::ClassForId(id) >= 0, isListed) << "id " << id;
    }
}

// The ids sit in gaps between the ranges: 13 after 12, 19 before 20, 539 after 538. A refused id
// returns nullptr and adds nothing, so Count stays 0.
TEST(MapObjectFactoryTest, IdsWithoutAClassCreateNothing) {
    MapObjectRegistry registry(nullptr);
    for (int id : {13, 19, 39, 99, 146, 147, 317, 352, 399, 418, 421, 425, 438, 492, 499, 539, -1}) {
        EXPECT_EQ(registry.CreateMapObject(id, 0, 0, 0), nullptr) << id;
    }
    EXPECT_EQ(registry.Count(), 0u);
}

TEST(MapObjectFactoryTest, ClassNumbersFollowTheTable) {
    struct Expect {
        int id;
        int classNumber;
    };
    // A class number is not always the id itself: 510 yields 100, 161 yields 152, 305 yields 302
    // and 348 yields 323, while 160 and 304 keep their own.
    for (const Expect& e : {Expect{0, 0}, Expect{12, 12}, Expect{38, 38}, Expect{100, 100}, Expect{510, 100},
                            Expect{160, 160}, Expect{161, 152}, Expect{305, 302}, Expect{304, 304}, Expect{348, 323},
                            Expect{405, 405}, Expect{406, 404}, Expect{423, 423}, Expect{491, 465}, Expect{503, 503}}) {
        EXPECT_EQ(MapObjectRegistry::ClassForId(e.id), e.classNumber) << e.id;
    }
}

// Walks the table as the registry does: (id, routine, words) in creation order.
struct WalkedRecord {
    int id;
    int group;
    PlacedRoutine routine;
    // The record's entries after the id, so there is one word fewer than the routine's record
    // length.
    std::vector<int> words;
};

// The records form one flat int array. Each segment covers ids firstId..lastId, one fixed-length
// record per id, and each record starts with its id. The cursor advances by the routine's length
// per id, so one wrong length misaligns every later record and the id check fails from there on.
std::vector<WalkedRecord> WalkTable() {
    std::vector<WalkedRecord> walked;
    const auto records = PlacedRecords();
    std::size_t at = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        const auto length = static_cast<std::size_t>(PlacedRecordLength(segment.routine));
        for (int id = segment.firstId; id <= segment.lastId; ++id) {
            EXPECT_LE(at + length, records.size());
            // On an overrun the walk stops after the failed expectation instead of reading past
            // the vector.
            if (at + length > records.size()) {
                return walked;
            }
            EXPECT_EQ(records[at], id) << "record of id " << id;
            // For a length-6 R100 record at offset 0, words takes entries 1 to 5, leaving out the
            // id.
            walked.push_back({id, segment.group, segment.routine,
                              std::vector<int>(records.begin() + static_cast<long>(at + 1),
                                               records.begin() + static_cast<long>(at + length))});
            at += length;
        }
    }
    // The walk must consume the array exactly; leftover entries would mean ids or lengths that no
    // segment accounts for.
    EXPECT_EQ(at, records.size());
    return walked;
}

TEST(PlacedObjectTableTest, ShapeOfTheTable) {
    const std::vector<WalkedRecord> walked = WalkTable();
    // Every id may appear in the walk once only, and each walked id must also have a factory
    // class.
    ASSERT_EQ(walked.size(), 340u);
    std::set<int> ids;
    for (const WalkedRecord& r : walked) {
        EXPECT_TRUE(ids.insert(r.id).second) << "id " << r.id << " twice";
        EXPECT_GE(MapObjectRegistry::ClassForId(r.id), 0) << r.id;
    }
    // Record lengths per routine, the id included.
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R100), 6);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R465), 6);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R148), 3);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R454), 3);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R294), 4);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R288), 5);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R190), 7);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R410), 8);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R403), 9);
    EXPECT_EQ(PlacedRecordLength(PlacedRoutine::R180), 12);
    // Groups come in creation order, 1 to 20; the last one creates 422 without a set-up.
    int lastGroup = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        // Greater-or-equal allows several consecutive segments to share one group but never lets a
        // group come back after a later one.
        EXPECT_GE(segment.group, lastGroup);
        lastGroup = segment.group;
    }
    EXPECT_EQ(lastGroup, 20);
    EXPECT_EQ(walked.back().id, 422);
    EXPECT_EQ(walked.back().routine, PlacedRoutine::None);
}

TEST(PlacedObjectTableTest, TheGamesOwnRecordsAreKept) {
    struct Kept {
        int id;
        PlacedRoutine routine;
        std::vector<int> words;
    };
    // The whole word lists are compared for several record lengths: R100 gives 5 words, R180 gives
    // 11, R403 gives 8. Id 402 is written by routine R403, so the routine is not tied to the
    // record's own id.
    const Kept kept[] = {
        {100, PlacedRoutine::R100, {1, 24, 67, 0, 1}},
        {180, PlacedRoutine::R180, {3, 9, 13, 9, 13, 11, 15, 1, 24, 300, 0}},
        {248, PlacedRoutine::R248, {15, 32, 2, 12, 5}},
        {402, PlacedRoutine::R403, {40, 40, 13, 21, 21, 28, 5, 1}},
        {465, PlacedRoutine::R465, {1, 6, 0, 3, 0}},
    };
    const std::vector<WalkedRecord> walked = WalkTable();
    for (const Kept& k : kept) {
        const auto it =
            std::find_if(walked.begin(), walked.end(), [&k](const WalkedRecord& r) { return r.id == k.id; });
        ASSERT_NE(it, walked.end()) << k.id;
        EXPECT_EQ(it->routine, k.routine) << k.id;
        EXPECT_EQ(it->words, k.words) << k.id;
    }
}

TEST(PlacedObjectTableTest, RoutinesOfSomeGroups) {
    struct Expect {
        int id;
        int group;
        PlacedRoutine routine;
    };
    // Group and routine are the ones the walk copied from the segment that holds each id.
    const std::vector<WalkedRecord> walked = WalkTable();
    for (const Expect& e :
         {Expect{142, 1, PlacedRoutine::R143}, Expect{404, 1, PlacedRoutine::R403}, Expect{530, 2, PlacedRoutine::R100},
          Expect{439, 4, PlacedRoutine::R100}, Expect{247, 5, PlacedRoutine::None}, Expect{348, 6, PlacedRoutine::R323},
          Expect{417, 7, PlacedRoutine::R410}, Expect{266, 8, PlacedRoutine::None}, Expect{464, 9, PlacedRoutine::R454},
          Expect{279, 10, PlacedRoutine::None}, Expect{290, 12, PlacedRoutine::R288},
          Expect{452, 13, PlacedRoutine::R450}, Expect{300, 14, PlacedRoutine::R294},
          Expect{350, 15, PlacedRoutine::R100}, Expect{449, 18, PlacedRoutine::R323},
          Expect{524, 19, PlacedRoutine::R100}}) {
        const auto it =
            std::find_if(walked.begin(), walked.end(), [&e](const WalkedRecord& r) { return r.id == e.id; });
        ASSERT_NE(it, walked.end()) << e.id;
        EXPECT_EQ(it->group, e.group) << e.id;
        EXPECT_EQ(it->routine, e.routine) << e.id;
    }
}

// Each test starts from a registry filled by CreateDefaultObjects, which must return 0.
class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mRegistry.CreateDefaultObjects(), 0); }
    const CharacterState& State(int id) {
        RTChara* object = mRegistry.Find(id);
        EXPECT_NE(object, nullptr) << id;
        // A missing id yields one failed expectation and a default state to compare against, not a
        // null dereference.
        static const CharacterState kMissing;
        return object != nullptr ? object->GetState() : kMissing;
    }
    MapObjectRegistry mRegistry{nullptr};
};

TEST_F(NewGameTest, CreatesUniqueObjectsInAscendingIdOrder) {
    // The factory lists 394 ids, but 423, 424, 510, 534 and 535 have a class without a default
    // object, and 394 - 5 = 389.
    ASSERT_EQ(mRegistry.Count(), 389u);
    int previous = -1;
    for (const auto& object : mRegistry.GetObjects()) {
        // Strictly rising ids also rule out any id being created twice.
        EXPECT_GT(object->GetId(), previous);
        previous = object->GetId();
    }
    ASSERT_NE(mRegistry.GetHero(), nullptr);
    EXPECT_EQ(mRegistry.GetHero()->GetId(), 0);
    // The hero is the object with id 0 and comes first in the list.
    EXPECT_EQ(mRegistry.GetHero(), mRegistry.GetObjects().front().Get());
    for (int id : {423, 424, 510, 534, 535, 13}) {
        EXPECT_EQ(mRegistry.Find(id), nullptr) << id;
    }
    EXPECT_EQ(mRegistry.Find(538)->GetId(), 538);
}

TEST_F(NewGameTest, FixedObjectsCarryTheirValues) {
    struct Fixed {
        int id, role, club, active;
    };
    // Each row is id, role, club, active. Ids 0, 337 and 503 have all three at zero, while 346
    // keeps club 29 with active 0.
    for (const Fixed& f : {Fixed{0, 0, 0, 0}, Fixed{1, 3, 11, 1}, Fixed{7, 2, 18, 1}, Fixed{12, 3, 1, 1},
                           Fixed{20, 4, 11, 1}, Fixed{21, 5, 17, 1}, Fixed{27, 4, 20, 1}, Fixed{38, 3, 6, 1},
                           Fixed{337, 0, 0, 0}, Fixed{326, 0, 33, 1}, Fixed{346, 0, 29, 0}, Fixed{503, 0, 0, 0},
                           Fixed{131, 0, 32, 1}, Fixed{182, 0, 34, 1}, Fixed{320, 0, 23, 1}}) {
        const CharacterState& s = State(f.id);
        EXPECT_EQ(s.role, f.role) << f.id;
        EXPECT_EQ(s.club, f.club) << f.id;
        EXPECT_EQ(s.active, f.active) << f.id;
    }
}

TEST_F(NewGameTest, RoleGroupMembersHaveTheirFestivalRole) {
    // Role groups of the saved state: every member of group g has festival role g + 2.
    const std::vector<std::vector<int>> groups = {
        {3, 4, 6, 7, 25, 28, 35},
        {1, 2, 5, 8, 9, 12, 22, 24, 26, 30, 36, 38},
        {10, 11, 23, 27, 29, 31, 32, 33, 34, 37},
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int id : groups[g]) {
            EXPECT_EQ(State(id).role, static_cast<int>(g) + 2) << id;
        }
    }
    // Id 20 belongs to none of the groups above, yet its fixed values give it role 4.
    EXPECT_EQ(State(20).role, 4);
}

// The per-group adjustments overwrite the defaults of chosen ids. Id 284 becomes active with club
// 30 and icon 1, and ten listed ids lose pointable. Id 101 keeps icon 0 and prop 0 but still
// receives a hit rectangle, and 538 gets prop 1 while 528 does not.
TEST_F(NewGameTest, GroupAdjustmentsAreApplied) {
    EXPECT_EQ(State(102).icon, 1);
    EXPECT_EQ(State(319).icon, 1);
    EXPECT_EQ(State(128).icon, 4);
    EXPECT_EQ(State(350).icon, 4);
    EXPECT_EQ(State(151).icon, 6);
    EXPECT_EQ(State(290).icon, 7);
    EXPECT_EQ(State(101).icon, 0);
    EXPECT_EQ(State(284).active, 1);
    EXPECT_EQ(State(284).club, 30);
    EXPECT_EQ(State(284).icon, 1);
    for (int id : {348, 439, 454, 460, 464, 504, 505, 509, 528, 529}) {
        EXPECT_EQ(State(id).pointable, 0) << id;
    }
    EXPECT_EQ(State(453).pointable, 1);
    EXPECT_EQ(State(505).iconOffsetY, 45);
    EXPECT_EQ(State(504).iconOffsetY, 75);
    EXPECT_EQ(State(450).blocks, 1);
    EXPECT_EQ(State(452).hitRect, (CharacterState::Rect{-20, -85, 20, 10}));
    EXPECT_EQ(State(449).blocks, 0);
    EXPECT_EQ(State(500).prop, 1);
    EXPECT_EQ(State(500).hitRect, (CharacterState::Rect{-10, -20, 10, 5}));
    EXPECT_EQ(State(511).hitRect, (CharacterState::Rect{-20, -50, 10, -10}));
    EXPECT_EQ(State(521).hitRect, (CharacterState::Rect{-27, -63, -13, -29}));
    EXPECT_EQ(State(538).prop, 1);
    EXPECT_EQ(State(528).prop, 0);
    EXPECT_EQ(State(101).prop, 0);
    EXPECT_EQ(State(101).hitRect, (CharacterState::Rect{-20, -60, 20, 10}));
}

// A registry whose states differ from the defaults in every way a save must keep.
void Scramble(MapObjectRegistry& registry) {
    // n counts objects in list order, so every field depends on position. The fourth object (n =
    // 3) gets x 51, y -3, place 3, speed 0 (because 3 % 3 == 0), direction 3, motion 2, step 21,
    // classFlag -3, active 1 and 12 extra bytes of value 3.
    int n = 0;
    for (const auto& object : registry.GetObjects()) {
        CharacterState& s = object->GetState();
        s.x = 16 * n + 3;
        s.y = -n;
        s.place = n % 20;
        s.SetSpeed(n % 3 == 0 ? 0 : 10 + n % 7);
        s.direction = n % 5;
        s.motion = n % 9 - 1;
        s.step = n * 7;
        s.classFlag = -n;
        s.active = static_cast<std::uint8_t>(n & 1);
        s.rampPos = 1; // mid-step; loading puts every object at the end of its step
        // Extra sizes cycle through 0, 4, 8 and 12 bytes, so both empty and non-empty extra data
        // go through a save.
        std::vector<unsigned char> extra(static_cast<std::size_t>(n % 4) * 4, static_cast<unsigned char>(n));
        s.SetExtraData(extra.data(), extra.size());
        ++n;
    }
}

// Each test has its own slot, so that test processes run side by side never share a file.
class SlotFileTest : public ::testing::Test {
protected:
    // The data folder is created and any leftover file of the slot is removed, so the test never
    // reads an old save.
    void UseSlot(int slot) {
        mSlot = slot;
        std::filesystem::create_directories("data");
        std::filesystem::remove(MapObjectRegistry::SlotFileName(mSlot));
    }
    void TearDown() override {
        // mSlot stays -1 unless UseSlot ran, so tests that chose no slot delete nothing.
        if (mSlot >= 0) {
            std::filesystem::remove(MapObjectRegistry::SlotFileName(mSlot));
        }
    }
    int mSlot = -1;
};

TEST_F(SlotFileTest, SaveAndLoadKeepEveryRecordByteForByte) {
    // Slot 7 is padded to two digits; 999 keeps all three.
    EXPECT_EQ(MapObjectRegistry::SlotFileName(7), "data/chara07.dat");
    EXPECT_EQ(MapObjectRegistry::SlotFileName(999), "data/chara999.dat");

    UseSlot(87);
    MapObjectRegistry saved(nullptr);
    ASSERT_EQ(saved.CreateDefaultObjects(), 0);
    Scramble(saved);
    // The image is taken before Save, so the file can be compared with the bytes serialized from
    // the same state.
    const std::vector<unsigned char> image = saved.Serialize();
    ASSERT_EQ(saved.Save(mSlot), MapObjectRegistry::kSaveOk);

    std::ifstream in(MapObjectRegistry::SlotFileName(mSlot), std::ios::binary);
    const std::vector<unsigned char> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, image);

    MapObjectRegistry loaded(nullptr);
    ASSERT_EQ(loaded.Load(mSlot), MapObjectRegistry::kLoadOk);
    ASSERT_EQ(loaded.Count(), 389u);
    // Scramble left every object mid-step. The loaded objects still serialize to the same image,
    // and each reports a finished step.
    EXPECT_EQ(loaded.Serialize(), image);
    ASSERT_NE(loaded.GetHero(), nullptr);
    EXPECT_EQ(loaded.GetHero()->GetId(), 0);
    for (const auto& object : loaded.GetObjects()) {
        EXPECT_TRUE(object->GetState().IsStepFinished()) << object->GetId();
        EXPECT_EQ(object->GetState().extra.size(), static_cast<std::size_t>(object->GetState().extraSize));
    }
    // Id 346 starts with active 0 and is then scrambled by n & 1, so its flag must come from the
    // file.
    EXPECT_EQ(loaded.Find(346)->GetState().active, saved.Find(346)->GetState().active);
}

TEST_F(SlotFileTest, MissingFileLeavesTheRunningObjects) {
    UseSlot(88);
    MapObjectRegistry registry(nullptr);
    ASSERT_EQ(registry.CreateDefaultObjects(), 0);
    const std::vector<unsigned char> before = registry.Serialize();
    // UseSlot removed slot 88, so there is no file; Load reports it unreadable and changes
    // nothing.
    EXPECT_EQ(registry.Load(mSlot), MapObjectRegistry::kLoadUnreadable);
    EXPECT_EQ(registry.Serialize(), before);
    EXPECT_NE(registry.GetHero(), nullptr);
}

// Serializes a default state with the given id, then cuts or pads the result to 144 bytes plus
// extraBytes, filling new bytes with 0xab. It writes extraSize little-endian into bytes 140 to
// 143: 9 becomes 09 00 00 00 and -4 becomes fc ff ff ff. The declared size and the bytes actually
// appended may differ on purpose.
std::vector<unsigned char> Record(int id, int extraSize = 0, std::size_t extraBytes = 0) {
    CharacterState s;
    s.id = id;
    std::vector<unsigned char> bytes;
    s.Serialize(bytes);
    bytes.resize(144 + extraBytes, 0xab);
    for (int i = 0; i < 4; ++i) {
        bytes[140 + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(static_cast<std::uint32_t>(extraSize) >> (8 * i));
    }
    return bytes;
}

std::vector<unsigned char> Join(const std::vector<std::vector<unsigned char>>& records) {
    std::vector<unsigned char> out;
    for (const auto& r : records) {
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

struct BadFile {
    const char* name;
    std::vector<unsigned char> bytes;
    MapObjectRegistry::LoadResult result;
};

TEST(BadCharaFileTest, RefusedWithoutTouchingTheRunningRegistry) {
    // Dropping the last byte leaves the second record one byte short.
    std::vector<unsigned char> shortBlock = Join({Record(0), Record(1)});
    shortBlock.resize(shortBlock.size() - 1);
    // An empty file has no records at all and reports a missing hero rather than a bad record.
    // ExtraPastTheEnd declares 9 extra bytes where only 8 follow, and HugeExtraSize declares
    // 0x7fffffff with 4 present.
    const BadFile cases[] = {
        {"Empty", {}, MapObjectRegistry::kLoadNoHero},
        {"NoHero", Join({Record(1), Record(2)}), MapObjectRegistry::kLoadNoHero},
        {"ShortBlock", shortBlock, MapObjectRegistry::kLoadBadRecord},
        {"FewBytes", std::vector<unsigned char>(10, 0), MapObjectRegistry::kLoadBadRecord},
        {"UnknownId", Join({Record(0), Record(13)}), MapObjectRegistry::kLoadBadRecord},
        {"IdAboveTheLast", Join({Record(0), Record(539)}), MapObjectRegistry::kLoadBadRecord},
        {"NegativeId", Join({Record(0), Record(-1)}), MapObjectRegistry::kLoadBadRecord},
        {"DuplicateId", Join({Record(0), Record(5), Record(5)}), MapObjectRegistry::kLoadBadRecord},
        {"DuplicateHero", Join({Record(0), Record(0)}), MapObjectRegistry::kLoadBadRecord},
        {"NegativeExtraSize", Join({Record(0), Record(1, -4, 8)}), MapObjectRegistry::kLoadBadRecord},
        {"ExtraPastTheEnd", Join({Record(0), Record(1, 9, 8)}), MapObjectRegistry::kLoadBadRecord},
        {"HugeExtraSize", Join({Record(0, 0x7fffffff, 4)}), MapObjectRegistry::kLoadBadRecord},
    };
    // Every case gets a freshly scrambled registry, so the unchanged image shows that a refused
    // load wrote nothing.
    for (const BadFile& bad : cases) {
        MapObjectRegistry registry(nullptr);
        ASSERT_EQ(registry.CreateDefaultObjects(), 0);
        Scramble(registry);
        const std::vector<unsigned char> before = registry.Serialize();
        RTChara* hero = registry.GetHero();
        EXPECT_EQ(registry.LoadFromBytes(bad.bytes.data(), bad.bytes.size(), bad.name), bad.result) << bad.name;
        EXPECT_EQ(registry.Serialize(), before) << bad.name;
        EXPECT_EQ(registry.GetHero(), hero) << bad.name;
        EXPECT_EQ(registry.Count(), 389u) << bad.name;
    }
}

TEST(BadCharaFileTest, RefusalIsLoggedWithTheFileName) {
    const char* logName = "s2_registry_test_log.txt";
    const std::string previous = TovLog::GetFileName();
    // The log goes to a file of this test and is set back to the previous name before that file is
    // read.
    TovLog::SetFileName(logName, true);
    const std::vector<unsigned char> bytes = Join({Record(0), Record(13)});
    MapObjectRegistry registry(nullptr);
    EXPECT_EQ(registry.LoadFromBytes(bytes.data(), bytes.size(), "data/chara05.dat"),
              MapObjectRegistry::kLoadBadRecord);
    TovLog::SetFileName(previous.c_str(), false);

    std::ifstream in(logName, std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("data/chara05.dat"), std::string::npos) << log;
    // The message must name both the file passed in and the offending id 13.
    EXPECT_NE(log.find("13"), std::string::npos) << log;
    std::filesystem::remove(logName);
}

TEST(BadCharaFileTest, ASoundSmallFileLoads) {
    // Records in any order, extra bytes included; the hero need not come first in the file.
    const std::vector<unsigned char> bytes = Join({Record(423, 4, 4), Record(0), Record(38, 0, 0)});
    MapObjectRegistry registry(nullptr);
    ASSERT_EQ(registry.LoadFromBytes(bytes.data(), bytes.size(), "small"), MapObjectRegistry::kLoadOk);
    ASSERT_EQ(registry.Count(), 3u);
    // Loaded objects are held in ascending id order whatever the order of the file.
    EXPECT_EQ(registry.GetObjects()[0]->GetId(), 0);
    EXPECT_EQ(registry.GetObjects()[1]->GetId(), 38);
    EXPECT_EQ(registry.GetObjects()[2]->GetId(), 423);
    // The four extra bytes are Record's 0xab padding.
    EXPECT_EQ(registry.Find(423)->GetState().extra, (std::vector<unsigned char>{0xab, 0xab, 0xab, 0xab}));
    EXPECT_EQ(registry.GetHero(), registry.Find(0));
}

} // namespace
