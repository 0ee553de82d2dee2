/*
 * Builds the Shift-JIS menu texts from saved state. Item names come from a table indexed by item
 * id, except five ids whose names join a character's family name from CharacterNames with a fixed
 * suffix. GoalLine picks one goal text from the first unset story flag, and ItemLine and
 * HeldItemsCaption join item names with full-width spaces.
 */
#include "game/menus/InGameTexts.h"

#include "game/world/CharacterNames.h"
#include "game/world/StateBlock.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<const char*, 44> kItemNames = {
    "\x83\x41\x83\x43\x83\x52\x83\x93\x82\xc8\x82\xb5", // 0 アイコンなし
    "\x8e\x67\x82\xed\x82\xc8\x82\xa2", // 1 使わない
    nullptr, // 2: no item
    nullptr, // 3: no item
    nullptr, // 4: no item
    "\x96\xfb\x82\xb3\x82\xb5", // 5 油さし
    "\x82\xa8\x8e\xe7\x82\xe8\x82\xc8\x82\xad\x82\xb5\x82\xbd", // 6 お守りなくした
    "\x82\xa8\x8e\xe7\x82\xe8", // 7 お守り
    "\x83\x5c\x83\x74\x83\x67\x95\x94\x95\x94\x92\xb7\x82\xcc\x8e\xca\x90\x5e", // 8 ソフト部部長の写真
    nullptr, // 9: names a character (ItemWithName)
    nullptr, // 10: names a character (ItemWithName)
    "\x93\xaf\x90\x6c\x8e\x8f", // 11 同人誌
    "\x82\xa8\x89\xd9\x8e\x71", // 12 お菓子
    "\x82\xa8\x82\xb9\x82\xf1\x82\xd7\x82\xa2", // 13 おせんべい
    "\x97\x46\x8f\xee\x96\x7b", // 14 友情本
    "\x82\xcd\x82\xa6\x82\xbd\x82\xbd\x82\xab", // 15 はえたたき
    "\x8e\xe6\x82\xe8\x96\xd4", // 16 取り網
    "\x8e\xa9\x95\xaa\x92\x54\x82\xb5\x82\xcc\x97\xb7", // 17 自分探しの旅
    "\x83\x52\x83\x49\x83\x8d\x83\x4d", // 18 コオロギ
    "\x90\x48\x82\xd7\x8e\x63\x82\xb5\x83\x70\x83\x93", // 19 食べ残しパン
    "\x83\x7d\x83\x93\x83\x82\x83\x58\x93\xf7", // 20 マンモス肉
    "\x82\xa8\x82\xc9\x82\xac\x82\xe8", // 21 おにぎり
    "\x94\x60\x82\xab\x91\x8b", // 22 覗き窓
    "\x83\x71\x83\x8d\x83\x43\x83\x93\x95\xcf\x8d\x58", // 23 ヒロイン変更
    "\x94\xbc\x95\xaa\x82\xc9\x82\xc8\x82\xc1\x82\xbd\x90\x85\x92\x85", // 24 半分になった水着
    "\x83\x7d\x83\x93\x83\x4b\x96\x7b", // 25 マンガ本
    "\x83\x47\x83\x8d\x96\x7b\x82\x50", // 26 エロ本１
    nullptr, // 27: names a character (ItemWithName)
    nullptr, // 28: names a character (ItemWithName)
    nullptr, // 29: no item
    "\x93\xe4\x82\xcc\x83\x81\x83\x62\x83\x5a\x81\x5b\x83\x57\x82\x51", // 30 謎のメッセージ２
    "\x93\xe4\x82\xcc\x83\x81\x83\x62\x83\x5a\x81\x5b\x83\x57\x82\x52", // 31 謎のメッセージ３
    "\x97\x46\x8f\xee\x82\xcc\x8e\x8d", // 32 友情の詩
    "\x88\xa4\x82\xcc\x8e\x8d", // 33 愛の詩
    "\x90\xc2\x8f\x74\x82\xcc\x8e\x8d", // 34 青春の詩
    "\x92\x6a\x93\xaf\x8e\x6d\x82\xcc\x96\x7b", // 35 男同士の本
    "\x97\xf6\x88\xa4\x82\xf0\x82\xb5\x82\xdc\x82\xb5\x82\xe5\x82\xa4", // 36 恋愛をしましょう
    "\x8f\xc9\x8e\x71\x82\xcc\x8e\x77\x97\xd6", // 37 硝子の指輪
    "\x83\x47\x83\x8d\x96\x7b\x82\x51", // 38 エロ本２
    "\x83\x47\x83\x8d\x96\x7b\x82\x52", // 39 エロ本３
    "\x8a\x88\x82\xab\x82\xcc\x82\xa2\x82\xa2\x83\x52\x83\x49\x83\x8d\x83\x4d", // 40 活きのいいコオロギ
    "\x95\x73\x8e\x76\x8b\x63\x82\xc8\x90\xce", // 41 不思議な石
    "\x8d\x82\x8b\x89\x82\xc8\x95\x4d\x82\xc6\x82\xb7\x82\xb8\x82\xe8", // 42 高級な筆とすずり
    nullptr, // 43: names a character (ItemWithName)
};
// Returned for any id outside the table or with a null entry.
constexpr char kUnknownItem[] = "\x92\x6d\x82\xe7\x82\xf1\x83\x41\x83\x43\x83\x65\x83\x80"; // 知らんアイテム
constexpr char kTeacherCalls[] = "\x90\xe6\x90\xb6\x82\xaa\x8c\xc4\x82\xf1\x82\xc5\x82\xa2\x82\xe9"; // 先生が呼んでいる
constexpr char kTrueSelf[] = "\x82\xcc\x90\xb3\x91\xcc"; // の正体
constexpr char kSecret[] = "\x82\xcc\x94\xe9\x96\xa7"; // の秘密
constexpr char kScript[] = "\x82\xcc\x91\xe4\x96\x7b"; // の台本
constexpr char kCostume[] = "\x82\xcc\x88\xdf\x91\x95"; // の衣装
// Goals shown while kBoysFlag, then kGirlsFlag, is still unset.
constexpr char kGoalBoys[] = "\x5b\x96\xda\x95\x57\x81\x46\x92\x6a\x8e\x71\x96\xf0\x8e\xd2\x82\xf0\x91\x53\x88\xf5\x92\x87\x8a\xd4\x82\xc9\x82\xb7\x82\xe9\x5d"; // [目標：男子役者を全員仲間にする]
constexpr char kGoalGirls[] = "\x5b\x96\xda\x95\x57\x81\x46\x8f\x97\x8e\x71\x96\xf0\x8e\xd2\x82\xf0\x91\x53\x88\xf5\x92\x87\x8a\xd4\x82\xc9\x82\xb7\x82\xe9\x5d"; // [目標：女子役者を全員仲間にする]
// The trio goal is assembled from kGoalOpen, the three family names joined by kNameJoin, then
// kGoalTrioClose.
constexpr char kGoalOpen[] = "\x5b\x96\xda\x95\x57\x81\x46"; // [目標：
constexpr char kNameJoin[] = "\x81\x45"; // ・
constexpr char kGoalTrioClose[] = "\x82\xf0\x92\x87\x8a\xd4\x82\xc9\x82\xb7\x82\xe9\x5d"; // を仲間にする]
// Shown once kTrioFlag is set while IsGroupComplete(3, 2) is false; kGoalPlay is shown after that.
constexpr char kGoalClass[] = "\x5b\x96\xda\x95\x57\x81\x46\x83\x4e\x83\x89\x83\x58\x91\x53\x88\xf5\x82\xf0\x92\x87\x8a\xd4\x82\xc9\x82\xb7\x82\xe9\x5d"; // [目標：クラス全員を仲間にする]
constexpr char kGoalPlay[] = "\x5b\x96\xda\x95\x57\x81\x46\x89\x89\x8c\x80\x82\xf0\x90\xac\x8c\xf7\x82\xb3\x82\xb9\x82\xe9\x82\xb1\x82\xc6\x5d"; // [目標：演劇を成功させること]
// ItemLine wraps the names in kItemsOpen and kItemsClose, with kNone in between for an empty list.
constexpr char kItemsOpen[] = "\x5b\x8f\x8a\x8e\x9d\x83\x41\x83\x43\x83\x65\x83\x80\x81\x46"; // [所持アイテム：
constexpr char kNone[] = "\x82\xc8\x82\xb5"; // なし
constexpr char kItemsClose[] = "\x5d"; // ]
// The full-width space that separates item names.
constexpr char kWideSpace[] = "\x81\x40"; // 　
// Head of HeldItemsCaption's first line.
constexpr char kCaptionHead[] = "\x8f\x8a\x8e\x9d\x83\x41\x83\x43\x83\x65\x83\x80\x81\x46"; // 所持アイテム：
// clang-format on

