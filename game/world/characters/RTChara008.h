#pragma once
// Classmate 8: stands in place 2 and goes to place 18 at 16:00; its ADV seats it in place 19.

#include "game/world/characters/ClassmateKit.h"

class RTChara008 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
