/*
 * Checks the edge rules of the collision helpers. The float point test includes the left and top
 * edges but excludes the right and bottom ones, while the integer point test includes all four.
 * The rectangle overlap test counts shared edges and corners but not any gap, whichever rectangle
 * comes first. The circle test excludes points exactly on the circle.
 */
#include "engine/util/TovCollision.h"

#include <gtest/gtest.h>

namespace {

struct PointCase {
    float x, y;
    bool inRect;    // against (10, 20) - (30, 40), right and bottom excluded
    bool inIntRect; // against the same edges, all included
};

TEST(TovCollision, PointInRectExcludesFarEdgesIntRectIncludesThem) {
    const PointCase cases[] = {
        {10, 20, true, true},   {29, 39, true, true},        {30, 25, false, true},  {25, 40, false, true},
        {30, 40, false, true},  {9, 25, false, false},       {25, 19, false, false}, {31, 25, false, false},
        {25, 41, false, false}, {29.9f, 39.9f, true, false},
    };
    // Holds the same four edges as the float arguments below, in the same order.
    const int rect[4] = {10, 20, 30, 40};
    for (const PointCase& c : cases) {
        EXPECT_EQ(IsPointInRect(c.x, c.y, 10, 20, 30, 40), c.inRect) << c.x << "," << c.y;
        // IsPointInIntRect takes ints, so only whole-number points are checked against it, and the
        // (29.9, 39.9) case is never checked against it.
        if (c.x == static_cast<int>(c.x) && c.y == static_cast<int>(c.y)) {
            EXPECT_EQ(IsPointInIntRect(static_cast<int>(c.x), static_cast<int>(c.y), rect), c.inIntRect)
                << c.x << "," << c.y;
        }
    }
}

struct OverlapCase {
    const char* name;
    float b[4];
    bool overlap; // against a = (0, 0) - (10, 10)
};

TEST(TovCollision, RectOverlapTouchingCountsGapDoesNot) {
    const OverlapCase cases[] = {
        {"inside", {2, 2, 8, 8}, true},
        {"around", {-5, -5, 15, 15}, true},
        {"crossing", {5, 5, 15, 15}, true},
        {"shares right edge", {10, 0, 20, 10}, true},
        {"shares bottom edge", {0, 10, 10, 20}, true},
        {"touches corner", {10, 10, 20, 20}, true},
        {"small gap right", {10.001f, 0, 20, 10}, false},
        {"gap below", {0, 11, 10, 20}, false},
        {"gap left", {-20, 0, -1, 10}, false},
        {"x overlaps, y apart", {2, 50, 8, 60}, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(IsRectOverlap(0, 0, 10, 10, c.b[0], c.b[1], c.b[2], c.b[3]), c.overlap) << c.name;
        // Swapping the two rectangles must give the same answer.
        EXPECT_EQ(IsRectOverlap(c.b[0], c.b[1], c.b[2], c.b[3], 0, 0, 10, 10), c.overlap) << c.name << " swapped";
    }
}

TEST(TovCollision, CircleExcludesItsEdge) {
    EXPECT_TRUE(IsInCircle(0, 0, 1));
    EXPECT_TRUE(IsInCircle(2, 2, 3));
    // 3² + 4² = 25 = 5², so the point lies exactly on the edge and is rejected.
    EXPECT_FALSE(IsInCircle(3, 4, 5)); // exactly on the circle
    EXPECT_TRUE(IsInCircle(3, 4, 5.01f));
    EXPECT_FALSE(IsInCircle(-6, 0, 5));
    // With radius 0 even the centre is outside.
    EXPECT_FALSE(IsInCircle(0, 0, 0));
}

} // namespace
