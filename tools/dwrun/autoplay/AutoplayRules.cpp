#include "tools/dwrun/autoplay/AutoplayRules.h"

#include "game/world/SceneRequest.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using Kind = PlayerTarget::Kind;

// What the screens' buttons mean to a player (the results and GUI ids the screens report).
namespace title {
constexpr int kNewGame = 1, kLoad = 2, kExtras = 3, kQuitStay = 2;
constexpr int kDecideNames = 6;
constexpr int kExtrasSettings = 1, kExtrasAlbum = 2, kExtrasRecollection = 3, kExtrasMusic = 4, kExtrasBack = 5;
constexpr int kSettingsCancel = 15;
} // namespace title
namespace menu {
constexpr int kSettings = 0, kCharacters = 1, kMails = 2, kEndDay = 3, kToTitle = 4, kClose = 5;
constexpr int kEndDayYes = 6, kTitleNo = 9;
} // namespace menu
namespace result {
constexpr int kSave = 3, kEndDay = 4, kYes = 1;
constexpr int kSaveClose = 30, kSaveYes = 31;
} // namespace result
constexpr int kPanelClose = 0;
constexpr int kExtrasBack = 0;
constexpr int kFirstTrack = 4;
// The item window's entry that hands nothing over.
constexpr int kCancelItem = 1;

// Offers of a festival line, as their words show them: a phrase of the asking message, whose line the offer
// belongs to, the words on the bar that says yes, whether it is to go round the school together, and whether the
// line's game says yes at once (another line's game answers an offer not to go round together as it comes). Only
// one can walk with the hero, and the class rep's festival gathering waits until nobody does. The climber asks from
// the first days on: a yes at once takes the hero along her round to the corridor's closing before its people have
// joined, so her game answers her as it comes and only never lets another take her place.
struct Offer {
    std::string_view asked;
    AutoplayRules::Line line;
    std::string_view yes;
    bool walkTogether;
    bool yesAtOnce;
};
constexpr Offer kOffers[] = {
    {"君に仕切ってもらえないかな", AutoplayRules::Line::kClassRep, "引き受ける", false, true},
    {"僕もいっしょに回", AutoplayRules::Line::kClassRep, "いっしょに行こう", true, true},
    {"学校の中を見て回らない", AutoplayRules::Line::kClimber, "いっしょに行く", true, false},
    {"いっしょに見て回ろうよ", AutoplayRules::Line::kClimber, "いっしょに行く", true, false},
    {"いっしょに回ってもいい", AutoplayRules::Line::kOther, "いっしょに回る", true, true},
    // The class rep's festival wants every helper: his game takes in whoever asks to join. Object 24's second
    // ask follows only a first that was put off.
    {"わたしも入れてもらえるかな", AutoplayRules::Line::kClassRep, "もちろん", false, true},
    {"この前の話、考えてくれた", AutoplayRules::Line::kClassRep, "いっしょに行こう", false, true},
};

constexpr int kLogoSettle = 40;
constexpr int kMessageSettle = 10;
constexpr int kMenuSettle = 20;
constexpr int kEmptyMapWait = 30;

} // namespace

AutoplayRules::AutoplayRules(std::uint64_t seed, int loadSlot)
    : mRandom(seed), mLoadSlot(loadSlot), mLine(LineOf(seed)) {
    Reseed(seed);
}

AutoplayRules::Line AutoplayRules::LineOf(std::uint64_t seed) {
    // Read off the seed, not drawn: the days' picks stay as they were, and the line holds for the whole game
    // while the generator is re-seeded every day.
    return ((seed >> 29) & 1) == 0 ? Line::kClassRep : Line::kClimber;
}

void AutoplayRules::Reseed(std::uint64_t seed) {
    mRandom.seed(seed);
    mLevel = Below(2);
    mMapBudget = 0;
    mWantsSettings = mWantsCharacters = mWantsMails = false;
    mRoamFirst = false;
    mEveningDay = false;
    mScreenClicks = 0;
    mScreenScrolls = 0;
    mSpiralStart = -1;
    mItemsTried.clear();
    mAsked.clear();
    mDay = 0;
    mPickups = 0;
    mHeld = 0;
    mTouched.clear();
    mAppointments.Reset();
    mLastWords.clear();
    ForgetTheDay();
}

void AutoplayRules::ForgetTheDay() {
    mSavedToday = false;
    mDayEndRefused = false;
    mTalkedToday.clear();
    mPlacesToday.clear();
    mPlacesOffered.clear();
    mDayPlaces.clear();
    mVisitTalks = 0;
    mEvening = false;
    mNight = false;
    mNightTalks.clear();
    mPlaceUnreached = -1;
    mAppointments.ForgetTheDay();
    mPickupsToday = 0;
    mPlace = kDayStartPlace;
    mTalkId = -1;
    mTalkAsked = mTalkCancelled = mTalkChose = false;
    mPlainTalk = -1;
    mWalkTo = -1;
}

