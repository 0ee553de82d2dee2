#pragma once
// The engine's geometric tests. Pure functions, safe from any thread.

// left <= x < right and top <= y < bottom.
bool IsPointInRect(float x, float y, float left, float top, float right, float bottom);
// Per axis, the two widths together reach at least the extent of both; rectangles that only touch overlap.
bool IsRectOverlap(float aLeft, float aTop, float aRight, float aBottom, float bLeft, float bTop, float bRight,
                   float bBottom);
// r * r > dx * dx + dy * dy: a point exactly on the circle is outside.
bool IsInCircle(float dx, float dy, float r);
// rect = left, top, right, bottom, all four edges included.
bool IsPointInIntRect(int x, int y, const int rect[4]);
