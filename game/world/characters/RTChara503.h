#pragma once
// At home on (8, 12) of place 16; on some days it is busy from 14:30 to 15:00, and the story's ADVs move
// its step. On the first day it keeps the step the new game gave it.

#include "game/world/characters/RTCharaKit.h"

class RTChara503 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    int Step2Event() const;
};