int AutoplayRules::Below(int n) {
    return n <= 1 ? 0 : static_cast<int>(mRandom() % static_cast<std::uint64_t>(n));
}

void AutoplayRules::OnDayStart() {
    ForgetTheDay();
    // A few talks and walks, then the day is ended from the menu; on some days the first step leaves the place
    // the day starts in (mostly), so that the people further away are met too.
    mMapBudget = kDayBudget + Below(kDayBudgetSpread);
    mRoamFirst = Below(3) != 0;
    // Now and then a look at the in-game menu's screens, leaving them as they were.
    mWantsSettings = Below(4) == 0;
    mWantsCharacters = Below(4) == 0;
    mWantsMails = Below(4) == 0;
    // Some days are played on into the evening, when some people are elsewhere and answer otherwise.
    mEveningDay = Below(3) == 0;
    ++mDay;
    // Errands older than a few days are given up: whatever was wanted did not turn up.
    for (auto ask = mAsked.begin(); ask != mAsked.end();)
        ask = mDay - ask->second.day > kErrandDays ? mAsked.erase(ask) : std::next(ask);
    mAppointments.OnDayStart(mDay);
}

void AutoplayRules::OnScreenChange(const AutoplaySight& sight) {
    mScreenClicks = 0;
    mScreenScrolls = 0;
    mSpiralStart = -1;
    if (sight.mainId == SceneId::kPlaceSelect)
        mVisitTalks = 0;
    mItemsTried.clear();
    if (sight.mainId != SceneId::kRealTime && sight.overlayId < 0)
        mDayEndRefused = false;
    if (sight.mainId == SceneId::kRealTime && sight.overlayId < 0)
        SettleAsk();
    mAppointments.OnScreenChange(sight.mainId, sight.overlayId);
}

void AutoplayRules::SettleAsk() {
    // Asked and not pleased: worth another talk after the next find. Pleased, or nothing asked this time: done.
    if (mTalkId >= 0) {
        if (mTalkAsked && mTalkCancelled)
            mAsked[mTalkId] = Ask{mPlace, mPickups, mTalkFreeHands, mDay};
        else
            mAsked.erase(mTalkId);
        if (mTalkAsked && !mTalkCancelled)
            mHeld = std::max(mHeld - 1, 0);
        mPlainTalk = !mTalkAsked && !mTalkChose && mTalkSpent ? mTalkId : -1;
    }
    mTalkId = -1;
    mTalkAsked = mTalkCancelled = mTalkChose = false;
    mWalkTo = -1;
}

bool AutoplayRules::IsOnErrand() const {
    return !mAsked.empty();
}

bool AutoplayRules::MayTouchProp(int id) const {
    if (mPickupsToday >= kPropsPerDay + ErrandProps())
        return false;
    return mHeld < kHands || IsOnErrand() || mTouched.count(id) == 0;
}

int AutoplayRules::ErrandProps() const {
    int props = 0;
    for (const auto& [id, ask] : mAsked)
        props = std::max(props, std::min(ask.freeHands, kErrandProps));
    return props;
}

bool AutoplayRules::IsWorthAskingAgain(int id) const {
    const auto ask = mAsked.find(id);
    return ask != mAsked.end() && mPickups > ask->second.pickups;
}

AutoplayAction AutoplayRules::TalkTo(const PlayerTarget& target, bool spends) {
    if (spends && !mDayEndRefused)
        --mMapBudget;
    // Touching things is how a player comes by items; what was touched today already has nothing more to hand.
    if (target.kind == Kind::kProp && mTalkedToday.count(target.id) == 0) {
        ++mPickupsToday;
        ++mPickups;
        mHeld = std::min(mHeld + 1, kHands);
        mTouched.insert(target.id);
    }
    mTalkedToday.insert(target.id);
    if (mNight)
        mNightTalks[target.id] = mPickups;
    ++mVisitTalks;
    mTalkId = target.id;
    mTalkAsked = mTalkCancelled = mTalkChose = false;
    mTalkSpent = spends;
    mPlainTalk = -1;
    // Asked again only after the next find, whether or not this talk comes about.
    if (const auto ask = mAsked.find(target.id); ask != mAsked.end())
        ask->second.pickups = mPickups;
    return Click(target, kWalkFrames);
}

AutoplayAction AutoplayRules::TalkToNamed(const PlayerTarget& target, bool spends) {
    mWalkTo = target.id;
    mWalkWaited = 0;
    return TalkTo(target, spends);
}

bool AutoplayRules::IsWalkingToNamed(const PlayerView& view) {
    if (mWalkTo < 0 || mTalkId != mWalkTo || mWalkWaited >= kLongWalkFrames || Find(view, "map", mWalkTo) == nullptr) {
        // No talk came of the walk (the one named ran on out of reach): worth one more try when in sight again.
        if (mWalkTo >= 0 && mTalkId == mWalkTo)
            mAppointments.TryNamedOnceMore(mWalkTo);
        mWalkTo = -1;
        return false;
    }
    mWalkWaited += kAppointmentWaitFrames;
    return true;
}

