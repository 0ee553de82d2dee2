#pragma once
// The character at home in place 2 on (15, 8); the story sends it to places 7 and 17 and its step keeps
// where it stands on the next mornings.

#include "game/world/characters/RTCharaKit.h"

class RTChara182 : public RTCharaKit {
public:
    // For the daily placement of the story rules: clear; step 2; place 17; pose (0, 0); tile (4, 16); no
    // icon. The day start that follows at step 2 then sets its own tile, pose and icon. No-op for a missing
    // object or one of another class.
    static void PlaceAt17(RTChara* object);

    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
