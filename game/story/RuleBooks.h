#pragma once
// The three books of after-script rules, one per handler: ADV 1-499 with 516 and 517, ADV 500-996 and
// ADV 1000-1499.

#include "game/story/StoryRule.h"

const RuleBook& LowRules();
const RuleBook& MidRules();
const RuleBook& HighRules();

// Event-picture numbers of the pictures the rules mark seen (their index in the event-picture table).
namespace EventCg {
constexpr int kH023b = 133;
constexpr int kEs3202c = 234;
constexpr int kEs3301b = 236;
constexpr int kEs3301c = 237;
constexpr int kEs3301e = 239;
constexpr int kEs4502b = 283;
constexpr int kA008a = 299;
constexpr int kD022b = 313;
} // namespace EventCg
