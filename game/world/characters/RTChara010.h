#pragma once
// Classmate 10: stands in place 2; its ADV seats it on the prop of type 455 in place 11, whose day motion
// and current motion it sets.

#include "game/world/characters/ClassmateKit.h"

class RTChara010 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
