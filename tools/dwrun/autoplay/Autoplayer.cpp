#include "tools/dwrun/autoplay/Autoplayer.h"

#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/world/GameState.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "platform/os/EventSource.h"
#include "tools/dwrun/policies/MinigamePolicy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kFirstEndingAdv = 1497;
constexpr int kLastEndingAdv = 1499;

// The scripts only a night plays: the talks of the night props (525: 659, 532: 977, 533: 981), the place choices
// of night 2 and the nights' closings.
constexpr int kNightScripts[] = {632, 659, 660, 662, 973, 974, 975, 976, 977, 978, 979, 980, 981, 992, 996};

bool IsNightScript(int adv) {
    return std::find(std::begin(kNightScripts), std::end(kNightScripts), adv) != std::end(kNightScripts);
}

struct MinigameRow {
    int id;
    const char* win;
    const char* lose;
    ParamKey<std::int64_t> result;
};

const MinigameRow kMinigames[] = {
    {SceneId::kFlyHit, "swat", "idle", MinigameKeys::kFlyHitResult},
    {SceneId::kPitching, "gauge-perfect", "gauge-start", MinigameKeys::kPitchingResult},
    {SceneId::kUsa, "rabbit", "rabbit-decoy", MinigameKeys::kUsaResult},
    {SceneId::kLibrary, "library-answers", "library-wrong", MinigameKeys::kLibResult},
    {SceneId::kBatting, "batting-window", "idle", MinigameKeys::kBattingResult},
    {SceneId::kClimb, "climb-dodge", "idle", MinigameKeys::kClimbResult},
    {SceneId::kMaze, "maze-route", "idle", MinigameKeys::kMazeResult},
    {SceneId::kMusi, "musi-catch", "idle", MinigameKeys::kMusiResult},
    {SceneId::kDaruma, "daruma-follow", "idle", MinigameKeys::kMazeResult},
};

const MinigameRow* FindMinigame(int id) {
    for (const MinigameRow& row : kMinigames)
        if (row.id == id)
            return &row;
    return nullptr;
}

// "adv0123.scr" -> 123; -1 without digits.
int AdvNumber(const std::string& scriptName) {
    int number = -1;
    for (const char c : scriptName) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            number = (number < 0 ? 0 : number * 10) + (c - '0');
        else if (number >= 0)
            break;
    }
    return number;
}

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// A click on someone or something on the map to talk to.
bool IsTalk(const PlayerView& view, const AutoplayAction& click) {
    for (const PlayerTarget& t : view.targets)
        if (t.x == click.x && t.y == click.y && t.button == click.button &&
            (t.kind == PlayerTarget::Kind::kPerson || t.kind == PlayerTarget::Kind::kProp))
            return true;
    return false;
}

// " DAY:COUNT" for each run of equal days.
std::string DayRuns(const std::vector<int>& days) {
    std::string out;
    for (std::size_t i = 0; i < days.size();) {
        std::size_t end = i;
        while (end < days.size() && days[end] == days[i])
            ++end;
        out += ' ' + std::to_string(days[i]) + ':' + std::to_string(end - i);
        i = end;
    }
    return out;
}

std::string Counts(const std::map<int, int>& counts) {
    std::string out;
    for (const auto& [id, count] : counts)
        out += ' ' + std::to_string(id) + ':' + std::to_string(count);
    return out;
}

} // namespace

Autoplayer::Autoplayer(HeadlessRunner& runner, AutoplayOptions options)
    : mRunner(runner), mOptions(options), mRules(Mix(options.seed, 0), options.loadSlot) {}

Autoplayer::~Autoplayer() = default;

std::pair<std::string, std::string> Autoplayer::PolicyNames(int sceneId) {
    const MinigameRow* row = FindMinigame(sceneId);
    if (row == nullptr)
        return {};
    return {row->win, row->lose};
}

bool Autoplayer::IsMinigame(int sceneId) {
    return FindMinigame(sceneId) != nullptr;
}

void Autoplayer::OnDayStart(int dayIndex) {
    if (mOptions.reseedDaily) {
        // A day taken up again after a lost game is played otherwise than the time it was lost.
        const int retries = mRules.GetGameOvers();
        const std::uint64_t daySeed = Mix(mRunner.DaySeed(dayIndex), mOptions.seed);
        mRules.Reseed(retries == 0 ? daySeed : Mix(daySeed, static_cast<std::uint64_t>(retries)));
        // Nothing of the day before carries over: the same day plays the same from a loaded game.
        mAiming = false;
        mHovering = false;
        Release();
        mSettle = kDayStartSettleFrames;
        mLastWinning.clear();
    }
    mRules.OnDayStart();
    mAdvByItself = false;
}

