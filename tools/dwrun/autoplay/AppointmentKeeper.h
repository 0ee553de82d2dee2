#pragma once
// AppointmentKeeper: the autoplayer's note of the places and times the words it read name (Notebook.h), kept as
// a player keeps such a note: which appointment is due now, the way there, the look at the corner named, the wait
// for the one named and the word with them, the spot on the floor to stand on. It decides the map's turn only
// while an appointment is due; the talks, the looks around and the seeded picks go through the rules that play
// the rest of the map (Hero), so that one memory of the screen and the day serves both. Main thread only.

#include "game/shell/PlayerView.h"
#include "tools/dwrun/autoplay/AutoplayAction.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

class AppointmentKeeper {
public:
    // What the keeper asks of the rules that play the map: the game day, the night and the place they noted, the
    // screen's look around, the talks and the seeded picks.
    class Hero {
    public:
        // The game days begun in the run.
        virtual int Day() const = 0;
        virtual bool IsNight() const = 0;
        // The place last picked on the place select.
        virtual int Place() const = 0;
        // The scrolls of this screen's look so far; TakeLookStep counts one more and answers the one it was.
        virtual int LookSteps() const = 0;
        virtual int TakeLookStep() = 0;
        // The look around starts over from where the view is.
        virtual void StartLookAgain() = 0;
        // The next step of the widening look around: a rest on the edge it scrolls to for `frames`, else (against
        // the map's border) a wait of `orWaitFrames`.
        virtual AutoplayAction LookAround(const PlayerView& view, int frames, int orWaitFrames) = 0;
        virtual AutoplayAction TalkTo(const PlayerTarget& target, bool spends) = 0;
        // A talk with the one the words named, waited for while the hero walks up to them.
        virtual AutoplayAction TalkToNamed(const PlayerTarget& target, bool spends) = 0;
        virtual bool WasTalkedToToday(int id) const = 0;
        virtual bool MayTouchProp(int id) const = 0;
        // A number below n from the rules' generator.
        virtual int Below(int n) = 0;

    protected:
        ~Hero() = default;
    };

    // The map's turn, as the keeper leaves it: no appointment due, the look in at the place of one done (the day's
    // walks go on from here), or the action the keeper decided.
    enum class Turn { kNoneDue, kWalksGoOn, kAction };

    // A new run (or a re-seeded one): nothing noted.
    void Reset();
    // What holds for one day (or night) only starts again.
    void ForgetTheDay();
    // A new game day: the appointments whose last day is past are dropped.
    void OnDayStart(int day);
    // The main scene or the overlay changed.
    void OnScreenChange(int mainId, int overlayId);
    // The map's day-time gauge as the screen shows it (-1: none shown).
    void NoteGauge(int dayGauge);
    // A message read: the places and times it names are noted.
    void NoteWords(const std::string& text, int day);
    // The hero comes in at the entry of whichever place the place select's pick leads to.
    void OnPlaceSelect();
    // The place picked showed no map (a locked door turned the hero away): its appointments wait for another day.
    void CloseForTheDay(int place, bool night, int day);
    // On the place select: the place of the appointment due now when the list offers it; -1 when none is due or its
    // place is not offered (then closed for the day).
    int DuePlaceOffered(const std::set<int>& offered, const Hero& hero);
    // An appointment later today, not yet due.
    bool HasLater(const Hero& hero) const;
    // Tonight's words named this person or thing.
    bool IsNamedTonight(int id) const;
    // The walk to the one the words named came to no talk: they are worth one more try when in sight again (once
    // per place).
    void TryNamedOnceMore(int id);
    // The map's turn while an appointment is due (tonight's at night): the spot to stand on, the appointment kept at
    // its place, else the way there.
    Turn DecideMap(const PlayerView& view, Hero& hero, AutoplayAction& action);
    // On the way to an appointment elsewhere: the first way out in sight, else a look around for one.
    static AutoplayAction SetOff(const PlayerView& view, Hero& hero);

private:
    // Where and when the hero was told someone can be found (minutes from 14:00), until the last day it stands.
    struct Appointment {
        int place = 0;
        int from = 0;
        int to = 0;
        int lastDay = 0;
        bool waitOnly = false;
        bool visit = false;
        std::string look;
        int firstDay = 0;
        // Someone to meet at a time the words named (not "now", not a place to look round): a classmate.
        bool meeting = false;
        // The person or thing the words named (0: whoever is there).
        int who = 0;
        // The day a visit was made.
        int visitedDay = -1;
        // The day the place select did not offer the place (closed): no use trying again that day.
        int closedDay = -1;
        // Kept at night only, and the day's appointments by day only.
        bool tonight = false;
        // A spot on the floor to stand on: where it shows once the look from the entry is done ((0, 0): none).
        int spotX = 0;
        int spotY = 0;
        bool IsSpot() const { return spotX != 0 || spotY != 0; }
    };

    // The appointment due now (from its lead time to its end, today), null when none.
    Appointment* Due(const Hero& hero);
    bool IsDue(const Appointment& appointment, const Hero& hero) const;
    // One screen's scroll of a look at the corner an appointment names (a Notebook look character).
    static AutoplayAction LookTowards(const PlayerView& view, char direction);
    // On the way out to someone the words just sent the hero to: the one they name, when already in sight and not
    // yet talked to here.
    const PlayerTarget* NamedInSightOnTheWay(const PlayerView& view, const Appointment& due) const;
    // At the place of an appointment due now: look around, talk to whoever is there, else wait.
    AutoplayAction KeepAppointment(const PlayerView& view, Hero& hero);
    // Just in at the place of a spot to stand on that is due now: the look at it, then a click on the floor there
    // and the walk to it.
    bool StandOnSpot(const PlayerView& view, Hero& hero, AutoplayAction& action);

    std::vector<Appointment> mAppointments;
    // Minutes from 14:00 as the map's gauge showed them last.
    int mMinute = 0;
    // Who was talked to at the appointment's place since arriving there.
    std::set<int> mTalks;
    // Those met at their time who have had their second word since the hero came here.
    std::set<int> mSecondWords;
    // The named ones tried once more after a walk to them came to no talk (one more try each, per place).
    std::set<int> mRetries;
    int mPlace = -1;
    // The view is still the one the hero came in with (no click, look or scene since the place select): the looks
    // at spots on the floor start from it.
    bool mFromEntry = false;
    // The spot walked to last, while its walk lasts: a scene on the way is what the spot was for.
    std::tuple<int, int, int> mSpotWalk{-1, 0, 0};
    // The spots (place and screen point) where a scene has played: the words about them are done with.
    std::set<std::tuple<int, int, int>> mSpotsStood;
    // The place where the hero stood on a spot since coming in (-1: none): the looks from the entry are off now.
    int mStoodOnSpotIn = -1;
};
