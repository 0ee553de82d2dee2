// The scripts that open and close a day: fixed priority lists over the story state, read first match.

#include "game/story/GameStoryRules.h"

#include "game/story/DayModes.h"
#include "game/world/GameState.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"

#include <initializer_list>
#include <span>

namespace {

// Returned when no script should run. FirstMatch also returns it when no row matches.
constexpr int kNone = -1;
constexpr int kFirstDayEvent = 1201;
constexpr int kFestivalDay = 31;
// From this day on the climb's last chance is offered at the day's start.
constexpr int kLateClimbDay = 28;
// Set by a script that ends the day without its closing script; used up by the next day-end question.
constexpr int kSkipDayEndParam = 402;
constexpr int kCompanionTypeParam = 28;
constexpr int kFirstNightParam = DayModes::kFirstNightParam;
// Value 500 once the first night has been played through: the festival no longer looks at the companion.
constexpr int kFirstNightDone = 5;
// Members of role groups 1 and 2 who must have joined for the full festival.
constexpr int kFestivalMembers = 5;

// What every row of one selection may look at; the role groups are counted once per selection.
struct DayFacts {
    // A reference into the game's state block, so a DayFacts must not outlive the GameState that
    // FactsOf read.
    const StateBlock& s;
    int day;
    // g1 and g2 come from IsGroupComplete, and joined1 and joined2 from CountGroupCompanions. Each
    // call passes role group 1 or 2 with 2 as its second argument.
    bool g1;
    bool g2;
    int joined1;
    int joined2;