// The characters these texts name: the teacher who calls (item 9), the classmates of items 10, 43,
// 27 and 28, and the trio of the third goal.
constexpr int kCallingTeacher = 280;
// Character ids given to CharacterNames::Family; kStageOf serves both items 27 and 28.
constexpr int kTrueSelfOf = 7;
constexpr int kSecretOf = 38;
constexpr int kStageOf = 36;
// Joined in this order in the trio goal.
constexpr int kTrio[] = {10, 24, 37};

// Flags of the scripts that mark the goals reached.
constexpr int kPrologueFlag = 501;
// Checked in this order after kPrologueFlag.
constexpr int kBoysFlag = 136;
constexpr int kGirlsFlag = 140;
constexpr int kTrioFlag = 142;

} // namespace

// The switch runs first because these ids hold nullptr in the table and would otherwise give
// kUnknownItem; e.g. id 28 gives Family(36) followed by kCostume.
std::string HeldItemName(int id) {
    switch (id) {
    case 9:
        return CharacterNames::Family(kCallingTeacher) + kTeacherCalls;
    case 10:
        return CharacterNames::Family(kTrueSelfOf) + kTrueSelf;
    case 43:
        return CharacterNames::Family(kSecretOf) + kSecret;
    case 27:
        return CharacterNames::Family(kStageOf) + kScript;
    case 28:
        return CharacterNames::Family(kStageOf) + kCostume;
    default:
        break;
    }
    // Covers negative ids, ids of 44 or more, and the unnamed ids 2-4 and 29.
    if (id < 0 || std::size_t(id) >= kItemNames.size() || kItemNames[std::size_t(id)] == nullptr)
        return kUnknownItem;
    return kItemNames[std::size_t(id)];
}

