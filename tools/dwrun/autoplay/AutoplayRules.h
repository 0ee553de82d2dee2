#pragma once
// AutoplayRules: how the autoplayer decides, from nothing but what a player sees (the main scene's id,
// the overlay's id and the click targets the screen offers), where to click next. Every pick among
// several targets comes from its own generator, so the same seed and the same screens give the same
// game. It only ever answers with a point one of the offered targets names, or with the spot on the floor that
// words read earlier named (Notebook.h, kept by AppointmentKeeper). Main thread only.

#include "game/shell/PlayerView.h"
#include "tools/dwrun/autoplay/AppointmentKeeper.h"
#include "tools/dwrun/autoplay/AutoplayAction.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

struct AutoplaySight {
    int mainId = -1;
    int overlayId = -1; // -1: none open
    PlayerView view;    // of the overlay when one is open, else of the main scene
};

class AutoplayRules : private AppointmentKeeper::Hero {
public:
    static constexpr int kLookAgainFrames = 4;
    // Map actions in a day (talks, walks, looks around) before it is ended from the menu, and how many more a
    // day may take by chance: the afternoon is long, and people keep to their timetables.
    static constexpr int kDayBudget = 40;
    static constexpr int kDayBudgetSpread = 4;
    static constexpr int kClickSettleFrames = 12;
    // A walk across the map to the picked person or exit before picking again.
    static constexpr int kWalkFrames = 420;
    // The longest walk to the one the words named, across a whole place: no other click meanwhile.
    static constexpr int kLongWalkFrames = 1200;
    // The walk to a spot on the floor the words named, before it is given up for the day (its scene cuts it short).
    static constexpr int kSpotWalkFrames = kLongWalkFrames;
    // A look around the map: the pointer rests at a screen edge this long (8 pixels a frame), at most
    // so many times on one visit.
    static constexpr int kScrollFrames = 60;
    static constexpr int kScrollsPerVisit = 18;
    // At night the look around a place is this short.
    static constexpr int kNightScrolls = 6;
    // Rounds of a look around (kScrollsPerVisit each, the square widening) while nobody and no way out is in sight.
    static constexpr int kLostScrollRounds = 3;
    // Talks in one place before the next exit is taken.
    static constexpr int kTalksPerVisit = 3;
    // Props touched in a day: most hand the hero an item, and a fourth item pushes the oldest out of his hands.
    static constexpr int kPropsPerDay = 2;
    // More props while on an errand: someone asked today for an item that none of the held ones was, so it is
    // still to be found; no more than the free hands that item window showed (none with full hands), so that
    // the errand pushes few held items out.
    static constexpr int kHands = 3;
    static constexpr int kErrandProps = 2;
    // Someone's ask for an item is remembered across days, like a player's note of an errand, for this many days.
    static constexpr int kErrandDays = 6;
    // A talk that was only words (no choice, no item window) is tried once more straight away now and then: some
    // people say more the second time.
    static constexpr int kTalkAgainOdds = 3;
    // On an evening day the map's time runs fast in holds this long once the day's walks are done, until the
    // gauge shows 17:30 (seven eighths of the day); then the school is walked again until the day ends itself.
    static constexpr int kFastForwardFrames = 120;
    static constexpr int kEveningGauge = PlayerView::kGaugeScale * 7 / 8;
    static constexpr int kEveningBudget = 40;
    // An appointment the hero read of (AppointmentKeeper) is set off for this many game minutes
    // ahead, and kept by waiting this many frames at a time between looks around.
    static constexpr int kAppointmentLead = 15;
    static constexpr int kAppointmentWaitFrames = 60;
    // Every day begins at the entrance hall's entry (place 11), as the player sees each morning.
    static constexpr int kDayStartPlace = 11;
    // The named classmates have ids below this; the school's extras and props lie above.
    static constexpr int kFirstExtraId = 100;
    // One step of a look at a named corner: half a look-around scroll (240 pixels).
    static constexpr int kLookFrames = kScrollFrames / 2;
    // The slot every day's result saves to.
    static constexpr int kSaveSlot = 1;
    // Times a lost game is taken up again from the last save before the run starts a new game instead.
    static constexpr int kRetriesAfterGameOver = 10;
    // The middle of the screen, about where the view keeps the hero.
    static constexpr int kViewCentreX = 320;
    static constexpr int kViewCentreY = 240;

    // The companion whose festival line a game keeps to, as its seed picks: their offers are accepted, the others'
    // offers to go round together turned down (kOther: an offer of no game's own line).
    enum class Line { kClassRep, kClimber, kOther };
    static Line LineOf(std::uint64_t seed);

    // loadSlot: the title loads that slot once instead of a new game (-1: never).
    AutoplayRules(std::uint64_t seed, int loadSlot);

