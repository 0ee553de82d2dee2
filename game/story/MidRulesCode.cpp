/*
 * Applies the story rules of ADV 500-996 that branch on handed items or stored values, or that
 * walk object lists, through a StoryEffects. MidRuleCode tries three switch blocks in turn and
 * stops at the first that returns true. Each block returns true for every number it owns, even
 * when no branch acts. Its case labels are exactly the numbers in kCodeNumbers of MidRules. Small
 * helpers hold the repeated pieces: picking the first handed item, the batting gate for 36, the
 * relay costs and posing the crowd of role group 2.
 */
#include "game/story/RuleBooks.h"
#include "game/story/RuleCode.h"
#include "game/story/StoryLists.h"

#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"

// The rules of ADV 500-996 that test the state or the handed items, or walk one of the story's object lists.

namespace {

// The first of the given items the player handed over, in the given order; 0 when none was.
int FirstHanded(const StoryEffects& fx, std::initializer_list<int> items) {
    // The list order settles ties: with items 26 and 39 both handed, 26 is returned. 0 serves as
    // "none", so 0 must not be one of the items.
    for (int item : items) {
        if (fx.Handed(item)) {
            return item;
        }
    }
    return 0;
}

// The batting game decides whether type 36 comes along (value 24 = 0 until it has been won).
bool StartBattingUntilWon(StoryEffects& fx) {
    // Once value 24 is non-zero, false sends the caller on to its own effects instead of the game.
    if (fx.Value(24) != 0) {
        return false;
    }
    fx.CostEx(0);
    fx.Minigame(SceneId::kBatting, fx.StoryLevel());
    return true;
}

// The relay of items 29, 30 and 31: the script costs less when the item was handed over.
void RelayCost(StoryEffects& fx, int item) {
    fx.CostEx(fx.Handed(item) ? 26 : 27);
}

// The crowd extras of role group 2 from `first` on take `motion` for the day and at once.
void PoseGroup2Crowd(StoryEffects& fx, int first, int motion) {
    const int count = StoryLists::Group2CrowdCount(fx);
    // Ids run on from kGroup2CrowdFirst. With first 1 and a count of 4, the ids First+1 to First+3
    // are posed; a first at or past the count poses none.
    for (int i = first; i < count; ++i) {
        const int id = StoryLists::kGroup2CrowdFirst + i;
        fx.Routine(StoryRoutine::kSetDayMotionOf323, id, motion);
        fx.Pose(id, motion, 0);
    }
}

bool Rules500To699(StoryEffects& fx) {
    switch (fx.Adv()) {
    case 510: {
        const int choice = fx.Value(47);
        // Choice 1, 2 or 3 gives item 32, 33 or 34. Any other value, 0 included, gives no item and
        // cost 13.
        if (choice >= 1 && choice <= 3) {
            fx.AddItem(31 + choice);
            fx.CostEx(12);
            fx.SetValue(46, 1);
        } else {
            fx.CostEx(13);
        }
        // Icon 342 is cleared on both paths.
        fx.Icon(342, 0);
        return true;
    }
    case 512:
        // Item 32 is preferred over 34, and 34 over 33.
        if (fx.Handed(32)) {
            fx.CostEx(35);
            fx.Notify(27);
            fx.Join(27);
            fx.RemoveItem(32);
        } else if (fx.Handed(34)) {
            fx.RemoveItem(34);
            fx.CostEx(35);
        } else if (fx.Handed(33)) {
            // Item 33 is taken only when value 65 is 1. Otherwise it stays, and the cost matches
            // the item 32 path.
            if (fx.Value(65) == 1) {
                fx.RemoveItem(33);
                fx.CostEx(34);
                fx.Recollection(12);
            } else {
                fx.CostEx(35);
            }
        } else {
            fx.CostEx(36);
        }
        return true;
    case 601:
        // Type 36 waits for the script's own cost before it walks back.
        if (!StartBattingUntilWon(fx)) {
            fx.Join36();
            fx.CostEx(1);
        }
        return true;
    case 604:
        if (!StartBattingUntilWon(fx)) {
            fx.CostEx(1);
            fx.Join36();
        }
        return true;
    case 608:
        // Either a handed item 23 or value 25 == 1 makes 36 accompany.
        if (fx.Handed(23) || fx.Value(25) == 1) {
            fx.RemoveItem(23);
            fx.Accompany(36);
            fx.Notify(131);
        }
        return true;
    case 639:
        if (fx.Handed(24)) {
            fx.CostEx(18);
            fx.RemoveItem(24);
            fx.NotifyAll({0, 28, 340});
            fx.Join(28);
            fx.SetValue(31, 1);
        } else {
            fx.CostEx(19);
        }
        return true;
    case 647:
        if (fx.Handed(25)) {
            fx.CostEx(20);
            fx.RemoveItem(25);
            fx.Notify(28);
            fx.SetValue(33, 2);
        } else {
            fx.CostEx(21);
        }
        return true;
    case 654:
        // The same item set and preference as ADV 737.
        if (const int item = FirstHanded(fx, {26, 38, 39}); item != 0) {
            fx.RemoveItem(item);
            fx.SetValue(30, 1);
            fx.Recollection(27);
            fx.CostEx(22);
        } else {
            fx.CostEx(23);
        }
        return true;
    case 660:
        if (fx.Handed(27)) {
            fx.RemoveItem(27);
            // Ends night 1 with true, where k662 ends it with false. Recollection 13 is added only
            // when value 35 is 1.
            fx.EndNight(1, true);
            fx.NextResult();
            if (fx.Value(35) == 1) {
                fx.Recollection(13);
            }
        }
        return true;
    case 664:
        if (fx.Handed(28)) {
            // The same closing run as k630 and k736 in MidRules.
            fx.BonusUnlock();
            fx.RemoveItem(28);
            fx.Recollection(14);
            fx.RegularPlay(false);
            fx.NextAdv(1499);
        }
        return true;
    default:
        return false;
    }
}

bool Rules700To799(StoryEffects& fx) {
    switch (fx.Adv()) {
    case 723:
        fx.OpenPlace(4);
        fx.OpenPlace(9);
        fx.OpenPlace(16);
        // Value 36 reaches 3 after k721 and k722. Then every group 2 crowd extra, from index 0,
        // takes motion 40.
        fx.SetValue(36, 3);
        PoseGroup2Crowd(fx, 0, 40);
        return true;
    case 732:
        if (fx.Value(37) != 0) {
            fx.Recollection(9);
        }
        // The first extra keeps the motion ADV 723 gave it.
        PoseGroup2Crowd(fx, 1, 39);
        // Closes places 4, 9 and 16, opened in ADV 723, and place 18, opened by k725.
        for (int place : {18, 4, 9, 16}) {
            fx.ClosePlace(place);
        }
        fx.NotifyAll({35, 182, 25});
        fx.Move(515, 2, false);
        // Value 402 is set to 1 here; k733 sets it back to 0.
        fx.SetValue(402, 1);
        fx.NextDayEnd();
        return true;
    case 737:
        if (const int item = FirstHanded(fx, {26, 38, 39}); item != 0) {
            fx.RemoveItem(item);
            fx.CostEx(24);
            fx.Notify(35);
            fx.SetValue(40, 1);
            fx.Recollection(21);
        } else {
            fx.CostEx(25);
        }
        return true;
    case 771:
    case 772:
        RelayCost(fx, 29);
        return true;
    case 774:
    case 775:
        RelayCost(fx, 30);
        return true;
    case 777:
    case 778:
        RelayCost(fx, 31);
        return true;
    case 783:
        // 22 joins and is notified in any case; only value 42 == 1 makes it accompany.
        if (fx.Value(42) == 1) {
            fx.Accompany(22);
        }
        fx.Join(22);
        fx.Notify(22);
        return true;
    case 784:
        // Item 23 is taken only together with the accompany, when value 42 is 1.
        if (fx.Value(42) == 1) {
            fx.Accompany(22);
            fx.RemoveItem(23);
        }
        return true;
    default:
        return false;
    }
}

bool Rules800To996(StoryEffects& fx) {
    switch (fx.Adv()) {
    case 809:
        // Value 45 becomes 2, between k802's 1 and k814's 3.
        fx.SetValue(45, 2);
        fx.NotifyAll({22, 182, 6, 301, 131});
        StoryLists::NotifyCompanions(fx, StoryLists::kListA);
        return true;
    case 815:
        fx.ClosePlace(13);
        fx.ClosePlace(7);
        fx.SetValue(45, 4);
        fx.NotifyAll({6, 182, 301, 131});
        StoryLists::NotifyCompanions(fx, StoryLists::kListA);
        return true;
    case 852:
        if (fx.Value(49) != 0) {
            fx.NotifyAll({3, 4, 6, 7, 25, 28, 35, 21});
            fx.ClearPartner();
            fx.SetValue(109, 2);
        }
        // The result follows whether or not value 49 was set.
        fx.NextResult();
        return true;
    case 853:
        fx.Notify(21);
        // With value 50 set, ADV 853 also moves on to the result, which ADV 854 does not.
        if (fx.Value(50) != 0) {
            fx.Accompany(21);
            fx.NextResult();
        }
        return true;
    case 854:
        fx.Notify(21);
        if (fx.Value(50) != 0) {
            fx.Accompany(21);
        }
        return true;
    case 877:
        if (fx.Handed(35)) {
            fx.NotifyAll({247, 280});
        }
        return true;
    case 912:
        // Value 55 is 2 after ADV 912 and 1 after ADV 917, and the crowd triples get the matching
        // phase routine.
        fx.SetValue(55, 2);
        StoryLists::ForEachCrowdTriple(fx, StoryRoutine::kClearPhaseOf465);
        StoryLists::NotifyCompanions(fx, StoryLists::kListB);
        fx.NextResult();
        return true;
    case 917:
        fx.ClosePlace(6);
        // Item 35 was given in k876 and tested in ADV 877.
        fx.RemoveItem(35);
        fx.SetValue(53, 1);
        fx.SetValue(55, 1);
        fx.NotifyAll({247, 280, 21, 0});
        StoryLists::ForEachCrowdTriple(fx, StoryRoutine::kSetPhase1Of465);
        StoryLists::NotifyCompanions(fx, StoryLists::kListC);
        return true;
    case 940:
    case 941:
        // With value 56 == 1, item 23 is given up as 20 comes along, and place 16 opens.
        if (fx.Value(56) == 1) {
            fx.RemoveItem(23);
            fx.Accompany(20);
            fx.OpenPlace(16);
            fx.Notify(20);
        }
        return true;
    case 954:
        if (fx.Handed(36)) {
            fx.OpenPlace(13);
            fx.RemoveItem(36);
            fx.SetValue(57, 1);
        }
        return true;
    case 963:
        if (fx.Handed(37)) {
            fx.RemoveItem(37);
            fx.SetValue(58, 1);
            fx.NotifyAll({20, 503});
        }
        return true;
    case 970:
        fx.NotifyAll({20, 25, 0, 320});
        // Counts as one more play of ADV 171 for every later test of it.
        fx.Trace("count 171 += 1");
        // The flag is raised directly in the state block rather than through a StoryEffects call.
        // ADV 971 forwards here.
        fx.Game().GetStateBlock().IncrementFlag(171);
        return true;
    default:
        return false;
    }
}

} // namespace

// Returns false when no block owns fx.Adv().
bool MidRuleCode(StoryEffects& fx) {
    return Rules500To699(fx) || Rules700To799(fx) || Rules800To996(fx);
}
