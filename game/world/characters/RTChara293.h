#pragma once
// A person of place 15 (set up as RTChara180) who walks a fixed circuit and leaves in the evening once
// type 29 is a companion.

#include "game/world/characters/RTChara291.h"

class RTChara293 : public RTChara291 {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
};
