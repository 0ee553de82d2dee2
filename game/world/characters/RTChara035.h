#pragma once
// Classmate 35: paces in place 11; as its story goes on it wanders places 16, 4 and 9 in the afternoon
// or gathers in place 19.

#include "game/world/characters/ClassmateKit.h"

class RTChara035 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void Wander();
};
