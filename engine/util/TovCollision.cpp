/*
 * Hit tests on floats and ints: points in rectangles, overlap of two rectangles, and points within
 * a circle radius.
 */
#include "engine/util/TovCollision.h"

#include <algorithm>

bool IsPointInRect(float x, float y, float left, float top, float right, float bottom) {
    // Half-open: the right and bottom edges are outside.
    return left <= x && x < right && top <= y && y < bottom;
}

bool IsRectOverlap(float aLeft, float aTop, float aRight, float aBottom, float bLeft, float bTop, float bRight,
                   float bBottom) {
    // The rectangles overlap when their two sizes together reach the span of both: [0,10] and
    // [10,20] give 20 >= 20, so touching edges count.
    const float widths = (aRight - aLeft) + (bRight - bLeft);
    const float extentX = std::max(aRight, bRight) - std::min(aLeft, bLeft);
    const float heights = (aBottom - aTop) + (bBottom - bTop);
    const float extentY = std::max(aBottom, bBottom) - std::min(aTop, bTop);
    return widths >= extentX && heights >= extentY;
}

bool IsInCircle(float dx, float dy, float r) {
    // Strict, so a point exactly at distance r is outside; comparing squares avoids a square root.
    return r * r > dx * dx + dy * dy;
}

bool IsPointInIntRect(int x, int y, const int rect[4]) {
    // rect holds left, top, right, bottom, with all edges inclusive.
    return rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
}
