#include "tools/dwrun/autoplay/AppointmentKeeper.h"

#include "game/world/SceneRequest.h"
#include "tools/dwrun/autoplay/AutoplayRules.h"
#include "tools/dwrun/autoplay/Notebook.h"

#include <algorithm>

namespace {

using Kind = PlayerTarget::Kind;
using Rules = AutoplayRules;

} // namespace

void AppointmentKeeper::Reset() {
    mAppointments.clear();
    mSpotsStood.clear();
}

void AppointmentKeeper::ForgetTheDay() {
    mMinute = 0;
    mTalks.clear();
    mPlace = -1;
    mFromEntry = false;
    mSpotWalk = {-1, 0, 0};
    mStoodOnSpotIn = -1;
}

void AppointmentKeeper::OnDayStart(int day) {
    std::erase_if(mAppointments, [day](const Appointment& a) { return a.lastDay < day; });
}

void AppointmentKeeper::OnScreenChange(int mainId, int overlayId) {
    // A scene on the way to a spot the words named: what standing there was for has happened.
    if (std::get<0>(mSpotWalk) >= 0 && mainId == SceneId::kAdv) {
        mSpotsStood.insert(mSpotWalk);
        std::erase_if(mAppointments, [this](const Appointment& a) {
            return a.IsSpot() && std::make_tuple(a.place, a.spotX, a.spotY) == mSpotWalk;
        });
    }
    mSpotWalk = {-1, 0, 0};
    // A scene or a menu may have moved the hero or the view from the entry.
    if (mainId == SceneId::kAdv || overlayId >= 0)
        mFromEntry = false;
}

void AppointmentKeeper::NoteGauge(int dayGauge) {
    if (dayGauge >= 0)
        mMinute = dayGauge * 240 / PlayerView::kGaugeScale;
}

void AppointmentKeeper::NoteWords(const std::string& text, int day) {
    for (const NotebookEntry& entry : NotebookEntriesIn(text)) {
        if (entry.done) {
            std::erase_if(mAppointments, [&entry](const Appointment& a) { return a.who == entry.who; });
            continue;
        }
        const int base = entry.relative ? mMinute : 0;
        const int first = entry.fromTomorrow ? day + 1 : day;
        Appointment note{entry.place,
                         base + entry.fromMinute,
                         base + entry.toMinute,
                         first + entry.days - 1,
                         entry.waitOnly,
                         entry.visit,
                         std::string(entry.look),
                         first,
                         !entry.relative && !entry.visit && !entry.waitOnly,
                         entry.who};
        note.tonight = entry.tonight;
        note.spotX = entry.spotX;
        note.spotY = entry.spotY;
        if (note.IsSpot() && mSpotsStood.count(std::make_tuple(note.place, note.spotX, note.spotY)) != 0)
            continue;
        // The same appointment said again (place, time, the one named and whether it is a wait or a look in) stands
        // once, from the latest words.
        std::erase_if(mAppointments, [&note](const Appointment& a) {
            return a.place == note.place && a.from == note.from && a.who == note.who && a.tonight == note.tonight &&
                   a.visit == note.visit;
        });
        mAppointments.push_back(note);
        // Words about now name someone just talked to: they are worth another word at once.
        if (entry.relative)
            mTalks.clear();
    }
}

void AppointmentKeeper::OnPlaceSelect() {
    mFromEntry = true;
    mStoodOnSpotIn = -1;
}

void AppointmentKeeper::CloseForTheDay(int place, bool night, int day) {
    for (Appointment& a : mAppointments)
        if (a.place == place && a.tonight == night)
            a.closedDay = day;
}

int AppointmentKeeper::DuePlaceOffered(const std::set<int>& offered, const Hero& hero) {
    Appointment* due = Due(hero);
    if (due == nullptr)
        return -1;
    if (offered.count(due->place) == 0) {
        due->closedDay = hero.Day();
        return -1;
    }
    return due->place;
}

bool AppointmentKeeper::IsDue(const Appointment& a, const Hero& hero) const {
    // A spot on the floor is found by its look from the entry: here with the view moved since, it waits until the
    // hero comes in again.
    return a.tonight == hero.IsNight() && a.firstDay <= hero.Day() && a.lastDay >= hero.Day() &&
           a.closedDay != hero.Day() && a.visitedDay != hero.Day() && mMinute >= a.from - Rules::kAppointmentLead &&
           mMinute <= a.to && !(a.IsSpot() && a.place == hero.Place() && !mFromEntry);
}

