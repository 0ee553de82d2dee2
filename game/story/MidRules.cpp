/*
 * Lists the effects of each plain story rule for ADV 500-996 as constant data, with no logic of
 * its own. Each kNNN array lists Effect values in the order that the note on k733 depends on.
 * kRows binds an ADV number to one array, so several numbers reuse the same array; for example,
 * 605 runs k602, and 615 and 621 run k607. kCodeNumbers names the numbers whose rules need tests
 * and are handled by MidRuleCode instead. MidRules bundles the rows, that function and those
 * numbers into one RuleBook built at compile time.
 */
#include "game/story/RuleBooks.h"

#include "game/story/RuleCode.h"
#include "game/world/SceneRequest.h"

// The plain rules of ADV 500-996 (516 and 517 belong to the first block): the later story lines, their nights
// and afternoons, and the endings. The rules that test, loop or compute are in MidRulesCode.cpp.

namespace {

using namespace fx;

// clang-format off
// --- 500-599 ---------------------------------------------------------------------------------------------------
constexpr Effect k500[] = {OpenPlace(10)};
// Opens seven places, closes 14, and sets tiles 450 and 451 to the same values that ADV 12 sets
// when item 5 is handed.
constexpr Effect k501[] = {ClosePlace(14), OpenPlace(7), OpenPlace(1), OpenPlace(2), OpenPlace(3), OpenPlace(8),
                           OpenPlace(13), OpenPlace(19), Tile(450, 15, 31), Tile(451, 15, 49), Notify(20), Notify(21)};
constexpr Effect k502[] = {Icon(325, 0)};
constexpr Effect k503[] = {Icon(290, 0)};
constexpr Effect k504[] = {AddItem(9)};
constexpr Effect k505[] = {Move(506, 0), AddItem(11)};
constexpr Effect k509[] = {AddItem(17), Move(513, 0)};
constexpr Effect k514[] = {Notify(5), Join(5)};
constexpr Effect k569[] = {Notify(31)};
constexpr Effect k574[] = {Notify(0)};

// --- 600-699: type 36, type 28 and the first night --------------------------------------------------------------
constexpr Effect k602[] = {Join36()};
constexpr Effect k607[] = {Notify(131)};
// Shared with ADV 840.
constexpr Effect k609[] = {NextResult()};
constexpr Effect k612[] = {Notify(36), Value(27, 4)};
constexpr Effect k614[] = {OpenPlace(16), Notify(131), Notify(36)};
constexpr Effect k616[] = {ClosePlace(16), Notify(131), Notify(36), Notify(0), ClearPartner()};
constexpr Effect k618[] = {Notify(36), Notify(131)};
constexpr Effect k619[] = {Notify(131), Notify(36)};
constexpr Effect k622[] = {ClearPartner(), Notify(0), Notify(36)};
constexpr Effect k624[] = {Partner(6), Notify(337), NextResult()};
constexpr Effect k627[] = {Notify(36), Notify(337)};
constexpr Effect k629[] = {PictureSeen(EventCg::kH023b, "h023b.dgf"), Value(90, 1), BeginMode(5)};
// The same closing run as k736 and the handed branch of ADV 664: bonus unlock, a recollection,
// regular play off, then ADV 1499.
constexpr Effect k630[] = {BonusUnlock(), Recollection(22), RegularPlay(false), NextAdv(1499)};
constexpr Effect k631[] = {BeginMode(4)};
// BeginMode(4) in k631 and EndNight(4, ...) here share their number. Mode 1 from k657 ends in k662
// or ADV 660, and mode 2 from k972 ends in k973 or k981.
constexpr Effect k632[] = {EndNight(4, false), NextResult()};
constexpr Effect k633[] = {Value(113, 1), ClearPartner()};
constexpr Effect k637[] = {Notify(340), Move(521, 0), Move(522, 2)};
constexpr Effect k638[] = {AddItem(24), Move(522, 0)};
constexpr Effect k642[] = {Value(33, 1), Move(523, 15)};
constexpr Effect k643[] = {Move(523, 0), Notify(0), AddItem(25)};
constexpr Effect k649[] = {Notify(28)};
constexpr Effect k650[] = {Notify(28), Value(34, 1)};
constexpr Effect k652[] = {Value(34, 3), Notify(28), Notify(0), OpenPlace(6)};
constexpr Effect k653[] = {Notify(340), MoveToEntry(StoryEffects::kHeroId, 6)};
constexpr Effect k656[] = {Notify(28), ArmFirstNight(0)};
// Shared by ADV 657 and 669.
constexpr Effect k657[] = {BeginMode(1)};
constexpr Effect k659[] = {AddItem(27), Move(525, 0)};
constexpr Effect k662[] = {ClearPartner(), EndNight(1, false), NextResult()};
constexpr Effect k663[] = {ClearPartner(), Value(104, 1)};
constexpr Effect k666[] = {Pose(440, 39, 2), AddItem(28)};
constexpr Effect k671[] = {Move(524, 0), AddItem(26)};

// --- 700-799: type 25, type 35 and the relay of items 29-31 -------------------------------------------------------
constexpr Effect k702[] = {OpenPlace(10)};
// Used by ADV 709 and 710, the two numbers Rule294 chooses between for a late arrival, so both
// give the same effects.
constexpr Effect k709[] = {MoveToEntry(StoryEffects::kHeroId, 10), Notify(25), Notify(0), Join(25)};
constexpr Effect k711[] = {Notify(25), Notify(0), Join(25)};
constexpr Effect k715[] = {Notify(25)};
constexpr Effect k716[] = {Notify(35)};
constexpr Effect k717[] = {Notify(4), Notify(3), Notify(6), Notify(7), Notify(35), Notify(25)};
// Value 36 becomes 1 here, 2 in k722 and 3 in ADV 723.
constexpr Effect k721[] = {Value(36, 1)};
constexpr Effect k722[] = {Value(36, 2), Notify(35), Notify(25), NextResult()};
// Shared by ADV 725, 727 and 729. Place 18, opened here, is closed again by k773 and by ADV 732.
constexpr Effect k725[] = {OpenPlace(18), Notify(182), Notify(25), Move(515, 0)};
// The map music is chosen before the six are told, so that their reactions cannot change it.
constexpr Effect k733[] = {Notify(25), ClearPartner(), Value(402, 0), Value(105, 1), ChooseMapMusic(),
                           Notify(4), Notify(3), Notify(6), Notify(7), Notify(35), Notify(25)};
constexpr Effect k734[] = {Value(39, 1), Partner(1)};
constexpr Effect k736[] = {Recollection(10), BonusUnlock(), Notify(35), Value(38, 1), ClearPartner(),
                           RegularPlay(false), NextAdv(1499)};
// The relay starts: item 29 is given and object 526 stands at place 18.
constexpr Effect k770[] = {OpenPlace(18), AddItem(29), Value(41, 2), Move(526, 18)};
// Each relay step closes the last place and opens the next, in the order 18, 13, 9, 17. It also
// sends the previous holder to place 0 and swaps item 29 for 30, then 30 for 31. ADV 771-778 only
// set the costs.
constexpr Effect k773[] = {ClosePlace(18), OpenPlace(13), Move(526, 0), Move(527, 13), RemoveItem(29), AddItem(30)};
constexpr Effect k776[] = {ClosePlace(13), OpenPlace(9), Move(527, 0), Notify(22), Notify(0),
                           Routine(StoryRoutine::kMoveToPlace9Of341, 341), RemoveItem(30), AddItem(31)};
// The relay ends with item 31 taken back and object 341 removed through its routine.
constexpr Effect k779[] = {ClosePlace(9), OpenPlace(17), RemoveItem(31), Routine(StoryRoutine::kRemoveOf341, 341)};
constexpr Effect k780[] = {MoveToEntry(StoryEffects::kHeroId, 17), Notify(22)};
constexpr Effect k782[] = {Notify(22)};
// Shared by ADV 797 and 810; k782 serves 782, 798 and 799.
constexpr Effect k797[] = {NextPlaceSelect()};

// --- 800-899: type 22, type 21 ----------------------------------------------------------------------------------
constexpr Effect k802[] = {Notify(22), Notify(0), Value(44, 1)};
constexpr Effect k804[] = {ClearPartner(), Notify(22), Notify(182), Move(349, 0), Move(350, 0), Move(515, 2),
                           Notify(0)};
// Value 45 steps through 1 (k802), 2 (ADV 809), 3 (k814), 4 (ADV 815) and 5 (k816).
constexpr Effect k808[] = {Partner(2), Value(45, 1), NextResult()};
constexpr Effect k811[] = {Notify(0), Notify(22), Notify(6), OpenPlace(13), OpenPlace(7)};
constexpr Effect k813[] = {Notify(6)};
constexpr Effect k814[] = {Notify(0), Notify(22), Notify(6), NextDayEnd(), Value(45, 3)};
constexpr Effect k816[] = {Value(113, 1), Recollection(4), Value(91, 1), Value(45, 5), ClearPartner(), NextResult()};
constexpr Effect k817[] = {Recollection(5), Value(91, 2), BeginMode(6)};
constexpr Effect k818[] = {Notify(0), Notify(22), Notify(337), Notify(338), Notify(339)};
// Shared by ADV 821 and 923.
constexpr Effect k821[] = {NextTitle()};
// Used by ADV 822, 916 and 990.
constexpr Effect k822[] = {Ending()};
constexpr Effect k844[] = {Notify(21), Notify(343), Notify(344), OpenPlace(3)};
// Object 530 is posed with 1 here and back with 0 in k847, which also closes place 3, opened in
// k844.
constexpr Effect k845[] = {Notify(21), Notify(343), Notify(344), Pose(530, 1, 3)};
constexpr Effect k847[] = {Notify(0), Notify(21), ClosePlace(3), Pose(530, 0, 3)};
constexpr Effect k848[] = {Notify(3), Notify(4), Notify(6), Notify(7), Notify(25), Notify(28), Notify(35),
                           Notify(21), Value(109, 1)};
// Value 108 is set here and cleared by k867, which serves both ADV 867 and 868.
constexpr Effect k855[] = {Notify(21), Notify(7), Value(108, 1)};
constexpr Effect k859[] = {Notify(339), NextResult()};
constexpr Effect k860[] = {Notify(339), Value(51, 1)};
constexpr Effect k863[] = {Partner(4), Notify(21), Notify(339), Notify(320)};
constexpr Effect k864[] = {Notify(0), Notify(21), Notify(339)};
constexpr Effect k865[] = {Recollection(2), Value(89, 1), NextResult()};
// Shared by ADV 866, 878, 879 and 881.
constexpr Effect k866[] = {Notify(21)};
constexpr Effect k867[] = {ClearPartner(), ReleaseAccompany(), Notify(21), Notify(7), Value(108, 0)};
constexpr Effect k869[] = {Notify(21), Notify(28), Notify(247), OpenPlace(6)};
constexpr Effect k870[] = {Notify(21), Notify(28), Notify(247)};
constexpr Effect k876[] = {Move(531, 0), AddItem(35)};

// --- 900-996: type 20, the second night and the climbing wall -----------------------------------------------------
constexpr Effect k913[] = {Recollection(3), Value(89, 2), NextResult()};
// Shared by ADV 914, 921 and 922.
constexpr Effect k914[] = {NextDaruma()};
constexpr Effect k915[] = {OpenPlace(14), ClosePlace(13), ClosePlace(2), ClosePlace(3), ClosePlace(11),
                           Notify(343)};
constexpr Effect k919[] = {Value(113, 1), ClearPartner(), Notify(21)};
// Shared by ADV 943, 944, 946 and 947.
constexpr Effect k943[] = {Notify(20), Notify(503)};
constexpr Effect k949[] = {Notify(20), Notify(346), OpenPlace(13), OpenPlace(18)};
constexpr Effect k951[] = {Notify(0), Notify(20), Notify(346), ClosePlace(13), ClosePlace(18)};
constexpr Effect k953[] = {AddItem(36)};
// Value 57 becomes 4 here, and 1 in k991 and in ADV 954.
constexpr Effect k956[] = {Value(57, 4)};
constexpr Effect k957[] = {ClosePlace(13), Notify(0), Notify(20)};
constexpr Effect k958[] = {Notify(503)};
constexpr Effect k960[] = {Partner(5)};
constexpr Effect k961[] = {AddItem(37)};
constexpr Effect k964[] = {OpenPlace(13), Notify(20), Notify(25)};
// Value 59 is raised before each story climbing game, here and in k969.
constexpr Effect k967[] = {Notify(20), Notify(25), AddValue(59), StoryMinigame(SceneId::kClimb)};
constexpr Effect k969[] = {AddValue(59), StoryMinigame(SceneId::kClimb)};
// ADV 971 forwards to ADV 970, whose rule is in MidRuleCode.
constexpr Effect k971[] = {NextAdv(970)};
constexpr Effect k972[] = {BeginMode(2), NextPlaceSelect()};
constexpr Effect k973[] = {MoveToEntry(532, 0), MoveToEntry(533, 0), EndNight(2, false), NextTitle()};
constexpr Effect k974[] = {ClosePlace(10), NextPlaceSelect()};
// Shared by ADV 975, 976, 978, 979, 980, 992 and 996.
constexpr Effect k975[] = {Notify(0), Notify(20), Notify(347)};
constexpr Effect k977[] = {OpenPlace(11), OpenPlace(14), OpenPlace(15), MoveToEntry(532, 0), NextPlaceSelect()};
constexpr Effect k981[] = {PictureSeen(EventCg::kD022b, "d022b.dgf"), Recollection(0), Value(88, 1),
                           MoveToEntry(533, 0), EndNight(2, true), NextResult()};
constexpr Effect k982[] = {Value(113, 1), Notify(503), ClearPartner()};
constexpr Effect k983[] = {Partner(5), Notify(503), ChallengeMinigame(SceneId::kClimb)};
constexpr Effect k985[] = {Notify(503), Icon(282, 0), Icon(283, 0), Recollection(1), Value(88, 2), ClearPartner()};
constexpr Effect k987[] = {Notify(20), Value(102, 1)};
constexpr Effect k988[] = {Notify(20)};
constexpr Effect k991[] = {Value(57, 1)};
constexpr Effect k993[] = {Notify(503), ChallengeMinigame(SceneId::kClimb)};

// The rows are in ascending ADV order. No number appears twice, and none is also in kCodeNumbers.
constexpr RuleRow kRows[] = {
    {500, k500}, {501, k501}, {502, k502}, {503, k503}, {504, k504}, {505, k505}, {509, k509}, {514, k514},
    {569, k569}, {574, k574}, {602, k602}, {605, k602}, {607, k607}, {609, k609}, {612, k612}, {614, k614},
    {615, k607}, {616, k616}, {618, k618}, {619, k619}, {620, k619}, {621, k607}, {622, k622}, {624, k624},
    {627, k627}, {629, k629}, {630, k630}, {631, k631}, {632, k632}, {633, k633}, {637, k637}, {638, k638},
    {642, k642}, {643, k643}, {649, k649}, {650, k650}, {652, k652}, {653, k653}, {656, k656}, {657, k657},
    {658, k649}, {659, k659}, {662, k662}, {663, k663}, {666, k666}, {669, k657}, {671, k671}, {702, k702},
    {709, k709}, {710, k709}, {711, k711}, {715, k715}, {716, k716}, {717, k717}, {721, k721}, {722, k722},
    {725, k725}, {727, k725}, {729, k725}, {733, k733}, {734, k734}, {736, k736}, {770, k770}, {773, k773},
    {776, k776}, {779, k779}, {780, k780}, {782, k782}, {797, k797}, {798, k782}, {799, k782}, {802, k802},
    {804, k804}, {808, k808}, {810, k797}, {811, k811}, {813, k813}, {814, k814}, {816, k816}, {817, k817},
    {818, k818}, {819, k818}, {820, k818}, {821, k821}, {822, k822}, {840, k609}, {844, k844}, {845, k845},
    {847, k847}, {848, k848}, {855, k855}, {859, k859}, {860, k860}, {863, k863}, {864, k864}, {865, k865},
    {866, k866}, {867, k867}, {868, k867}, {869, k869}, {870, k870}, {876, k876}, {878, k866}, {879, k866},
    {881, k866}, {913, k913}, {914, k914}, {915, k915}, {916, k822}, {919, k919}, {921, k914}, {922, k914},
    {923, k821}, {943, k943}, {944, k943}, {946, k943}, {947, k943}, {949, k949}, {951, k951}, {953, k953},
    {956, k956}, {957, k957}, {958, k958}, {960, k960}, {961, k961}, {962, k961}, {964, k964}, {967, k967},
    {969, k969}, {971, k971}, {972, k972}, {973, k973}, {974, k974}, {975, k975}, {976, k975}, {977, k977},
    {978, k975}, {979, k975}, {980, k975}, {981, k981}, {982, k982}, {983, k983}, {985, k985}, {987, k987},
    {988, k988}, {990, k822}, {991, k991}, {992, k975}, {993, k993}, {996, k975},
};

// Matches, one for one, the case labels of MidRuleCode in MidRulesCode.cpp.
constexpr int kCodeNumbers[] = {510, 512, 601, 604, 608, 639, 647, 654, 660, 664, 723, 732, 737, 771, 772, 774,
                                775, 777, 778, 783, 784, 809, 815, 852, 853, 854, 877, 912, 917, 940, 941, 954,
                                963, 970};
// clang-format on

} // namespace

// A function-local static, so every call returns the same book. It holds a pointer to MidRuleCode,
// not a copy of its rules.
const RuleBook& MidRules() {
    static constexpr RuleBook kBook{kRows, &MidRuleCode, kCodeNumbers};
    return kBook;
}
