/*
 * Story routines that first check the handed object's dynamic class and then call a static
 * operation of that class. The Of helper does the check and logs a mismatch, so a wrong object
 * costs a log line and nothing else. Most operations take the object as an RTChara reference,
 * while the routines for 182, 323, 341, 422 and 465 pass the typed pointer that Of returns.
 * Routine 022's stop also accepts a type 36 object, and the 422 mail routine picks one of four
 * operations by number.
 */
#include "game/world/characters/BehaviourStoryRoutines.h"

#include "engine/log/TovLog.h"
#include "game/world/characters/RTChara002.h"
#include "game/world/characters/RTChara007.h"
#include "game/world/characters/RTChara020.h"
#include "game/world/characters/RTChara021.h"
#include "game/world/characters/RTChara022.h"
#include "game/world/characters/RTChara025.h"
#include "game/world/characters/RTChara030.h"
#include "game/world/characters/RTChara036.h"
#include "game/world/characters/RTChara182.h"
#include "game/world/characters/RTChara323.h"
#include "game/world/characters/RTChara341.h"
#include "game/world/characters/RTChara422.h"
#include "game/world/characters/RTChara465.h"

namespace {

// The object as the routine's class; null, logged, for an object of another class.
template <class T> T* Of(RTChara& object, const char* routine) {
    // dynamic_cast on a pointer yields null instead of throwing, so a mismatch is reported through
    // the return value.
    auto* typed = dynamic_cast<T*>(&object);
    if (typed == nullptr) {
        // The routine name given by the caller appears in the log, so each call site can be told
        // apart.
        TovLog::Printf("StoryRoutines: %s asked of object %d, which is not of that class; nothing done", routine,
                       object.GetId());
    }
    return typed;
}

} // namespace

// Only the success of the check is used here, because PlaceAt19 takes the plain object.
void BehaviourStoryRoutines::PlaceAt19Of002(RTChara& object) {
    if (Of<RTChara002>(object, "RTChara002::PlaceAt19") != nullptr) {
        RTChara002::PlaceAt19(object);
    }
}

void BehaviourStoryRoutines::QueueErrandOf007(RTChara& object, int waitFrames) {
    if (Of<RTChara007>(object, "RTChara007::QueueErrand") != nullptr) {
        RTChara007::QueueErrand(object, waitFrames);
    }
}

void BehaviourStoryRoutines::StopAccompanyingOf020(RTChara& object) {
    if (Of<RTChara020>(object, "RTChara020::StopAccompanying") != nullptr) {
        RTChara020::StopAccompanying(object);
    }
}

void BehaviourStoryRoutines::StopAccompanyingOf021(RTChara& object) {
    if (Of<RTChara021>(object, "RTChara021::StopAccompanying") != nullptr) {
        RTChara021::StopAccompanying(object);
    }
}

// A type 36 object passes the first test without reaching Of, so it is not logged.
// RTChara022::StopAccompanying then receives it as a plain RTChara.
void BehaviourStoryRoutines::StopAccompanyingOf022(RTChara& object) {
    // The story rules end type 36's accompanying with type 22's routine as well.
    if (dynamic_cast<RTChara036*>(&object) != nullptr ||
        Of<RTChara022>(object, "RTChara022::StopAccompanying") != nullptr) {
        RTChara022::StopAccompanying(object);
    }
}

void BehaviourStoryRoutines::PlaceAt17Of022(RTChara& object) {
    if (Of<RTChara022>(object, "RTChara022::PlaceAt17") != nullptr) {
        RTChara022::PlaceAt17(object);
    }
}

void BehaviourStoryRoutines::PlaceAt17Of182(RTChara& object) {
    // Here the typed pointer from Of is handed on, so the operation receives it already cast.
    if (RTChara182* typed = Of<RTChara182>(object, "RTChara182::PlaceAt17")) {
        RTChara182::PlaceAt17(typed);
    }
}

