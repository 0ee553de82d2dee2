/*
 * Runs the real-time map screen. Init fixes the move and draw priorities, then starts the map
 * view, date clock, name plate, mail notice and the two HUD buttons as layers above them; it also
 * loads the sound effects and starts the music. Each Execute runs the frame's world ticks, mirrors
 * entries and exits into the view, then handles the pointer, footsteps, special-music switch and
 * edge scrolling, in that order. OnGuiEvent only sets flags (hover, fast-forward) or recentres;
 * Execute and TickCount read them. DescribeForPlayer uses the same picking as the pointer, so
 * every target it lists is one a click would hit.
 */
#include "game/realtime/RTSceneImpl.h"

#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "engine/util/TovCollision.h"
#include "engine/util/TovMouse.h"
#include "game/realtime/FastForwardButtonFace.h"
#include "game/realtime/MapCharacter.h"
#include "game/realtime/RTScene.h"
#include "game/shell/GameRoot.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"

#include <algorithm>

namespace {

// Routed parameters read at Init; each priority falls back to the class default.
constexpr ParamKey<std::int64_t> kMoveKey{"RTScene::MovePriority"};
constexpr ParamKey<std::int64_t> kDrawKey{"RTScene::DrawPriority"};
constexpr ParamKey<std::string> kBgmKey{"RTScene::BgmName"};

struct EffectFile {
    unsigned id;
    const char* file;
};
// Loaded into the sound-effect slots named by the Sound enum at every Init.
constexpr EffectFile kEffects[] = {
    {RTSceneImpl::kFootstep, "se008.wav"},    {RTSceneImpl::kHoverPerson, "se014.wav"},
    {RTSceneImpl::kClickPerson, "se015.wav"}, {RTSceneImpl::kHoverProp, "se012.wav"},
    {RTSceneImpl::kClickProp, "se013.wav"},
};

// The hero's motion value that counts as walking for the footstep sound.
constexpr int kWalking = 1;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

} // namespace

RTSceneImpl::RTSceneImpl(RTScene* scene, GameRoot* root) : mScene(scene), mRoot(root) {}

RTSceneImpl::~RTSceneImpl() = default;

int RTSceneImpl::StateValue(int i) const {
    return mRoot->GetGameState().GetStateBlock().GetParam(i);
}

int RTSceneImpl::HeroPlaceNumber() const {
    const RTChara* hero = mRoot->GetGameState().GetHero();
    return hero != nullptr ? hero->GetState().place : -1;
}

int RTSceneImpl::Init() {
    SceneParameterStore& params = mRoot->GetParameters();
    GameState& game = mRoot->GetGameState();
    // Layers: view at +1, date clock at +3, GUI tasks at +4, plate at +5, notice at +6.
    const std::uint32_t m = static_cast<std::uint32_t>(params.Get(kMoveKey, static_cast<int>(kDefaultMovePriority)));
    const std::uint32_t d = static_cast<std::uint32_t>(params.Get(kDrawKey, static_cast<int>(kDefaultDrawPriority)));
    mMovePriority = m;
    mDrawPriority = d;

    // The place must be set before CentreOnHero and FindSprite below, because both read it from
    // the view.
    mView.SetPlace(game.GetHeroPlace());
    mView.SetLowColour(mRoot->GetSystemData().GetUse16BitTextuer());
    // The sheet mode follows the same 16-bit texture setting as the view: 1 when it is on, else 0.
    mRoot->GetCharacterSheets().SetMode(mRoot->GetSystemData().GetUse16BitTextuer() ? 1 : 0);
    mView.SetSheetKeeper(&mRoot->GetCharacterSheets());
    (void)mView.Start(m + 1, d + 1, true);

    mDateClock.Setup(game.GetDayNumber(), game.GetHero(), &game.GetClock(), StateValue(kModeParam));
    (void)mDateClock.Start(m + 3, d + 3, true);
    (void)mPlate.Start(m + 5, d + 5, true);
    mNotice.Setup(&game, &mRoot->GetCursor());
    (void)mNotice.Start(m + 6, d + 6, true);
    CentreOnHero();

    TovMouse* mouse = &mRoot->GetCursor().GetMouse();
    mHeroFace.SetTarget(mView.FindSprite(GameState::kHeroId));
    mHeroButton.SetListener(smart_ptr<TovGUIButton::Listener>(&mHeroFace, false));
    mHeroButton.SetMouse(mouse);
    mHeroButton.SetPosition(kHeroButtonX, kHeroButtonY);
    mGui.AddParts(kHeroButtonId, &mHeroButton);
    mFastButton.SetListener(smart_ptr<TovGUIButton::Listener>(new FastForwardButtonFace()));
    mFastButton.SetMouse(mouse);
    mFastButton.SetPosition(kFastButtonX, kFastButtonY);
    mGui.AddParts(kFastButtonId, &mFastButton);
    // The manager's tasks sit one step above the owner priorities it is given: M + 4 and D + 4.
    mGui.StartTasks(m + 3, d + 3);
    mGui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<RTSceneImpl>(this, &RTSceneImpl::OnGuiEvent)));

    // Empty when no scene music was routed. In that case the mode-0 and fallback choices
    // cross-fade to an empty track name.
    mSceneMusic = params.Get(kBgmKey, "");
    StartMusic();
    for (const EffectFile& e : kEffects) {
        (void)mRoot->GetSoundEffects().Load(e.id, e.file, false);
    }
    mRoot->GetCursor().SetShape(kShapeNone);
    return 0;
}

