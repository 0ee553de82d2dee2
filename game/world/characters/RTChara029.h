#pragma once
// Classmate 29: walks a circuit of place 15, pausing at each corner; its ADV seats it on the object of type
// 457 in place 11, from which it may go back to place 15 at 17:30.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara029 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void Circuit();

    bool mClub72 = false; // parameter 72 is 1, taken at the day start
};