bool AutoplayRules::ChooseMinigameWin() {
    return Below(2) == 0;
}

bool AutoplayRules::IsClassmate(const PlayerTarget& target) {
    return target.kind == Kind::kPerson && target.id < kFirstExtraId;
}

const PlayerTarget* AutoplayRules::Find(const PlayerView& view, const std::string& label, int id) {
    for (const PlayerTarget& target : view.targets)
        if (target.label == label && target.id == id)
            return &target;
    return nullptr;
}

const PlayerTarget* AutoplayRules::Pick(const PlayerView& view, Kind kind) {
    std::vector<const PlayerTarget*> offered;
    for (const PlayerTarget& target : view.targets)
        if (target.kind == kind)
            offered.push_back(&target);
    if (offered.empty())
        return nullptr;
    return offered[static_cast<std::size_t>(Below(static_cast<int>(offered.size())))];
}

const PlayerTarget* AutoplayRules::PickAny(const PlayerView& view) {
    if (view.targets.empty())
        return nullptr;
    return &view.targets[static_cast<std::size_t>(Below(static_cast<int>(view.targets.size())))];
}

AutoplayAction AutoplayRules::Click(const PlayerTarget& target, int settle) {
    return AutoplayAction{AutoplayAction::Kind::kClick, target.x, target.y, target.button, settle};
}

AutoplayAction AutoplayRules::Wait(int frames) {
    return AutoplayAction{AutoplayAction::Kind::kWait, 0, 0, 0, frames};
}

AutoplayAction AutoplayRules::Decide(const AutoplaySight& sight) {
    const PlayerView& view = sight.view;
    if (view.targets.empty())
        return Wait();
    AutoplayAction action;
    if (sight.overlayId >= 0) {
        switch (sight.overlayId) {
        case SceneId::kInterruptMenu:
            action = DecideMenu(view);
            break;
        case SceneId::kConfig:
            action = Wait();
            if (const PlayerTarget* cancel = Find(view, "settings", title::kSettingsCancel))
                action = Click(*cancel, kMenuSettle);
            break;
        case SceneId::kRireki:
        case SceneId::kCharaInfo:
            action = Wait();
            if (!view.targets.empty() && view.targets.front().id == kPanelClose)
                action = Click(view.targets.front(), kMenuSettle);
            break;
        default:
            action = Wait();
            if (const PlayerTarget* any = PickAny(view))
                action = Click(*any);
            break;
        }
    } else {
        switch (sight.mainId) {
        case SceneId::kLogo:
            action = Wait();
            if (const PlayerTarget* anywhere = Pick(view, Kind::kAnywhere))
                action = Click(*anywhere, kLogoSettle);
            break;
        case SceneId::kTitle:
            action = DecideTitle(view);
            break;
        case SceneId::kAdv:
            action = DecideAdv(view);
            break;
        case SceneId::kRealTime:
            action = DecideMap(view);
            break;
        case SceneId::kPlaceSelect:
            action = DecidePlaceSelect(view);
            break;
        case SceneId::kResult:
            action = DecideResult(view);
            break;
        case SceneId::kKaisou:
        case SceneId::kMusicMode:
        case SceneId::kAlbum:
            action = DecideExtras(sight.mainId, view);
            break;
        default:
            // A screen without rules of its own (a stand-in): any offered target.
            action = Wait();
            if (const PlayerTarget* any = PickAny(view))
                action = Click(*any);
            break;
        }
    }
    if (action.kind == AutoplayAction::Kind::kClick)
        ++mScreenClicks;
    return action;
}

AutoplayAction AutoplayRules::Scroll(const PlayerView& view, int direction, int frames, int orWaitFrames) {
    for (const PlayerTarget& target : view.targets)
        if (target.kind == Kind::kScroll && target.id == direction)
            return AutoplayAction{AutoplayAction::Kind::kHover, target.x, target.y, 0, frames};
    return Wait(orWaitFrames);
}

AutoplayAction AutoplayRules::LookAround(const PlayerView& view, int frames, int orWaitFrames) {
    return Scroll(view, SpiralDirection(mScreenScrolls++), frames, orWaitFrames);
}

void AutoplayRules::StartLookAgain() {
    mScreenScrolls = 0;
    mSpiralStart = -1;
}

