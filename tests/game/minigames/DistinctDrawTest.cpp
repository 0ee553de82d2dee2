// The draw of different numbers the library and the rabbits share: its order and its bounds.
#include "game/minigames/common/DistinctDraw.h"
#include "engine/util/TovRandom.h"

#include <gtest/gtest.h>

TEST(DistinctDraw, EachDrawTakesFromTheNumbersLeft) {
    TovScriptedRandom random({5, 0, 7});
    TovRandom::Scoped scoped(random);
    // 5 % 4 takes 1 of {0 1 2 3}; 0 % 3 takes 0 of {0 2 3}; 7 % 2 takes 3 of {2 3}.
    EXPECT_EQ(DrawDistinct(4, 3), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(random.Drawn(), 3u);
}

TEST(DistinctDraw, NeverMoreThanThereAreNumbers) {
    TovScriptedRandom random({1});
    TovRandom::Scoped scoped(random);
    EXPECT_EQ(DrawDistinct(2, 5), (std::vector<int>{1, 0}));
    EXPECT_TRUE(DrawDistinct(0, 3).empty());
    EXPECT_TRUE(DrawDistinct(3, 0).empty());
    EXPECT_EQ(random.Drawn(), 2u);
}
