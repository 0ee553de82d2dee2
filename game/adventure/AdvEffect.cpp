/*
 * Makes exactly one generator draw per call and reduces it modulo a positive n.
 */
#include "game/adventure/AdvEffect.h"

#include "engine/util/TovRandom.h"

std::int32_t AdvEffect::RandomBelow(std::int32_t n) {
    const std::uint32_t r = TovRandom::Next();
    return n > 0 ? static_cast<std::int32_t>(r % static_cast<std::uint32_t>(n)) : 0;
}