AutoplayAction AutoplayRules::DecideTitle(const PlayerView& view) {
    const PlayerTarget* target = nullptr;
    if (!view.targets.empty() && view.targets.front().label == "title-main") {
        // Back on the title without an ending: the game was lost (caught at night). Like a player, the last
        // save is loaded and the day tried again, a few times.
        if (mInGame && !mEndingSeen) {
            mInGame = false;
            NoteNightPlaceLeft();
            if (mGameOvers < kRetriesAfterGameOver) {
                ++mGameOvers;
                mReloading = true;
            }
        }
        if (mReloading) {
            target = Find(view, "title-main", title::kLoad);
        } else if (mLoadSlot >= 0 && !mLoadTried) {
            target = Find(view, "title-main", title::kLoad);
            mLoadTried = true;
        } else if (mEndingSeen) {
            if (mExtrasVisited.size() >= 3)
                return AutoplayAction{AutoplayAction::Kind::kStop, 0, 0, 0, 0};
            target = Find(view, "title-main", title::kExtras);
        }
        if (target == nullptr && !mEndingSeen)
            target = Find(view, "title-main", title::kNewGame);
        if (target != nullptr && !mEndingSeen)
            mInGame = true;
    } else if (Find(view, "load", -1) != nullptr) {
        target = Find(view, "load", mReloading ? kSaveSlot : mLoadSlot);
        mReloading = false;
        if (target == nullptr)
            target = Find(view, "load", -1);
    } else if (!view.targets.empty() && view.targets.front().label == "name-entry") {
        target = Find(view, "name-entry", title::kDecideNames);
    } else if (!view.targets.empty() && view.targets.front().label == "title-level") {
        target = Find(view, "title-level", 1 + mLevel);
    } else if (!view.targets.empty() && view.targets.front().label == "title-extras") {
        constexpr int kOrder[] = {title::kExtrasRecollection, title::kExtrasMusic, title::kExtrasAlbum};
        if (mEndingSeen) {
            for (const int extra : kOrder) {
                if (mExtrasVisited.count(extra) == 0 && (target = Find(view, "title-extras", extra)) != nullptr) {
                    mExtrasVisited.insert(extra);
                    break;
                }
            }
        }
        if (target == nullptr)
            target = Find(view, "title-extras", title::kExtrasBack);
    } else if (Find(view, "settings", title::kSettingsCancel) != nullptr) {
        target = Find(view, "settings", title::kSettingsCancel);
    } else if (Find(view, "title-quit", title::kQuitStay) != nullptr) {
        target = Find(view, "title-quit", title::kQuitStay);
    }
    (void)title::kExtrasSettings;
    return target != nullptr ? Click(*target, kMenuSettle) : Wait();
}

AutoplayAction AutoplayRules::DecideAdv(const PlayerView& view) {
    if (!view.text.empty() && view.text != mLastWords) {
        mLastWords = view.text;
        mAppointments.NoteWords(view.text, mDay);
    }
    if (view.HasWindow("choice")) {
        if (const PlayerTarget* choice = PickChoice(view)) {
            mTalkChose = true;
            return Click(*choice, kMenuSettle);
        }
    } else if (view.HasWindow("item")) {
        if (const PlayerTarget* item = PickItem(view)) {
            mTalkAsked = true;
            mTalkFreeHands = kHands;
            for (const PlayerTarget& held : view.targets)
                if (held.kind == Kind::kItem && held.id != kCancelItem)
                    --mTalkFreeHands;
            // The window shows what the hero holds; a thing handed over and taken leaves his hands.
            mHeld = kHands - mTalkFreeHands;
            if (item->id == kCancelItem)
                mTalkCancelled = true;
            return Click(*item, kMenuSettle);
        }
    } else if (const PlayerTarget* anywhere = Pick(view, Kind::kAnywhere)) {
        return Click(*anywhere, kMessageSettle);
    }
    return Wait();
}

const PlayerTarget* AutoplayRules::PickChoice(const PlayerView& view) {
    // Drawn for every choice, also one the line answers: the day's later picks come out as they would.
    const PlayerTarget* picked = Pick(view, Kind::kChoice);
    for (const Offer& offer : kOffers) {
        if (mLastWords.find(offer.asked) == std::string::npos)
            continue;
        const auto yes = std::find_if(view.targets.begin(), view.targets.end(), [&offer](const PlayerTarget& bar) {
            return bar.kind == Kind::kChoice && bar.text == offer.yes;
        });
        if (yes == view.targets.end())
            continue;
        // The game's own line is taken up and every other offer to walk along turned down: whoever is said yes
        // to last walks with the hero, and the line's companion would be let go. Another line's other asks are
        // answered as they come.
        if (offer.line == mLine)
            return offer.yesAtOnce ? &*yes : picked;
        return offer.walkTogether ? FirstOtherBar(view, *yes) : picked;
    }
    return picked;
}

const PlayerTarget* AutoplayRules::FirstOtherBar(const PlayerView& view, const PlayerTarget& bar) {
    for (const PlayerTarget& target : view.targets)
        if (target.kind == Kind::kChoice && &target != &bar)
            return &target;
    return &bar;
}

