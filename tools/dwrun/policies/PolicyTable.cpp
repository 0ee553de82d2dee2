/*
 * Maps each policy name accepted by dwrun's policy option to a factory that builds a new instance
 * of it. CreateMinigamePolicy looks a name up in one shared table, and MinigamePolicyNames lists
 * the names in table order. The library and rabbit rows each build one class twice, once per value
 * of its constructor flag.
 */
#include "tools/dwrun/policies/BasicPolicies.h"
#include "tools/dwrun/policies/BattingWindowPolicy.h"
#include "tools/dwrun/policies/ClimbDodgePolicy.h"
#include "tools/dwrun/policies/DarumaFollowPolicy.h"
#include "tools/dwrun/policies/FlySwatPolicy.h"
#include "tools/dwrun/policies/GaugePolicies.h"
#include "tools/dwrun/policies/LibraryPolicy.h"
#include "tools/dwrun/policies/MazeRoutePolicy.h"
#include "tools/dwrun/policies/MinigamePolicy.h"
#include "tools/dwrun/policies/MusiCatchPolicy.h"
#include "tools/dwrun/policies/RabbitPolicy.h"

#include <functional>
#include <utility>

namespace {

using Factory = std::function<std::unique_ptr<MinigamePolicy>()>;

// A function-local static, built on the first call and then shared by both lookups; a new policy
// is added here with one row.
const std::vector<std::pair<std::string, Factory>>& Table() {
    static const std::vector<std::pair<std::string, Factory>> table = {
        {"idle", [] { return std::make_unique<IdlePolicy>(); }},
        {"hold-left", [] { return std::make_unique<HoldLeftPolicy>(); }},
        {"maze-route", [] { return std::make_unique<MazeRoutePolicy>(); }},
        {"climb-dodge", [] { return std::make_unique<ClimbDodgePolicy>(); }},
        {"daruma-follow", [] { return std::make_unique<DarumaFollowPolicy>(); }},
        {"batting-window", [] { return std::make_unique<BattingWindowPolicy>(); }},
        {"gauge-perfect", [] { return std::make_unique<GaugePerfectPolicy>(); }},
        {"gauge-start", [] { return std::make_unique<GaugeStartPolicy>(); }},
        {"library-answers", [] { return std::make_unique<LibraryPolicy>(false); }},
        {"library-wrong", [] { return std::make_unique<LibraryPolicy>(true); }},
        {"rabbit", [] { return std::make_unique<RabbitPolicy>(false); }},
        {"rabbit-decoy", [] { return std::make_unique<RabbitPolicy>(true); }},
        {"swat", [] { return std::make_unique<FlySwatPolicy>(); }},
        {"musi-catch", [] { return std::make_unique<MusiCatchPolicy>(); }},
    };
    return table;
}

} // namespace

std::unique_ptr<MinigamePolicy> CreateMinigamePolicy(const std::string& name) {
    // A linear search in which the first row with the name wins, so a repeated name in a later row
    // would never be built. Each call builds a fresh object, so two runs never share a policy's
    // remembered state.
    for (const auto& [policyName, factory] : Table())
        if (policyName == name)
            return factory();
    // Unknown name: the caller must check for null before handing it to a PolicyDriver.
    return nullptr;
}

// Same order as the table, so "idle" always comes first.
std::vector<std::string> MinigamePolicyNames() {
    std::vector<std::string> names;
    for (const auto& row : Table())
        names.push_back(row.first);
    return names;
}
