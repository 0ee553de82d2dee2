#pragma once
// Classmate 4: sits in place 1 until its ADV sends it to its seat in place 11.

#include "game/world/characters/ClassmateKit.h"

class RTChara004 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
