/*
 * Picks, loads and animates the four figures of the time-progress screen. The constructor chooses
 * figure indices and staggers each phase counter; Update advances the counters and, at four points
 * of each 180-frame cycle, sets row and yaw through Face; Draw places the figures at fixed x
 * positions along y 400.
 */
#include "game/realtime/TimeWaitFigureRow.h"

#include "engine/util/TovRandom.h"
#include "game/realtime/TimeWaitFigureTable.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}

TimeWaitFigureRow::TimeWaitFigureRow() : mEntries(kTimeWaitFiguresShown) {
    int figures[kTimeWaitFiguresShown] = {};
    // A fixed line-up is taken only when Next() % 100 is 0; otherwise each slot is drawn on its
    // own, so a figure can repeat.
    if (TovRandom::Next() % kPresetChance != 0) {
        for (int& f : figures) {
            f = static_cast<int>(TovRandom::Next() % kTimeWaitFigureCount);
        }
    } else {
        const auto& preset = TimeWaitFigurePresets[TovRandom::Next() % kTimeWaitPresetCount];
        for (int i = 0; i < kTimeWaitFiguresShown; ++i) {
            figures[i] = preset[static_cast<std::size_t>(i)];
        }
    }
    for (int i = 0; i < kTimeWaitFiguresShown; ++i) {
        Entry& e = mEntries[static_cast<std::size_t>(i)];
        const TimeWaitFigureEntry& row = TimeWaitFigureTable[static_cast<std::size_t>(figures[i])];
        e.figure = figures[i];
        (void)e.table.Load(row.file, false);
        e.baseRow = row.baseRow;
        // Slots 0 to 3 start at 40, 30, 20 and 10, so each reaches frame 150 of the cycle ten
        // frames after the slot before it.
        e.phaseCounter = kFirstPhase - kPhaseStep * i;
        Face(e, 0, kPi);
    }
}

void TimeWaitFigureRow::Face(Entry& entry, int rowOffset, float yaw) {
    entry.table.SetRow(entry.baseRow + rowOffset);
    entry.table.SetRotation(yaw, 0, 0);
    entry.yaw = yaw;
}

void TimeWaitFigureRow::Update() {
    // The map characters' facings: 1 and 2 show the next row, 0 and 1 are turned by pi.
    for (Entry& e : mEntries) {
        ++e.phaseCounter;
        switch (e.phaseCounter % kCycle) {
        case 0:
            Face(e, 0, kPi);
            break;
        case kTurnStart:
            Face(e, 1, kPi);
            break;
        case kTurnStart + kPhaseStep:
            Face(e, 1, 0);
            break;
        case kTurnStart + 2 * kPhaseStep:
            Face(e, 0, 0);
            break;
        default:
            break;
        }
    }
}

void TimeWaitFigureRow::Draw() {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        mEntries[i].table.Draw(kX[i], kY);
    }
}
