// The game flow between scenes: the scene requests the world's tick leaves and the table that turns every
// finished scene's results into the next scene.

#include "game/world/SceneResults.h"

#include "engine/log/TovLog.h"
#include "game/world/RTChara.h"
#include "game/world/GameState.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "game/world/SceneResultKeys.h"
#include "game/world/SystemData.h"
#include "platform/os/Browser.h"

namespace {

using namespace SceneResultKeys;

// clang-format off
constexpr const char* kPlaceMusic[GameState::kPlaceCount] = {
    "",            "music21.ogg", "music22.ogg", "music19.ogg", "music20.ogg",
    "music21.ogg", "music21.ogg", "music20.ogg", "music21.ogg", "music18.ogg",
    "music23.ogg", "music19.ogg", "music19.ogg", "music18.ogg", "music19.ogg",
    "music19.ogg", "music20.ogg", "music18.ogg", "music18.ogg", "music24.ogg",
};
// clang-format on

constexpr int kDayModeParam = 400;
// Story value 79 tells OnMinigameFinished whether a minigame was a challenge round; 1001 marks a
// recollection replay; 1003 decides whether the quiz page opens.
constexpr int kMinigameOriginParam = 79;
constexpr int kReplayParam = 1001;
constexpr int kQuizParam = 1003;
// The place selection's late-visit limit: 17:00.
constexpr int kLateVisitFrame = 54000;

// Written by the place selection; OnPlaceSelectFinished reads it with place 1 as the default.
constexpr ParamKey<std::int64_t> kNextPlace{"PlaceSelectScene::NextPlace"};
using MinigameKeys::kBattingResult;
using MinigameKeys::kClimbResult;
using MinigameKeys::kFlyHitResult;
using MinigameKeys::kLibResult;
using MinigameKeys::kMusiResult;
using MinigameKeys::kPitchingResult;
// The daruma game writes its result under the maze game's key.
using MinigameKeys::kMazeResult;

// One minigame's result row: the key it writes, the two scripts of a challenge round, and whether any
// non-zero origin value (rather than exactly 1) means a challenge.
struct MinigameRow {
    // Matched against the finished scene's id; the first matching row decides the follow-up.
    int sceneId;
    ParamKey<std::int64_t> result;
    // Played after a challenge round won (result exactly 1) or lost (any other result).
    int challengeWin;
    int challengeLoss;
    bool challengeWhenNonZero;
};

// clang-format off
constexpr MinigameRow kMinigameRows[] = {
    {SceneId::kFlyHit,   kFlyHitResult,   1067, 1068, false},
    {SceneId::kPitching, kPitchingResult, 1083, 1084, true},
    // The rabbit game has no result key of its own.
    {SceneId::kUsa,      kFlyHitResult,   1073, 1074, false},
    {SceneId::kLibrary,  kLibResult,      1062, 1063, true},
    {SceneId::kBatting,  kBattingResult,  1079, 1080, false},
    {SceneId::kMusi,     kMusiResult,     1057, 1056, true},
};
// clang-format on

} // namespace

// Returns an empty name for any place outside the table.
const char* GameState::PlaceMusic(int place) {
    return place >= 0 && place < kPlaceCount ? kPlaceMusic[place] : "";
}

// Both keys are needed: the next scene becomes the ADV and the file number picks the script it
// plays.
void GameState::SetNextAdv(int adv, SceneParameterStore& store) {
    store.Set(RoutineKey::kNextScene, SceneId::kAdv);
    store.Set(RoutineKey::kAdvFileNo, adv);
}

// Logs why no scene was chosen, then sends the player back to the real-time map.
void GameState::ReturnToMapAfter(const char* what, int value, SceneParameterStore& store) {
    TovLog::Printf("GameState::OnSceneFinished: %s %d chooses no scene; back to the map", what, value);
    ReturnToRTScene(store);
}

// Replaces any pending request; it is applied only when the real-time scene next finishes.
void GameState::RequestAdv(int adv) {
    mPendingRequest.Reset(new AdvRequest(adv));
}

// The hero and the night mode are taken now, when the request is made, not when it is applied.
void GameState::RequestPlaceSelect() {
    mPendingRequest.Reset(new PlaceSelectRequest(GetHero(), IsNightMode()));
}

