#pragma once
// Classmate 5: paces its room in place 5; after its ADV it leaves for place 12 once 15:00 has passed, even
// in the middle of a walk.

#include "game/world/characters/ClassmateKit.h"

class RTChara005 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