    // Starts all decision state afresh from seed (a new game day when re-seeding daily).
    void Reseed(std::uint64_t seed);
    // A new game day: its budget of map actions and which in-game menus it opens.
    void OnDayStart();
    // The main scene or the overlay changed (per-screen memory starts again).
    void OnScreenChange(const AutoplaySight& sight);
    // The ending's script has been played: back on the title the extras come next, then the run stops.
    void NoteEnding() { mEndingSeen = true; }
    bool IsEndingSeen() const { return mEndingSeen; }
    // True for a minigame's winning policy, false for its losing one.
    bool ChooseMinigameWin();

    AutoplayAction Decide(const AutoplaySight& sight);

    int GetMapBudget() const { return mMapBudget; }
    // Lost games taken up again from the last save so far.
    int GetGameOvers() const { return mGameOvers; }
    bool IsEveningDay() const { return mEveningDay; }

    // The screen read and acted on, by these rules and their appointment keeper.
    // A named classmate (a face and a name the hero knows), not one of the school's extras or a prop.
    static bool IsClassmate(const PlayerTarget& target);
    // The target of the screen with this label and id, null when it is not offered.
    static const PlayerTarget* Find(const PlayerView& view, const std::string& label, int id);
    static AutoplayAction Click(const PlayerTarget& target, int settle = kClickSettleFrames);
    static AutoplayAction Wait(int frames = kLookAgainFrames);
    // The pointer rests on the screen edge that scrolls the view that way (0 left, 1 right, 2 up, 3 down) for
    // `frames`; against the map's border, where no edge is offered, a wait of `orWaitFrames` instead.
    static AutoplayAction Scroll(const PlayerView& view, int direction, int frames, int orWaitFrames);

private:
    // What holds for one day only (or one night) starts again: the talks, places, walks and looks of the day.
    void ForgetTheDay();
    AutoplayAction DecideTitle(const PlayerView& view);
    AutoplayAction DecideMap(const PlayerView& view);
    // At night: whoever tonight's words named, once and again after each find; else the nearest thing lying about
    // not yet touched tonight, else a short look around, else away by the nearest way out (looked for when none is
    // in sight).
    bool DecideNight(const PlayerView& view, AutoplayAction& action);
    // Tonight's words named this person or thing, and it was not talked to tonight since the last find.
    bool IsWorthAWordTonight(int id) const;
    // Whether the screen has the night look; the first look at it starts the night's own memory.
    bool NoteNight(const PlayerView& view);
    // The night's place visit is over (another place picked, or the game lost there): one where nothing was
    // found is remembered as fruitless for the list it was picked from.
    void NoteNightPlaceLeft();
    // The evening day's wait once its walks are done: a hold of the fast-forward, or the evening's walks.
    bool WaitForEvening(const PlayerView& view, AutoplayAction& action);
    AutoplayAction DecideMenu(const PlayerView& view);
    AutoplayAction DecideResult(const PlayerView& view);
    AutoplayAction DecideAdv(const PlayerView& view);
    AutoplayAction DecidePlaceSelect(const PlayerView& view);
    AutoplayAction DecideExtras(int sceneId, const PlayerView& view);
    // A talk on the map: counted against the day's budget (when it spends) and remembered for what follows it.
    AutoplayAction TalkTo(const PlayerTarget& target, bool spends = true) override;
    // A talk with the one the words named, who may stand far off after a look at their corner: waited for.
    AutoplayAction TalkToNamed(const PlayerTarget& target, bool spends) override;
    // The hero is still on the way to the one the words named (in sight, not talked to yet, not too long).
    bool IsWalkingToNamed(const PlayerView& view);
    // Someone who asked for an item today that was not held then, now that something has been picked up since.
    bool IsWorthAskingAgain(int id) const;
    // Someone asked for an item no held one was (today or on a recent day): the hero is looking for it.
    bool IsOnErrand() const;
    // Whether this prop may be touched now: a few a day, a few more on an errand; with full hands only on an
    // errand or when it is something never seen before (what someone gave to pass on is kept).
    bool MayTouchProp(int id) const override;
    // The props beyond the day's few that the errands allow (free hands, at most kErrandProps).
    int ErrandProps() const;
    // The script after a talk has ended: whether its item window found what was wanted.
    void SettleAsk();
    // The appointment keeper's view of the hero (AppointmentKeeper::Hero).
    int Day() const override { return mDay; }
    bool IsNight() const override { return mNight; }
    int Place() const override { return mPlace; }
    int LookSteps() const override { return mScreenScrolls; }
    int TakeLookStep() override { return mScreenScrolls++; }
    void StartLookAgain() override;
    // The look around a screen's spiral takes, in steps of `frames`.
    AutoplayAction LookAround(const PlayerView& view, int frames, int orWaitFrames) override;
    bool WasTalkedToToday(int id) const override { return mTalkedToday.count(id) != 0; }