// Music is chosen by priority: night mode first, then day mode 6, then the hero's current place
// (place 0's entry when there is no hero).
void GameState::ReturnToRTScene(SceneParameterStore& store) {
    store.Set(RoutineKey::kNextScene, SceneId::kRealTime);
    const char* music = nullptr;
    if (IsNightMode()) {
        music = SceneResults::kNightMusic;
    } else if (mState.GetParam(kDayModeParam) == 6) {
        music = SceneResults::kSpecialMode6Music;
    } else {
        const RTChara* hero = GetHero();
        music = PlaceMusic(hero != nullptr ? hero->GetState().place : 0);
    }
    store.Set(RoutineKey::kPlayBgm, music);
    SuppressHeroExit();
}

// The clock frame is read before any handler runs, so the place selection compares the time before
// travel is added.
void GameState::OnSceneFinished(int sceneId, SceneParameterStore& store) {
    ClaimWorld("OnSceneFinished");
    const int clockFrame = mClock.GetFrame();
    switch (sceneId) {
    case SceneId::kTitle:
        OnTitleFinished(store);
        break;
    case SceneId::kAdv:
        OnAdvFinished(store);
        break;
    case SceneId::kRealTime:
        // With no pending request the real-time scene finishing writes no next scene.
        if (mPendingRequest) {
            // Released before it is applied would free it under its own call; keep it alive until done.
            smart_ptr<SceneRequest> request = std::move(mPendingRequest);
            mPendingRequest.Release();
            request->Apply(store);
        }
        break;
    case SceneId::kFlyHit:
    case SceneId::kPitching:
    case SceneId::kUsa:
    case SceneId::kLibrary:
    case SceneId::kBatting:
    case SceneId::kClimb:
    case SceneId::kMaze:
    case SceneId::kMusi:
    case SceneId::kDaruma:
        // Climb, maze and daruma have no row in kMinigameRows; OnMinigameFinished handles them
        // after its row loop.
        OnMinigameFinished(sceneId, store);
        break;
    case SceneId::kPlaceSelect:
        OnPlaceSelectFinished(clockFrame, store);
        break;
    case SceneId::kLogo:
    case SceneId::kMusicMode:
    case SceneId::kAlbum:
        // These three scenes always lead back to the title.
        store.Set(RoutineKey::kNextScene, SceneId::kTitle);
        break;
    case SceneId::kResult:
        StartNextDay(store);
        break;
    case SceneId::kTimeWait:
        OnTimeWaitFinished(store);
        break;
    case SceneId::kKaisou:
        OnKaisouFinished(store);
        break;
    default:
        // Overlays (settings, character information, mail history, interrupt menu), id 3 and unknown ids.
        break;
    }
}

// Choice 2 and any unknown choice write no next scene.
void GameState::OnTitleFinished(SceneParameterStore& store) {
    const int choice = store.Get(kTitleNextScene, 0);
    switch (choice) {
    case 0: {
        // Any non-zero level is folded to 1, so only 0 and 1 reach NewGame.
        const int level = store.Get(kTitleGameLevel, 0) != 0 ? 1 : 0;
        const std::string first = store.Get(kTitleFirstName, SceneResults::kDefaultFirstName);
        const std::string last = store.Get(kTitleLastName, SceneResults::kDefaultLastName);
        // NewGame must come before SelectDayStartEvent, which picks the first script from the new
        // game's state.
        NewGame(level, first, last);
        SetGameLoaded(true);
        SetNextAdv(SelectDayStartEvent(), store);
        break;
    }
    case 1: {
        const int slot = store.Get(kTitleLoadFileNo, 0);
        // On failure nothing of the new slot is taken and no day starts.
        if (LoadGame(slot) != kLoadOk) {
            // The running game stays as it was and the player stays on the title.
            TovLog::Printf("GameState::OnSceneFinished: slot %d did not load; back to the title", slot);
            store.Set(RoutineKey::kNextScene, SceneId::kTitle);
            break;
        }
        SetGameLoaded(true);
        // A loaded game goes straight to the next day's start rather than to an ADV chosen here.
        StartNextDay(store);
        break;
    }
    case 3:
        store.Set(RoutineKey::kNextScene, SceneId::kKaisou);
        // The recollection always opens at its first page from the title.
        store.Set(kKaisouStartPage, 0);
        break;
    case 4:
        store.Set(RoutineKey::kNextScene, SceneId::kMusicMode);
        break;
    case 5:
        store.Set(RoutineKey::kNextScene, SceneId::kAlbum);
        break;
    case 6:
        // The extra scripts run outside a game, so the game is marked not loaded until
        // OnAdvFinished sets it back.
        SetGameLoaded(false);
        SetNextAdv(SceneResults::kExtraAdv1, store);
        break;
    case 7:
        SetGameLoaded(false);
        SetNextAdv(SceneResults::kExtraAdv2, store);
        break;
    default:
        break;
    }
}