// Examples: mode 0 at place 3 with special 1 while the special track plays gives {false, special,
// true}; mode 0 at place 10 gives {true, scene music, false} whatever is playing; mode 3 gives the
// scene music, with fade only when it differs from the current track.
RTSceneImpl::MusicChoice RTSceneImpl::ChooseMusic(int mode, int heroPlace, int specialValue, const std::string& current,
                                                  const std::string& sceneMusic) {
    const auto unlessCurrent = [&](const std::string& track, bool special) {
        return MusicChoice{current != track, track, special};
    };
    if (mode == 0) {
        if (heroPlace != kQuietPlace && specialValue == 1) {
            return unlessCurrent(kSpecialTrack, true);
        }
        // Back from the special track the scene music always fades in anew.
        return MusicChoice{true, sceneMusic, false};
    }
    if (mode == 2 || mode == 5) {
        return unlessCurrent(kEventTrack, false);
    }
    return unlessCurrent(sceneMusic, false);
}

void RTSceneImpl::StartMusic() {
    BgmPlayer& bgm = mRoot->GetBgm();
    const MusicChoice choice = ChooseMusic(StateValue(kModeParam), HeroPlaceNumber(), StateValue(kSpecialParam),
                                           bgm.GetCurrentName(), mSceneMusic);
    // The flag is stored even without a fade, so StepSpecialMusic starts from the track actually
    // playing.
    mSpecialMusic = choice.special;
    if (choice.fade) {
        bgm.CrossFade(kFadeFrames, choice.track);
    }
}

void RTSceneImpl::CentreOnHero() {
    const RTChara* hero = mRoot->GetGameState().GetHero();
    const Place* place = mView.GetPlace();
    if (hero == nullptr || place == nullptr) {
        return;
    }
    int sx = 0;
    int sy = 0;
    // The hero's x and y divide by 16 into a cell, for example 328 gives 20. The scroll then moves
    // that cell's screen point to (320, 240); a cell drawn at (500, 300) gives a scroll of (-180,
    // -60).
    place->CellToScreen(hero->GetState().x / 16, hero->GetState().y / 16, sx, sy);
    mView.SetScroll(kScreenWidth / 2 - sx, kScreenHeight / 2 - sy);
}

void RTSceneImpl::OnGuiEvent(int id, int event) {
    // Enter and leave events from either button set the hover flag, which makes Execute skip
    // pointing and clicking.
    if (event == kGUIEventEnter) {
        mGuiHover = true;
    } else if (event == kGUIEventLeave) {
        mGuiHover = false;
    }
    if (id == kHeroButtonId && event == kGUIEventClick) {
        CentreOnHero();
    }
    // Fast-forward lasts from the press to the release, so it only runs while the button is held.
    if (id == kFastButtonId) {
        if (event == kGUIEventPress) {
            mFastForward = true;
        } else if (event == kGUIEventRelease) {
            mFastForward = false;
        }
    }
}

