#include "game/world/characters/ClassmateFactory.h"

#include "game/world/characters/RTChara001.h"
#include "game/world/characters/RTChara002.h"
#include "game/world/characters/RTChara003.h"
#include "game/world/characters/RTChara004.h"
#include "game/world/characters/RTChara005.h"
#include "game/world/characters/RTChara006.h"
#include "game/world/characters/RTChara007.h"
#include "game/world/characters/RTChara008.h"
#include "game/world/characters/RTChara009.h"
#include "game/world/characters/RTChara010.h"
#include "game/world/characters/RTChara011.h"
#include "game/world/characters/RTChara012.h"
#include "game/world/characters/RTChara020.h"
#include "game/world/characters/RTChara021.h"
#include "game/world/characters/RTChara022.h"

RTChara* CreateClassmateBehaviour(int classNumber) {
    switch (classNumber) {
    case 1:
        return new RTChara001();
    case 2:
        return new RTChara002();
    case 3:
        return new RTChara003();
    case 4:
        return new RTChara004();
    case 5:
        return new RTChara005();
    case 6:
        return new RTChara006();
    case 7:
        return new RTChara007();
    case 8:
        return new RTChara008();
    case 9:
        return new RTChara009();
    case 10:
        return new RTChara010();
    case 11:
        return new RTChara011();
    case 12:
        return new RTChara012();
    case 20:
        return new RTChara020();
    case 21:
        return new RTChara021();
    case 22:
        return new RTChara022();
    default:
        return nullptr;
    }
}
