/*
 * Maps a classmate class number to a newly allocated behaviour object of that class. The switch
 * covers 1 to 12 and 20 to 38, one class per number, and any other number yields null.
 */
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
#include "game/world/characters/RTChara023.h"
#include "game/world/characters/RTChara024.h"
#include "game/world/characters/RTChara025.h"
#include "game/world/characters/RTChara026.h"
#include "game/world/characters/RTChara027.h"
#include "game/world/characters/RTChara028.h"
#include "game/world/characters/RTChara029.h"
#include "game/world/characters/RTChara030.h"
#include "game/world/characters/RTChara031.h"
#include "game/world/characters/RTChara032.h"
#include "game/world/characters/RTChara033.h"
#include "game/world/characters/RTChara034.h"
#include "game/world/characters/RTChara035.h"
#include "game/world/characters/RTChara036.h"
#include "game/world/characters/RTChara037.h"
#include "game/world/characters/RTChara038.h"

RTChara* CreateClassmateBehaviour(int classNumber) {
    // Each case allocates with new and returns a raw pointer. Nothing here keeps it, so ownership
    // passes to the caller.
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
    // The numbers 13 to 19 have no case and fall through to the default.
    case 20:
        return new RTChara020();
    case 21:
        return new RTChara021();
    case 22:
        return new RTChara022();
    case 23:
        return new RTChara023();
    case 24:
        return new RTChara024();
    case 25:
        return new RTChara025();
    case 26:
        return new RTChara026();
    case 27:
        return new RTChara027();
    case 28:
        return new RTChara028();
    case 29:
        return new RTChara029();
    case 30:
        return new RTChara030();
    case 31:
        return new RTChara031();
    case 32:
        return new RTChara032();
    case 33:
        return new RTChara033();
    case 34:
        return new RTChara034();
    case 35:
        return new RTChara035();
    case 36:
        return new RTChara036();
    case 37:
        return new RTChara037();
    case 38:
        return new RTChara038();
    // Zero, negatives, 13 to 19 and anything above 38 give null. The caller must check for it
    // before use.
    default:
        return nullptr;
    }
}
