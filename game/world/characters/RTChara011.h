#pragma once
// Classmate 11: stands in place 3 and leaves the school at 14:30; its ADV seats it in place 11 next to
// wherever the object of type 464 stands.

#include "game/world/characters/ClassmateKit.h"

class RTChara011 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
