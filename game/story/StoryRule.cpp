/*
 * Turns rule data into StoryEffects calls. ApplyRule binary-searches the book's rows for the
 * script number; a found row's effects run in stored order and its code half is then never asked.
 * Only when no row matches does the book's code function decide, and a null code function means no
 * rule. ApplyEffect maps each effect's op and its a, b and c fields onto one member.
 */
#include "game/story/StoryRule.h"

#include <algorithm>

namespace {

void ApplyEffect(StoryEffects& fx, const Effect& e) {
    // No default case: an op without a case does nothing. A non-zero b or c becomes true where a
    // member takes a flag.
    switch (e.op) {
    case EffectOp::kSetValue:
        fx.SetValue(e.a, e.b);
        break;
    case EffectOp::kAddValue:
        fx.AddValue(e.a);
        break;
    case EffectOp::kJoin:
        fx.Join(e.a);
        break;
    case EffectOp::kAddItem:
        fx.AddItem(e.a);
        break;
    case EffectOp::kRemoveItem:
        fx.RemoveItem(e.a);
        break;
    case EffectOp::kOpenPlace:
        fx.OpenPlace(e.a);
        break;
    case EffectOp::kClosePlace:
        fx.ClosePlace(e.a);
        break;
    case EffectOp::kNotify:
        fx.Notify(e.a);
        break;
    case EffectOp::kNotifyCode:
        fx.NotifyCode(e.a, e.b, e.c);
        break;
    case EffectOp::kMove:
        fx.Move(e.a, e.b, e.c != 0);
        break;
    case EffectOp::kTile:
        fx.Tile(e.a, e.b, e.c);
        break;
    case EffectOp::kPose:
        fx.Pose(e.a, e.b, e.c);
        break;
    case EffectOp::kIcon:
        fx.Icon(e.a, e.b);
        break;
    case EffectOp::kClickable:
        fx.Clickable(e.a, e.b != 0);
        break;
    case EffectOp::kMarked:
        fx.Marked(e.a, e.b != 0);
        break;
    case EffectOp::kRoutine:
        // Field a is cast straight to StoryRoutine; an out-of-range value traces as an unknown
        // routine and runs nothing.
        fx.Routine(static_cast<StoryRoutine>(e.a), e.b, e.c);
        break;
    case EffectOp::kRoutineWithCost:
        // Reads the cost at the moment this effect runs, so a CostEx earlier in the same row
        // counts.
        fx.Routine(static_cast<StoryRoutine>(e.a), e.b, fx.Cost());
        break;
    case EffectOp::kSetPartner:
        fx.SetPartner(e.a);
        break;
    case EffectOp::kClearPartner:
        fx.ClearPartner();
        break;
    case EffectOp::kAccompany:
        fx.Accompany(e.a);
        break;
    case EffectOp::kReleaseAccompany:
        fx.ReleaseAccompany();
        break;
    case EffectOp::kJoin36:
        fx.Join36();
        break;
    case EffectOp::kArmFirstNight:
        fx.ArmFirstNight(e.a);
        break;
    case EffectOp::kPictureSeen:
        // A null text becomes an empty view before it reaches the trace.
        fx.PictureSeen(e.a, e.text != nullptr ? e.text : "");
        break;
    case EffectOp::kRecollection:
        fx.Recollection(e.a);
        break;
    case EffectOp::kRecollectionNoNames:
        fx.RecollectionWithoutNames(e.a);
        break;
    case EffectOp::kBonusUnlock:
        fx.BonusUnlock();
        break;
    case EffectOp::kRegularPlay:
        fx.RegularPlay(e.a != 0);
        break;
    case EffectOp::kCostEx:
        fx.CostEx(e.a);
        break;
    case EffectOp::kNextMap:
        fx.NextMap();
        break;
    case EffectOp::kChooseMapMusic:
        fx.ChooseMapMusic();
        break;
    case EffectOp::kNextAdv:
        fx.NextAdv(e.a);
        break;
    case EffectOp::kNextResult:
        fx.NextResult();
        break;
    case EffectOp::kNextDayEnd:
        fx.NextDayEnd();
        break;
    case EffectOp::kNextPlaceSelect:
        fx.NextPlaceSelect();
        break;
    case EffectOp::kNextPlaceSelectPlain:
        fx.NextPlaceSelectPlain();
        break;
    case EffectOp::kNextTitle:
        fx.NextTitle();
        break;
    case EffectOp::kNextDaruma:
        fx.NextDaruma();
        break;
    case EffectOp::kMinigame:
        fx.Minigame(e.a, e.b);
        break;
    case EffectOp::kStoryMinigame:
        // StoryLevel runs, and writes param 79, before Minigame is called with its result; the
        // challenge case works the same way.
        fx.Minigame(e.a, fx.StoryLevel());
        break;
    case EffectOp::kChallengeMinigame:
        fx.Minigame(e.a, fx.ChallengeLevel());
        break;
    case EffectOp::kMaze:
        fx.Maze(e.a);
        break;
    case EffectOp::kEnding:
        fx.Ending();
        break;
    case EffectOp::kBeginMode:
        fx.BeginMode(e.a);
        break;
    case EffectOp::kEndNight:
        fx.EndNight(e.a, e.b != 0);
        break;
    case EffectOp::kSetDayIndex:
        fx.SetDayIndex(e.a);
        break;
    }
}

} // namespace

void ApplyEffects(StoryEffects& fx, std::span<const Effect> effects) {
    for (const Effect& effect : effects) {
        ApplyEffect(fx, effect);
    }
}

const RuleRow* FindRuleRow(std::span<const RuleRow> rows, int adv) {
    // Needs rows sorted by adv, ascending. Example: rows for 3, 5 and 9 with adv 6 land on 9,
    // which fails the equality test and gives null; with duplicate numbers the first row wins.
    const auto it =
        std::lower_bound(rows.begin(), rows.end(), adv, [](const RuleRow& row, int value) { return row.adv < value; });
    return it != rows.end() && it->adv == adv ? &*it : nullptr;
}

bool ApplyRule(const RuleBook& book, StoryEffects& fx) {
    if (const RuleRow* row = FindRuleRow(book.rows, fx.Adv())) {
        ApplyEffects(fx, row->effects);
        return true;
    }
    // A null code function counts as no rule, and ApplyRule returns false.
    return book.code != nullptr && book.code(fx);
}
