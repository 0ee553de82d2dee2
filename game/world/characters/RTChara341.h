#pragma once
// The character the story puts on (10, 10) of place 9 and takes away again; there it shuffles quickly
// about its home tile.

#include "game/world/characters/RTCharaKit.h"

class RTChara341 : public RTCharaKit {
public:
    // Step 1; move to place 9; tile (10, 10). No-op for a missing object or one of another class.
    static void MoveToPlace9(RTChara* object);
    // Step 0; move to place 0 (off the maps). No-op for a missing object or one of another class.
    static void Remove(RTChara* object);

    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
};