// For example, while S is held with a skip count of 4, the world ticks 4 times this frame. Without
// fast-forward it is always 1.
int RTSceneImpl::TickCount() {
    if (!mFastForward && !mRoot->GetKeyboard().IsDown(kSkipKey)) {
        return 1;
    }
    const int skip = mRoot->GetGameState().GetConfig().GetSkipFrame();
    if (skip >= 1) {
        return skip;
    }
    // A skip count below one would stop the world for as long as the key is held.
    if (!mBadSkipLogged) {
        TovLog::Printf("RTScene: #RT_SkipFrame %d is below 1; fast-forward runs 1 frame per frame", skip);
        mBadSkipLogged = true;
    }
    return 1;
}

// A pending request stops the loop at that tick, and the remaining ticks of the frame are dropped.
// Place changes are applied after each tick that did not end the frame.
bool RTSceneImpl::RunWorld(int ticks) {
    GameState& game = mRoot->GetGameState();
    for (int i = 0; i < ticks; ++i) {
        game.Tick();
        if (game.HasPendingRequest()) {
            mRoot->GetCursor().SetShape(kShapeHidden);
            mScene->finished = true;
            return false;
        }
        FollowPlaceChanges();
    }
    return true;
}

// Only entered and left changes are used; any other kind is ignored.
void RTSceneImpl::FollowPlaceChanges() {
    for (const GameState::PlaceChange& c : mRoot->GetGameState().GetPlaceChanges()) {
        if (c.kind == GameState::PlaceChange::kEntered) {
            mView.AddCharacter(c.object);
        } else if (c.kind == GameState::PlaceChange::kLeft) {
            mView.RemoveCharacter(c.object);
        }
    }
}

void RTSceneImpl::Execute() {
    // The pointer is read before the ticks, and the same point is used for clicking and scrolling.
    const TovMouse& mouse = mRoot->GetCursor().GetMouse();
    const int x = mouse.GetX();
    const int y = mouse.GetY();
    if (!RunWorld(TickCount())) {
        return;
    }
    // Over a GUI button, over the notice or off the screen, the cursor shows the plain shape and
    // no click reaches the map.
    if (mGuiHover || mNotice.IsUnderCursor() ||
        !IsPointInRect(static_cast<float>(x), static_cast<float>(y), 0, 0, kScreenWidth, kScreenHeight)) {
        SetShape(kShapeNone);
    } else {
        PointAndClick(x, y);
    }
    StepFootsteps();
    StepSpecialMusic();
    // Within 15 pixels of an edge the view scrolls 8 pixels per frame: x = 10 gives +8, x = 630
    // gives -8, anything in between gives 0.
    const int dx = x < kEdge ? kEdgeScroll : (x > kScreenWidth - kEdge ? -kEdgeScroll : 0);
    const int dy = y < kEdge ? kEdgeScroll : (y > kScreenHeight - kEdge ? -kEdgeScroll : 0);
    mView.Scroll(dx, dy);
}

void RTSceneImpl::SetShape(int shape) {
    // Setting a shape restarts its animation, so an unchanged shape is left alone.
    MouseCursor& cursor = mRoot->GetCursor();
    if (cursor.GetShape() != shape) {
        cursor.SetShape(shape);
    }
}

// With no place, or outside the map, GetCell gives no cell, which shows as blocked; an open cell
// shows the exit shape only when its exit is non-zero.
int RTSceneImpl::TileShape(int tx, int ty) const {
    const Place* place = mView.GetPlace();
    const TovMapFile::Cell* cell = place != nullptr ? place->GetCell(tx, ty) : nullptr;
    if (cell == nullptr || cell->IsBlocked()) {
        return kShapeBlocked;
    }
    return cell->exit != 0 ? kShapeExit : kShapeNone;
}

