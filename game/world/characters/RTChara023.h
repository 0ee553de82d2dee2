#pragma once
// Classmate 23: poses in place 1 until mid-afternoon, then leaves the school (or, on its club days,
// goes to its post in place 10, taking the objects 142 and 402 out of the day with it); its story seats it
// in place 11.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara023 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    bool mManyCompanions = false; // parameter 73 is 0 and at least 20 companions, taken at the day start
};
