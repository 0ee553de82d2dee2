/*
 * Draws distinct numbers without replacement by keeping the numbers not yet drawn and removing
 * each pick from them.
 */
#include "game/minigames/common/DistinctDraw.h"

#include "engine/util/TovRandom.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

std::vector<int> DrawDistinct(int size, int count) {
    // A negative size, or a count of 0 or less, gives an empty result.
    std::vector<int> left(static_cast<std::size_t>(std::max(size, 0)));
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < count && !left.empty()) {
        // Example: with {0,1,2} left and Next() 7, pick is 7 % 3 = 1, so 1 is drawn and {0,2}
        // stays.
        const std::size_t pick = TovRandom::Next() % left.size();
        drawn.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}
