#include "game/story/RuleBooks.h"

// The rules of ADV 1-499, 516 and 517. Until they are written every script of the range only costs its time.
const RuleBook& LowRules() {
    static constexpr RuleBook kBook{{}, nullptr, {}};
    return kBook;
}
