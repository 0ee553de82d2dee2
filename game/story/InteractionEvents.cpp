// The events of clicking a person or a prop on the map: the people who answer through their own behaviour,
// the fixed answers of the props, and the answers that depend on the story.

#include "game/story/GameStoryRules.h"

#include "game/world/GameState.h"
#include "game/world/RTChara.h"

#include <algorithm>
#include <iterator>

namespace {

// An inclusive range of ids: {191, 193} covers 191, 192 and 193.
struct IdRange {
    int first;
    int last;
};

// The classmates, named people and a few props whose behaviour knows what they have to say.
constexpr IdRange kSelfAnswering[] = {
    {1, 12},    {20, 38},   {131, 131}, {165, 165}, {182, 182}, {191, 193}, {266, 266}, {279, 279},
    {290, 290}, {301, 301}, {320, 320}, {337, 341}, {343, 346}, {423, 423}, {503, 503},
};
// Their behaviour's answer stands as it is, negative values included.
constexpr int kVerbatimAnswers[] = {247, 280, 326};

// A map object that always offers the same ADV when clicked.
struct FixedAnswer {
    int id;
    int adv;
};

// Sorted by id.
// clang-format off
constexpr FixedAnswer kFixedAnswers[] = {
    {102, 62},   {116, 60},   {117, 48},   {123, 59},   {126, 49},   {128, 47},   {129, 47},   {130, 47},
    {132, 55},   {138, 50},   {142, 54},   {143, 51},   {145, 56},   {151, 69},   {166, 70},   {167, 61},
    {170, 117},  {176, 120},  {178, 119},  {179, 118},  {183, 81},   {184, 82},   {185, 83},   {187, 84},
    {188, 45},   {189, 80},   {195, 105},  {203, 106},  {209, 108},  {213, 107},  {215, 110},  {216, 111},
    {218, 109},  {232, 99},   {237, 98},   {239, 97},   {253, 112},  {254, 113},  {256, 63},   {257, 115},
    {261, 116},  {265, 114},  {267, 40},   {269, 42},   {271, 41},   {272, 39},   {274, 94},   {275, 96},
    {278, 95},   {285, 93},   {286, 92},   {287, 91},   {295, 72},   {298, 73},   {304, 122},  {305, 44},
    {307, 64},   {312, 58},   {313, 43},   {316, 46},   {318, 85},   {319, 86},   {349, 804},  {350, 804},
    {351, 1496}, {500, 11},   {502, 32},   {506, 505},  {507, 327},  {508, 329},  {511, 331},  {513, 509},
    {516, 321},  {517, 323},  {518, 325},  {519, 333},  {520, 156},  {521, 637},  {522, 638},  {524, 671},
    {525, 659},  {526, 773},  {527, 776},  {531, 876},  {532, 977},  {533, 981},  {534, 1422}, {535, 1451},
    {537, 342},  {538, 343},
};
// clang-format on

constexpr bool IsSortedById() {
    // Each id must be strictly greater than the one before it, so a duplicate id also fails the
    // check.
    for (std::size_t i = 1; i < std::size(kFixedAnswers); ++i) {
        if (kFixedAnswers[i - 1].id >= kFixedAnswers[i].id) {
            return false;
        }
    }
    return true;
}
static_assert(IsSortedById(), "the fixed answers are searched by id");

// Returned when a click offers nothing.
constexpr int kNoInteraction = -1;
// 16:00, 17:05 and 17:30 on the clock (frame 0 is 14:00).
constexpr int kFrame1600 = 36000;
// Each value is 5 frames per clock second: 17:05 is 11100 seconds after 14:00, and 11100 times 5
// gives 55500.
constexpr int kFrame1705 = 55500;
constexpr int kFrame1730 = 63000;

// Scans the ranges one by one; an id on a range's first or last value counts as inside.
bool IsSelfAnswering(int id) {
    return std::any_of(std::begin(kSelfAnswering), std::end(kSelfAnswering),
                       [id](const IdRange& range) { return id >= range.first && id <= range.last; });
}

bool IsVerbatim(int id) {
    return std::find(std::begin(kVerbatimAnswers), std::end(kVerbatimAnswers), id) != std::end(kVerbatimAnswers);
}

// lower_bound depends on the sort order that the static_assert enforces. For example, id 129 finds
// {129, 47}, while 131 lands on {132, 55}, whose id differs, so it yields null.
const FixedAnswer* FindFixedAnswer(int id) {
    const auto it = std::lower_bound(std::begin(kFixedAnswers), std::end(kFixedAnswers), id,
                                     [](const FixedAnswer& answer, int value) { return answer.id < value; });
    return it != std::end(kFixedAnswers) && it->id == id ? it : nullptr;
}

// An ADV that is offered only until it has been played.
int Once(const StateBlock& s, int adv) {
    return s.TestFlag(adv) ? kNoInteraction : adv;
}

// Flag 103 with param 10 at 3 overrides the weekday. Otherwise the day number selects the answer:
// day 1 or 4 gives 101 and day 7 gives nothing. Day 0 gives (0 - 1) % 7 = -1 and also nothing.
int WeekdayAnswerOf281(const StateBlock& s, int dayNumber) {
    if (s.TestFlag(103) && s.GetParam(10) == 3) {
        return 104;
    }
    switch ((dayNumber - 1) % 7) {
    case 0:
    case 3:
        return 101;
    case 1:
    case 4:
        return 102;
    case 2:
    case 5:
        return 103;
    default:
        return kNoInteraction;
    }
}

// The climb test matches the morning placement's icon choice for objects 282 and 283. For example,
// day 30 with 982 and 983 played but not 985 gives 993, and day 20 with only 982 gives 983.
int AnswerOf282(const StateBlock& s, int dayNumber) {
    const bool climbPending = s.TestFlag(982) && !s.TestFlag(985);
    if (climbPending && (dayNumber < 28 || (s.TestFlag(983) && !s.TestFlag(985)))) {
        return s.TestFlag(983) ? 993 : 983;
    }
    // Without the climb, the first condition that holds decides, and each of these ADVs is offered
    // only once.
    if (s.IsCompanion(7)) {
        return Once(s, 196);
    }
    if (s.GetParam(5) == 2) {
        return Once(s, 190);
    }
    return Once(s, 185);
}

// Before type 30 joins: 87 until 258 is played, then 260, then 261 on every click after that.
// After it joins, param 81 must reach 3 before the challenge of 1066 or 1069 is offered.
int AnswerOf284(const StateBlock& s) {
    if (!s.IsCompanion(30)) {
        if (!s.TestFlag(258)) {
            return 87;
        }
        return s.TestFlag(260) ? 261 : 260;
    }
    if (s.GetParam(81) < 3) {
        return 87;
    }
    if (!s.TestFlag(1067)) {
        return s.TestFlag(1068) ? 1069 : 1066;
    }
    if (!s.HasItem(42) && s.GetParam(74) == 0) {
        return 1070;
    }
    return 87;
}

// Param 29 at 1 offers 1055, or 1090 when item 40 is already held; item 18 alone also leads to
// 1090.
int AnswerOf194(const StateBlock& s) {
    if (s.GetParam(29) == 1) {
        return s.HasItem(40) ? 1090 : 1055;
    }
    if (s.HasItem(18)) {
        return 1090;
    }
    return s.TestFlag(317) ? 318 : 312;
}

} // namespace