AutoplaySight Autoplayer::Look() const {
    AutoplaySight sight;
    GameRoutine& routine = mRunner.GetRoot().GetRoutine();
    sight.mainId = routine.GetMainId();
    if (SceneBase* overlay = routine.GetOverlay()) {
        sight.overlayId = routine.GetOverlayId();
        if (!overlay->finished)
            overlay->DescribeForPlayer(sight.view);
    } else if (SceneBase* main = routine.GetMainScene()) {
        if (!main->finished)
            main->DescribeForPlayer(sight.view);
    }
    return sight;
}

void Autoplayer::Observe() {
    GameRoutine& routine = mRunner.GetRoot().GetRoutine();
    const int mainId = routine.GetMainId();
    const SceneBase* main = routine.GetMainScene();
    const bool mainFinished = main != nullptr && main->finished;
    const bool newMain = main != nullptr && (mainId != mMainId || main != mMain || (mMainFinished && !mainFinished));
    const SceneBase* overlay = routine.GetOverlay();
    const bool overlayFinished = overlay != nullptr && overlay->finished;
    const bool newOverlay = overlay != nullptr && (overlay != mOverlay || (mOverlayFinished && !overlayFinished));
    if (newMain) {
        if (mMain != nullptr)
            OnMainLeft(mMainId);
        OnMainEntered(mainId);
    }
    if (newOverlay)
        ++mVisits[routine.GetOverlayId()];
    const bool screenChanged = newMain || newOverlay || (overlay == nullptr) != (mOverlay == nullptr);
    mMainId = mainId;
    mMain = main;
    mMainFinished = mainFinished;
    mOverlay = overlay;
    mOverlayFinished = overlayFinished;
    mOverlayId = overlay != nullptr ? routine.GetOverlayId() : -1;
    if (screenChanged) {
        AutoplaySight sight;
        sight.mainId = mainId;
        sight.overlayId = mOverlayId;
        mRules.OnScreenChange(sight);
        mAiming = false;
        Release();
        // A walk's long wait ends where the next screen starts; a day start's settle stays as it was.
        mSettle = std::max(std::min(mSettle, kDayStartSettleFrames), kScreenSettleFrames);
    }
}

void Autoplayer::OnMainEntered(int id) {
    ++mVisits[id];
    NoteNewCompanions();
    SceneParameterStore& store = mRunner.GetRoot().GetParameters();
    if (id == SceneId::kAdv) {
        const int adv = AdvNumber(store.GetStringOrDefault("ADVScene::LoadScriptName", ""));
        mAdvs.push_back(adv);
        GameState& game = mRunner.GetRoot().GetGameState();
        mAdvDays.push_back(game.GetDayNumber());
        if (IsNightScript(adv) && !game.IsNightMode())
            mNightScriptsByDay.push_back(std::to_string(adv) + "@" + std::to_string(game.GetDayNumber()));
        if (adv >= kFirstEndingAdv && adv <= kLastEndingAdv)
            mEnding = adv;
        // Begun on the map or by the clock without the player's talk: the day ran out, or the night caught him.
        if (mMainId == SceneId::kRealTime || mMainId == SceneId::kTimeWait)
            mAdvByItself = !mTalkClicked;
    } else if (id == SceneId::kTitle) {
        // Straight from an adventure the player's talk or the day's start began: that was the ending.
        if (mMainId == SceneId::kAdv && !mAdvByItself)
            mRules.NoteEnding();
        if (mEnding >= 0)
            mTitleAfterEnding = true;
    } else if (id == SceneId::kRealTime) {
        mTalkClicked = false;
    }
    if (IsMinigame(id))
        StartMinigame(id);
}

void Autoplayer::NoteNewCompanions() {
    GameState& game = mRunner.GetRoot().GetGameState();
    const StateBlock& state = game.GetStateBlock();
    for (int id = 0; id < kCompanionSlots; ++id) {
        if (state.IsCompanion(id) && mCompanions.insert(id).second)
            mJoins.push_back(std::to_string(id) + "@" + std::to_string(game.GetDayNumber()));
    }
}

