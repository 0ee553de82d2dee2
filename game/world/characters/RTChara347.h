#pragma once
// The follower of type 20: off the maps until the story places it, and at step 1 it keeps walking up to
// type 20. The leader pointer is taken afresh every morning and never saved.

#include "game/world/characters/RTCharaKit.h"

class RTChara347 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    void OnMessage(int message, int argument) override;

    RTChara* LeaderChara() const { return mLeaderChara; }

private:
    void PlaceFor(int place, int direction, int x, int y);

    RTChara* mLeaderChara = nullptr; // the object of type 20; not owned
};
