#pragma once
// Classmate 37: in place 3, it goes to places 13, 11 and 4 at set times as its story allows; its ADV seats
// it on the object of type 459 in place 11.

#include "game/world/characters/ClassmateKit.h"

class RTChara037 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    bool mGroupFive = false; // more than four companions of group (2, 1), taken when seated at the day start
};