void Autoplayer::OnMainLeft(int id) {
    const MinigameRow* row = FindMinigame(id);
    if (row == nullptr)
        return;
    StopMinigame();
    if (mRunner.GetRoot().GetParameters().Get(row->result, 0) == 1)
        ++mWon[id];
    else
        ++mLost[id];
}

void Autoplayer::StartMinigame(int id) {
    const auto [win, lose] = PolicyNames(id);
    // The first play of a game goes by the seeded coin, every later one takes the other policy, so that a
    // game played more than once is both won and lost. The coin is drawn every time all the same: the
    // choices after it stay as the seed made them.
    bool winning = mRules.ChooseMinigameWin();
    if (const auto last = mLastWinning.find(id); last != mLastWinning.end())
        winning = !last->second;
    mLastWinning[id] = winning;
    std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy(winning ? win : lose);
    // A minigame without its policy (not built yet) is left to itself.
    if (!policy)
        policy = CreateMinigamePolicy("idle");
    mMinigame = std::make_unique<PolicyDriver>(mRunner, std::move(policy), mRunner.GetFrame());
}

void Autoplayer::StopMinigame() {
    if (!mMinigame)
        return;
    mMinigame.reset();
    // A policy may leave a button held; the next screen starts with both up.
    using platform::os::InputEvent;
    mRunner.Queue(InputEvent::Button(false, 0, mAim.x, mAim.y));
    mRunner.Queue(InputEvent::Button(false, 1, mAim.x, mAim.y));
}

void Autoplayer::Release() {
    if (!mHolding)
        return;
    mHolding = false;
    mRunner.Queue(platform::os::InputEvent::Button(false, mAim.button, mAim.x, mAim.y));
}

void Autoplayer::Step() {
    if (mDone || mRunner.GetMainSceneId() < 0)
        return;
    Observe();
    if (mMinigame) {
        const SceneBase* main = mRunner.GetRoot().GetRoutine().GetMainScene();
        if (main != nullptr && !main->finished)
            (*mMinigame)(mRunner.GetFrame());
        return;
    }
    if (mAiming) {
        mAiming = false;
        if (mAim.kind == AutoplayAction::Kind::kHold) {
            mRunner.Queue(platform::os::InputEvent::Button(true, mAim.button, mAim.x, mAim.y));
            mHolding = true;
        } else {
            mRunner.Click(mAim.x, mAim.y, mAim.button);
        }
        mSettle = mAim.settle;
        return;
    }
    if (mSettle > 0) {
        --mSettle;
        return;
    }
    if (mHolding) {
        Release();
        return;
    }
    if (mHovering) {
        // Off the edge again, or the view would go on scrolling.
        mHovering = false;
        mRunner.Move(kRestX, kRestY);
        return;
    }
    const AutoplaySight sight = Look();
    const AutoplayAction action = mRules.Decide(sight);
    if (action.kind == AutoplayAction::Kind::kClick && sight.mainId == SceneId::kRealTime)
        mTalkClicked = IsTalk(sight.view, action);
    switch (action.kind) {
    case AutoplayAction::Kind::kStop:
        mDone = true;
        break;
    case AutoplayAction::Kind::kWait:
        mSettle = action.settle;
        break;
    case AutoplayAction::Kind::kHover:
        mRunner.Move(action.x, action.y);
        mSettle = action.settle;
        mHovering = true;
        break;
    case AutoplayAction::Kind::kClick:
    case AutoplayAction::Kind::kHold:
        // This frame the pointer arrives; the press comes with the next.
        mRunner.Move(action.x, action.y);
        mAim = action;
        mAiming = true;
        break;
    }
}

std::string Autoplayer::Summary() const {
    std::string out = "visited" + Counts(mVisits) + "\n";
    out += "adv";
    for (const int adv : mAdvs)
        out += ' ' + std::to_string(adv);
    out += "\nadv-days" + DayRuns(mAdvDays);
    out += "\nnight-scripts-by-day";
    for (const std::string& played : mNightScriptsByDay)
        out += " " + played;
    if (mNightScriptsByDay.empty())
        out += " none";
    out += "\ncompanions";
    for (const std::string& joined : mJoins)
        out += " " + joined;
    if (mJoins.empty())
        out += " none";
    out += "\nminigames won" + Counts(mWon) + " lost" + Counts(mLost) + "\n";
    out += mEnding >= 0 ? "ending " + std::to_string(mEnding) + "\n" : std::string("ending none\n");
    out += std::string("title-after-ending ") + (mTitleAfterEnding ? "1" : "0") + "\n";
    return out;
}
