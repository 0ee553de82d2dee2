// Paths pinned on small maps written in the map file format and loaded into a place, so that the
// search runs over the place's own cost rules (blocked cells, turns cost 10, straight steps 1).

#include "engine/util/TovRandom.h"
#include "game/world/Place.h"
#include "game/world/PlacePathCost.h"
#include "tests/support/Sanitized.h"
#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::unique_ptr<Place> PlaceFromRows(const std::vector<std::string>& rows) {
    auto place = std::make_unique<Place>();
    const std::vector<unsigned char> bytes = MapImage::FromRows(rows).ToBytes();
    EXPECT_EQ(place->LoadMapData(bytes.data(), bytes.size(), "test.map"), 0);
    return place;
}

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    TilePoint from;
    TilePoint to;
    bool found;
    TilePath expected; // goal first, start left out
};

class PinnedPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PinnedPathTest, FindsThePinnedPath) {
    const PathCase& c = GetParam();
    auto place = PlaceFromRows(c.rows);
    smart_ptr<TilePath> path;
    EXPECT_EQ(place->FindPath(c.from.x, c.from.y, c.to.x, c.to.y, path), c.found);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, c.expected);
}

// clang-format off
const PathCase kPathCases[] = {
    {"StraightCorridor", {"...."}, {0, 0}, {3, 0}, true, {{3, 0}, {2, 0}, {1, 0}}},
    {"NextToStart", {"...", "...", "..."}, {1, 1}, {2, 1}, true, {{2, 1}}},
    {"CorridorWithTurn", {"...", "##.", "##."}, {0, 0}, {2, 2}, true, {{2, 2}, {2, 1}, {2, 0}, {1, 0}}},
    {"AroundAWall", {".#.", ".#.", "..."}, {0, 0}, {2, 0}, true,
     {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
    // Two ways round the wall: by column 4 (two turns, cost 28) and by column 5 (cost 30).
    {"FewestTurnsAndSteps", {"......", "####..", "......"}, {0, 0}, {0, 2}, true,
     {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}},
    {"Unreachable", {"..#.", "..#.", "..#."}, {0, 0}, {3, 1}, false, {}},
    {"TargetOnWall", {"...", ".#.", "..."}, {0, 0}, {1, 1}, false, {}},
    {"EdgeTargetCorner", {"....", "....", "....", "...."}, {3, 0}, {3, 3}, true, {{3, 3}, {3, 2}, {3, 1}}},
    {"EdgeTargetOrigin", {"....", "....", "....", "...."}, {0, 3}, {0, 0}, true, {{0, 0}, {0, 1}, {0, 2}}},
    {"EdgeTargetLeft", {"....", "....", "....", "...."}, {3, 2}, {0, 2}, true, {{0, 2}, {1, 2}, {2, 2}}},
    {"TargetOutsideGrid", {"....", "...."}, {0, 0}, {4, 0}, false, {}},
    {"TargetAboveGrid", {"....", "...."}, {0, 0}, {0, -1}, false, {}},
    {"StartOutsideGrid", {"....", "...."}, {-1, 0}, {2, 0}, false, {}},
    // Ties between equal-cost paths. Both ways cost 11 (one step, then a turn); the later relaxation
    // of the goal with an equal cost takes over its predecessor.
    {"TieTwoByTwo", {"..", ".."}, {0, 0}, {1, 1}, true, {{1, 1}, {0, 1}}},
    // From the centre to a corner: the heap's right-child rule pops the upper neighbour before the
    // left one's successors reach the goal again, so the way up then left is found.
    {"TieCentreToCorner", {"...", "...", "..."}, {1, 1}, {0, 0}, true, {{0, 0}, {1, 0}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Maps, PinnedPathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathFinderTest, StartEqualToTargetLeavesThePathUntouched) {
    auto place = PlaceFromRows({"...", "..."});
    smart_ptr<TilePath> path(new TilePath{{7, 7}});
    TilePath* before = path.Get();
    EXPECT_FALSE(place->FindPath(1, 1, 1, 1, path));
    EXPECT_EQ(path.Get(), before);
    EXPECT_EQ(*path, (TilePath{{7, 7}}));
}

TEST(PathFinderTest, WithoutAGridThereIsNoSearch) {
    PathFinder finder;
    smart_ptr<TilePath> path;
    EXPECT_FALSE(finder.FindPath(0, 0, 1, 0, path));
    EXPECT_FALSE(path);
}

TEST(PathFinderTest, FailedSearchLeavesAFreshEmptyPath) {
    auto place = PlaceFromRows({".#."});
    smart_ptr<TilePath> path(new TilePath{{5, 5}});
    TilePath* before = path.Get();
    EXPECT_FALSE(place->FindPath(0, 0, 2, 0, path));
    ASSERT_TRUE(path);
    EXPECT_NE(path.Get(), before);
    EXPECT_TRUE(path->empty());
}

TEST(PathFinderTest, RepeatedSearchesGiveTheSameResult) {
    auto place = PlaceFromRows({"......", "####..", "......"});
    smart_ptr<TilePath> first;
    smart_ptr<TilePath> second;
    ASSERT_TRUE(place->FindPath(0, 0, 0, 2, first));
    ASSERT_TRUE(place->FindPath(5, 2, 0, 0, second));
    ASSERT_TRUE(place->FindPath(0, 0, 0, 2, second));
    EXPECT_EQ(*first, *second);
}

// An 80x80 map with a wall border and 60 random wall runs of 3 to 20 cells.
std::vector<std::string> WalledRows(TovMersenneTwister& random) {
    constexpr int kSide = 80;
    std::vector<std::string> rows(kSide, std::string(kSide, '.'));
    for (int i = 0; i < kSide; ++i) {
        rows[0][i] = rows[kSide - 1][i] = rows[i][0] = rows[i][kSide - 1] = '#';
    }
    for (int run = 0; run < 60; ++run) {
        const int x = static_cast<int>(random.Next() % kSide);
        const int y = static_cast<int>(random.Next() % kSide);
        const int length = 3 + static_cast<int>(random.Next() % 18);
        const bool across = (random.Next() & 1U) != 0;
        for (int i = 0; i < length; ++i) {
            const int cx = across ? x + i : x;
            const int cy = across ? y : y + i;
            if (cx < kSide && cy < kSide) {
                rows[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] = '#';
            }
        }
    }
    return rows;
}

// A thousand searches take a second in the plain build; the sanitizer builds check a sample.
#if defined(DW_SANITIZED)
constexpr int kReuseSearches = 60;
#else
constexpr int kReuseSearches = 1000;
#endif

// Searches reuse the finder's node table, open list and kept plans; whatever the previous searches left
// behind, each must find what a finder that never searched before finds. Every fourth walk repeats an
// earlier one, so that kept plans are handed out too, each as a vector of its own.
TEST(PathFinderTest, AReusedFinderFindsWhatAFreshOneFinds) {
    TovMersenneTwister random;
    random.Seed(20261214u);
    auto place = PlaceFromRows(WalledRows(random));
    smart_ptr<PathCost> cost(new PlacePathCost(place.get()));
    struct Walk {
        int fromX, fromY, toX, toY;
    };
    std::vector<Walk> walks;
    std::vector<smart_ptr<TilePath>> handedOut;
    int found = 0;
    for (int i = 0; i < kReuseSearches; ++i) {
        Walk walk{};
        if (i % 4 == 3) {
            walk = walks[random.Next() % walks.size()];
        } else {
            walk = {static_cast<int>(random.Next() % 80), static_cast<int>(random.Next() % 80),
                    static_cast<int>(random.Next() % 80), static_cast<int>(random.Next() % 80)};
        }
        walks.push_back(walk);
        smart_ptr<TilePath> reused;
        const bool reusedFound = place->FindPath(walk.fromX, walk.fromY, walk.toX, walk.toY, reused);
        PathFinder fresh;
        fresh.SetGrid(cost, 80, 80);
        smart_ptr<TilePath> expected;
        ASSERT_EQ(reusedFound, fresh.FindPath(walk.fromX, walk.fromY, walk.toX, walk.toY, expected)) << "walk " << i;
        ASSERT_EQ(static_cast<bool>(reused), static_cast<bool>(expected)) << "walk " << i;
        if (expected) {
            ASSERT_EQ(*reused, *expected) << "walk " << i << " from (" << walk.fromX << ", " << walk.fromY << ") to ("
                                          << walk.toX << ", " << walk.toY << ")";
            handedOut.push_back(reused);
        }
        found += reusedFound ? 1 : 0;
    }
    EXPECT_GT(found, kReuseSearches / 2) << "the map leaves most tiles reachable";
    const PathFinder& finder = place->GetPathFinder();
    EXPECT_GE(finder.GetReusedPlanCount(), kReuseSearches / 4);
    EXPECT_EQ(finder.GetSearchCount() + finder.GetReusedPlanCount(), static_cast<long>(handedOut.size()));
    // A walker consumes its path; that must not change the plan handed to the next walker.
    for (const smart_ptr<TilePath>& path : handedOut) {
        path->clear();
    }
    smart_ptr<TilePath> again;
    place->FindPath(walks[0].fromX, walks[0].fromY, walks[0].toX, walks[0].toY, again);
    PathFinder fresh;
    fresh.SetGrid(cost, 80, 80);
    smart_ptr<TilePath> expected;
    fresh.FindPath(walks[0].fromX, walks[0].fromY, walks[0].toX, walks[0].toY, expected);
    EXPECT_EQ(*again, *expected);
}

// A cost object whose steps cost nothing would let predecessors point in a circle; the search must end.
class FreeSteps : public PathCost {
public:
    bool IsBlocked(int) override { return false; }
    float StepCost(const PathNode&, int) override { return 0.0f; }
};

TEST(PathFinderTest, ZeroCostStepsDoNotHang) {
    PathFinder finder;
    finder.SetGrid(smart_ptr<PathCost>(new FreeSteps()), 4, 4);
    smart_ptr<TilePath> path;
    finder.FindPath(0, 0, 3, 3, path); // either result is fine; it must return
    ASSERT_TRUE(path);
    EXPECT_LE(path->size(), 16u);
}

// A one-row grid whose middle cell can be walled off after the grid was set.
class SwitchableWall : public PathCost {
public:
    explicit SwitchableWall(bool stays) : mStays(stays) {}
    bool IsBlocked(int index) override { return wall && index == 1; }
    float StepCost(const PathNode&, int) override { return 1.0f; }
    bool PlansStayValid() const override { return mStays; }
    bool wall = false;

private:
    bool mStays;
};

TEST(PathFinderTest, CellsThatChangeAreAskedAgainByTheNextSearch) {
    for (const bool stays : {false, true}) {
        SCOPED_TRACE(stays ? "cells fixed with the grid, plans forgotten" : "cells that may change");
        auto* wall = new SwitchableWall(stays);
        PathFinder finder;
        finder.SetGrid(smart_ptr<PathCost>(wall), 3, 1);
        smart_ptr<TilePath> path;
        EXPECT_TRUE(finder.FindPath(0, 0, 2, 0, path));
        wall->wall = true;
        if (stays) {
            finder.ForgetPlans();
        }
        EXPECT_FALSE(finder.FindPath(0, 0, 2, 0, path));
        wall->wall = false;
        if (stays) {
            finder.ForgetPlans();
        }
        EXPECT_TRUE(finder.FindPath(0, 0, 2, 0, path));
    }
}

TEST(PlacePathCostTest, TurnsCostTenStraightStepsOne) {
    auto place = PlaceFromRows({"....", "....", "...."});
    PlacePathCost cost(place.get());
    // Nodes on a 4-wide grid: (0,0)=0, (1,0)=1, (2,0)=2, (1,1)=5.
    PathNode start{0, nullptr, 0.0f, 1, 1, 1};
    PathNode second{1, &start, 1.0f, 1, 0, 1};
    EXPECT_EQ(cost.StepCost(start, 1), 1.0f);   // the first step from the start
    EXPECT_EQ(cost.StepCost(second, 2), 1.0f);  // right, then right again
    EXPECT_EQ(cost.StepCost(second, 5), 10.0f); // right, then down
    PathNode down{5, &second, 11.0f, 1, 0, 1};
    EXPECT_EQ(cost.StepCost(down, 9), 1.0f);  // down, then down
    EXPECT_EQ(cost.StepCost(down, 4), 10.0f); // down, then left
    PathNode left{4, &down, 21.0f, 1, 0, 1};
    EXPECT_EQ(cost.StepCost(left, 0), 10.0f); // left, then up
}

TEST(PlacePathCostTest, BlockedFollowsTheCellFlag) {
    auto place = PlaceFromRows({".#", "#."});
    PlacePathCost cost(place.get());
    EXPECT_FALSE(cost.IsBlocked(0));
    EXPECT_TRUE(cost.IsBlocked(1));
    EXPECT_TRUE(cost.IsBlocked(2));
    EXPECT_FALSE(cost.IsBlocked(3));
    EXPECT_TRUE(cost.IsBlocked(4)); // no such cell
}

} // namespace