// Checks run in this order: a replay returns to the recollection whatever script ran, then the two
// extra scripts return to the title, and only other scripts reach ApplyAdvResult.
void GameState::OnAdvFinished(SceneParameterStore& store) {
    const int adv = store.Get(RoutineKey::kAdvFileNo, 0);
    // Set to 1 by OnKaisouFinished before a recollection entry plays and cleared when the
    // recollection returns to the title.
    if (mState.GetParam(kReplayParam) == 1) {
        store.Set(RoutineKey::kNextScene, SceneId::kKaisou);
        return;
    }
    if (adv == SceneResults::kExtraAdv1) {
        if (mSystemData) {
            // Without system data the script still returns to the title, but nothing is unlocked.
            mSystemData->UnlockTitleMenu();
        }
        SetGameLoaded(true);
        store.Set(RoutineKey::kNextScene, SceneId::kTitle);
        return;
    }
    if (adv == SceneResults::kExtraAdv2) {
        SetGameLoaded(true);
        store.Set(RoutineKey::kNextScene, SceneId::kTitle);
        // A failure to open the page is only logged; the title is already chosen as the next
        // scene.
        if (mState.GetParam(kQuizParam) == 1 && !platform::os::OpenUrl(SceneResults::kQuizPageUrl)) {
            TovLog::Printf("GameState::OnSceneFinished: the quiz page could not be opened");
        }
        return;
    }
    ApplyAdvResult(adv, store);
}

