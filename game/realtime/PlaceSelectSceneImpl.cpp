/*
 * Builds the place-select screen and answers its buttons. StartScene reads the priorities, date
 * and hero place from the scene parameters, starts the background, the panel and the marker at
 * rising priorities, makes one button per place in table order and picks the music through
 * ChooseMusic. OnGuiEvent then turns a button id i into place i + 1, naming the place on the panel
 * while it is pointed at and writing it out on a click. Button ids, mFaces, mButtons, picture
 * cells and kPlacePositions all share the index place - 1.
 */
#include "game/realtime/PlaceSelectSceneImpl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/realtime/PlaceSelectScene.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/RTChara.h"

namespace {

// The scene's result, written on a click: the chosen place number, from 1 to kPlaceCount.
constexpr ParamKey<std::int64_t> kNextPlace{"PlaceSelectScene::NextPlace"};
constexpr const char* kPlaceTrack = "music38.ogg";
constexpr const char* kEventTrack = "music39.ogg";

} // namespace

PlaceSelectSceneImpl::PlaceSelectSceneImpl(PlaceSelectScene* scene, GameRoot* root) : mScene(scene), mRoot(root) {}

PlaceSelectSceneImpl::~PlaceSelectSceneImpl() = default;

// Pure choice with no side effects. Examples: mode 0 at place 10 gives {true, place track}; mode 0
// at place 3 with special 1 gives {false, ""}; mode 2 while the event track already plays gives
// {false, event track}; mode 1 gives {false, ""}.
PlaceSelectSceneImpl::MusicChoice PlaceSelectSceneImpl::ChooseMusic(int mode, int heroPlace, int specialValue,
                                                                    const std::string& current) {
    if (mode == 0) {
        // Otherwise the map's special track plays on.
        const bool fade = heroPlace == kQuietPlace || specialValue == 0;
        return MusicChoice{fade, fade ? kPlaceTrack : ""};
    }
    // Modes 2 and 5 ask for the event track but fade only when something else plays, so an event
    // track already running is not restarted.
    if (mode == 2 || mode == 5) {
        return MusicChoice{current != kEventTrack, kEventTrack};
    }
    return MusicChoice{false, ""};
}

