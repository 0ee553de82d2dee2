/*
 * Converts between map cells and screen pixels for diamond-shaped cells: CellToScreen gives a
 * cell's centre and ScreenToCell finds the diamond under a point. Both use mOriginY, which OnLoad
 * sets from the map width.
 */
#include "engine/map/TovQuarterMapFile.h"

int TovQuarterMapFile::OnLoad() {
    // ScreenToCell undoes this offset through width / 2 and through the width's parity, so the two
    // must stay in step.
    mOriginY = GetWidth() * 16;
    return 0;
}

void TovQuarterMapFile::CellToScreen(int x, int y, int& sx, int& sy) const {
    sx = (x + y + 1) * 32;
    sy = (y - x) * 16 + mOriginY;
}

void TovQuarterMapFile::ScreenToCell(int sx, int sy, int& x, int& y) const {
    // Block of 64 x 32 pixels first, then the corner triangles that belong to the neighbouring diamonds.
    // Negative points use truncating division and remainder as well.
    x = sx / 64 - sy / 32;
    y = sx / 64 + sy / 32;
    const int c = sx % 64;
    const int r = sy % 32;
    const int width = GetWidth();
    int dx = 0;
    int dy = 0;
    // With an odd width, mOriginY is 16 more than a multiple of 32, so the diamonds sit half a
    // block off the 32-pixel rows and the corner triangles fall differently.
    if (width % 2 != 0) {
        if (r < 16) {
            if (c < 30 - 2 * r) {
                dy = -1;
            } else if (c > 33 + 2 * r) {
                dx = 1;
            }
        } else {
            const int k = r - 15;
            if (c < 2 * k) {
                dx = -1;
            } else if (c > 63 - 2 * k) {
                dy = 1;
            }
        }
    } else {
        if (r < 16) {
            const int k = r + 1;
            if (c < 2 * k) {
                dx = -1;
            } else if (c > 63 - 2 * k) {
                dy = 1;
            }
        } else {
            const int k = r - 16;
            if (c < 30 - 2 * k) {
                dx = -1;
            } else if (c > 33 + 2 * k) {
                dy = 1;
            } else {
                dx = -1;
                dy = 1;
            }
        }
    }
    // For width 4 and point (32, 64): x = -2, y = 2, c = 32, r = 0, no corner is hit, so the
    // result is cell (0, 0), which CellToScreen places at (32, 64).
    x += dx + width / 2;
    y += dy - width / 2;
}
