/*
 * Implements the fallback story routines. Each routine except IsStep4Of030 only calls LogOnce with
 * its own enumerator and a label, so the first request for that routine prints one line naming the
 * object's id and later requests print nothing. The flags sit in mLogged per instance, so a new
 * DefaultStoryRoutines logs each routine again. IsStep4Of030 answers from the object's state and
 * never logs.
 */
#include "game/world/StoryRoutines.h"

#include "engine/log/TovLog.h"
#include "game/world/RTChara.h"

// The flag is set before printing, so a routine logs at most once per instance. The line names
// only the first object that asked; later objects asking the same routine leave no trace.
void DefaultStoryRoutines::LogOnce(Routine routine, const char* name, const RTChara& object) {
    if (mLogged[routine]) {
        return;
    }
    mLogged[routine] = true;
    TovLog::Printf("StoryRoutines: %s asked of object %d, but no behaviour provides it; nothing done", name,
                   object.GetId());
}

void DefaultStoryRoutines::PlaceAt19Of002(RTChara& object) {
    LogOnce(kPlaceAt19Of002, "RTChara002::PlaceAt19", object);
}

// The wait is dropped here; only the request is logged, so nothing is queued and no frames pass.
void DefaultStoryRoutines::QueueErrandOf007(RTChara& object, int /*waitFrames*/) {
    LogOnce(kQueueErrandOf007, "RTChara007::QueueErrand", object);
}

void DefaultStoryRoutines::StopAccompanyingOf020(RTChara& object) {
    LogOnce(kStopAccompanyingOf020, "RTChara020::StopAccompanying", object);
}

void DefaultStoryRoutines::StopAccompanyingOf021(RTChara& object) {
    LogOnce(kStopAccompanyingOf021, "RTChara021::StopAccompanying", object);
}

void DefaultStoryRoutines::StopAccompanyingOf022(RTChara& object) {
    LogOnce(kStopAccompanyingOf022, "RTChara022::StopAccompanying", object);
}

void DefaultStoryRoutines::PlaceAt17Of022(RTChara& object) {
    LogOnce(kPlaceAt17Of022, "RTChara022::PlaceAt17", object);
}

void DefaultStoryRoutines::PlaceAt17Of182(RTChara& object) {
    LogOnce(kPlaceAt17Of182, "RTChara182::PlaceAt17", object);
}

void DefaultStoryRoutines::PlaceAt10Of025(RTChara& object) {
    LogOnce(kPlaceAt10Of025, "RTChara025::PlaceAt10", object);
}

void DefaultStoryRoutines::PlaceAt11Of025(RTChara& object) {
    LogOnce(kPlaceAt11Of025, "RTChara025::PlaceAt11", object);
}

// This one needs no behaviour. Step 4 of the object's state gives true and any other step gives
// false. It has no entry in Routine, so it never logs.
bool DefaultStoryRoutines::IsStep4Of030(RTChara& object) {
    return object.GetState().step == 4;
}

void DefaultStoryRoutines::StartAccompanyingOf036(RTChara& object) {
    LogOnce(kStartAccompanyingOf036, "RTChara036::StartAccompanying", object);
}

// The wait frames are ignored like those of QueueErrandOf007; the object does not move.
void DefaultStoryRoutines::ReturnToPlace19Of036(RTChara& object, int /*waitFrames*/) {
    LogOnce(kReturnToPlace19Of036, "RTChara036::ReturnToPlace19", object);
}

// The place and motion arguments of both type-323 routines are discarded, so the object keeps its
// current day place and motion.
void DefaultStoryRoutines::SetDayPlaceOf323(RTChara& object, int /*place*/) {
    LogOnce(kSetDayPlaceOf323, "RTChara323::SetDayPlace", object);
}

void DefaultStoryRoutines::SetDayMotionOf323(RTChara& object, int /*motion*/) {
    LogOnce(kSetDayMotionOf323, "RTChara323::SetDayMotion", object);
}

void DefaultStoryRoutines::MoveToPlace9Of341(RTChara& object) {
    LogOnce(kMoveToPlace9Of341, "RTChara341::MoveToPlace9", object);
}

void DefaultStoryRoutines::RemoveOf341(RTChara& object) {
    LogOnce(kRemoveOf341, "RTChara341::Remove", object);
}

// The mail number is not checked or stored; no mail is queued.
void DefaultStoryRoutines::QueueMailOf422(RTChara& object, int /*mail*/) {
    LogOnce(kQueueMailOf422, "RTChara422::QueueMail", object);
}

void DefaultStoryRoutines::SetPhase1Of465(RTChara& object) {
    LogOnce(kSetPhase1Of465, "RTChara465::SetPhase1", object);
}

void DefaultStoryRoutines::ClearPhaseOf465(RTChara& object) {
    LogOnce(kClearPhaseOf465, "RTChara465::ClearPhase", object);
}