    bool Played(int n) const { return s.TestFlag(n); }
    int Value(int k) const { return s.GetParam(k); }
    // True once script `played` has run and `notPlayed` has not. Most rows return their notPlayed
    // number, so such a row keeps being chosen until that script's flag is set.
    bool Fresh(int played, int notPlayed) const { return Played(played) && !Played(notPlayed); }
    bool AllZero(std::initializer_list<int> values) const {
        // An empty list passes.
        for (int k : values) {
            if (Value(k) != 0) {
                return false;
            }
        }
        return true;
    }
    // Values 35 and 37 not 1, the three listed values 0, both role groups complete.
    bool Devoted(std::initializer_list<int> zeroValues) const {
        // For example, with values 35 and 37 both 0, the three listed values 0 and both groups
        // complete, this is true; value 35 equal to 1 alone makes it false.
        return Value(35) != 1 && Value(37) != 1 && AllZero(zeroValues) && g1 && g2;
    }
    bool FullCrowd() const { return joined1 >= kFestivalMembers && joined2 >= kFestivalMembers; }
};

DayFacts FactsOf(const GameState& game) {
    const StateBlock& s = game.GetStateBlock();
    return DayFacts{s,
                    game.GetDayNumber(),
                    s.IsGroupComplete(1, 2),
                    s.IsGroupComplete(2, 2),
                    s.CountGroupCompanions(1, 2),
                    s.CountGroupCompanions(2, 2)};
}

struct EventRow {
    bool (*applies)(const DayFacts& f);
    int adv;
};

// Row order is the priority: the first row whose test passes wins, and later tests are not called.
// Both tables end with Always, so a lookup in either of them never yields kNone.
int FirstMatch(std::span<const EventRow> rows, const DayFacts& facts) {
    for (const EventRow& row : rows) {
        if (row.applies(facts)) {
            return row.adv;
        }
    }
    return kNone;
}

// --- Day start ----------------------------------------------------------------------------------------

bool Always(const DayFacts&) {
    return true;
}
bool After840(const DayFacts& f) {
    return f.Fresh(840, 841);
}
bool After865(const DayFacts& f) {
    return f.Fresh(865, 866);
}
bool After912(const DayFacts& f) {
    return f.Fresh(912, 919);
}
bool After913(const DayFacts& f) {
    return f.Played(913);
}
bool After981(const DayFacts& f) {
    return f.Fresh(981, 982);
}
bool After632(const DayFacts& f) {
    return f.Fresh(632, 633);
}
bool Value45Is3(const DayFacts& f) {
    return f.Value(45) == 3;
}
bool Value36Is2(const DayFacts& f) {
    return f.Value(36) == 2;
}
bool Value41Is1(const DayFacts& f) {
    return f.Value(41) == 1;
}
bool LateClimbAlone(const DayFacts& f) {
    return f.day >= kLateClimbDay && f.Fresh(982, 987) && !f.s.HasPartner();
}
bool After808(const DayFacts& f) {
    return f.Fresh(808, 809);
}
bool Before27(const DayFacts& f) {
    return !f.Played(27) && f.Value(2) == 1;
}

// If 840 and 865 have both been played and neither 841 nor 866 has, 841 wins because its row comes
// first. Always at the end makes 1202 the default.
constexpr EventRow kDayStartRows[] = {
    {After840, 841}, {After865, 866},   {After912, 919},   {After913, 914},   {After981, 982},
    {After632, 633}, {Value45Is3, 815}, {Value36Is2, 723}, {Value41Is1, 770}, {LateClimbAlone, 987},
    {After808, 809}, {Before27, 27},    {Always, 1202},
};

int FestivalEvent(const DayFacts& f) {
    // The companion routes are tried only while the first-night value is not 5. Each companion
    // type needs its own Devoted list and one earlier script: type 21 with Devoted({88, 90, 91})
    // true and 913 played gives 914.
    if (f.Value(kFirstNightParam) != kFirstNightDone) {
        const int companion = f.Value(kCompanionTypeParam);
        if (companion == 20 && f.Devoted({89, 90, 91}) && f.Played(982)) {
            return 990;
        }
        if (companion == 21 && f.Devoted({88, 90, 91}) && f.Played(913)) {
            return 914;
        }
        if (companion == 22 && f.Devoted({88, 89, 90}) && f.Played(816)) {
            return 817;
        }
    }
    // When no companion route applies: 1497 if both role groups have at least 5 joined members,
    // else 1498.
    return f.FullCrowd() ? 1497 : 1498;
}

// --- Day end ------------------------------------------------------------------------------------------

bool Festival21(const DayFacts& f) {
    // Checked only on day 30, together with three scripts that must all have been played.
    return f.day == 30 && f.Value(kFirstNightParam) != kFirstNightDone && f.Value(kCompanionTypeParam) == 21 &&
           f.Devoted({88, 90, 91}) && f.Played(733) && f.Played(663) && f.Played(919);
}
bool Festival36(const DayFacts& f) {
    return f.day == 30 && f.Value(kFirstNightParam) != kFirstNightDone && f.Value(kCompanionTypeParam) == 36 &&
           f.Devoted({88, 89, 91}) && f.Played(733) && f.Played(663) && f.Played(633);
}
bool FirstNight1(const DayFacts& f) {
    return f.Value(kFirstNightParam) == 1;
}
bool FirstNight3(const DayFacts& f) {
    return f.Value(kFirstNightParam) == 3;
}
bool Before609(const DayFacts& f) {
    return !f.Played(609) && f.Value(kCompanionTypeParam) == 36;
}
bool After622Alone(const DayFacts& f) {
    return f.Fresh(622, 624) && !f.s.HasPartner();
}
bool After627(const DayFacts& f) {
    return f.Fresh(627, 631);
}
bool After970(const DayFacts& f) {
    return (f.Played(970) || f.Played(971)) && !f.Played(972);
}
bool Twice863(const DayFacts& f) {
    // Reads the flag's stored value rather than TestFlag and needs it to be exactly 2.
    return f.s.GetFlagValue(863) == 2 && !f.Played(864) && !f.Played(867);
}
bool After878(const DayFacts& f) {
    return (f.Played(878) || f.Played(881)) && !f.Played(912);
}
bool Value36Is1(const DayFacts& f) {
    return f.Value(36) == 1;
}
bool After864(const DayFacts& f) {
    return f.Fresh(864, 865);
}
bool After857(const DayFacts& f) {
    return f.Fresh(857, 859);
}
bool Gathering853(const DayFacts& f) {
    return f.Fresh(852, 853) && f.Value(49) == 1 && f.FullCrowd() && f.Value(kCompanionTypeParam) == 0 &&
           f.Value(104) == 1;
}
bool After850(const DayFacts& f) {
    return f.Played(850) && f.Value(48) == 200;
}
bool Boys840(const DayFacts& f) {
    // The three-argument form of the check: script 140 never played, or 847 played.
    return !f.Played(840) && f.s.IsGroupComplete(0, 0) && (!f.Played(140) || f.Played(847));
}
bool Value45Is4(const DayFacts& f) {
    return f.Value(45) == 4;
}
bool Walk808(const DayFacts& f) {
    return f.Value(kCompanionTypeParam) == 22 && f.Played(804) && f.Played(733) && (f.Played(660) || f.Played(662)) &&
           !f.s.HasPartner() && f.s.IsCompanion(30) && f.s.IsCompanion(37) && f.FullCrowd() && !f.Played(808);
}
bool Before26(const DayFacts& f) {
    return !f.Played(26) && f.Value(2) == 1;
}

// Used only in mode 0. Always at the end makes 1203 the default.
constexpr EventRow kDayEndRows[] = {
    {Festival21, 913},    {Festival36, 629}, {FirstNight1, 657}, {FirstNight3, 669},  {Before609, 609},
    {After622Alone, 624}, {After627, 631},   {After970, 972},    {Twice863, 868},     {After878, 912},
    {Value36Is1, 722},    {After864, 865},   {After857, 859},    {Gathering853, 853}, {After850, 852},
    {Boys840, 840},       {Value45Is4, 816}, {Walk808, 808},     {Before26, 26},      {Always, 1203},
};

} // namespace

