#pragma once
// The follower of the pair in place 15: it keeps walking up to where its leader (type 423) stands.

#include "game/world/characters/RTCharaKit.h"

class RTChara424 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    RTChara* GetLeader() const { return mLeaderChara; }

private:
    RTChara* mLeaderChara = nullptr; // the object of type 423; not owned, refreshed every day start
};