const PlayerTarget* AutoplayRules::PickItem(const PlayerView& view) {
    // A script that wants one item asks again after a wrong one: each held item is tried once, in a seeded
    // order, before the window is left with the cancel entry.
    std::vector<const PlayerTarget*> untried;
    const PlayerTarget* cancel = nullptr;
    for (const PlayerTarget& target : view.targets) {
        if (target.kind != Kind::kItem)
            continue;
        if (target.id == kCancelItem)
            cancel = &target;
        else if (mItemsTried.count(target.id) == 0)
            untried.push_back(&target);
    }
    if (untried.empty())
        return cancel != nullptr ? cancel : Pick(view, Kind::kItem);
    const PlayerTarget* item = untried[static_cast<std::size_t>(Below(static_cast<int>(untried.size())))];
    mItemsTried.insert(item->id);
    return item;
}

bool AutoplayRules::NoteNight(const PlayerView& view) {
    const bool night = view.HasWindow("night");
    if (night && !mNight) {
        // The school after dark is another place: everything in it is new.
        mNight = true;
        // A night not lost yet is a first try: like a minigame's first play, the seed picks whether its words are
        // heeded. Taken up again after a loss, they are.
        mHeedTonight = mGameOvers > 0 || Below(2) == 0;
        mPlacesToday.clear();
        mPlacesOffered.clear();
        mTalkedToday.clear();
    }
    return night;
}

AutoplayAction AutoplayRules::DecidePlaceSelect(const PlayerView& view) {
    const bool night = NoteNight(view);
    // Whichever place is picked, the hero comes in at its entry.
    mAppointments.OnPlaceSelect();
    NoteNightPlaceLeft();
    // The place picked for an appointment showed no map before this list came back (a locked door turned the hero
    // away): its appointments wait for another day.
    if (mPlaceUnreached >= 0)
        mAppointments.CloseForTheDay(mPlaceUnreached, night, mDay);
    mPlaceUnreached = -1;
    // Back to someone who asked for an item once something has been picked up; else a place not yet picked
    // today first: the day sees more of the school.
    std::vector<const PlayerTarget*> places;
    std::vector<const PlayerTarget*> fresh;
    std::vector<const PlayerTarget*> revisits;
    std::vector<const PlayerTarget*> askers;
    // A place the list did not offer the last time (opened since) is the first worth a look.
    std::vector<const PlayerTarget*> opened;
    std::set<int> offered;
    for (const PlayerTarget& target : view.targets) {
        if (target.kind != Kind::kButton)
            continue;
        places.push_back(&target);
        offered.insert(target.id);
        if (!mPlacesOffered.empty() && mPlacesOffered.count(target.id) == 0)
            opened.push_back(&target);
        if (mPlacesToday.count(target.id) == 0) {
            fresh.push_back(&target);
            // In the evening the places of the day's walks come first: what has changed there since?
            if (mDayPlaces.count(target.id) != 0)
                revisits.push_back(&target);
        }
        for (const auto& [id, ask] : mAsked)
            if (ask.place == target.id && IsWorthAskingAgain(id)) {
                askers.push_back(&target);
                break;
            }
    }
    // An appointment due now (tonight's at night, if heeded) comes before everything; one whose place the list does
    // not offer waits for another day.
    if (const int due = night && !mHeedTonight ? -1 : mAppointments.DuePlaceOffered(offered, *this); due >= 0) {
        for (const PlayerTarget* candidate : places) {
            if (candidate->id == due) {
                mPlacesOffered = std::move(offered);
                mPlacesToday.insert(candidate->id);
                mPlace = candidate->id;
                mPlaceUnreached = candidate->id;
                return Click(*candidate, kMenuSettle);
            }
        }
    }
    std::vector<const PlayerTarget*> from = !askers.empty()     ? askers
                                            : !opened.empty()   ? opened
                                            : !revisits.empty() ? revisits
                                            : fresh.empty()     ? places
                                                                : fresh;
    // At night the places that had nothing, the last time this list was offered (a night lost and taken up
    // again), come last.
    std::set<int>* fruitlessTonight = night ? &mNightFruitless[offered] : nullptr;
    if (fruitlessTonight != nullptr) {
        const std::set<int>& fruitless = *fruitlessTonight;
        const auto untried = [&fruitless](const std::vector<const PlayerTarget*>& list) {
            std::vector<const PlayerTarget*> kept;
            for (const PlayerTarget* candidate : list)
                if (fruitless.count(candidate->id) == 0)
                    kept.push_back(candidate);
            return kept;
        };
        std::vector<const PlayerTarget*> kept = untried(from);
        if (kept.empty())
            kept = untried(places);
        // Every place had nothing: another round, as people walk about at night and may have come since.
        if (kept.empty()) {
            fruitlessTonight->clear();
            kept = places;
        }
        from = std::move(kept);
    }
    mPlacesOffered = std::move(offered);
    if (from.empty())
        return Wait();
    const PlayerTarget* place = from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
    mPlacesToday.insert(place->id);
    mPlace = place->id;
    if (fruitlessTonight != nullptr)
        mNightVisit = NightVisit{fruitlessTonight, place->id, false};
    return Click(*place, kMenuSettle);
}