void RTSceneImpl::PointAndClick(int x, int y) {
    GameState& game = mRoot->GetGameState();
    int tx = 0;
    int ty = 0;
    mView.ScreenToTile(x, y, tx, ty);
    RTChara* pointed = PointedAt(x, y);
    const bool prop = pointed != nullptr && pointed->GetState().prop != 0;
    const bool hasEvent = pointed != nullptr && game.GetInteractionEvent(pointed->GetId()) != -1;

    // An object with an event always wins over the tile under it, with touch for props and talk
    // for people.
    SetShape(hasEvent ? (prop ? kShapeTouch : kShapeTalk) : TileShape(tx, ty));

    // Button 0: talk when the object has an event, otherwise walk to the tile, even a blocked one.
    if (mRoot->GetCursor().GetMouse().IsPressed(0)) {
        if (hasEvent) {
            game.HeroTalkTo(pointed);
            mRoot->GetSoundEffects().Play(prop ? kClickProp : kClickPerson, false);
        } else {
            (void)game.HeroWalkTo(tx, ty);
        }
    }

    int pointedId = kNoPointedId;
    if (pointed != nullptr) {
        const CharacterState& state = pointed->GetState();
        pointedId = state.id;
        // Pointing at an inactive object clears the plate just as pointing at nothing does.
        if (state.active != 0) {
            mPlate.Set(state.id, state.role, state.club);
        } else {
            mPlate.Clear();
        }
    } else {
        mPlate.Clear();
    }
    // The hover sound plays only when the pointer moves onto a different object with an event.
    // Since the id is updated on every call, moving off an object and back plays it again.
    if (pointedId != mLastPointedId && hasEvent && pointedId != kNoPointedId && pointedId != GameState::kHeroId) {
        mRoot->GetSoundEffects().Play(prop ? kHoverProp : kHoverPerson, false);
    }
    mLastPointedId = pointedId;
}

// The countdown starts at 15, so the first step sounds on the 16th walking frame and then every 16
// frames. Stopping keeps the countdown where it is.
void RTSceneImpl::StepFootsteps() {
    const RTChara* hero = mRoot->GetGameState().GetHero();
    if (hero == nullptr || hero->GetState().motion != kWalking) {
        return;
    }
    if (mFootstep == 0) {
        mRoot->GetSoundEffects().Play(kFootstep, false);
        mFootstep = kFootstepFrames;
    } else {
        --mFootstep;
    }
}

// At the quiet place, the flag and the music stay as they are. Elsewhere a cross-fade happens only
// when the special value (0 or 1) disagrees with the flag; other values change nothing.
void RTSceneImpl::StepSpecialMusic() {
    if (HeroPlaceNumber() == kQuietPlace) {
        return;
    }
    const int special = StateValue(kSpecialParam);
    if (special == 1 && !mSpecialMusic) {
        mRoot->GetBgm().CrossFade(kFadeFrames, kSpecialTrack);
        mSpecialMusic = true;
    } else if (special == 0 && mSpecialMusic) {
        mRoot->GetBgm().CrossFade(kFadeFrames, mSceneMusic);
        mSpecialMusic = false;
    }
}

// Candidates come in PickAt's order; the hero, sprites without an owner and unpointable objects
// are skipped.
RTChara* RTSceneImpl::PointedAt(int x, int y) {
    mCandidates.clear();
    mView.PickAt(x, y, mCandidates);
    for (MapSprite* sprite : mCandidates) {
        RTChara* owner = static_cast<MapCharacter*>(sprite)->GetOwner();
        if (owner != nullptr && owner->GetId() != GameState::kHeroId && owner->GetState().pointable != 0)
            return owner;
    }
    return nullptr;
}

// Sprites that are not characters always count as drawn; characters count only when visible.
bool RTSceneImpl::IsDrawnAt(int x, int y, const MapSprite* except) {
    std::vector<MapSprite*> here;
    mView.PickAt(x, y, here);
    return std::any_of(here.begin(), here.end(), [except](const MapSprite* sprite) {
        const auto* figure = dynamic_cast<const MapCharacter*>(sprite);
        return sprite != except && (figure == nullptr || figure->IsVisible());
    });
}

// The margin is 30, so points are kept for x from 30 to 609 and y from 30 to 449. The HUD corner x
// ≥ 552 and y ≥ 348 is cut out, so (600, 380) is excluded.
bool RTSceneImpl::IsPlayArea(int x, int y) {
    constexpr int kMargin = 2 * kEdge;
    constexpr int kHudLeft = kFastButtonX - 48;
    constexpr int kHudTop = kFastButtonY - 32;
    if (x < kMargin || y < kMargin || x >= kScreenWidth - kMargin || y >= kScreenHeight - kMargin)
        return false;
    return x < kHudLeft || y < kHudTop;
}

