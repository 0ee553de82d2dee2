#pragma once
// The character of place 1 who makes the same round of four stops all day; its talk event follows the
// story's progress.

#include "game/world/characters/RTCharaKit.h"

class RTChara301 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
