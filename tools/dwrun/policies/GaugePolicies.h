#pragma once
// Pitching policies. "gauge-start": starts every pitch and never stops the gauge. "gauge-perfect": starts
// every pitch and presses when the marker is about to stand exactly on the target of the coming press.
// Both read only what the screen shows: the pitcher standing while no marker rises (a pitch waits to be
// started; so it looks under the START banner too, where a click does nothing), the gauge's cells and
// targets, the marks of the presses made and the marker rising. The perfect policy judges the marker's pace
// from the rows it watched it on each pass since it left the gauge's bottom, and presses once the next row
// it will be drawn on can be the target (or lie past it).

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <cstdint>

class GaugeStartPolicy : public MinigamePolicy {
protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mPressed = false;
};

class GaugePerfectPolicy : public MinigamePolicy {
public:
    // What the watching of one rise of the marker allows: for each count of steps it may have made before it
    // was first seen, the range of paces (pixels a step, a fraction num/den) that every row seen fits, a row
    // being the marker's exact height cut down to whole pixels.
    struct Pace {
        std::int64_t lowNum = 0, lowDen = 1;   // above this
        std::int64_t highNum = 0, highDen = 1; // at most this
        bool possible = true;
    };
    static constexpr int kUnseenSteps = 4;

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // Takes the row seen at the rise's pass `seen` (0 the first sighting).
    void Watch(int bottom, int row);
    // The highest row up the gauge (the smallest y) the marker can be drawn on at the next pass; false before
    // a pace can be told.
    bool NextRowReach(int bottom, int& row) const;

    bool mPressed = false;
    // Passes the marker has been watched rising, 0 when none is.
    int mWatched = 0;
    Pace mPaces[kUnseenSteps];
};
