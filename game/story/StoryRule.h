#pragma once
// The after-script rules as data and code. A rule made only of plain effects is a constexpr array of Effect
// records in the order the rule lists them; a table of RuleRows, sorted by ADV number, points at the arrays
// (numbers that share a rule share its array). A rule with a condition, a loop or a computed value is a case of
// the book's code function over the StoryEffects vocabulary. Lookup: the data row, else the code, else no rule.

#include "game/story/StoryEffects.h"

#include <cstdint>
#include <span>

enum class EffectOp : std::uint8_t {
    kSetValue,             // value a := b
    kAddValue,             // value a += 1
    kJoin,                 // join a
    kAddItem,              // +item a
    kRemoveItem,           // -item a
    kOpenPlace,            // place a +1
    kClosePlace,           // place a -1
    kNotify,               // notify a (script number, cost)
    kNotifyCode,           // object a: message b with argument c
    kMove,                 // object a -> place b, to its entry when c is 1
    kTile,                 // object a to tile (b, c)
    kPose,                 // object a: motion b, direction c
    kIcon,                 // icon a := b
    kClickable,            // clickable a := b
    kMarked,               // marked a := b
    kRoutine,              // routine a (a StoryRoutine) of object b with argument c
    kRoutineWithCost,      // routine a of object b with the cost as argument
    kSetPartner,           // partner := a
    kClearPartner,         //
    kAccompany,            // accompany a
    kReleaseAccompany,     //
    kJoin36,               // join 36 (arrival)
    kArmFirstNight,        // flag a
    kPictureSeen,          // picture number a, named by text
    kRecollection,         // recollection a
    kRecollectionNoNames,  // recollection a stored with two empty names
    kBonusUnlock,          //
    kRegularPlay,          // regular play := a
    kCostEx,               // cost := EX a
    kNextMap,              //
    kChooseMapMusic,       // next: map, its music chosen now and kept
    kNextAdv,              // next: ADV a
    kNextResult,           //
    kNextDayEnd,           //
    kNextPlaceSelect,      //
    kNextPlaceSelectPlain, //
    kNextTitle,            //
    kNextDaruma,           //
    kMinigame,             // minigame of scene a at level b
    kStoryMinigame,        // story level; minigame of scene a
    kChallengeMinigame,    // challenge level; minigame of scene a
    kMaze,                 // maze a
    kEnding,               //
    kBeginMode,            // begin day mode a
    kEndNight,             // end night a, solved when b is 1
    kSetDayIndex,          // day index := a
};

struct Effect {
    EffectOp op;
    int a = 0;
    int b = 0;
    int c = 0;
    const char* text = nullptr;
};

struct RuleRow {
    int adv;
    std::span<const Effect> effects;
};

// One handler's rules: the data rows, the code (true when it had a case for the script) and the numbers the
// code has a case for (for the structure tests; the code is the authority).
struct RuleBook {
    std::span<const RuleRow> rows;
    bool (*code)(StoryEffects& fx);
    std::span<const int> codeNumbers;
};

// Applies the effects in order.
void ApplyEffects(StoryEffects& fx, std::span<const Effect> effects);
// The row of the script, or null.
const RuleRow* FindRuleRow(std::span<const RuleRow> rows, int adv);
// The data row, else the code; false when the book has no rule for the script.
bool ApplyRule(const RuleBook& book, StoryEffects& fx);