// The checks run in a fixed order: self-answering and verbatim ids, then the fixed table, then the
// story cases. Each id lands in only one of these.
int GameStoryRules::GetInteractionEvent(GameState& game, int id) {
    if (IsSelfAnswering(id) || IsVerbatim(id)) {
        RTChara* object = Lookup(game, id, "talk event");
        if (object == nullptr) {
            return kNoInteraction;
        }
        const int answer = object->TalkEvent();
        // A negative answer from a self-answering id becomes -1; ids 247, 280 and 326 pass their
        // value through unchanged.
        return answer < 0 && !IsVerbatim(id) ? kNoInteraction : answer;
    }
    if (const FixedAnswer* fixed = FindFixedAnswer(id)) {
        return fixed->adv;
    }

    const StateBlock& s = game.GetStateBlock();
    const int now = game.GetClock().GetFrame();
    // The motion or place of an object the answer depends on; a missing object matches nothing.
    const auto motionOf = [&](int objectId) {
        const RTChara* object = Lookup(game, objectId, "interaction condition");
        return object != nullptr ? object->GetState().motion : kNoInteraction;
    };
    const auto placeOf = [&](int objectId) {
        const RTChara* object = Lookup(game, objectId, "interaction condition");
        return object != nullptr ? object->GetState().place : kNoInteraction;
    };

    switch (id) {
    case 194:
        return AnswerOf194(s);
    case 273:
        return s.TestFlag(27) ? 38 : kNoInteraction;
    case 281:
        return WeekdayAnswerOf281(s, game.GetDayNumber());
    case 282:
    case 283:
        return AnswerOf282(s, game.GetDayNumber());
    case 284:
        return AnswerOf284(s);
    case 291:
        // After 17:30, once type 29 has joined, both 291 and 293 stop answering; before then they
        // always offer 88 or 89.
        return now > kFrame1730 && s.IsCompanion(29) ? kNoInteraction : 88;
    case 293:
        return now > kFrame1730 && s.IsCompanion(29) ? kNoInteraction : 89;
    case 342:
        return s.GetParam(46) != 0 ? kNoInteraction : 510;
    case 440:
        // 41 is the full day motion that the morning placement gives object 440.
        return motionOf(440) == 41 ? 666 : kNoInteraction;
    case 450:
    case 451:
        // Param 1 blocks both tiles; otherwise the flag value of 11 picks between 12 and 1.
        if (s.GetParam(1) != 0) {
            return kNoInteraction;
        }
        return s.GetFlagValue(11) > 0 ? 12 : 1;
    case 452:
    case 453:
        return s.GetFlagValue(13) > 0 ? kNoInteraction : 13;
    case 501: {
        const RTChara* object = Lookup(game, 501, "interaction condition");
        // A missing object 501 counts as no interaction; script 20 sets its motion to 1, so it is
        // offered only while the motion is still 0.
        return object == nullptr || object->GetState().motion != 0 || s.TestFlag(20) ? kNoInteraction : 20;
    }
    case 504:
        if (s.GetParam(3) != 0) {
            return kNoInteraction;
        }
        // Param 3 is set to 1 by script 164, which is what is offered here once 163 has been
        // played.
        return s.TestFlag(163) ? 164 : kNoInteraction;
    case 510:
        return s.IsCompanion(29) ? 242 : 241;
    case 512: {
        const RTChara* object = Lookup(game, 512, "interaction condition");
        if (object == nullptr || object->GetState().motion != 0) {
            return kNoInteraction;
        }
        if (s.IsCompanion(31)) {
            return s.GetParam(70) != 0 ? kNoInteraction : 1058;
        }
        return Once(s, 266);
    }
    case 514:
        // Before 16:00 the click offers 287, and from 16:00 on it offers 286.
        return now < kFrame1600 ? 287 : 286;
    case 515:
        return s.TestFlag(811) ? kNoInteraction : 319;
    case 523:
        return s.IsCompanion(29) ? 643 : 644;
    case 530:
        if (!s.TestFlag(844) || s.TestFlag(847)) {
            return kNoInteraction;
        }
        // Offered only between the plays of 844 and 847; object 343 standing in place 3 chooses
        // 846.
        return placeOf(343) == 3 ? 846 : 847;
    case 536:
        return s.TestFlag(1059) ? 1089 : 1059;
    default:
        return kNoInteraction;
    }
}

// 715 comes first; 717 follows once 716 has been played, and after that nothing remains.
int GameStoryRules::SelectChainTalkEvent(GameState& game) {
    const StateBlock& s = game.GetStateBlock();
    if (!s.TestFlag(715)) {
        return 715;
    }
    return s.TestFlag(716) && !s.TestFlag(717) ? 717 : kNoInteraction;
}

bool GameStoryRules::IsLateProgress(GameState& game) {
    const StateBlock& s = game.GetStateBlock();
    if (s.TestFlag(798)) {
        return false;
    }
    // Param 43 at 0 to 2 is never late, 3 or 4 is late after 17:05, and any other value, negative
    // ones included, is always late. Flag 798 overrides all of this.
    switch (s.GetParam(43)) {
    case 0:
    case 1:
    case 2:
        return false;
    case 3:
    case 4:
        return game.GetClock().GetFrame() > kFrame1705;
    default:
        return true;
    }
}