    // A target of one kind picked by the generator; null when none is offered.
    const PlayerTarget* Pick(const PlayerView& view, PlayerTarget::Kind kind);
    const PlayerTarget* PickAny(const PlayerView& view);
    // The target of one kind nearest the middle of the screen (about where the hero stands) that `wanted` accepts;
    // null when none is offered.
    template <typename Wanted>
    static const PlayerTarget* Nearest(const PlayerView& view, PlayerTarget::Kind kind, Wanted wanted);
    // The scroll direction of a look around's step.
    int SpiralDirection(int step);
    // A bar of the choice window: for an offer of a festival line (the words just read and the bar's words show
    // it), the one that keeps to the game's line; else one picked by the generator.
    const PlayerTarget* PickChoice(const PlayerView& view);
    // A choice bar other than this one (the one that says no to an offer of two bars).
    static const PlayerTarget* FirstOtherBar(const PlayerView& view, const PlayerTarget& bar);
    // An item of the item window not yet handed on this screen; the cancel entry once all were tried.
    const PlayerTarget* PickItem(const PlayerView& view);
    int Below(int n) override;

    std::mt19937_64 mRandom;
    int mLoadSlot;
    Line mLine;
    bool mLoadTried = false;
    // A game has been started or loaded from the title and has not reached its ending.
    bool mInGame = false;
    // The title after a lost game: the load panel takes the last save next.
    bool mReloading = false;
    int mGameOvers = 0;
    // Kept across lost games: for each list of places the night's place select offered, the places picked from it
    // where nothing was found; and the night's place visit under way.
    std::map<std::set<int>, std::set<int>> mNightFruitless;
    struct NightVisit {
        std::set<int>* fruitless = nullptr;
        int place = -1;
        bool found = false;
    };
    NightVisit mNightVisit;
    bool mEndingSeen = false;
    std::set<int> mExtrasVisited;
    int mLevel = 0;

    // The game days begun in this run (for how long an errand is remembered).
    int mDay = 0;
    // Props touched in the run, and how many things the hero holds as the last item window showed them, plus
    // the props touched since (a prop mostly hands over an item).
    int mPickups = 0;
    int mHeld = 0;
    std::set<int> mTouched;
    AppointmentKeeper mAppointments;
    // The words the screen showed last (a message is read once, however long it stays).
    std::string mLastWords;

    // Per day.
    int mMapBudget = 0;
    bool mWantsSettings = false;
    bool mWantsCharacters = false;
    bool mWantsMails = false;
    bool mSavedToday = false;
    // Who was talked to today: someone new is more worth a walk.
    std::set<int> mTalkedToday;
    // The places picked on the place select today, and whether the day's first step leaves the place.
    std::set<int> mPlacesToday;
    // The places the place select offered the last time today (or tonight).
    std::set<int> mPlacesOffered;
    // The place of an appointment picked on the place select whose map has not shown since (-1: none).
    int mPlaceUnreached = -1;
    // In the evening: the places picked before it that day.
    std::set<int> mDayPlaces;
    bool mRoamFirst = false;
    // Talks since the place select.
    int mVisitTalks = 0;
    // An evening day: the map plays on into the evening instead of the day being ended from the menu.
    bool mEveningDay = false;
    bool mEvening = false;
    // The night after the day has begun (its first look seen).
    bool mNight = false;
    // Tonight's words pick the places to go (else the places are picked as by day).
    bool mHeedTonight = true;
    // At night: the finds counted (mPickups) when each one was last talked to.
    std::map<int, int> mNightTalks;
    // Per visit of the map: the day's end was refused (its button hidden), so the map plays on.
    bool mDayEndRefused = false;
    // Per screen.
    int mScreenClicks = 0;
    int mScreenScrolls = 0;
    // The first turn of this visit's look around (-1: not looked yet).
    int mSpiralStart = -1;
    std::set<int> mItemsTried;

    // An item window nobody's held item pleased: the asker (the person whose talk opened it) is worth another
    // talk once something new has been picked up (a prop touched), and their place worth going back to; kept
    // for kErrandDays days.
    struct Ask {
        int place = -1;
        int pickups = 0;
        // The hero's free hands that the item window showed.
        int freeHands = 0;
        int day = 0;
    };
    std::map<int, Ask> mAsked;
    int mPickupsToday = 0;
    // The place last picked on the place select today (at first the place every day begins in).
    int mPlace = kDayStartPlace;
    // The person or prop of the last talk, until the map is back; whether its script opened an item window
    // and whether that window was left with the cancel entry.
    int mTalkId = -1;
    bool mTalkAsked = false;
    bool mTalkCancelled = false;
    bool mTalkChose = false;
    int mTalkFreeHands = 0;
    // The talk was on the day's budget (not itself the word more after words only).
    bool mTalkSpent = true;
    // The one whose last talk was only words (-1: none), until the next decision on the map.
    int mPlainTalk = -1;
    // The one the words named whom the hero is walking up to (-1: none), and the frames waited for it so far.
    int mWalkTo = -1;
    int mWalkWaited = 0;
};