AppointmentKeeper::Appointment* AppointmentKeeper::Due(const Hero& hero) {
    // Someone met at a time before a place looked round (that can wait for later in the day); among each, the
    // latest word first: it tells where someone is now. Tonight's words are kept at night, the day's by day.
    // A meeting named for this one day only comes before those that come round every day: it is the one chance.
    Appointment* due = nullptr;
    for (auto it = mAppointments.rbegin(); due == nullptr && it != mAppointments.rend(); ++it)
        if (!it->visit && it->firstDay == it->lastDay && IsDue(*it, hero))
            due = &*it;
    for (const bool visits : {false, true})
        for (auto it = mAppointments.rbegin(); due == nullptr && it != mAppointments.rend(); ++it)
            if (it->visit == visits && IsDue(*it, hero))
                due = &*it;
    if (due == nullptr || due->visit || due->waitOnly || due->who != 0)
        return due;
    // At a wait for whoever turns up, the one named at a shorter time at that place comes first: the hero is there
    // anyway, and their corner is watched while their time lasts.
    for (Appointment& a : mAppointments)
        if (a.place == due->place && a.who != 0 && !a.visit && a.to - a.from < due->to - due->from && IsDue(a, hero))
            return &a;
    return due;
}

bool AppointmentKeeper::HasLater(const Hero& hero) const {
    return std::any_of(mAppointments.begin(), mAppointments.end(), [this, &hero](const Appointment& a) {
        return a.tonight == hero.IsNight() && a.firstDay <= hero.Day() && a.lastDay >= hero.Day() &&
               a.closedDay != hero.Day() && mMinute < a.from - Rules::kAppointmentLead;
    });
}

bool AppointmentKeeper::IsNamedTonight(int id) const {
    return std::any_of(mAppointments.begin(), mAppointments.end(),
                       [id](const Appointment& a) { return a.tonight && a.who == id; });
}

void AppointmentKeeper::TryNamedOnceMore(int id) {
    if (mRetries.insert(id).second)
        mTalks.erase(id);
}

AutoplayAction AppointmentKeeper::LookTowards(const PlayerView& view, char direction) {
    return Rules::Scroll(view, direction - '0', Rules::kLookFrames, Rules::kLookFrames);
}

AutoplayAction AppointmentKeeper::SetOff(const PlayerView& view, Hero& hero) {
    for (const PlayerTarget& target : view.targets)
        if (target.kind == Kind::kExit)
            return Rules::Click(target, Rules::kWalkFrames);
    return hero.LookAround(view, Rules::kLookFrames, Rules::kLookFrames);
}

AppointmentKeeper::Turn AppointmentKeeper::DecideMap(const PlayerView& view, Hero& hero, AutoplayAction& action) {
    // The walk to a spot ended without a scene: nothing happened there this time.
    mSpotWalk = {-1, 0, 0};
    if (StandOnSpot(view, hero, action))
        return Turn::kAction;
    Appointment* due = Due(hero);
    if (due == nullptr)
        return Turn::kNoneDue;
    const int place = hero.Place();
    if (due->place != place) {
        if (const PlayerTarget* named = NamedInSightOnTheWay(view, *due)) {
            // A scene may have brought the hero where the one the words named stands: a word with them now, rather
            // than a walk out and round to a place he is in already.
            mTalks.insert(named->id);
            action = hero.TalkToNamed(*named, false);
        } else {
            action = SetOff(view, hero);
        }
        return Turn::kAction;
    }
    // After a walk to a spot here, the corners the words name as seen from the entry are out of view: out and in
    // again.
    if (mStoodOnSpotIn == place && !due->look.empty())
        action = SetOff(view, hero);
    else if (!due->visit)
        action = KeepAppointment(view, hero);
    else if (hero.LookSteps() < static_cast<int>(due->look.size()))
        action = LookTowards(view, due->look[static_cast<std::size_t>(hero.TakeLookStep())]);
    else {
        // Here now, the corner named in view: what the words named, else a classmate there not yet talked to today,
        // comes first; then the day's walks go on from here.
        due->visitedDay = hero.Day();
        // At night the one named is sought out again: met earlier tonight, the words have sent the hero on.
        if (const PlayerTarget* named = due->who != 0 ? Rules::Find(view, "map", due->who) : nullptr;
            named != nullptr && (due->tonight || !hero.WasTalkedToToday(named->id))) {
            action = hero.TalkToNamed(*named, true);
            return Turn::kAction;
        }
        std::vector<const PlayerTarget*> classmates;
        for (const PlayerTarget& target : view.targets)
            if (Rules::IsClassmate(target) && !hero.WasTalkedToToday(target.id))
                classmates.push_back(&target);
        if (classmates.empty())
            return Turn::kWalksGoOn;
        const int pick = hero.Below(static_cast<int>(classmates.size()));
        action = hero.TalkTo(*classmates[static_cast<std::size_t>(pick)], true);
    }
    return Turn::kAction;
}

