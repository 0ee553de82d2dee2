#pragma once
// Classmate 1: sits in place 3 until its ADV sends it to its seat in place 19.

#include "game/world/characters/ClassmateKit.h"

class RTChara001 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
