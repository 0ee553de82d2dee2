#pragma once
// One more person in the line of place 1; it behaves exactly as its base.

#include "game/world/characters/RTChara152.h"

class RTChara160 : public RTChara152 {
};
