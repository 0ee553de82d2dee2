#include "game/story/RuleBooks.h"

// The rules of ADV 500-996. Until they are written every script of the range only costs its time.
const RuleBook& MidRules() {
    static constexpr RuleBook kBook{{}, nullptr, {}};
    return kBook;
}
