#pragma once
// Classmate 38: walks a route through place 5 at a slow gait; its ADVs seat it in place 19.

#include "game/world/characters/ClassmateKit.h"
#include "game/world/path/PathFinder.h"

#include <string>

class RTChara038 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
