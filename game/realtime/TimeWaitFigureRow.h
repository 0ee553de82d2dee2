#pragma once
// Four classmates standing in a row on the time-progress screen, picked at random when the row is made
// (or, once in a hundred, one of the fixed line-ups). Each faces the viewer for 150 frames, then turns
// once about, 10 frames a facing, the four 10 frames apart. Their animations are not stepped: each shows
// the first frame of its current row. Main thread only.

#include "engine/sprite/TovSpriteTable.h"
#include "game/realtime/TimeWaitFigures.h"

#include <vector>

class TimeWaitFigureRow : public TimeWaitFigures {
public:
    static constexpr int kCycle = 180;
    static constexpr int kTurnStart = 150;
    static constexpr int kPhaseStep = 10;
    static constexpr int kFirstPhase = 40;
    static constexpr int kPresetChance = 100;
    static constexpr float kX[4] = {170, 270, 370, 470};
    static constexpr float kY = 400;

    struct Entry {
        TovSpriteTable table;
        int baseRow = 0;
        int phaseCounter = 0;
        // The turn last given to the table (about the vertical axis): pi faces the viewer's left side.
        float yaw = 0;
        int figure = 0; // the table row it was made from
    };

    // Picks the four figures with the one random generator and loads their sprite sets.
    TimeWaitFigureRow();

    void Update() override;
    void Draw() override;

    const std::vector<Entry>& GetEntries() const { return mEntries; }

private:
    void Face(Entry& entry, int rowOffset, float yaw);

    std::vector<Entry> mEntries;
};
