#pragma once
// Classmate 33: stands in place 2 and at 16:00 goes to look around place 18; its ADV seats it on the
// object of type 456 in place 11.

#include "game/world/characters/ClassmateKit.h"

class RTChara033 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
