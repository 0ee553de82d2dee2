#pragma once
// A request for the scene that follows the real-time scene, left by the world's tick and applied once when
// that scene has finished: it writes "GameRoutine::NextScene" and its companion keys. Main thread only
// (a request may be made on the world's worker thread; it is applied only after the worker has ended).

#include "game/world/SceneParameterStore.h"

#include <cstdint>

class RTChara;

// The scene routing's factory ids.
namespace SceneId {
constexpr int kTitle = 0;
constexpr int kAdv = 1;
constexpr int kRealTime = 2;
constexpr int kNone = 3;
constexpr int kFlyHit = 4;
constexpr int kPitching = 5;
constexpr int kUsa = 6;
constexpr int kLibrary = 7;
constexpr int kBatting = 8;
constexpr int kClimb = 9;
constexpr int kMaze = 10;
constexpr int kPlaceSelect = 11;
constexpr int kLogo = 12;
constexpr int kMusi = 13;
constexpr int kConfig = 14;
constexpr int kRireki = 15;
constexpr int kCharaInfo = 16;
constexpr int kResult = 17;
constexpr int kInterruptMenu = 18;
constexpr int kTimeWait = 19;
constexpr int kDaruma = 20;
constexpr int kKaisou = 21;
constexpr int kMusicMode = 22;
constexpr int kAlbum = 23;
constexpr int kCount = 24;
} // namespace SceneId

// The routine's keys that the game state writes.
namespace RoutineKey {
constexpr ParamKey<std::int64_t> kNextScene{"GameRoutine::NextScene"};
constexpr ParamKey<std::int64_t> kAdvFileNo{"GameRoutine::ADVFileNo"};
constexpr ParamKey<std::int64_t> kHeroPosition{"GameRoutine::HeroPosition"};
// Spelt as the place-select scene and the routine read it.
constexpr ParamKey<std::int64_t> kNightDay{"GameRoutine::NaightDay"};
constexpr ParamKey<std::string> kPlayBgm{"GameRoutine::PlayBgm"};
constexpr ParamKey<std::int64_t> kProgressTime{"GameRoutine::ProgressTime"};
constexpr ParamKey<std::int64_t> kProgressTimeScene{"GameRoutine::ProgressTimeScene"};
} // namespace RoutineKey

class SceneRequest {
public:
    virtual ~SceneRequest() = default;
    virtual void Apply(SceneParameterStore& store) = 0;
};

// The place-select screen, opened from the hero's place at the time the request is applied.
class PlaceSelectRequest : public SceneRequest {
public:
    PlaceSelectRequest(RTChara* hero, bool night) : mHero(hero), mNight(night) {}
    void Apply(SceneParameterStore& store) override;

    RTChara* GetHero() const { return mHero; }
    bool IsNight() const { return mNight; }

private:
    RTChara* mHero; // not owned
    bool mNight;
};

// An adventure scene: script "adv%04d.scr" with the number.
class AdvRequest : public SceneRequest {
public:
    explicit AdvRequest(int adv) : mAdv(adv) {}
    void Apply(SceneParameterStore& store) override;

    int GetAdv() const { return mAdv; }

private:
    int mAdv;
};
