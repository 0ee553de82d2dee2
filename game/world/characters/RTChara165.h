#pragma once
// The member of the line of three one can talk to, while it stands at the turn of its circuit.

#include "game/world/characters/RTChara163.h"

class RTChara165 : public RTChara163 {
public:
    void Think() override;
    int TalkEvent() override;
};