// The first unset flag, in the order prologue, boys, girls, trio, picks the line; e.g. prologue
// and boys set but girls unset gives kGoalGirls. The prologue flag being unset gives an empty
// string.
std::string GoalLine(const StateBlock& state) {
    if (!state.TestFlag(kPrologueFlag))
        return {};
    if (!state.TestFlag(kBoysFlag))
        return kGoalBoys;
    if (!state.TestFlag(kGirlsFlag))
        return kGoalGirls;
    if (!state.TestFlag(kTrioFlag)) {
        std::string line = kGoalOpen;
        // The separator goes only between names: Family(10), kNameJoin, Family(24), kNameJoin,
        // Family(37).
        for (std::size_t i = 0; i < std::size(kTrio); ++i) {
            if (i > 0)
                line += kNameJoin;
            line += CharacterNames::Family(kTrio[i]);
        }
        return line + kGoalTrioClose;
    }
    if (!state.IsGroupComplete(3, 2))
        return kGoalClass;
    return kGoalPlay;
}

// E.g. {7, 99} gives kItemsOpen, item 7's name, kWideSpace, kUnknownItem, kItemsClose; an empty
// list gives kItemsOpen, kNone, kItemsClose.
std::string ItemLine(const std::vector<int>& items) {
    std::string line = kItemsOpen;
    if (items.empty())
        line += kNone;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            line += kWideSpace;
        line += HeldItemName(items[i]);
    }
    return line + kItemsClose;
}

// Only the first three items appear: two on the first line, each followed by kWideSpace, and the
// third on the second line after an indent of seven kWideSpace; further items are dropped. An
// empty list still gives the head, the line break and the indent.
std::string HeldItemsCaption(const std::vector<int>& items) {
    std::string text = kCaptionHead;
    for (std::size_t i = 0; i < items.size() && i < 2; ++i)
        text += HeldItemName(items[i]) + kWideSpace;
    text += "\n";
    for (int i = 0; i < 7; ++i)
        text += kWideSpace;
    if (items.size() > 2)
        text += HeldItemName(items[2]) + kWideSpace;
    return text;
}
