// The shape of the two books below 1000: which numbers have a rule, which are code, and that every other number
// only costs its time; and the story lists the middle book walks.

#include "game/shell/EventCgTable.h"
#include "game/story/GameStoryRules.h"
#include "game/story/RuleBooks.h"
#include "game/story/StoryLists.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using storytest::StoryWorld;

namespace {

// Typed from the table of scripts 1-499 (with 516 and 517).
const std::vector<int> kLowRuled = {
    8,   11,  12,  13,  14,  16,  17,  20,  22,  24,  25,  26,  27,  28,  30,  32,  33,  52,  67,  109, 136, 137,
    140, 141, 142, 143, 144, 154, 155, 156, 158, 163, 164, 165, 166, 168, 169, 171, 174, 176, 177, 178, 179, 183,
    184, 185, 187, 190, 192, 193, 194, 195, 196, 197, 202, 203, 210, 211, 213, 215, 224, 228, 230, 234, 236, 237,
    238, 244, 245, 246, 247, 249, 257, 258, 261, 262, 264, 265, 266, 269, 270, 274, 277, 279, 285, 287, 289, 291,
    292, 293, 294, 295, 296, 311, 312, 313, 316, 318, 321, 323, 325, 327, 329, 331, 333, 335, 342, 343, 516, 517};

// Typed from the table of scripts 500-996.
const std::vector<int> kMidRuled = {
    500, 501, 502, 503, 504, 505, 509, 510, 512, 514, 569, 574, 601, 602, 604, 605, 607, 608, 609, 612, 614, 615, 616,
    618, 619, 620, 621, 622, 624, 627, 629, 630, 631, 632, 633, 637, 638, 639, 642, 643, 647, 649, 650, 652, 653, 654,
    656, 657, 658, 659, 660, 662, 663, 664, 666, 669, 671, 702, 709, 710, 711, 715, 716, 717, 721, 722, 723, 725, 727,
    729, 732, 733, 734, 736, 737, 770, 771, 772, 773, 774, 775, 776, 777, 778, 779, 780, 782, 783, 784, 797, 798, 799,
    802, 804, 808, 809, 810, 811, 813, 814, 815, 816, 817, 818, 819, 820, 821, 822, 840, 844, 845, 847, 848, 852, 853,
    854, 855, 859, 860, 863, 864, 865, 866, 867, 868, 869, 870, 876, 877, 878, 879, 881, 912, 913, 914, 915, 916, 917,
    919, 921, 922, 923, 940, 941, 943, 944, 946, 947, 949, 951, 953, 954, 956, 957, 958, 960, 961, 962, 963, 964, 967,
    969, 970, 971, 972, 973, 974, 975, 976, 977, 978, 979, 980, 981, 982, 983, 985, 987, 988, 990, 991, 992, 993, 996};

// Takes the row numbers, checks they are ascending, then adds the code numbers and sorts. After
// the sort, adjacent_find catches any number that appears twice, whether it is in both the rows
// and the code or repeated in one of them.
std::vector<int> NumbersOf(const RuleBook& book) {
    std::vector<int> numbers;
    for (const RuleRow& row : book.rows) {
        numbers.push_back(row.adv);
    }
    // Only the rows have to be in order. The code numbers are checked only after the merged list
    // is sorted.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << "rows out of order";
    numbers.insert(numbers.end(), book.codeNumbers.begin(), book.codeNumbers.end());
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "a number with two rules";
    return numbers;
}

// Each book's rows and code numbers together must match the typed table exactly: the low book is
// 8-343 plus 516 and 517, and the mid book is 500-996.
TEST(LowMidRuleTables, DataAndCodeTogetherCoverTheTablesOnce) {
    EXPECT_EQ(NumbersOf(LowRules()), kLowRuled);
    EXPECT_EQ(NumbersOf(MidRules()), kMidRuled);
}

// For every number 0-999, code() must return true for the numbers it lists and false for every
// other one. A case it does not list, or a listed number it does not handle, both fail.
TEST(LowMidRuleTables, TheCodeHasACaseForItsNumbersOnly) {
    StoryWorld world;
    for (const RuleBook* book : {&LowRules(), &MidRules()}) {
        for (int adv = 0; adv < 1000; ++adv) {
            StoryEffects fx(world.game, world.store, adv, 0);
            const bool listed =
                std::find(book->codeNumbers.begin(), book->codeNumbers.end(), adv) != book->codeNumbers.end();
            EXPECT_EQ(book->code(fx), listed) << "ADV " << adv;
        }
    }
}

// Any number from 1 to 996 that is in neither table must return the cost it was given, 1234,
// untouched. It must write no trace line and must not set a next scene. A fresh store for each
// number keeps an earlier number's next scene from being counted.
TEST(LowMidRuleTables, EveryOtherNumberOnlyCostsItsTime) {
    StoryWorld world;
    std::set<int> ruled(kLowRuled.begin(), kLowRuled.end());
    ruled.insert(kMidRuled.begin(), kMidRuled.end());
    for (int adv = 1; adv <= 996; ++adv) {
        if (ruled.contains(adv)) {
            continue;
        }
        SCOPED_TRACE(adv);
        world.trace.clear();
        SceneParameterStore store;
        // The sink is passed to fx by pointer and lives until the end of the iteration, as fx
        // does.
        StoryEffects::TraceSink sink = [&](std::string_view line) { world.trace.emplace_back(line); };
        StoryEffects fx(world.game, store, adv, 1234, &sink);
        EXPECT_EQ(GameStoryRules::ApplyRuleOf(fx), 1234);
        EXPECT_TRUE(world.trace.empty());
        EXPECT_FALSE(store.Contains(RoutineKey::kNextScene.text));
    }
}

TEST(LowMidRuleTables, TheHandlersStartFromTheScriptsOwnMinutes) {
    // The config gives 600 seven minutes, 5 three and 516 two. At 300 frames a minute, 600 costs
    // 2100 frames.
    StoryWorld world(std::map<int, int>{{600, 7}, {5, 3}, {516, 2}});
    for (const auto& [adv, minutes] : std::map<int, int>{{600, 7}, {5, 3}, {516, 2}}) {
        const int cost = StoryEffects::GameMinutesToFrames(world.game.GetConfig().GetAdvProgressTime(adv));
        EXPECT_EQ(cost, minutes * 300);
        StoryEffects fx(world.game, world.store, adv, cost);
        // Script 600 goes to the mid handler and the others to the low one. Scripts 5 and 600 have
        // no rule and 516 has one, yet each handler returns the frames it started from.
        EXPECT_EQ(adv == 600 ? GameStoryRules::ApplyAdvResultMid(fx) : GameStoryRules::ApplyAdvResultLow(fx),
                  minutes * 300);
    }
}

TEST(LowMidRuleTables, PictureNumbersOfTheCodeMatchTheEventPictureTable) {
    // The picture constants used by the code must equal the indices the event picture table finds
    // for these file names.
    EXPECT_EQ(EventCg::kA008a, EventCgTable::FindIndex("a008a.dgf"));
    EXPECT_EQ(EventCg::kH023b, EventCgTable::FindIndex("h023b.dgf"));
    EXPECT_EQ(EventCg::kD022b, EventCgTable::FindIndex("d022b.dgf"));
}

TEST(StoryLists, ListsAndTriplesAreTheTablesOnes) {
    const std::vector<int> a(std::begin(StoryLists::kListA), std::end(StoryLists::kListA));
    EXPECT_EQ(a, (std::vector<int>{1,  3,  4,  5,  7,  8,  9,  10, 11, 12, 23, 24, 25,
                                   26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}));
    // B is A with 6, C is B with 22, each in its place.
    std::vector<int> b = a;
    // Inserting before the first 7 puts 6 in its sorted place, so A's "…5, 7…" becomes B's "…5, 6,
    // 7…"; 22 goes before 23 the same way for C.
    b.insert(std::find(b.begin(), b.end(), 7), 6);
    EXPECT_EQ(std::vector<int>(std::begin(StoryLists::kListB), std::end(StoryLists::kListB)), b);
    std::vector<int> c = b;
    c.insert(std::find(c.begin(), c.end(), 23), 22);
    EXPECT_EQ(std::vector<int>(std::begin(StoryLists::kListC), std::end(StoryLists::kListC)), c);
}

TEST(StoryLists, OnlyJoinedCompanionsAreWalked) {
    StoryWorld world;
    StateBlock& state = world.game.GetStateBlock();
    // Of the four joined companions, list B holds only 5 and 38. 22 is only in C and 2 is in none,
    // so they hear nothing, and 5 is told before 38 in list order.
    for (int type : {38, 5, 22, 2}) {
        state.SetCompanion(type, true);
    }
    // The fx is made for script 912 at cost 0, so each notice ends "912 0".
    StoryEffects fx(world.game, world.store, 912, 0);
    StoryLists::NotifyCompanions(fx, StoryLists::kListB);
    EXPECT_EQ(world.journal.With("OnMessage "), (std::vector<std::string>{"OnMessage 5 912 0", "OnMessage 38 912 0"}));
    world.journal.lines.clear();
    StoryLists::ForEachCrowdTriple(fx, StoryRoutine::kSetPhase1Of465);
    // Companion 5 comes before 38 in the triples; 5 walks with 480-482, 38 with 483-485.
    EXPECT_EQ(world.journal.lines,
              (std::vector<std::string>{"RTChara465::SetPhase1 480", "RTChara465::SetPhase1 481",
                                        "RTChara465::SetPhase1 482", "RTChara465::SetPhase1 483",
                                        "RTChara465::SetPhase1 484", "RTChara465::SetPhase1 485"}));
}

} // namespace
