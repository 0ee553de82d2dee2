/*
 * Chooses the rise, fall and delay of the next bug from band tables. Each rule class hands its
 * table to ApplyBands. ApplyBands picks the first band whose lower bound the progress exceeds, or
 * the last band if none does. It then draws the fall speed as the band's FallDraw says and the
 * delay as a random remainder plus a base. BugRulesForLevel pairs a bug rule with a bad-bug rule
 * for levels 0 to 2.
 */
#include "game/minigames/musi/BugSpawnRule.h"

#include "engine/util/TovRandom.h"

#include <span>

namespace {

// How a band draws its fall speed: a fixed value, (rand & n) + base or rand % n + base.
enum class FallDraw { kFixed, kMask, kModulo };

struct BugBand {
    float lower; // ignored in the last band
    FallDraw fallDraw;
    // The mask for kMask or the modulus for kModulo. For example, a mask of 3 with base 5 gives 5
    // to 8, and a modulus of 3 with base 5 gives 5 to 7.
    unsigned fallN;
    int fallBase;
    // The delay is Next() % delayModulo + delayBase, so modulo 10 with base 20 gives 20 to 29.
    unsigned delayModulo;
    int delayBase;
};

using enum FallDraw;

// clang-format off
constexpr BugBand kBugNormal[] = {
    {0.8f, kMask,   3, 5, 10, 20},
    {0.6f, kModulo, 3, 5, 10, 30},
    {0.4f, kMask,   1, 5, 10, 40},
    {0.2f, kFixed,  0, 5, 10, 50},
    {0.0f, kFixed,  0, 5, 10, 60},
};
// The bands run in falling order of the lower bound. A higher progress reaches earlier bands,
// which have shorter delays.
constexpr BugBand kBadBugNormal[] = {
    {0.8f, kMask,   3, 8, 10, 15},
    {0.6f, kModulo, 3, 8, 10, 30},
    {0.4f, kMask,   1, 8, 10, 50},
    {0.2f, kFixed,  0, 8, 10, 70},
    {0.0f, kFixed,  0, 8, 10, 80},
};
// The hard tables split progress in steps of 0.1, and each step lowers the delay base.
constexpr BugBand kBugHard[] = {
    {0.8f, kModulo, 5, 8,  5, 10},
    {0.7f, kMask,   3, 8, 10, 15},
    {0.6f, kModulo, 3, 8, 10, 20},
    {0.5f, kMask,   3, 6, 10, 25},
    {0.4f, kModulo, 3, 6, 10, 35},
    {0.3f, kMask,   1, 6, 10, 40},
    {0.2f, kMask,   1, 5, 10, 50},
    {0.1f, kFixed,  0, 5,  5, 55},
    {0.0f, kFixed,  0, 5, 10, 60},
};
constexpr BugBand kBadBugHard[] = {
    {0.8f, kModulo, 10, 8, 10, 15},
    {0.7f, kMask,    7, 8, 10, 15},
    {0.6f, kModulo,  6, 8, 10, 30},
    {0.5f, kModulo,  5, 7, 10, 30},
    {0.4f, kMask,    3, 7, 10, 50},
    {0.3f, kModulo,  3, 7, 10, 50},
    {0.2f, kMask,    1, 7, 10, 70},
    {0.1f, kMask,    1, 6, 10, 70},
    {0.0f, kFixed,   0, 6, 10, 80},
};
// The first two bands use mask 1, which adds only 0 or 1 to the fall speed of 8.
constexpr BugBand kBadBugEasy[] = {
    {0.8f, kMask,   1, 8, 15, 30},
    {0.6f, kMask,   1, 8, 10, 40},
    {0.4f, kFixed,  0, 8, 10, 50},
    {0.2f, kFixed,  0, 8, 10, 70},
    {0.0f, kFixed,  0, 8, 10, 80},
};
// clang-format on

int DrawFall(const BugBand& band) {
    switch (band.fallDraw) {
    case kMask:
        return static_cast<int>(TovRandom::Next() & band.fallN) + band.fallBase;
    case kModulo:
        return static_cast<int>(TovRandom::Next() % band.fallN) + band.fallBase;
    // kFixed rows carry fallN 0, which is never read here.
    case kFixed:
        break;
    }
    return band.fallBase;
}

BugSpawn ApplyBands(std::span<const BugBand> bands, float progress) {
    std::size_t i = 0;
    // The test is strict. In the normal bug table, progress 0.8 falls past the first band to the
    // second, and progress 0.5 picks the third (fall 5 or 6, delay 40 to 49). A progress of 0 or
    // below ends on the last band.
    while (i + 1 < bands.size() && !(progress > bands[i].lower))
        ++i;
    const BugBand& band = bands[i];
    BugSpawn spawn;
    // Every band shares the same rise speed. Only fall and delay vary.
    spawn.rise = BugSpawnRule::kRiseSpeed;
    spawn.fall = DrawFall(band);
    spawn.delay = static_cast<int>(TovRandom::Next() % band.delayModulo) + band.delayBase;
    return spawn;
}

} // namespace

BugSpawn BugRuleNormal::Apply(float progress) const {
    return ApplyBands(kBugNormal, progress);
}

BugSpawn BadBugRuleNormal::Apply(float progress) const {
    return ApplyBands(kBadBugNormal, progress);
}

BugSpawn BugRuleHard::Apply(float progress) const {
    return ApplyBands(kBugHard, progress);
}

BugSpawn BadBugRuleHard::Apply(float progress) const {
    return ApplyBands(kBadBugHard, progress);
}

BugSpawn BadBugRuleEasy::Apply(float progress) const {
    return ApplyBands(kBadBugEasy, progress);
}

BugRules BugRulesForLevel(int level) {
    switch (level) {
    case 0:
        // Level 0 pairs both hard tables, and level 2 pairs normal bugs with easy bad bugs. Any
        // other level gets a default-constructed BugRules.
        return {std::make_shared<BugRuleHard>(), std::make_shared<BadBugRuleHard>()};
    case 1:
        return {std::make_shared<BugRuleNormal>(), std::make_shared<BadBugRuleNormal>()};
    case 2:
        return {std::make_shared<BugRuleNormal>(), std::make_shared<BadBugRuleEasy>()};
    default:
        return {};
    }
}
