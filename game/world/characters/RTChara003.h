#pragma once
// Classmate 3: sits by its desk in place 8; its first ADV sends it on a fast tour, off the maps for an hour
// and home again, a later one to its seat in place 11.

#include "game/world/characters/ClassmateKit.h"

class RTChara003 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