void AutoplayRules::NoteNightPlaceLeft() {
    if (mNightVisit.fruitless != nullptr && !mNightVisit.found)
        mNightVisit.fruitless->insert(mNightVisit.place);
    mNightVisit = NightVisit{};
}

bool AutoplayRules::WaitForEvening(const PlayerView& view, AutoplayAction& action) {
    if (!mEveningDay || mEvening || view.dayGauge < 0)
        return false;
    if (view.dayGauge >= kEveningGauge) {
        // The evening's walks: everyone and every place is worth a look again.
        mEvening = true;
        mMapBudget = kEveningBudget;
        mTalkedToday.clear();
        mDayPlaces = std::move(mPlacesToday);
        mPlacesToday.clear();
        mScreenScrolls = 0;
        mSpiralStart = -1;
        return false;
    }
    const PlayerTarget* hold = Pick(view, Kind::kHold);
    if (hold == nullptr)
        return false;
    action = AutoplayAction{AutoplayAction::Kind::kHold, hold->x, hold->y, hold->button, kFastForwardFrames};
    return true;
}

int AutoplayRules::SpiralDirection(int step) {
    // Scroll ids: 0 left, 1 right, 2 up, 3 down; a turn goes right, down, left, up.
    constexpr int kTurns[] = {1, 3, 0, 2};
    if (mSpiralStart < 0)
        mSpiralStart = Below(4);
    // Legs of 1, 1, 2, 2, 3, 3, ... steps, three times as many across as up and down: the maps are twice as wide on
    // screen as they are high.
    int leg = 0;
    for (int length = 1, left = step;; ++leg) {
        const int steps = kTurns[(mSpiralStart + leg) % 4] < 2 ? 3 * length : length;
        if (left < steps)
            break;
        left -= steps;
        if (leg % 2 == 1)
            ++length;
    }
    return kTurns[(mSpiralStart + leg) % 4];
}

template <typename Wanted>
const PlayerTarget* AutoplayRules::Nearest(const PlayerView& view, Kind kind, Wanted wanted) {
    const PlayerTarget* nearest = nullptr;
    long best = 0;
    for (const PlayerTarget& target : view.targets) {
        if (target.kind != kind || !wanted(target))
            continue;
        const long dx = target.x - kViewCentreX;
        const long dy = target.y - kViewCentreY;
        if (nearest == nullptr || dx * dx + dy * dy < best) {
            nearest = &target;
            best = dx * dx + dy * dy;
        }
    }
    return nearest;
}

bool AutoplayRules::IsWorthAWordTonight(int id) const {
    const bool named = mAppointments.IsNamedTonight(id);
    const auto talk = mNightTalks.find(id);
    return named && (talk == mNightTalks.end() || talk->second < mPickups);
}

bool AutoplayRules::DecideNight(const PlayerView& view, AutoplayAction& action) {
    // Whoever tonight's words named: someone met may want what has been found since.
    for (const PlayerTarget& target : view.targets)
        if ((target.kind == Kind::kPerson || target.kind == Kind::kProp) && IsWorthAWordTonight(target.id)) {
            action = TalkToNamed(target, false);
            return true;
        }
    const PlayerTarget* nearest =
        Nearest(view, Kind::kProp, [this](const PlayerTarget& target) { return mTalkedToday.count(target.id) == 0; });
    if (nearest != nullptr) {
        mNightVisit.found = true;
        action = TalkTo(*nearest, false);
        return true;
    }
    // Nothing here: a short look around, then on to another place before whoever is about comes up.
    if (mScreenScrolls < kNightScrolls) {
        for (const PlayerTarget& target : view.targets)
            if (target.kind == Kind::kScroll && target.id == SpiralDirection(mScreenScrolls)) {
                ++mScreenScrolls;
                action = AutoplayAction{AutoplayAction::Kind::kHover, target.x, target.y, 0, kScrollFrames};
                return true;
            }
        ++mScreenScrolls;
        action = Wait(kLookAgainFrames);
        return true;
    }
    // Out by the nearest way, else a look on for one: whoever is about walks after the one who walks with the hero,
    // and every moment spent in a place gives him the time to come up.
    const PlayerTarget* exit = Nearest(view, Kind::kExit, [](const PlayerTarget&) { return true; });
    // No way out in sight: a look around for one, in half steps: between two views a whole step apart lies a band
    // of rows that never comes into the play area, and a way out there would never be seen.
    action = exit != nullptr ? Click(*exit, kWalkFrames) : LookAround(view, kLookFrames, kLookFrames);
    return true;
}

