/*
 * Holds the rules of scripts 1000 to 1499 as data. kRows pairs a script number with a constant
 * list of effects, and several numbers share one list. The numbers in kCodeNumbers are handled by
 * HighCode instead, because their effects depend on the state: a handed item, a value or a flag.
 * HighRules hands out one static RuleBook that binds the rows, HighCode and that number list
 * together.
 */
#include "game/story/RuleBooks.h"

#include "game/world/SceneRequest.h"

// The rules of ADV 1000-1499: the challenge scripts, the recollection scenes, the day scripts of the 1200 range
// and the closings.

namespace {

// Script 1496 writes this day index when value 111 is 1; the next morning is then the festival.
constexpr int kFestivalEveDayIndex = 29;

// clang-format off
constexpr Effect k1050[] = {fx::Recollection(8), fx::Value(64, 1), fx::NextDayEnd()};
// 1051, 1052, 1054, 1065 and others pair a recollection with a value set to 1, the same pattern as
// 1050.
constexpr Effect k1051[] = {fx::Value(66, 1), fx::Notify(34), fx::Recollection(20)};
constexpr Effect k1052[] = {fx::Recollection(11), fx::Value(67, 1), fx::Notify(26)};
constexpr Effect k1054[] = {fx::Recollection(24), fx::ClosePlace(5), fx::Value(69, 1), fx::Notify(0), fx::Notify(38)};
constexpr Effect k1057[] = {fx::Value(87, 1), fx::AddItem(40)};
constexpr Effect k1059[] = {fx::Move(536, 0), fx::AddItem(41)};
constexpr Effect k1061[] = {fx::ChallengeMinigame(SceneId::kLibrary)};
constexpr Effect k1062[] = {fx::Recollection(15), fx::Value(85, 1), fx::Value(72, 1), fx::NextDayEnd()};
constexpr Effect k1065[] = {fx::Recollection(7), fx::Value(73, 1), fx::Notify(23)};
constexpr Effect k1067[] = {fx::Value(82, 1), fx::AddItem(42)};
constexpr Effect k1070[] = {fx::AddItem(42)};
// Notifies object 32 and the run 327 to 336; 1073 repeats the same set and also records a picture
// and values 84 and 75.
constexpr Effect k1072[] = {fx::Notify(32),  fx::Notify(327), fx::Notify(328), fx::Notify(329), fx::Notify(330),
                            fx::Notify(331), fx::Notify(332), fx::Notify(333), fx::Notify(334), fx::Notify(335),
                            fx::Notify(336)};
constexpr Effect k1073[] = {fx::PictureSeen(EventCg::kEs3202c, "es3202c.dgf"), fx::Value(84, 1), fx::Value(75, 1),
                            fx::Notify(32),  fx::Notify(327), fx::Notify(328), fx::Notify(329), fx::Notify(330),
                            fx::Notify(331), fx::Notify(332), fx::Notify(333), fx::Notify(334), fx::Notify(335),
                            fx::Notify(336), fx::Recollection(18)};
constexpr Effect k1076[] = {fx::PictureSeen(EventCg::kEs4502b, "es4502b.dgf"), fx::Recollection(26), fx::Notify(345)};
constexpr Effect k1078[] = {fx::ChallengeMinigame(SceneId::kBatting)};
constexpr Effect k1079[] = {fx::Notify(131), fx::Value(86, 1)};
constexpr Effect k1082[] = {fx::ChallengeMinigame(SceneId::kPitching)};
constexpr Effect k1083[] = {fx::Notify(301), fx::Value(83, 1)};
constexpr Effect k1086[] = {fx::OpenPlace(5), fx::Notify(38)};
constexpr Effect k1201[] = {fx::RecollectionNoNames(28)};
constexpr Effect k1203[] = {fx::NextResult()};
constexpr Effect k1497[] = {fx::RegularPlay(true), fx::NextTitle()};

// Several numbers share one list: 1064 reuses 1061, 1081 reuses 1078, 1085 reuses 1082 and 1089
// reuses 1059. The closings 1497, 1498 and 1499 all share one list.
constexpr RuleRow kRows[] = {
    {1050, k1050}, {1051, k1051}, {1052, k1052}, {1054, k1054}, {1057, k1057}, {1059, k1059}, {1061, k1061},
    {1062, k1062}, {1064, k1061}, {1065, k1065}, {1067, k1067}, {1070, k1070}, {1072, k1072}, {1073, k1073},
    {1076, k1076}, {1078, k1078}, {1079, k1079}, {1081, k1078}, {1082, k1082}, {1083, k1083}, {1085, k1082},
    {1086, k1086}, {1089, k1059}, {1201, k1201}, {1203, k1203}, {1497, k1497}, {1498, k1497}, {1499, k1497},
};

// Each of these numbers has a case in HighCode; a number on neither list makes HighCode return
// false.
constexpr int kCodeNumbers[] = {1053, 1055, 1058, 1060, 1066, 1069, 1071, 1075, 1077, 1087, 1496};
// clang-format on

bool HighCode(StoryEffects& fx) {
    // Every handled case returns true, even when its condition fails and nothing is applied; only
    // an unknown number returns false.
    switch (fx.Adv()) {
    case 1053:
        if (fx.Value(68) == 1) {
            fx.Notify(37);
            fx.Recollection(23);
        }
        return true;
    case 1055:
        // Without item 16 handed over, the script applies no effect at all.
        if (fx.Handed(16)) {
            fx.Minigame(SceneId::kMusi, fx.ChallengeLevel());
        }
        return true;
    // The cost differs by outcome: 28 when item 40 is handed and consumed, 29 when it is not.
    case 1058:
        if (fx.Handed(40)) {
            fx.CostEx(28);
            fx.RemoveItem(40);
            fx.SetValue(70, 1);
            fx.Notify(31);
            fx.Recollection(17);
        } else {
            fx.CostEx(29);
        }
        return true;
    case 1060:
        // Item 41 is consumed and value 71 set; the morning placement moves prop 536 to place 13
        // only while value 71 is 0 and item 41 is not held.
        if (fx.Handed(41)) {
            fx.RemoveItem(41);
            fx.SetValue(71, 1);
            fx.CostEx(30);
            fx.Recollection(19);
            fx.PictureSeen(EventCg::kEs3301e, "es3301e.dgf");
            fx.PictureSeen(EventCg::kEs3301b, "es3301b.dgf");
            fx.PictureSeen(EventCg::kEs3301c, "es3301c.dgf");
        } else {
            fx.CostEx(31);
        }
        return true;
    case 1066:
    case 1069:
        // 1066 and 1069 share this case, and 1075 and 1087 share the next; each opens its minigame
        // only when the item is handed.
        if (fx.Handed(15)) {
            fx.Minigame(SceneId::kFlyHit, fx.ChallengeLevel());
        }
        return true;
    case 1071:
        if (fx.Handed(42)) {
            fx.SetValue(74, 1);
            fx.RemoveItem(42);
            fx.CostEx(32);
            fx.Recollection(16);
        } else {
            fx.CostEx(33);
        }
        return true;
    case 1075:
    case 1087:
        if (fx.Handed(16)) {
            fx.Minigame(SceneId::kUsa, fx.ChallengeLevel());
        }
        return true;
    case 1077:
        // Value 77 picks between costs 3 and 2; only the first path adds the recollection and
        // notifies object 320.
        if (fx.Value(77) == 1) {
            fx.CostEx(3);
            fx.Recollection(25);
            fx.Notify(320);
        } else {
            fx.CostEx(2);
        }
        return true;
    case 1496:
        // The day after is the festival.
        if (fx.Value(111) == 1) {
            fx.SetDayIndex(kFestivalEveDayIndex);
            fx.NextDayEnd();
        }
        return true;
    default:
        return false;
    }
}

} // namespace

const RuleBook& HighRules() {
    // Built once at compile time; each call returns the same book.
    static constexpr RuleBook kBook{kRows, &HighCode, kCodeNumbers};
    return kBook;
}
