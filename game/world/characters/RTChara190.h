#pragma once
// A member of the group of place 2 that moves to place 18 at 16:00 and is back the next morning.

#include "game/world/characters/RTCharaKit.h"

class RTChara190 : public RTCharaKit {
public:
    static constexpr int kWords = 6;
    static constexpr int kMoveFrame = 36000;
    // Record: x, y, direction in place 2; later x, later y, later direction in place 18.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;

protected:
    // Appended behind whatever is queued; `withIcon` hides the icon on the way.
    void QueueMove(bool withIcon);
};
