#pragma once
// Like its base, with its own talk: another answer while type 8 accompanies the hero.

#include "game/world/characters/RTChara193.h"

class RTChara192 : public RTChara193 {
public:
    int TalkEvent() override;
};
