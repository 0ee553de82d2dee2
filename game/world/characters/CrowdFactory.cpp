/*
 * Builds the behaviour object for a crowd class number. Each listed number maps to one RTChara
 * subclass, which is created with new and returned; any other number yields null. No state is kept
 * between calls, so calls may come in any order or repeat. Each call returns a fresh object that
 * nothing here keeps a pointer to, so the caller owns it and must keep or free it.
 */
#include "game/world/characters/CrowdFactory.h"

#include "game/world/characters/RTChara100.h"
#include "game/world/characters/RTChara121.h"
#include "game/world/characters/RTChara125.h"
#include "game/world/characters/RTChara142.h"
#include "game/world/characters/RTChara143.h"
#include "game/world/characters/RTChara148.h"
#include "game/world/characters/RTChara152.h"
#include "game/world/characters/RTChara160.h"
#include "game/world/characters/RTChara163.h"
#include "game/world/characters/RTChara165.h"
#include "game/world/characters/RTChara175.h"
#include "game/world/characters/RTChara180.h"
#include "game/world/characters/RTChara190.h"
#include "game/world/characters/RTChara191.h"
#include "game/world/characters/RTChara192.h"
#include "game/world/characters/RTChara193.h"
#include "game/world/characters/RTChara195.h"
#include "game/world/characters/RTChara227.h"
#include "game/world/characters/RTChara248.h"
#include "game/world/characters/RTChara266.h"
#include "game/world/characters/RTChara272.h"
#include "game/world/characters/RTChara288.h"
#include "game/world/characters/RTChara290.h"
#include "game/world/characters/RTChara291.h"
#include "game/world/characters/RTChara293.h"
#include "game/world/characters/RTChara294.h"
#include "game/world/characters/RTChara302.h"
#include "game/world/characters/RTChara304.h"
#include "game/world/characters/RTChara323.h"
#include "game/world/characters/RTChara327.h"
#include "game/world/characters/RTChara400.h"
#include "game/world/characters/RTChara402.h"
#include "game/world/characters/RTChara403.h"
#include "game/world/characters/RTChara404.h"
#include "game/world/characters/RTChara405.h"
#include "game/world/characters/RTChara410.h"
#include "game/world/characters/RTChara422.h"
#include "game/world/characters/RTChara423.h"
#include "game/world/characters/RTChara424.h"
#include "game/world/characters/RTChara450.h"
#include "game/world/characters/RTChara454.h"
#include "game/world/characters/RTChara465.h"

// The numbers are sparse: 100 gives an RTChara100, but 101, 0 or a negative number reach the
// default. A new crowd class needs both its include above and a case here, or its number quietly
// yields null.
RTChara* CreateCrowdBehaviour(int classNumber) {
    // Every case returns at once, so no case falls through into the next and the order of the
    // cases does not change the result.
    switch (classNumber) {
    case 100:
        return new RTChara100();
    case 121:
        return new RTChara121();
    case 125:
        return new RTChara125();
    case 142:
        return new RTChara142();
    case 143:
        return new RTChara143();
    case 148:
        return new RTChara148();
    case 152:
        return new RTChara152();
    case 160:
        return new RTChara160();
    case 163:
        return new RTChara163();
    case 165:
        return new RTChara165();
    case 175:
        return new RTChara175();
    case 180:
        return new RTChara180();
    case 190:
        return new RTChara190();
    case 191:
        return new RTChara191();
    case 192:
        return new RTChara192();
    case 193:
        return new RTChara193();
    case 195:
        return new RTChara195();
    case 227:
        return new RTChara227();
    case 248:
        return new RTChara248();
    case 266:
        return new RTChara266();
    case 272:
        return new RTChara272();
    case 288:
        return new RTChara288();
    case 290:
        return new RTChara290();
    case 291:
        return new RTChara291();
    case 293:
        return new RTChara293();
    case 294:
        return new RTChara294();
    case 302:
        return new RTChara302();
    case 304:
        return new RTChara304();
    case 323:
        return new RTChara323();
    case 327:
        return new RTChara327();
    case 400:
        return new RTChara400();
    case 402:
        return new RTChara402();
    case 403:
        return new RTChara403();
    case 404:
        return new RTChara404();
    case 405:
        return new RTChara405();
    case 410:
        return new RTChara410();
    case 422:
        return new RTChara422();
    case 423:
        return new RTChara423();
    case 424:
        return new RTChara424();
    case 450:
        return new RTChara450();
    case 454:
        return new RTChara454();
    case 465:
        return new RTChara465();
    // Null is the only sign that the number is not a crowd class, and nothing is logged. The
    // caller must check the pointer before using it, for example before calling BeginDay on it.
    default:
        return nullptr;
    }
}