// Short constructors for the tables, named as the rules read.
namespace fx {
constexpr Effect Value(int k, int v) {
    return {EffectOp::kSetValue, k, v};
}
constexpr Effect AddValue(int k) {
    return {EffectOp::kAddValue, k};
}
constexpr Effect Join(int t) {
    return {EffectOp::kJoin, t};
}
constexpr Effect AddItem(int i) {
    return {EffectOp::kAddItem, i};
}
constexpr Effect RemoveItem(int i) {
    return {EffectOp::kRemoveItem, i};
}
constexpr Effect OpenPlace(int p) {
    return {EffectOp::kOpenPlace, p};
}
constexpr Effect ClosePlace(int p) {
    return {EffectOp::kClosePlace, p};
}
constexpr Effect Notify(int o) {
    return {EffectOp::kNotify, o};
}
constexpr Effect NotifyCode(int o, int code, int argument) {
    return {EffectOp::kNotifyCode, o, code, argument};
}
constexpr Effect Move(int o, int p) {
    return {EffectOp::kMove, o, p, 0};
}
constexpr Effect MoveToEntry(int o, int p) {
    return {EffectOp::kMove, o, p, 1};
}
constexpr Effect Tile(int o, int x, int y) {
    return {EffectOp::kTile, o, x, y};
}
constexpr Effect Pose(int o, int m, int d) {
    return {EffectOp::kPose, o, m, d};
}
constexpr Effect Icon(int o, int k) {
    return {EffectOp::kIcon, o, k};
}
constexpr Effect Clickable(int o, bool b) {
    return {EffectOp::kClickable, o, b ? 1 : 0};
}
constexpr Effect Marked(int o, bool b) {
    return {EffectOp::kMarked, o, b ? 1 : 0};
}
constexpr Effect Routine(StoryRoutine r, int o, int argument = 0) {
    return {EffectOp::kRoutine, static_cast<int>(r), o, argument};
}
constexpr Effect RoutineWithCost(StoryRoutine r, int o) {
    return {EffectOp::kRoutineWithCost, static_cast<int>(r), o};
}
constexpr Effect Partner(int c) {
    return {EffectOp::kSetPartner, c};
}
constexpr Effect ClearPartner() {
    return {EffectOp::kClearPartner};
}
constexpr Effect Accompany(int t) {
    return {EffectOp::kAccompany, t};
}
constexpr Effect ReleaseAccompany() {
    return {EffectOp::kReleaseAccompany};
}
constexpr Effect Join36() {
    return {EffectOp::kJoin36};
}
constexpr Effect ArmFirstNight(int flag) {
    return {EffectOp::kArmFirstNight, flag};
}
constexpr Effect PictureSeen(int index, const char* name) {
    return {EffectOp::kPictureSeen, index, 0, 0, name};
}
constexpr Effect Recollection(int r) {
    return {EffectOp::kRecollection, r};
}
constexpr Effect RecollectionNoNames(int r) {
    return {EffectOp::kRecollectionNoNames, r};
}
constexpr Effect BonusUnlock() {
    return {EffectOp::kBonusUnlock};
}
constexpr Effect RegularPlay(bool b) {
    return {EffectOp::kRegularPlay, b ? 1 : 0};
}
constexpr Effect CostEx(int k) {
    return {EffectOp::kCostEx, k};
}
constexpr Effect NextMap() {
    return {EffectOp::kNextMap};
}
constexpr Effect ChooseMapMusic() {
    return {EffectOp::kChooseMapMusic};
}
constexpr Effect NextAdv(int m) {
    return {EffectOp::kNextAdv, m};
}
constexpr Effect NextResult() {
    return {EffectOp::kNextResult};
}
constexpr Effect NextDayEnd() {
    return {EffectOp::kNextDayEnd};
}
constexpr Effect NextPlaceSelect() {
    return {EffectOp::kNextPlaceSelect};
}
constexpr Effect NextPlaceSelectPlain() {
    return {EffectOp::kNextPlaceSelectPlain};
}
constexpr Effect NextTitle() {
    return {EffectOp::kNextTitle};
}
constexpr Effect NextDaruma() {
    return {EffectOp::kNextDaruma};
}
constexpr Effect Minigame(int sceneId, int level) {
    return {EffectOp::kMinigame, sceneId, level};
}
constexpr Effect StoryMinigame(int sceneId) {
    return {EffectOp::kStoryMinigame, sceneId};
}
constexpr Effect ChallengeMinigame(int sceneId) {
    return {EffectOp::kChallengeMinigame, sceneId};
}
constexpr Effect Maze(int k) {
    return {EffectOp::kMaze, k};
}
constexpr Effect Ending() {
    return {EffectOp::kEnding};
}
constexpr Effect BeginMode(int mode) {
    return {EffectOp::kBeginMode, mode};
}
constexpr Effect EndNight(int mode, bool solved) {
    return {EffectOp::kEndNight, mode, solved ? 1 : 0};
}
constexpr Effect DayIndex(int day) {
    return {EffectOp::kSetDayIndex, day};
}
} // namespace fx
