/*
 * Applies one effect across the fixed object groups of the header, filtering each group by the
 * hero's companions. Group2CrowdCount clamps the joined count of role group 2 to the crowd extras
 * available, logging when more joined than there are extras.
 */
#include "game/story/StoryLists.h"

#include "engine/log/TovLog.h"
#include "game/world/GameState.h"

namespace StoryLists {

void NotifyCompanions(StoryEffects& fx, std::span<const int> types) {
    for (int type : types) {
        if (fx.Companion(type)) {
            fx.Notify(type);
        }
    }
}

int Group2CrowdCount(const StoryEffects& fx) {
    // Any count above ten is logged and clamped to ten; a negative count becomes 0.
    const int joined = fx.Game().GetStateBlock().CountGroupCompanions(2, 2);
    if (joined > kGroup2CrowdSize) {
        TovLog::Printf("Story rules: %d members of role group 2 joined; only %d crowd extras stand for them", joined,
                       kGroup2CrowdSize);
        return kGroup2CrowdSize;
    }
    return joined < 0 ? 0 : joined;
}

void ForEachCrowdTriple(StoryEffects& fx, StoryRoutine routine) {
    for (const CrowdTriple& triple : kCrowdTriples) {
        if (!fx.Companion(triple.companion)) {
            continue;
        }
        // A joined companion's three crowd objects are consecutive ids from firstObject, for
        // example 465 to 467 for companion 1.
        for (int i = 0; i < kCrowdTripleSize; ++i) {
            fx.Routine(routine, triple.firstObject + i);
        }
    }
}

} // namespace StoryLists
