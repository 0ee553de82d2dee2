#pragma once
// The character of place 6's home tile (9, 6): the story sends it to place 2 (ADV 637) and off the maps
// (ADV 639); from step 3 on it runs about four strips of place 6.

#include "game/world/characters/RTCharaKit.h"

class RTChara340 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
