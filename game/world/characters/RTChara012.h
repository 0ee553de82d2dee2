#pragma once
// Classmate 12: holds its pose in place 1 until 16:00; its ADV seats it in place 19 and stops two props.

#include "game/world/characters/ClassmateKit.h"

class RTChara012 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
