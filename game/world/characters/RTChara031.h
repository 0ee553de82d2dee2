#pragma once
// Classmate 31: stands in place 1 and may go through the door of place 2 in the evening; its story sends
// it off the maps for half an hour or seats it in place 11, keeping the object of type 512 in step.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara031 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void EveningSeat();

    bool mWeekdayFree = false; // its free weekdays with parameter 70 at 0, taken at the day start
};
