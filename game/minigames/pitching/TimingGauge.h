#pragma once
// The pitching gauge: a marker rises through eleven cells (x 600, y 420 up to 40); the player stops it three
// times, aiming at the three target cells in turn. A press is taken in the gauge's next Move, before the
// marker advances, so it records the position last drawn. The gauge stops after as many presses as there
// are targets, or when the marker reaches the top. A press exactly on any target flashes a hit mark; the
// score counts each press against its own target only. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/minigames/pitching/GaugeHitMark.h"
#include "game/shell/LinearTween.h"

#include <cstdint>
#include <vector>

class MinigameAudio;

class TimingGauge : public TovGameObject {
public:
    static constexpr int kCells = 11;
    static constexpr int kX = 600;
    static constexpr int kBottomY = 420;
    static constexpr int kCellStep = 38;
    static constexpr int kTopY = 40;
    static constexpr int kMarkerCell = 2;
    static constexpr int kPressesScored = 3;
    static constexpr int kFullMarks = 30;

    TimingGauge();

    // Where hit marks are started and what they sound like (audio may be null: silent).
    void SetMarks(std::uint32_t move, std::uint32_t draw, MinigameAudio* audio, int sound) {
        markMove = move;
        markDraw = draw;
        sounds = audio;
        perfectSound = sound;
    }

    // The task's Start (priorities) beside the gauge's own Start (the marker runs).
    using TovGameObject::Start;

    int Init() override;
    void Move() override;
    void Draw() override;

    void SetTarget(int k);
    // Frames from the bottom to the top; 0 puts the marker at the top at once.
    void SetSpeed(int frames);
    void Start() { moving = true; }
    void RequestStop() { stopRequested = true; }
    // Also drops a press still pending from the pass in which the gauge stopped, so every pitch starts
    // with no press.
    void Reset();
    int Score() const;

    bool IsRunning() const { return moving; }
    bool IsStopRequested() const { return stopRequested; }
    float GetMarker() const { return marker.Value(); }
    const LinearTweenFloat& GetMarkerTrack() const { return marker; }
    const std::vector<int>& GetPressed() const { return pressed; }
    const std::vector<int>& GetCells() const { return cells; }
    const std::vector<smart_ptr<GaugeHitMark>>& GetMarks() const { return marks; }
    // The y of every target cell, in cell order.
    std::vector<int> TargetPositions() const;
    static int CellY(int k) { return kBottomY - kCellStep * k; }

private:
    TovSprite sprite;
    bool moving = false;
    LinearTweenFloat marker{static_cast<float>(kBottomY), static_cast<float>(kTopY), 0, 0};
    std::vector<int> cells;
    std::vector<int> pressed;
    std::uint32_t markMove = 0;
    std::uint32_t markDraw = 0;
    std::vector<smart_ptr<GaugeHitMark>> marks;
    bool stopRequested = false;
    MinigameAudio* sounds = nullptr;
    int perfectSound = 27;
};