int PlaceSelectSceneImpl::StartScene() {
    SceneParameterStore& params = mRoot->GetParameters();
    GameState& game = mRoot->GetGameState();
    const StateBlock& state = game.GetStateBlock();
    // Both priorities are read as ints with the class defaults and cast back to unsigned; every
    // part started below is offset from them by kSceneObjectBase plus a step.
    const std::uint32_t m = static_cast<std::uint32_t>(
        params.Get(RoutingKey::kPlaceSelectMovePriority, static_cast<int>(kDefaultMovePriority)));
    const std::uint32_t d = static_cast<std::uint32_t>(
        params.Get(RoutingKey::kPlaceSelectDrawPriority, static_cast<int>(kDefaultDrawPriority)));
    // Night only for the exact value 1; with no parameters set the date falls back to day 1,
    // weekday 0, 14:00.
    const bool night = params.Get(RoutingKey::kPlaceSelectNightDay, 0) == 1;
    const int day = params.Get(RoutingKey::kPlaceSelectNowDay, 1);
    const int weekday = params.Get(RoutingKey::kPlaceSelectNowWeek, 0);
    const int hour = params.Get(RoutingKey::kPlaceSelectNowHour, 14);
    const int minute = params.Get(RoutingKey::kPlaceSelectNowMinute, 0);
    const int heroPlace = params.Get(RoutingKey::kPlaceSelectHeroPlace, 1);

    SetNight(night);
    // The flyer is on as long as state flag kFlyerAdv is still clear.
    SetFlyer(!state.TestFlag(kFlyerAdv));
    using priority::kSceneObjectBase;
    (void)Start(m + kSceneObjectBase + 1, d + kSceneObjectBase + 1, true);

    // The panel's last argument is true only while the mode state value is 0.
    mPanel.Setup(day, weekday, hour, minute, state.GetParam(kModeParam) == 0);
    (void)mPanel.Start(m + kSceneObjectBase + 3, d + kSceneObjectBase + 3, true);
    // heroPlace counts from 1, so place 1 is table entry 0; the marker is started even when no
    // position was set.
    if (heroPlace >= 1 && heroPlace <= kPlaceCount) {
        const Point& p = kPlacePositions[static_cast<std::size_t>(heroPlace - 1)];
        mMarker.SetPosition(p.x, p.y);
    } else {
        // A place outside the table has no spot on the map: no marker rather than a read past the table.
        TovLog::Printf("PlaceSelectScene: hero place %d outside 1..%d; no marker", heroPlace, kPlaceCount);
    }
    (void)mMarker.Start(m + kSceneObjectBase + 4, d + kSceneObjectBase + 4, true);

    (void)mPictures.Load(night ? "basyo05.spr" : "basyo04.spr", true, true, false);
    // heroNow is the hero's live place, not the routed parameter used for the marker; without a
    // hero it is -1, which matches no place.
    const RTChara* hero = game.GetHero();
    const int heroNow = hero != nullptr ? hero->GetState().place : -1;
    TovMouse* mouse = &mRoot->GetCursor().GetMouse();
    for (int i = 0; i < kPlaceCount; ++i) {
        const int place = i + 1;
        PlaceButtonFace& face = mFaces[static_cast<std::size_t>(i)];
        TovGUIButton& button = mButtons[static_cast<std::size_t>(i)];
        // A missing picture cell leaves the face without a picture: no hit area and nothing drawn.
        face.SetSurface(mPictures.GetSurface(i));
        // Each face is its button's listener. mFaces is declared before mButtons, so the buttons
        // are destroyed first.
        button.SetListener(smart_ptr<TovGUIButton::Listener>(&face, false));
        button.SetMouse(mouse);
        const Point& p = kPlacePositions[static_cast<std::size_t>(i)];
        button.SetPosition(p.x, p.y);
        // The hero's own place is always usable, even when it is closed. Disabled buttons are
        // reset before they are disabled and hidden.
        const bool enabled = state.IsPlaceOpen(place) || place == heroNow;
        if (!enabled) {
            button.Reset();
        }
        button.SetEnabled(enabled);
        button.SetVisible(enabled);
        // The part id is the table index; OnGuiEvent adds 1 to get the place back.
        mGui.AddParts(i, &button);
    }
    // The manager's tasks sit one step above the owner priorities it is given.
    mGui.StartTasks(m + kSceneObjectBase + 1, d + kSceneObjectBase + 1);
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(
        new TovGUICallBack<PlaceSelectSceneImpl>(this, &PlaceSelectSceneImpl::OnGuiEvent)));

    BgmPlayer& bgm = mRoot->GetBgm();
    const MusicChoice music =
        ChooseMusic(state.GetParam(kModeParam), heroNow, state.GetParam(kSpecialParam), bgm.GetCurrentName());
    if (music.fade) {
        bgm.CrossFade(kFadeFrames, music.track);
    }
    mRoot->GetCursor().SetShape(0);
    mRoot->GetFrameTimer().Reset();
    return 0;
}

void PlaceSelectSceneImpl::OnGuiEvent(int id, int event) {
    // Any id outside the button range is ignored, including ids from other parts.
    if (id < 0 || id >= kPlaceCount) {
        return;
    }
    const int place = id + 1;
    switch (event) {
    case kGUIEventLeave:
        // Leaving a button clears the panel's name (0); entering sets it and plays the enter
        // sound.
        mPanel.SetHighlight(0);
        break;
    case kGUIEventEnter:
        mPanel.SetHighlight(place);
        mRoot->GetSoundEffects().Play(kEnterSound, false);
        break;
    case kGUIEventClick:
        // A click sets cursor shape -1, stores the place, plays the click sound and marks the
        // scene finished.
        mRoot->GetCursor().SetShape(-1);
        mRoot->GetParameters().Set(kNextPlace, place);
        mRoot->GetSoundEffects().Play(kClickSound, false);
        mScene->finished = true;
        break;
    default:
        break;
    }
}