void BehaviourStoryRoutines::PlaceAt10Of025(RTChara& object) {
    if (Of<RTChara025>(object, "RTChara025::PlaceAt10") != nullptr) {
        RTChara025::PlaceAt10(object);
    }
}

void BehaviourStoryRoutines::PlaceAt11Of025(RTChara& object) {
    if (Of<RTChara025>(object, "RTChara025::PlaceAt11") != nullptr) {
        RTChara025::PlaceAt11(object);
    }
}

bool BehaviourStoryRoutines::IsStep4Of030(RTChara& object) {
    // The && short-circuits: IsStep4 is asked only of an RTChara030, and any other object answers
    // false after the log.
    return Of<RTChara030>(object, "RTChara030::IsStep4") != nullptr && RTChara030::IsStep4(object);
}

void BehaviourStoryRoutines::StartAccompanyingOf036(RTChara& object) {
    if (Of<RTChara036>(object, "RTChara036::StartAccompanying") != nullptr) {
        RTChara036::StartAccompanying(object);
    }
}

void BehaviourStoryRoutines::ReturnToPlace19Of036(RTChara& object, int waitFrames) {
    if (Of<RTChara036>(object, "RTChara036::ReturnToPlace19") != nullptr) {
        RTChara036::ReturnToPlace19(object, waitFrames);
    }
}

void BehaviourStoryRoutines::SetDayPlaceOf323(RTChara& object, int place) {
    // The place number goes through unchecked, so its range is up to RTChara323::SetDayPlace.
    if (RTChara323* typed = Of<RTChara323>(object, "RTChara323::SetDayPlace")) {
        RTChara323::SetDayPlace(typed, place);
    }
}

void BehaviourStoryRoutines::SetDayMotionOf323(RTChara& object, int motion) {
    if (RTChara323* typed = Of<RTChara323>(object, "RTChara323::SetDayMotion")) {
        RTChara323::SetDayMotion(typed, motion);
    }
}

void BehaviourStoryRoutines::MoveToPlace9Of341(RTChara& object) {
    if (RTChara341* typed = Of<RTChara341>(object, "RTChara341::MoveToPlace9")) {
        RTChara341::MoveToPlace9(typed);
    }
}

void BehaviourStoryRoutines::RemoveOf341(RTChara& object) {
    if (RTChara341* typed = Of<RTChara341>(object, "RTChara341::Remove")) {
        RTChara341::Remove(typed);
    }
}

void BehaviourStoryRoutines::QueueMailOf422(RTChara& object, int mail) {
    // The class check comes before the mail number, so a wrong object with a valid number is
    // rejected first.
    RTChara422* typed = Of<RTChara422>(object, "RTChara422::QueueMail");
    if (typed == nullptr) {
        return;
    }
    // Only the numbers 1 to 4 have an operation. For example, mail 3 calls QueueMail3, and mail 0
    // or 5 reaches the default.
    switch (mail) {
    case 1:
        RTChara422::QueueMail1(typed);
        break;
    case 2:
        RTChara422::QueueMail2(typed);
        break;
    case 3:
        RTChara422::QueueMail3(typed);
        break;
    case 4:
        RTChara422::QueueMail4(typed);
        break;
    default:
        // An unknown number is logged and nothing is queued.
        TovLog::Printf("StoryRoutines: RTChara422::QueueMail: no milestone mail %d; nothing done", mail);
        break;
    }
}

void BehaviourStoryRoutines::SetPhase1Of465(RTChara& object) {
    if (RTChara465* typed = Of<RTChara465>(object, "RTChara465::SetPhase1")) {
        RTChara465::SetPhase1(typed);
    }
}

void BehaviourStoryRoutines::ClearPhaseOf465(RTChara& object) {
    if (RTChara465* typed = Of<RTChara465>(object, "RTChara465::ClearPhase")) {
        RTChara465::ClearPhase(typed);
    }
}
