// The morning's placement: the hero at his start, the story's props on their maps by what the hero holds and
// what has happened, the values that count days or move from armed to active, and the few people whose
// appearance follows the story. Every move keeps the position the object's own placement gives it.

#include "game/story/GameStoryRules.h"

#include "game/story/StoryEffects.h"
#include "game/world/GameState.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SystemData.h"

namespace {

constexpr bool kNoEntry = false;
constexpr int kPartnerNotice = 714;
constexpr int kPartnerNoticeObjects[] = {3, 4, 6, 7, 35};
constexpr int kWeekdayProps[] = {185, 186, 187};
// The two day motions of object 440.
constexpr int kCrowdMotionFull = 41;
constexpr int kCrowdMotionPartial = 39;

// Value k moves from `from` to `to`.
void Advance(StoryEffects& fx, int k, int from, int to) {
    if (fx.Value(k) == from) {
        fx.SetValue(k, to);
    }
}

void PlaceProps(StoryEffects& fx) {
    if (fx.Played(160) && fx.Value(3) != 2 && !fx.Holds(8)) {
        fx.SetValue(3, 0);
        fx.Pose(504, 1, 3);
        fx.Clickable(504, true);
        fx.Marked(504, true);
    }
    // Item 9 is only lent until type 5 has joined.
    if (!fx.Companion(5)) {
        fx.SetValue(4, 0);
        fx.RemoveItem(9);
    }
    if (!fx.Companion(10) && !fx.Holds(11) && fx.Played(213)) {
        fx.Move(506, 11, kNoEntry);
    }
    if (!fx.Companion(34) && !fx.Holds(17)) {
        fx.Move(513, 15, kNoEntry);
    }
    fx.Move(521, fx.Played(635) && !fx.Played(637) ? 2 : 0, kNoEntry);
    fx.Move(522, !fx.Companion(28) && fx.Played(637) && !fx.Holds(24) ? 2 : 0, kNoEntry);
    if (fx.Value(33) == 1 && !fx.Holds(25)) {
        fx.Move(523, 15, kNoEntry);
    }
    Advance(fx, 34, 1, 2);

    const bool full = fx.Played(663) && !fx.Holds(28) && fx.Value(35) != 0 && fx.GroupComplete(2, 2) &&
                      fx.GroupComplete(1, 2) && fx.Value(28) != 0 && fx.Value(88) == 0 && fx.Value(89) == 0 &&
                      fx.Value(90) == 0 && fx.Value(91) == 0 && fx.Value(37) == 0;
    const int motion = full ? kCrowdMotionFull : kCrowdMotionPartial;
    fx.Routine(StoryRoutine::kSetDayMotionOf323, 440, motion);
    fx.Pose(440, motion, 2);

    fx.Move(507, 5, kNoEntry);
    fx.Move(508, 12, kNoEntry);
    fx.Move(516, 12, kNoEntry);
    fx.Move(517, 11, kNoEntry);
    fx.Move(518, 7, kNoEntry);
    fx.Move(531, 2, kNoEntry);
    if (!fx.Holds(15)) {
        fx.Move(511, 12, kNoEntry);
    }
    if (!fx.Holds(16)) {
        fx.Move(519, 4, kNoEntry);
    }
    if (!fx.Holds(41) && fx.Companion(33) && fx.Value(71) == 0) {
        fx.Move(536, 13, kNoEntry);
    }
    fx.Move(537, 9, kNoEntry);
    fx.Move(538, 10, kNoEntry);
    if (fx.Played(155) && !fx.Companion(3) && !fx.Holds(22)) {
        fx.Move(520, 2, kNoEntry);
    }
    const SystemData* system = fx.Game().GetSystemData();
    if (system != nullptr && system->IsBonusAdvUnlocked() && fx.GroupComplete(3, 2)) {
        fx.Move(351, 11, kNoEntry);
    }
}

void PlaceWeekdayProps(StoryEffects& fx, int weekday) {
    // The seventh weekday is skipped by the day start; a loaded state may still land on it.
    if (weekday < 0 || weekday > 5) {
        return;
    }
    const bool even = weekday % 2 == 0;
    for (int id : kWeekdayProps) {
        fx.Move(id, even ? 0 : 2, kNoEntry);
    }
    fx.SetValue(97, even ? 0 : 1);
}

void AdvanceStory(StoryEffects& fx, int day) {
    if (fx.Value(5) == 1) {
        fx.SetValue(5, 2);
        fx.Icon(282, 1);
        fx.Icon(283, 1);
    }
    Advance(fx, 27, 1, 2);
    Advance(fx, 27, 4, 5);
    Advance(fx, 31, 1, 2);
    if (fx.Companion(30)) {
        fx.AddValue(81);
    }
    fx.SetValue(13, 0);
    fx.Icon(291, 1);
    fx.Icon(293, 1);

    const StateBlock& s = fx.Game().GetStateBlock();
    if (!s.HasPartner() && !fx.Played(733) && fx.GroupComplete(0, 2) && s.CountGroupCompanions(2, 2) >= 5 &&
        fx.Played(847) && fx.Value(28) != 0) {
        fx.SetPartner(1);
        for (int id : kPartnerNoticeObjects) {
            fx.NotifyCode(id, kPartnerNotice, 0);
        }
    }
    // One step a morning: placed in place 10 the first, in place 11 the next.
    if (fx.Value(39) == 1) {
        fx.SetValue(39, 2);
        fx.Routine(StoryRoutine::kPlaceAt10Of025, 25);
    } else if (fx.Value(39) == 2) {
        Advance(fx, 38, 1, 2);
        fx.SetValue(39, 3);
        fx.Routine(StoryRoutine::kPlaceAt11Of025, 25);
        fx.Icon(35, 0);
    }
    if (fx.Value(28) == 22) {
        fx.AddValue(43);
    }
    if (fx.Played(800)) {
        fx.AddValue(101);
    }
    if (fx.Value(44) == 1 && !s.HasPartner()) {
        fx.SetValue(44, 2);
        fx.Routine(StoryRoutine::kPlaceAt17Of022, 22);
        fx.Routine(StoryRoutine::kPlaceAt17Of182, 182);
        fx.Move(349, 17, kNoEntry);
        fx.Move(350, 17, kNoEntry);
        fx.Move(515, 0, kNoEntry);
        fx.SetPartner(2);
    }
    fx.SetValue(46, 0);
    fx.Icon(342, 4);
    Advance(fx, 51, 1, 2);
    Advance(fx, 56, 1, 2);
    Advance(fx, 57, 1, 2);
    Advance(fx, 57, 4, 5);
    // Decided after the icons of value 5 above, which it overrides on the climb's days.
    if (fx.Value(28) == 20 && fx.Played(982) && !fx.Played(985)) {
        const int icon = day < 28 || (fx.Played(983) && !fx.Played(985)) ? 2 : 0;
        fx.Icon(282, icon);
        fx.Icon(283, icon);
    }
}

} // namespace

void GameStoryRules::PlaceCharactersForDay(GameState& game) {
    DefaultStoryRules::PlaceCharactersForDay(game);
    // The placement follows no script and chooses no scene: its scene keys go nowhere.
    SceneParameterStore unused;
    StoryEffects fx(game, unused, StoryEffects::kDailyPlacement, 0, mTrace ? &mTrace : nullptr);
    const int day = game.GetDayNumber();
    PlaceProps(fx);
    PlaceWeekdayProps(fx, (day - 1) % 7);
    AdvanceStory(fx, day);
}
