#pragma once
// Autoplayer: plays a whole game through a headless runner like a patient player. Before every frame it
// looks at what the screen offers (the main scene's or the overlay's player view), lets AutoplayRules
// pick, and moves the pointer there, rests a frame on it (buttons take a press only after the pointer
// has rested on them) and clicks. A minigame is played by its winning or losing policy: the rules'
// generator picks at a game's first play, later plays of it alternate (within a day with --reseed-daily).
// Its own choices on the map and in the menus come only from the screen's DescribeForPlayer (the targets,
// windows and gauge a player sees), which screen is up, the day starting and the ending having been shown,
// as a player knows them (the title straight after an adventure that his talk or the day's start began; one
// the map began by itself, the day run out or the night lost, ends the game instead); the minigame policies
// in turn see only their scene's DescribeForPlayer.
// It also keeps the run's record: the scenes entered, the scripts played, the minigames won and lost and
// the ending, and the nights' scripts played outside a night. Reading the parameter store and the game
// state serves that record only, never a decision (the ending it notes is the one on the screen). Main
// thread only.

#include "tools/dwrun/autoplay/AutoplayRules.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class HeadlessRunner;
class PolicyDriver;
class SceneBase;

struct AutoplayOptions {
    // Seed of the autoplayer's own choices.
    std::uint32_t seed = 0;
    // On the title, load this slot once instead of starting a new game (-1: never).
    int loadSlot = -1;
    // Re-derive every decision from the runner's day seed at each day start.
    bool reseedDaily = false;
};

class Autoplayer {
public:
    // Frames of rest after a new screen before the first look at it.
    static constexpr int kScreenSettleFrames = 20;
    static constexpr int kDayStartSettleFrames = 30;
    // Where the pointer goes after resting at a screen edge.
    static constexpr int kRestX = 320;
    static constexpr int kRestY = 240;

    Autoplayer(HeadlessRunner& runner, AutoplayOptions options);
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Queues the input of the coming frame; call before every frame.
    void Step();
    // The runner's day-start hook.
    void OnDayStart(int dayIndex);
    // The rules asked to stop (back on the title after the ending and the extras).
    bool IsDone() const { return mDone; }

    // The minigames' policies: scene id -> {winning, losing}; empty for a scene that is no minigame.
    static std::pair<std::string, std::string> PolicyNames(int sceneId);
    static bool IsMinigame(int sceneId);

    // "visited ...", "adv ...", "adv-days ..." (DAY:COUNT for each run of the adv line played on one day),
    // "companions ..." (id@day of each join, or "none"), "night-scripts-by-day ..." (ADV@day of each night's script
    // played outside a night, or "none"), "minigames won ... lost ...", "ending ...", "title-after-ending ..." lines.
    std::string Summary() const;
    const std::map<int, int>& GetVisits() const { return mVisits; }
    const std::vector<int>& GetAdvs() const { return mAdvs; }
    const std::vector<std::string>& GetNightScriptsByDay() const { return mNightScriptsByDay; }

private:
    void Observe();
    void OnMainEntered(int id);
    void OnMainLeft(int id);
    // Records who joined the hero since the last look (id@day).
    void NoteNewCompanions();
    AutoplaySight Look() const;
    void StartMinigame(int id);
    void StopMinigame();
    void Release();

    HeadlessRunner& mRunner;
    AutoplayOptions mOptions;
    AutoplayRules mRules;
    bool mDone = false;

    // What was on screen at the last look.
    int mMainId = -1;
    const SceneBase* mMain = nullptr;
    bool mMainFinished = false;
    int mOverlayId = -1;
    const SceneBase* mOverlay = nullptr;
    bool mOverlayFinished = false;

    // The click under way: the pointer rests on the point, then the button goes down.
    bool mAiming = false;
    bool mHovering = false;
    // The button is held down on mAim until the settle ends or the screen changes.
    bool mHolding = false;
    AutoplayAction mAim;
    int mSettle = 0;
    std::unique_ptr<PolicyDriver> mMinigame;
    // Minigame scene id -> whether its last play ran the winning policy.
    std::map<int, bool> mLastWinning;

    std::map<int, int> mVisits;
    std::vector<int> mAdvs;
    std::vector<int> mAdvDays;
    std::vector<std::string> mNightScriptsByDay;
    // Companion ids seen joined, and each join as id@day in the order noticed.
    static constexpr int kCompanionSlots = 40;
    std::set<int> mCompanions;
    std::vector<std::string> mJoins;
    std::map<int, int> mWon;
    std::map<int, int> mLost;
    int mEnding = -1;
    bool mTitleAfterEnding = false;
    // The last click on the map was a talk; the adventure now under way began without one.
    bool mTalkClicked = false;
    bool mAdvByItself = false;
};
