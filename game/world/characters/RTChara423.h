#pragma once
// The leader of a pair in place 15 that walks between four spots; its talk follows its story.

#include "game/world/characters/RTCharaKit.h"

class RTChara423 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
};
