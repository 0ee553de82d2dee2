#pragma once
// Classmate 27: stands in place 2 until its ADV seats it in place 11.

#include "game/world/characters/ClassmateKit.h"

class RTChara027 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
