/*
 * Builds the behaviour object for a minor class number: the matching RTChara subclass is created
 * with new and returned, and unlisted numbers give null. No state is kept, and every successful
 * call hands the caller a new object to own.
 */
#include "game/world/characters/MinorFactory.h"

#include "game/world/characters/RTChara131.h"
#include "game/world/characters/RTChara182.h"
#include "game/world/characters/RTChara247.h"
#include "game/world/characters/RTChara279.h"
#include "game/world/characters/RTChara280.h"
#include "game/world/characters/RTChara301.h"
#include "game/world/characters/RTChara320.h"
#include "game/world/characters/RTChara326.h"
#include "game/world/characters/RTChara337.h"
#include "game/world/characters/RTChara338.h"
#include "game/world/characters/RTChara339.h"
#include "game/world/characters/RTChara340.h"
#include "game/world/characters/RTChara341.h"
#include "game/world/characters/RTChara343.h"
#include "game/world/characters/RTChara344.h"
#include "game/world/characters/RTChara345.h"
#include "game/world/characters/RTChara346.h"
#include "game/world/characters/RTChara347.h"
#include "game/world/characters/RTChara503.h"

// The listed numbers run from 131 to 503 with gaps, so 342, which lies between two listed numbers,
// still gets null. A class added to the minor set needs an include above and a case here.
RTChara* CreateMinorBehaviour(int classNumber) {
    switch (classNumber) {
    case 131:
        return new RTChara131();
    case 182:
        return new RTChara182();
    case 247:
        return new RTChara247();
    case 279:
        return new RTChara279();
    case 280:
        return new RTChara280();
    case 301:
        return new RTChara301();
    case 320:
        return new RTChara320();
    case 326:
        return new RTChara326();
    case 337:
        return new RTChara337();
    case 338:
        return new RTChara338();
    case 339:
        return new RTChara339();
    case 340:
        return new RTChara340();
    case 341:
        return new RTChara341();
    case 343:
        return new RTChara343();
    case 344:
        return new RTChara344();
    case 345:
        return new RTChara345();
    case 346:
        return new RTChara346();
    case 347:
        return new RTChara347();
    case 503:
        return new RTChara503();
    // Unknown numbers come back as nullptr with no log entry, so the caller must test the result.
    default:
        return nullptr;
    }
}