bool AppointmentKeeper::StandOnSpot(const PlayerView& view, Hero& hero, AutoplayAction& action) {
    if (!mFromEntry)
        return false;
    Appointment* spot = nullptr;
    for (Appointment& a : mAppointments)
        if (a.IsSpot() && a.place == hero.Place() && IsDue(a, hero))
            spot = &a;
    mFromEntry = false;
    if (spot == nullptr)
        return false;
    if (hero.LookSteps() < static_cast<int>(spot->look.size())) {
        mFromEntry = true;
        action = LookTowards(view, spot->look[static_cast<std::size_t>(hero.TakeLookStep())]);
        return true;
    }
    // A plain click on the floor there: the hero walks to it, and whatever happens there cuts the walk short.
    spot->visitedDay = hero.Day();
    mStoodOnSpotIn = hero.Place();
    mSpotWalk = std::make_tuple(spot->place, spot->spotX, spot->spotY);
    action = AutoplayAction{AutoplayAction::Kind::kClick, spot->spotX, spot->spotY, 0, Rules::kSpotWalkFrames};
    return true;
}

const PlayerTarget* AppointmentKeeper::NamedInSightOnTheWay(const PlayerView& view, const Appointment& due) const {
    // Only words about now: someone named for a time of their own is met where that time is kept.
    const bool aboutNow = !due.meeting && !due.visit && !due.waitOnly;
    if (!aboutNow || due.who == 0 || mMinute < due.from || mTalks.count(due.who) != 0)
        return nullptr;
    return Rules::Find(view, "map", due.who);
}

AutoplayAction AppointmentKeeper::KeepAppointment(const PlayerView& view, Hero& hero) {
    if (mPlace != hero.Place()) {
        mPlace = hero.Place();
        mTalks.clear();
        mRetries.clear();
        mSecondWords.clear();
    }
    Appointment* due = Due(hero);
    if (due != nullptr && due->waitOnly)
        return Rules::Wait(Rules::kAppointmentWaitFrames);
    // Met at the time they named, someone may first have other news: a second word with them straight away, while
    // they are still in sight. Then the meeting is kept, and the afternoon goes on.
    if (due != nullptr && due->meeting && due->who != 0 && mMinute >= due->from && mTalks.count(due->who) != 0) {
        if (mSecondWords.insert(due->who).second)
            if (const PlayerTarget* named = Rules::Find(view, "map", due->who); named != nullptr)
                return hero.TalkToNamed(*named, false);
        due->closedDay = hero.Day();
        return Rules::Wait(Rules::kAppointmentWaitFrames);
    }
    // The one or the thing the words named, once since coming here, as soon as they are in sight at the time named
    // (before the rest of the look turns the view away from them).
    const std::string look = due != nullptr ? due->look : std::string();
    const bool awaitingNamed = due != nullptr && due->who != 0 && mTalks.count(due->who) == 0;
    if (awaitingNamed && mMinute >= due->from)
        if (const PlayerTarget* named = Rules::Find(view, "map", due->who); named != nullptr) {
            mTalks.insert(named->id);
            return hero.TalkToNamed(*named, false);
        }
    // The corner the words named first (again after every talk: the view comes back to the hero).
    if (hero.LookSteps() < static_cast<int>(look.size()))
        return LookTowards(view, look[static_cast<std::size_t>(hero.TakeLookStep())]);
    // Before the time named, only the look: a word now would find whoever it is not yet ready.
    if (due != nullptr && mMinute < due->from)
        return Rules::Wait(Rules::kAppointmentWaitFrames);
    // Watching that corner for the one named: a word with anyone else would take the hero and the view away from it.
    if (awaitingNamed && !look.empty())
        return Rules::Wait(Rules::kAppointmentWaitFrames);
    // Whoever there has something to say and was not talked to since coming here: the one the hero is to meet
    // may have turned up. For a meeting the classmates first (a face and a name the hero knows): the one to meet is
    // one of them.
    std::vector<const PlayerTarget*> talks;
    std::vector<const PlayerTarget*> classmates;
    for (const PlayerTarget& target : view.targets) {
        if ((target.kind == Kind::kPerson || (target.kind == Kind::kProp && hero.MayTouchProp(target.id))) &&
            mTalks.count(target.id) == 0) {
            talks.push_back(&target);
            if (Rules::IsClassmate(target))
                classmates.push_back(&target);
        }
    }
    if (due != nullptr && due->meeting && !classmates.empty())
        talks = std::move(classmates);
    if (!talks.empty()) {
        const PlayerTarget& talk = *talks[static_cast<std::size_t>(hero.Below(static_cast<int>(talks.size())))];
        mTalks.insert(talk.id);
        return hero.TalkTo(talk, false);
    }
    // Watching that corner; without one, a look all around the place now and then, else a wait.
    if (!look.empty())
        return Rules::Wait(Rules::kAppointmentWaitFrames);
    if (hero.LookSteps() >= Rules::kScrollsPerVisit) {
        hero.StartLookAgain();
        mTalks.clear();
        return Rules::Wait(Rules::kAppointmentWaitFrames * 4);
    }
    return hero.LookAround(view, Rules::kScrollFrames, Rules::kAppointmentWaitFrames);
}
