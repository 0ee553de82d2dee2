#pragma once
// Classmate 9: walks between two spots of place 1 at set times; its ADV seats it in place 19.

#include "game/world/characters/ClassmateKit.h"

class RTChara009 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
