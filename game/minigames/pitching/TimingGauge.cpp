/*
 * Holds a column of cells, with target cells set to 0, and a marker tweened from the bottom row to
 * the top. Each requested press is recorded on the next Move at the marker's row. A press exactly
 * on a target row starts a GaugeHitMark in the marks' slot and plays the perfect sound. The gauge
 * halts when the presses match the number of targets or when the marker's tween runs out.
 */
#include "game/minigames/pitching/TimingGauge.h"

#include "game/minigames/common/CellDraw.h"
#include "game/minigames/common/MinigameAudio.h"

#include <algorithm>
#include <cstdlib>

TimingGauge::TimingGauge() : cells(kCells, 1) {}

int TimingGauge::Init() {
    static_cast<void>(sprite.Load("pitch02.spr"));
    return 0;
}

void TimingGauge::SetTarget(int k) {
    if (k >= 0 && k < static_cast<int>(cells.size()))
        cells[static_cast<std::size_t>(k)] = 0;
}

// Frames of 60 make the marker climb from kBottomY to kTopY over 60 Moves; zero frames park it at
// the top.
void TimingGauge::SetSpeed(int frames) {
    if (frames != 0)
        marker = {static_cast<float>(kBottomY), static_cast<float>(kTopY), frames, 0};
    else
        marker = {static_cast<float>(kTopY), static_cast<float>(kTopY), 0, 0};
}

void TimingGauge::Reset() {
    moving = false;
    pressed.clear();
    marks.clear(); // released: the marks leave the task lists
    stopRequested = false;
}

std::vector<int> TimingGauge::TargetPositions() const {
    std::vector<int> out;
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        if (cells[static_cast<std::size_t>(k)] == 0)
            out.push_back(CellY(k));
    return out;
}

void TimingGauge::Move() {
    if (!moving)
        return;
    if (stopRequested) {
        // The value is truncated, so only a press whose row equals a target row exactly starts a
        // flash.
        const int v = static_cast<int>(marker.Value());
        pressed.push_back(v);
        const std::vector<int> targets = TargetPositions();
        if (std::find(targets.begin(), targets.end(), v) != targets.end()) {
            smart_ptr<GaugeHitMark> mark(new GaugeHitMark(kX, v));
            static_cast<void>(mark->Start(markMove, markDraw, true));
            marks.push_back(mark);
            if (sounds != nullptr)
                sounds->PlaySound(perfectSound, false);
        }
        if (pressed.size() == targets.size())
            moving = false;
        stopRequested = false;
    }
    if (marker.frames > marker.counter)
        ++marker.counter;
    else
        moving = false;
}

void TimingGauge::Draw() {
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        CellDraw::DrawCell(sprite, cells[static_cast<std::size_t>(k)], static_cast<float>(kX),
                           static_cast<float>(CellY(k)));
    for (int y : pressed)
        CellDraw::DrawCell(sprite, kMarkerCell, static_cast<float>(kX), static_cast<float>(y));
    if (moving)
        CellDraw::DrawCell(sprite, kMarkerCell, static_cast<float>(kX), marker.Value());
}

int TimingGauge::Score() const {
    // Fewer than kPressesScored presses score 0. Otherwise targets in cell order are paired with
    // presses in press order: a press 3 pixels off earns kFullMarks - 3, and one that is
    // kFullMarks or more off earns nothing.
    if (pressed.size() < kPressesScored)
        return 0;
    const std::vector<int> targets = TargetPositions();
    int score = 0;
    for (std::size_t k = 0; k < pressed.size() && k < targets.size(); ++k) {
        const int diff = std::abs(targets[k] - pressed[k]);
        if (diff < kFullMarks)
            score += kFullMarks - diff;
    }
    return score;
}
