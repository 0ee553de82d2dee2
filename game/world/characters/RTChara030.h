#pragma once
// Classmate 30: walks a circuit through places 15, 11, 12, 11 and 15, one leg per step, slowly; its story
// seats it in place 19.

#include "game/world/characters/ClassmateKit.h"

class RTChara030 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    // Step number is 4 (asked by the story's position rules).
    static bool IsStep4(const RTChara& object);
};
