/*
 * Runs the hero's states: Advance walks him up while on the path or starts the return from hiding,
 * and Hide picks a hiding cell. Move then spends the stored dx and dy three pixels a frame, first
 * down and then right when hiding, left when returning.
 */
#include "game/minigames/daruma/DarumaHero.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/QuarterField.h"

#include <algorithm>

using namespace QuarterField;

namespace {
constexpr int kHideColumn = 3;
constexpr int kStep = 3;
constexpr int kRunningSign = 6;
} // namespace

void DarumaHero::Load() {
    LoadFigure(kFigureFile);
    SetFacing(kMinusY, true);
}

void DarumaHero::Advance() {
    if (state == kOnPath) {
        anim.Update();
        // Smaller y is further up; two pixels a frame against the watcher's one.
        y -= 2;
    } else if (state == kHidden) {
        // A hidden hero sits at kHideX, so the way back is always 16 pixels.
        dx = kHideX - kPathX;
        state = kReturning;
        SetFacing(kMinusX, true);
    }
}

void DarumaHero::Hide() {
    // A right press while already going to hide, hidden or stopped is ignored.
    if (state != kOnPath && state != kReturning)
        return;
    if (map != nullptr) {
        // Starts at the row holding y + 8, so dy is at least 1. With no free cell the state stays,
        // and only the facing and the sign change.
        for (int i = (y + 8) / kCellPixels; i < map->GetHeight(); ++i) {
            // A cell the map does not have (a path narrower than four columns) is no hiding place.
            const TovMapFile::Cell* cell = map->GetCell(kHideColumn, i);
            if (cell != nullptr && !cell->IsBlocked()) {
                dx = kHideX - x;
                dy = i * kCellPixels + 8 - y;
                state = kGoingToHide;
                break;
            }
        }
    }
    SetFacing(kPlusY, true);
    ShowSign(kRunningSign);
}

void DarumaHero::Lose() {
    SetFacing(kMinusY, false);
    ShowSign(2);
}

void DarumaHero::Move() {
    if (state == kGoingToHide) {
        if (dy > 0) {
            const int m = std::min(dy, kStep);
            y += m;
            dy -= m;
            if (dy == 0)
                SetFacing(kPlusX, true);
        } else if (dx > 0) {
            const int m = std::min(dx, kStep);
            x += m;
            dx -= m;
            if (dx == 0) {
                ShowSign(0);
                SetFacing(kMinusX, false);
                state = kHidden;
            }
        } else {
            // Reached when dx was not positive, e.g. a hide begun on the return's first frame,
            // when x is still kHideX.
            ShowSign(0);
            SetFacing(kMinusX, false);
            state = kHidden;
        }
        anim.Update();
    } else if (state == kReturning) {
        if (dx > 0) {
            const int m = std::min(dx, kStep);
            x -= m;
            dx -= m;
            if (dx == 0)
                SetFacing(kMinusY, true);
        } else {
            // Taken the frame after dx reaches 0; Advance does nothing until then.
            state = kOnPath;
        }
        anim.Update();
    }
    effect.Update();
}