// For row games a result of exactly 1 is a win; 0, 2, negative or missing results are losses.
void GameState::OnMinigameFinished(int sceneId, SceneParameterStore& store) {
    const int origin = mState.GetParam(kMinigameOriginParam);
    for (const MinigameRow& row : kMinigameRows) {
        if (row.sceneId != sceneId) {
            continue;
        }
        const bool win = store.Get(row.result, 0) == 1;
        // Example: with origin 2, the pitching row (non-zero rule) is a challenge, but the fly-hit
        // row (exactly-1 rule) is not and goes on to its story follow-up.
        const bool challenge = row.challengeWhenNonZero ? origin != 0 : origin == 1;
        if (challenge) {
            SetNextAdv(win ? row.challengeWin : row.challengeLoss, store);
            return;
        }
        // The story's tries counter of the game goes up before the follow-up is chosen.
        auto countTry = [this](int param) {
            mState.SetParam(param, mState.GetParam(param) + 1);
            return mState.GetParam(param);
        };
        switch (sceneId) {
        case SceneId::kFlyHit: {
            const int tries = countTry(98);
            // Example: the first two losses play 263 while the counter goes to 1 and 2; the third
            // loss brings it to 3 and plays 516; a win plays 262 whatever the count.
            SetNextAdv(win ? 262 : (tries >= 3 ? 516 : 263), store);
            break;
        }
        case SceneId::kPitching: {
            const int tries = countTry(60);
            // Pitching needs only two losses for 513: the counter 1 plays 167, 2 plays 513.
            SetNextAdv(win ? 166 : (tries >= 2 ? 513 : 167), store);
            break;
        }
        case SceneId::kUsa: {
            const int tries = countTry(99);
            SetNextAdv(win ? 270 : (tries >= 3 ? 517 : 271), store);
            break;
        }
        case SceneId::kLibrary:
            // Story value 32 must be 2 for the library game to have a follow-up script; no try is
            // counted here.
            if (mState.GetParam(32) == 2) {
                SetNextAdv(win ? 247 : 248, store);
            } else {
                ReturnToMapAfter("library game outside its story round, value 32 =", mState.GetParam(32), store);
            }
            break;
        case SceneId::kBatting:
            SetNextAdv(win ? 602 : 603, store);
            break;
        case SceneId::kMusi:
            // The tries are counted but do not change which script follows.
            countTry(78);
            SetNextAdv(win ? 316 : 317, store);
            break;
        default:
            break;
        }
        return;
    }

    // Reached only for scenes without a row; a scene id with no row and no branch here writes
    // nothing.
    if (sceneId == SceneId::kClimb) {
        const int result = store.Get(kClimbResult, 0);
        // Flag 983 switches both outcomes to their second-visit scripts; results other than 0 and
        // 1 return to the map.
        const bool again = mState.TestFlag(983);
        if (result == 1) {
            SetNextAdv(again ? 985 : 970, store);
        } else if (result == 0) {
            SetNextAdv(again ? 984 : 968, store);
        } else {
            ReturnToMapAfter("climb game result", result, store);
        }
    } else if (sceneId == SceneId::kMaze) {
        const int result = store.Get(kMazeResult, 0);
        if (result == 1) {
            SetNextAdv(294, store);
        } else if (result == 0) {
            SetNextAdv(295, store);
        } else {
            ReturnToMapAfter("maze game result", result, store);
        }
    } else if (sceneId == SceneId::kDaruma) {
        const int result = store.Get(kMazeResult, 0);
        if (result == 1) {
            SetNextAdv(916, store);
        } else if (result == 0 || result == 2) {
            // Results 0 and 2 both count a failed try in story value 96; from the third try on,
            // 923 plays whichever failure it was.
            mState.SetParam(96, mState.GetParam(96) + 1);
            SetNextAdv(mState.GetParam(96) >= 3 ? 923 : (result == 0 ? 921 : 922), store);
        } else {
            ReturnToMapAfter("daruma game result", result, store);
        }
    }
}

// MoveToPlace runs before ReturnToRTScene so that the music follows the destination, not the old
// place; its third argument is true only when the place changes.
void GameState::MoveHeroAfterSelect(int place, int heroPlace, int travel, SceneParameterStore& store) {
    AdvanceTime(travel, store);
    MoveToPlace(GetHero(), place, place != heroPlace);
    ReturnToRTScene(store);
}

void GameState::OnPlaceSelectFinished(int clockFrame, SceneParameterStore& store) {
    const int place = store.Get(kNextPlace, 1);
    RTChara* hero = GetHero();
    if (hero == nullptr) {
        ReturnToMapAfter("place selection without a hero, place", place, store);
        return;
    }
    // The screen only offers places 1..19; anything else would file the hero under no place.
    if (place < 1 || place >= kPlaceCount) {
        ReturnToMapAfter("place selection of place", place, store);
        return;
    }
    const int heroPlace = hero->GetState().place;
    // The travel time is looked up before the hero moves, between the chosen place and where the
    // hero stands now.
    const int travel = mConfig.GetTravelTime(place, heroPlace);
    const int mode = mState.GetParam(kDayModeParam);
    // Captures by reference, so every branch that calls it moves the hero with the same place,
    // travel time and store.
    auto move = [&] { MoveHeroAfterSelect(place, heroPlace, travel, store); };

    switch (mode) {
    case 0:
        if (place == 10) {
            if (mState.GetParam(18) == 0) {
                const int attempt = mState.GetParam(17);
                // Only story value 17 of 0, 1 or 2 has a script (291, 292, 293); other values move
                // the hero instead.
                if (attempt >= 0 && attempt <= 2) {
                    SetNextAdv(291 + attempt, store);
                } else {
                    TovLog::Printf("GameState::OnSceneFinished: value 17 = %d selects no maze script; moving", attempt);
                    move();
                }
            } else if (mState.IsCompanion(25)) {
                move();
            } else if (travel + clockFrame > kLateVisitFrame) {
                SetNextAdv(709, store);
            } else {
                move();
            }
        } else if (place == 3) {
            if (mState.GetParam(29) != 0) {
                move();
            } else {
                // Flag 311 picks between the two scripts, 313 when it is set and 311 otherwise.
                SetNextAdv(mState.TestFlag(311) ? 313 : 311, store);
            }
        } else if (place == 6) {
            // Each of these scripts plays once: it runs only while its own flag is still unset.
            if (mState.TestFlag(652) && !mState.TestFlag(653)) {
                SetNextAdv(653, store);
            } else {
                move();
            }
        } else if (place == 17) {
            if (mState.TestFlag(779) && !mState.TestFlag(780)) {
                SetNextAdv(780, store);
            } else {
                move();
            }
        } else {
            move();
        }
        break;
    case 1:
    case 4:
    case 5:
        move();
        break;
    case 2:
        // In day mode 2 every place plays a script and the hero never moves here; unlisted places
        // play script 0.
        switch (place) {
        case 1:
            SetNextAdv(975, store);
            break;
        case 10:
            SetNextAdv(974, store);
            break;
        case 11:
            SetNextAdv(980, store);
            break;
        case 12:
            SetNextAdv(mState.TestFlag(976) ? 996 : 976, store);
            break;
        case 14:
            SetNextAdv(978, store);
            break;
        case 15:
            SetNextAdv(979, store);
            break;
        case 16:
            SetNextAdv(992, store);
            break;
        default:
            SetNextAdv(0, store);
            break;
        }
        break;
    case 3:
        if (place == 14) {
            SetNextAdv(921, store);
        } else {
            move();
        }
        break;
    default:
        // Day modes outside 0..5 log and return to the map without moving the hero or advancing
        // time.
        ReturnToMapAfter("place selection in day mode", mode, store);
        break;
    }
}