void GameStoryRules::StartNextDay(GameState& game, SceneParameterStore& store) {
    // The day number is the index of the day after the current one.
    game.StartDay(game.GetDayNumber());
    // Both keys are set on the store, with the script number chosen below as the ADV file.
    store.Set(RoutineKey::kNextScene, SceneId::kAdv);
    // The selection runs after StartDay, so the rows read the day number and state that StartDay
    // leaves.
    store.Set(RoutineKey::kAdvFileNo, SelectDayStartEvent(game));
}

int GameStoryRules::SelectDayStartEvent(GameState& game) {
    const DayFacts facts = FactsOf(game);
    // Days 1 and 31 are settled before any row table is consulted.
    if (facts.day == 1) {
        return kFirstDayEvent;
    }
    if (facts.day == kFestivalDay) {
        // The festival day is not regular play; the closing scripts turn the flag on again.
        if (SystemData* system = game.GetSystemData()) {
            system->SetGameLoaded(false);
        }
        return FestivalEvent(facts);
    }
    return FirstMatch(kDayStartRows, facts);
}

int GameStoryRules::SelectDayEndEvent(GameState& game) {
    StateBlock& s = game.GetStateBlock();
    // The skip value is used up: it is reset to 0 and no script runs, so the following day end is
    // chosen normally. This check comes before the mode switch, so it applies in every mode.
    if (s.GetParam(kSkipDayEndParam) == 1) {
        s.SetParam(kSkipDayEndParam, 0);
        return kNone;
    }
    switch (s.GetParam(DayModes::kModeParam)) {
    case 0:
        // The facts are built only in mode 0, the only mode that reads the rows.
        return FirstMatch(kDayEndRows, FactsOf(game));
    case 2:
        return 973;
    case 3:
        return 920;
    case 6:
        return 821;
    default:
        // Nights 1 and 4 and afternoon 5 close through their own scripts.
        return kNone;
    }
}
