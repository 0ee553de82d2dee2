#include "game/world/characters/RTChara160.h"
