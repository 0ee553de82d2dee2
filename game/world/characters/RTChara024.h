#pragma once
// Classmate 24: stands in place 4 until 16:00 and leaves; once its ADV is played it sits in place 19 and,
// on some evenings, visits place 4 between 17:00 and 17:30.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara024 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    bool mEveningVisit = false; // taken when the day start seats the character in place 19
};
