#pragma once
// The seated class of place 19: each object sits on its tile with the seat pose of its row, phase and
// column; the story moves the phase (0 at the next morning, or 1 at once).

#include "game/world/characters/RTCharaKit.h"

class RTChara465 : public RTCharaKit {
public:
    static constexpr int kWords = 5;
    static constexpr int kPhaseWord = 3;
    static constexpr int kSeatDirection = 2;
    // Record: x, y, row, phase, column; kept, then phase := 3 and the seat pose applied.
    static void Setup(RTChara& object, std::span<const int> words);
    // The seat motion of a row (0-8), phase (0-3) and column (0-2), read as the 108-entry pose table at
    // column + 12 * row + 3 * phase; -1 outside the table.
    static int SeatMotion(int row, int phase, int column);
    // Phase := 1 and the pose at once / phase := 0 for the next day start. No-op for a missing object or too
    // short a record.
    static void SetPhase1(RTChara* object);
    static void ClearPhase(RTChara* object);

    void BeginDay(int dayIndex) override;
    void Think() override;

private:
    static void ApplySeatPose(RTChara& object);
};