void RTSceneImpl::DescribeForPlayer(PlayerView& view) {
    GameState& game = mRoot->GetGameState();
    const int scrollX = mView.GetScrollX();
    const int scrollY = mView.GetScrollY();
    for (const smart_ptr<MapCharacter>& sprite : mView.GetCharacterSprites()) {
        // Only pointable objects other than the hero that have an interaction event are listed.
        RTChara* owner = sprite->GetOwner();
        if (owner == nullptr || owner->GetId() == GameState::kHeroId || owner->GetState().pointable == 0 ||
            game.GetInteractionEvent(owner->GetId()) == -1)
            continue;
        sprite->UpdateScreenPos();
        int ax = 0, ay = 0;
        sprite->GetScreenPos(ax, ay);
        MapSprite::Rect r;
        sprite->GetHitRect(r);
        // The target is the centre of the hit rectangle, shifted by the view's scroll.
        const int x = ax + (r.left + r.right) / 2 + scrollX;
        const int y = ay + (r.top + r.bottom) / 2 + scrollY;
        // A figure not drawn (hidden by its motion) is nobody a player can see to click on, unless it went into
        // something drawn there (a door, a locker): pointing at that shows the talk shape.
        if (!sprite->IsVisible() && !IsDrawnAt(x, y, sprite.Get()))
            continue;
        // PointedAt must return this very owner, so a figure covered by another pointable one is
        // not listed.
        if (IsPlayArea(x, y) && PointedAt(x, y) == owner)
            view.Add(x, y, owner->GetState().prop != 0 ? PlayerTarget::Kind::kProp : PlayerTarget::Kind::kPerson,
                     owner->GetId(), "map");
    }
    if (const Place* place = mView.GetPlace()) {
        // The point of a cell that the pointer maps back onto it: its anchor or a little inside.
        constexpr int kInside[][2] = {{0, 0}, {0, 8}, {16, 8}, {-16, 8}, {0, 16}, {16, 0}};
        // Every cell is scanned; blocked cells and cells without an exit are skipped.
        for (int ty = 0; ty < place->GetHeight(); ++ty) {
            for (int tx = 0; tx < place->GetWidth(); ++tx) {
                const TovMapFile::Cell* cell = place->GetCell(tx, ty);
                if (cell == nullptr || cell->exit == 0 || cell->IsBlocked())
                    continue;
                int sx = 0, sy = 0;
                place->CellToScreen(tx, ty, sx, sy);
                for (const auto& d : kInside) {
                    const int x = sx + d[0] + scrollX;
                    const int y = sy + d[1] + scrollY;
                    int cx = 0, cy = 0;
                    mView.ScreenToTile(x, y, cx, cy);
                    // Offsets that the pointer maps onto another cell are tried in turn. The first
                    // one that maps back ends the search whether or not it was added.
                    if (cx != tx || cy != ty)
                        continue;
                    const RTChara* pointed = IsPlayArea(x, y) ? PointedAt(x, y) : nullptr;
                    // An exit point covered by an object with an event is left out, because a
                    // click there would talk instead of walk.
                    if (IsPlayArea(x, y) && (pointed == nullptr || game.GetInteractionEvent(pointed->GetId()) == -1))
                        view.Add(x, y, PlayerTarget::Kind::kExit, cell->exit, "map");
                    break;
                }
            }
        }
    }
    // The screen edges that still scroll the view further.
    const int edge = kEdge / 2;
    // Ids 0 to 3 stand for the left, right, top and bottom edges; each point lies 7 pixels in from
    // its edge, at mid-screen.
    if (scrollX < 0)
        view.Add(edge, kScreenHeight / 2, PlayerTarget::Kind::kScroll, 0, "map");
    if (scrollX > MapView::kClampWidth - mView.GetExtentX())
        view.Add(kScreenWidth - edge, kScreenHeight / 2, PlayerTarget::Kind::kScroll, 1, "map");
    if (scrollY < 0)
        view.Add(kScreenWidth / 2, edge, PlayerTarget::Kind::kScroll, 2, "map");
    if (scrollY > MapView::kClampHeight - mView.GetExtentY())
        view.Add(kScreenWidth / 2, kScreenHeight - edge, PlayerTarget::Kind::kScroll, 3, "map");
    view.Add(kFastButtonX, kFastButtonY, PlayerTarget::Kind::kHold, kFastButtonId, "map");
    view.Add(kScreenWidth / 2, kScreenHeight / 2, PlayerTarget::Kind::kMenu, 0, "map", 1);
    // The clock's progress, scaled by kGaugeScale and truncated to an int.
    view.dayGauge = static_cast<int>(PlayerView::kGaugeScale * game.GetClock().GetProgress());
    // The night maps and the clock past six show it.
    if (game.IsNightMode())
        view.windows.push_back("night");
}
