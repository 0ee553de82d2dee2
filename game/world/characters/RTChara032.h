#pragma once
// Classmate 32: watches between two tiles of place 9; its ADV seats it on the object of type 458 in place
// 11, from which it may go back to place 9 between 17:00 and 17:30.

#include "game/world/characters/ClassmateKit.h"

class RTChara032 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void Watch();
    void ToTheSeat();

    bool mMet268 = false; // ADV 268 played, taken at the day start
};