void GameState::OnTimeWaitFinished(SceneParameterStore& store) {
    // A progress time of -1, the default when the key is missing, means the wait was the day's end
    // rather than a timed pause.
    const int time = store.Get(RoutineKey::kProgressTime, -1);
    if (time != -1) {
        const int next = store.Get(RoutineKey::kProgressTimeScene, SceneId::kRealTime);
        // The follow-up scene is range-checked against the scene ids before it is written.
        if (next < 0 || next >= SceneId::kCount) {
            ReturnToMapAfter("time progress followed by scene", next, store);
            return;
        }
        store.Set(RoutineKey::kNextScene, next);
        return;
    }
    // A negative event means no day-end script, and the result screen follows.
    const int event = SelectDayEndEvent();
    if (event >= 0) {
        SetNextAdv(event, store);
    } else {
        store.Set(RoutineKey::kNextScene, SceneId::kResult);
    }
}

void GameState::OnKaisouFinished(SceneParameterStore& store) {
    const int choice = store.Get(kKaisouReturnScene, 0);
    // Choice 0 leaves the recollection for good, so the replay mark is cleared.
    if (choice == 0) {
        mState.SetParam(kReplayParam, 0);
        store.Set(RoutineKey::kNextScene, SceneId::kTitle);
        return;
    }
    if (choice != 1) {
        // Writing nothing would open the recollection menu again and again.
        TovLog::Printf("GameState::OnSceneFinished: recollection choice %d is unknown; back to the title", choice);
        store.Set(RoutineKey::kNextScene, SceneId::kTitle);
        return;
    }
    const int entry = store.Get(kKaisouExecAdvNo, 0);
    // Example: entry 2 replays ADV 865; entries outside 0..27 log and go to the title.
    if (entry < 0 || entry >= static_cast<int>(SceneResults::kRecollectionAdv.size())) {
        TovLog::Printf("GameState::OnSceneFinished: recollection entry %d does not exist; back to the title", entry);
        store.Set(RoutineKey::kNextScene, SceneId::kTitle);
        return;
    }
    std::string first;
    std::string last;
    // The names' result is ignored; without system data or without names the replay starts with
    // empty names.
    if (mSystemData) {
        (void)mSystemData->GetRecollectionNames(entry, first, last);
    }
    NewGame(0, first, last);
    // Set after NewGame, so that OnAdvFinished sends the finished replay back to the recollection.
    mState.SetParam(kReplayParam, 1);
    SetGameLoaded(false);
    SetNextAdv(SceneResults::kRecollectionAdv[static_cast<std::size_t>(entry)], store);
}