AutoplayAction AutoplayRules::DecideMap(const PlayerView& view) {
    mAppointments.NoteGauge(view.dayGauge);
    mPlaceUnreached = -1;
    // The night look: the school after dark, where the day's end is not the player's to choose and someone is
    // about; the things lying around are what a player looks for then, quickly.
    const bool night = NoteNight(view);
    // On the way to the one the words named, while still in sight: another click would turn the walk aside.
    if (IsWalkingToNamed(view))
        return Wait(kAppointmentWaitFrames);
    // An appointment (tonight's at night): kept at its place, else the way there; one later today keeps the day going.
    AutoplayAction keep;
    switch (mAppointments.DecideMap(view, *this, keep)) {
    case AppointmentKeeper::Turn::kAction:
        return keep;
    case AppointmentKeeper::Turn::kNoneDue:
        if (mMapBudget <= 0 && mAppointments.HasLater(*this))
            if (const PlayerTarget* hold = Pick(view, Kind::kHold))
                return AutoplayAction{AutoplayAction::Kind::kHold, hold->x, hold->y, hold->button, kFastForwardFrames};
        break;
    case AppointmentKeeper::Turn::kWalksGoOn:
        break;
    }
    if (mMapBudget <= 0 && !mDayEndRefused) {
        AutoplayAction wait;
        if (WaitForEvening(view, wait))
            return wait;
    }
    if (night) {
        AutoplayAction action;
        if (DecideNight(view, action))
            return action;
    }
    if (mMapBudget > 0 || mDayEndRefused || night) {
        std::vector<const PlayerTarget*> talks;
        std::vector<const PlayerTarget*> exits;
        std::vector<const PlayerTarget*> scrolls;
        // Few props a day (kPropsPerDay), a few more while on an errand; one touched today already is no new find.
        const bool onErrand = IsOnErrand();
        for (const PlayerTarget& target : view.targets) {
            if (target.kind == Kind::kPerson ||
                (target.kind == Kind::kProp && (MayTouchProp(target.id) || mTalkedToday.count(target.id) != 0)))
                talks.push_back(&target);
            else if (target.kind == Kind::kExit)
                exits.push_back(&target);
            else if (target.kind == Kind::kScroll)
                scrolls.push_back(&target);
        }
        const auto pick = [this](const std::vector<const PlayerTarget*>& from) -> const PlayerTarget& {
            return *from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
        };
        // The evening is short: a quicker look, and on to the next place. With nobody and no way out in sight the
        // look goes on further around, rather than the day ending in an empty corner.
        const int scrollLimit = talks.empty() && exits.empty() ? kScrollsPerVisit * kLostScrollRounds
                                : mEvening                     ? kScrollsPerVisit / 2
                                                               : kScrollsPerVisit;
        const bool mayScroll = !scrolls.empty() && mScreenScrolls < scrollLimit;
        // Someone new today first, people before props: props mostly hand out items, and a fourth item pushes
        // the oldest out of the hero's hands.
        std::vector<const PlayerTarget*> newPeople;
        std::vector<const PlayerTarget*> newProps;
        const PlayerTarget* asker = nullptr;
        for (const PlayerTarget* talk : talks) {
            if (mTalkedToday.count(talk->id) == 0)
                (talk->kind == Kind::kPerson ? newPeople : newProps).push_back(talk);
            if (asker == nullptr && IsWorthAskingAgain(talk->id))
                asker = talk;
        }
        // On an errand the things about are as worth a look as the people.
        std::vector<const PlayerTarget*> newTalks = newPeople.empty() ? newProps : newPeople;
        if (onErrand && !newPeople.empty())
            newTalks.insert(newTalks.end(), newProps.begin(), newProps.end());
        const auto talkTo = [this](const PlayerTarget& target) { return TalkTo(target); };
        // Whoever asked for an item earlier today gets what has been picked up since.
        if (asker != nullptr)
            return talkTo(*asker);
        // Now and then once more to whoever only had words the last time, while still in sight.
        const int plain = mPlainTalk;
        mPlainTalk = -1;
        if (plain >= 0 && Below(kTalkAgainOdds) == 0)
            for (const PlayerTarget* talk : talks)
                if (talk->id == plain)
                    return TalkTo(*talk, false); // a word more, not a new errand: the day's budget stays
        // Mostly a talk with someone in sight (someone new today first); else a look all around the place, else
        // away.
        if (mRoamFirst && !exits.empty()) {
            mRoamFirst = false;
            if (!mDayEndRefused)
                --mMapBudget;
            return Click(pick(exits), kWalkFrames);
        }
        // A few talks in one place, then on to another: the school is large.
        if (mVisitTalks >= kTalksPerVisit && !exits.empty()) {
            mVisitTalks = 0;
            if (!mDayEndRefused)
                --mMapBudget;
            return Click(pick(exits), kWalkFrames);
        }
        if (!newTalks.empty() && Below(8) < 7)
            return talkTo(pick(newTalks));
        // Or someone talked to before; a prop only while nobody new today is in sight.
        std::vector<const PlayerTarget*> again;
        for (const PlayerTarget* talk : talks)
            if (newPeople.empty() || talk->kind == Kind::kPerson)
                again.push_back(talk);
        if (!again.empty() && Below(3) == 0)
            return talkTo(pick(again));
        if (mayScroll) {
            // The view looks around the place in a widening square about where it started (right, down, left
            // twice, up twice, ...): what stands near the hero is seen first, further away later.
            const int direction = SpiralDirection(mScreenScrolls++);
            const PlayerTarget* edge = nullptr;
            for (const PlayerTarget* scroll : scrolls)
                if (scroll->id == direction)
                    edge = scroll;
            // Against the map's border: the pointer rests in the middle for as long instead.
            if (edge == nullptr)
                return Wait(kScrollFrames);
            return AutoplayAction{AutoplayAction::Kind::kHover, edge->x, edge->y, 0, kScrollFrames};
        }
        if (!exits.empty()) {
            if (!mDayEndRefused)
                --mMapBudget;
            return Click(pick(exits), kWalkFrames);
        }
        if (!talks.empty())
            return talkTo(pick(talks));
        // Looked everywhere and nowhere to go: the day ends here (or, when it may not or someone is to be met later
        // today, the look starts over).
        if (mDayEndRefused || mAppointments.HasLater(*this)) {
            mScreenScrolls = 0;
            mSpiralStart = -1;
            return Wait(kEmptyMapWait);
        }
        mMapBudget = 0;
        AutoplayAction wait;
        if (WaitForEvening(view, wait))
            return wait;
    }
    if (const PlayerTarget* menuButton = Pick(view, Kind::kMenu))
        return Click(*menuButton, kMenuSettle);
    return Wait();
}

