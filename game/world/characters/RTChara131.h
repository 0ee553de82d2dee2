#pragma once
// The character of place 1 who stands at (19, 9) and answers the rounds of the story; sent to place 19
// by ADV 608 it walks home afterwards. Its icon shows whether it has something to say, so its talk
// event must stay free of side effects.

#include "game/world/characters/RTCharaKit.h"

class RTChara131 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void IconBySay();
};
