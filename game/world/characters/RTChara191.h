#pragma once
// The member of the group of place 2 one can talk to; its icon is hidden while it moves to place 18.

#include "game/world/characters/RTChara190.h"

class RTChara191 : public RTChara190 {
public:
    void Think() override;
    // Kept: the answer in place 18 draws a random number whenever it is asked, also on a mere hover.
    int TalkEvent() override;
};