AutoplayAction AutoplayRules::DecideMenu(const PlayerView& view) {
    const PlayerTarget* target = nullptr;
    if (view.HasWindow("question")) {
        target = Find(view, "menu", menu::kEndDayYes);
        if (target == nullptr)
            target = Find(view, "menu", menu::kTitleNo);
    } else if (mWantsSettings && (target = Find(view, "menu", menu::kSettings)) != nullptr) {
        mWantsSettings = false;
    } else if (mWantsCharacters && (target = Find(view, "menu", menu::kCharacters)) != nullptr) {
        mWantsCharacters = false;
    } else if (mWantsMails && (target = Find(view, "menu", menu::kMails)) != nullptr) {
        mWantsMails = false;
    } else if (!mDayEndRefused && mMapBudget <= 0 && (target = Find(view, "menu", menu::kEndDay)) != nullptr) {
    } else {
        // The day cannot be ended now (or was not meant to be): back to the map, which plays on.
        if (mMapBudget <= 0)
            mDayEndRefused = true;
        target = Find(view, "menu", menu::kClose);
    }
    (void)menu::kToTitle;
    return target != nullptr ? Click(*target, kMenuSettle) : Wait();
}

AutoplayAction AutoplayRules::DecideResult(const PlayerView& view) {
    const PlayerTarget* target = nullptr;
    if ((target = Find(view, "save-question", result::kSaveYes)) != nullptr) {
        mSavedToday = true;
    } else if (Find(view, "save", result::kSaveClose) != nullptr) {
        target = mSavedToday ? Find(view, "save", result::kSaveClose) : Find(view, "save", kSaveSlot);
        if (target == nullptr)
            target = Find(view, "save", result::kSaveClose);
    } else if (Find(view, "end-confirm", result::kYes) != nullptr) {
        target = Find(view, "end-confirm", result::kYes);
    } else if (!view.targets.empty() && view.targets.front().label == "result-card") {
        target = &view.targets.front();
    } else if (!view.targets.empty() && view.targets.front().label == "result-menu") {
        target = Find(view, "result-menu", mSavedToday ? result::kEndDay : result::kSave);
        // A report the story opens in the middle of a day may leave a button out: the other one, else any.
        if (target == nullptr)
            target = Find(view, "result-menu", mSavedToday ? result::kSave : result::kEndDay);
        if (target == nullptr)
            target = PickAny(view);
    } else if (!view.targets.empty()) {
        // A panel of the report (mails, characters): closed again.
        target = Find(view, view.targets.front().label, kPanelClose);
    }
    return target != nullptr ? Click(*target, kMenuSettle) : Wait();
}

AutoplayAction AutoplayRules::DecideExtras(int sceneId, const PlayerView& view) {
    const std::string label = view.targets.front().label;
    if (sceneId == SceneId::kMusicMode && mScreenClicks == 0) {
        std::vector<const PlayerTarget*> tracks;
        for (const PlayerTarget& target : view.targets)
            if (target.id >= kFirstTrack)
                tracks.push_back(&target);
        if (!tracks.empty())
            return Click(*tracks[static_cast<std::size_t>(Below(static_cast<int>(tracks.size())))], kMenuSettle);
    }
    if (const PlayerTarget* back = Find(view, label, kExtrasBack))
        return Click(*back, kMenuSettle);
    return Wait();
}
