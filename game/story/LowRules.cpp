/*
 * Holds the rules of scripts 1 to 499 plus 516 and 517 as data. kLowRows pairs each script number
 * with a constant list of effects, and many numbers share one list. The numbers in kLowCodeNumbers
 * go to LowRuleCode instead. LowRules hands out one static RuleBook that binds the rows, that
 * function and the number list together. Many pickups here undo what the morning placement does:
 * the placement puts a prop on its map, and the script removes the prop and hands over its item.
 */
#include "game/story/RuleBooks.h"

#include "game/story/RuleCode.h"
#include "game/world/SceneRequest.h"

// The plain rules of ADV 1-499, 516 and 517: the first story block, from the first meetings to the role groups'
// milestones, the item errands and the mazes. The rules that test or compute are in LowRulesCode.cpp.

namespace {

using namespace fx;

// clang-format off
// --- 1-99: the opening days --------------------------------------------------------------------------------
constexpr Effect k8[] = {Move(500, 11)};
// Gives item 5 and sends object 500 to entry 0 of its place, while script 8 only moves it to place
// 11.
constexpr Effect k11[] = {AddItem(5), MoveToEntry(500, 0)};
// Changes the tiles of objects 452 and 453, the two ids whose click offers 13 until flag 13 is
// set.
constexpr Effect k13[] = {Tile(452, 14, 13), Tile(453, 14, 31), Notify(2)};
constexpr Effect k14[] = {Pose(501, 0, 2)};
constexpr Effect k16[] = {Icon(322, 0)};
constexpr Effect k17[] = {Icon(323, 0)};
// Motion 1 ends the offer of script 20 on object 501, which the click rule makes only while its
// motion is 0.
constexpr Effect k20[] = {Pose(501, 1, 2)};
constexpr Effect k22[] = {Notify(21), Notify(20), Notify(0), Value(2, 1), Join(20), Join(21)};
constexpr Effect k27[] = {Tile(450, 15, 32), Tile(451, 15, 48), Icon(267, 1), Icon(269, 1), Icon(271, 1),
                          Icon(273, 1), Notify(20), Notify(21)};
constexpr Effect k28[] = {AddItem(6), Notify(20), Notify(21)};
// Item 7 replaces item 6, which script 28 handed out.
constexpr Effect k32[] = {AddItem(7), RemoveItem(6), MoveToEntry(502, 0), Notify(20), Notify(21)};
constexpr Effect k52[] = {Notify(36), Notify(0)};
constexpr Effect k67[] = {Notify(182)};

// --- 100-199: the milestones of the role groups and the first errands ----------------------------------------
// Places 2 and 8 lose one and gain one again: left out, as their counters end where they were.
constexpr Effect k136[] = {Value(8, 3), ClosePlace(1), ClosePlace(3), ClosePlace(7), ClosePlace(13),
                           OpenPlace(6), OpenPlace(16)};
// Places 2 and 16 lose one and gain one again.
constexpr Effect k140[] = {Value(9, 3),    ClosePlace(6),  ClosePlace(8),  OpenPlace(3),   OpenPlace(4),
                           OpenPlace(7),   OpenPlace(9),   OpenPlace(10),  OpenPlace(12),  OpenPlace(13),
                           OpenPlace(15),  OpenPlace(18),  Notify(21)};
// Places 2, 3, 4, 9, 10, 13, 15 and 18 lose one and gain one again.
constexpr Effect k142[] = {Value(10, 3), ClosePlace(16), OpenPlace(1), OpenPlace(5), OpenPlace(11)};
constexpr Effect k144[] = {Notify(1), Join(1)};
constexpr Effect k154[] = {Notify(3)};
// Script 155 puts prop 520 in place 2, and clicking 520 offers 156, which takes the prop away and
// gives item 22.
constexpr Effect k155[] = {Notify(3), Move(520, 2)};
constexpr Effect k156[] = {Move(520, 0), AddItem(22)};
// 163 makes prop 504 clickable and marked. 164 gives item 8, sets value 3 to 1 and undoes the
// pose. The morning placement restores the 163 state while value 3 is not 2 and item 8 is not
// held.
constexpr Effect k163[] = {Pose(504, 1, 3), Clickable(504, true), Marked(504, true)};
constexpr Effect k164[] = {Value(3, 1), AddItem(8), Pose(504, 0, 3), Clickable(504, false), Marked(504, false)};
constexpr Effect k166[] = {Notify(4), Join(4), Value(23, 1)};
constexpr Effect k168[] = {StoryMinigame(SceneId::kPitching)};
constexpr Effect k171[] = {Notify(280), Notify(0)};
constexpr Effect k174[] = {Value(4, 1)};
constexpr Effect k176[] = {AddItem(9)};
constexpr Effect k178[] = {AddItem(23)};
constexpr Effect k183[] = {Notify(6), Notify(182), Join(6)};
// Shared by 185, 190 and 196, the three one-time answers of objects 282 and 283, so the icons
// clear after whichever one is played.
constexpr Effect k185[] = {Icon(282, 0), Icon(283, 0)};
constexpr Effect k192[] = {Value(6, 1), OpenPlace(15), Notify(0)};
constexpr Effect k193[] = {AddItem(10)};
// The errand is queued through a story routine on object 7, and the routine's cost is added to the
// script.
constexpr Effect k194[] = {RoutineWithCost(StoryRoutine::kQueueErrandOf007, 7)};

// --- 200-299: the clubs ----------------------------------------------------------------------------------------
constexpr Effect k202[] = {PictureSeen(EventCg::kA008a, "a008a.dgf")};
constexpr Effect k210[] = {Notify(9), Join(9)};
constexpr Effect k211[] = {Notify(0)};
constexpr Effect k213[] = {Move(506, 11)};
constexpr Effect k228[] = {Recollection(6), Notify(23), Join(23)};
constexpr Effect k236[] = {Notify(26)};
constexpr Effect k238[] = {Notify(26), Join(26)};
constexpr Effect k244[] = {Value(13, 1)};
constexpr Effect k245[] = {Value(13, 2)};
constexpr Effect k246[] = {Value(32, 2), StoryMinigame(SceneId::kLibrary)};
constexpr Effect k247[] = {Notify(29), Join(29)};
constexpr Effect k258[] = {Notify(30), Notify(0)};
// Shared with script 516, which the dispatcher sends to this book.
constexpr Effect k262[] = {Notify(30), Join(30), Icon(284, 0)};
constexpr Effect k264[] = {Notify(31)};
constexpr Effect k266[] = {Notify(31), Join(31)};
// Shared with script 517; it notifies object 32 and the run 327 to 336, the same objects that 1072
// and 1073 notify.
constexpr Effect k270[] = {Notify(327), Notify(328), Notify(329), Notify(330), Notify(331), Notify(332),
                           Notify(333), Notify(334), Notify(335), Notify(336), Notify(32),  Notify(266),
                           Value(12, 1), Join(32)};
constexpr Effect k274[] = {Notify(33), Join(33)};
constexpr Effect k279[] = {Notify(34), Join(34)};
// 285 puts object 514 in place 18; 287 takes it away again and has types 37 and 11 join.
constexpr Effect k285[] = {Notify(11), Notify(37), Move(514, 18)};
constexpr Effect k287[] = {Notify(11), Notify(37), Move(514, 0), Join(37), Join(11)};
constexpr Effect k296[] = {Value(18, 1), Notify(35)};

// --- 300-499: the item errands of the music room -----------------------------------------------------------
constexpr Effect k311[] = {NextPlaceSelectPlain()};
constexpr Effect k316[] = {AddItem(18)};
constexpr Effect k321[] = {AddItem(21), Move(516, 0)};
constexpr Effect k323[] = {AddItem(19), Move(517, 0)};
constexpr Effect k325[] = {AddItem(20), Move(518, 0)};
// Each pickup from here on clears the prop that the click table maps to this script, for example
// 507 for 327, and gives that prop's item.
constexpr Effect k327[] = {Move(507, 0), AddItem(12)};
constexpr Effect k329[] = {Move(508, 0), AddItem(13)};
constexpr Effect k331[] = {Move(511, 0), AddItem(15)};
constexpr Effect k333[] = {Move(519, 0), AddItem(16)};
constexpr Effect k342[] = {Move(537, 0), AddItem(38)};
constexpr Effect k343[] = {Move(538, 0), AddItem(39)};

// Ascending by script number, with shared lists: 137 reuses 136, 169 reuses 166, 184 reuses 67 and
// 249 reuses 246.
constexpr RuleRow kLowRows[] = {
    {8, k8},     {11, k11},   {13, k13},   {14, k14},   {16, k16},   {17, k17},   {20, k20},   {22, k22},
    {27, k27},   {28, k28},   {32, k32},   {52, k52},   {67, k67},   {136, k136}, {137, k136}, {140, k140},
    {141, k140}, {142, k142}, {143, k142}, {144, k144}, {154, k154}, {155, k155}, {156, k156}, {163, k163},
    {164, k164}, {166, k166}, {168, k168}, {169, k166}, {171, k171}, {174, k174}, {176, k176}, {178, k178},
    {179, k178}, {183, k183}, {184, k67},  {185, k185}, {190, k185}, {192, k192}, {193, k193}, {194, k194},
    {196, k185}, {197, k193}, {202, k202}, {203, k202}, {210, k210}, {211, k211}, {213, k213}, {228, k228},
    {236, k236}, {237, k236}, {238, k238}, {244, k244}, {245, k245}, {246, k246}, {247, k247}, {249, k246},
    {257, k211}, {258, k258}, {262, k262}, {264, k264}, {265, k264}, {266, k266}, {270, k270}, {274, k274},
    {279, k279}, {285, k285}, {287, k287}, {296, k296}, {311, k311}, {316, k316}, {321, k321}, {323, k323},
    {325, k325}, {327, k327}, {329, k329}, {331, k331}, {333, k333}, {342, k342}, {343, k343}, {516, k262},
    {517, k270},
};

// The scripts whose effects depend on the state, all handled by LowRuleCode.
constexpr int kLowCodeNumbers[] = {12,  24,  25,  26,  30,  33,  109, 158, 165, 177, 187, 195, 215, 224, 230,
                                234, 261, 269, 277, 289, 291, 292, 293, 294, 295, 312, 313, 318, 335};
// clang-format on

} // namespace

const RuleBook& LowRules() {
    // Built once at compile time; each call returns the same book.
    static constexpr RuleBook kBook{kLowRows, &LowRuleCode, kLowCodeNumbers};
    return kBook;
}
