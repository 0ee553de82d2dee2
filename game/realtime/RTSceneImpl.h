#pragma once
// The work of the real-time scene: per frame it runs the world (several ticks while fast-forwarding),
// keeps the map's sprites in step with who enters and leaves the place, points and clicks on the map,
// plays the hover, click and footstep sounds, switches the special track and scrolls at the screen
// edges. It finishes the scene as soon as the world asks for another scene. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "game/realtime/DateClockHud.h"
#include "game/realtime/HeroButtonFace.h"
#include "game/realtime/MailNotice.h"
#include "game/realtime/MapView.h"
#include "game/realtime/NamePlate.h"
#include "game/shell/PlayerView.h"
#include "game/shell/gui/TovGUIManager.h"

#include <cstdint>
#include <string>
#include <vector>

class GameRoot;
class RTChara;
class RTScene;

class RTSceneImpl {
public:
    static constexpr std::uint32_t kDefaultMovePriority = 0x80800101;
    static constexpr std::uint32_t kDefaultDrawPriority = 0x91000100;
    static constexpr int kNoPointedId = 602;
    static constexpr int kFootstepFrames = 15;
    static constexpr int kFadeFrames = 120;
    static constexpr int kSkipKey = 0x53; // S
    static constexpr int kEdge = 15;
    static constexpr int kEdgeScroll = 8;
    static constexpr int kHeroButtonId = 0;
    static constexpr int kFastButtonId = 1;
    static constexpr int kHeroButtonX = 600;
    static constexpr int kHeroButtonY = 440;
    static constexpr int kFastButtonX = 600;
    static constexpr int kFastButtonY = 380;
    // The place where the special track never plays and the state values the music follows.
    static constexpr int kQuietPlace = 10;
    static constexpr int kSpecialParam = 6;
    static constexpr int kModeParam = 400;
    static constexpr const char* kSpecialTrack = "music44.ogg";
    static constexpr const char* kEventTrack = "music39.ogg";

    enum Sound : unsigned {
        kFootstep = 15,
        kHoverPerson = 16,
        kClickPerson = 17,
        kHoverProp = 18,
        kClickProp = 19,
    };
    enum Shape : int {
        kShapeHidden = -1,
        kShapeNone = 0,
        kShapeTalk = 1,
        kShapeBlocked = 2,
        kShapeTouch = 3,
        kShapeExit = 4,
    };

    // What the scene does to the music when it starts: cross-fade to `track` when `fade`; `special` is
    // whether the special track is then the one playing (for the per-frame switch).
    struct MusicChoice {
        bool fade;
        std::string track;
        bool special;
        bool operator==(const MusicChoice&) const = default;
    };
    static MusicChoice ChooseMusic(int mode, int heroPlace, int specialValue, const std::string& current,
                                   const std::string& sceneMusic);

    RTSceneImpl(RTScene* scene, GameRoot* root);
    virtual ~RTSceneImpl();
    RTSceneImpl(const RTSceneImpl&) = delete;
    RTSceneImpl& operator=(const RTSceneImpl&) = delete;

    int Init();
    void Execute();
    // Scrolls so that the hero's tile lies at the screen centre (unclamped).
    void CentreOnHero();
    void OnGuiEvent(int id, int event);
    // What the pointer would show a player: people and things with an event under a point of their
    // own, exit tiles clear of the HUD and the screen edges, and the right button's menu.
    void DescribeForPlayer(PlayerView& view);

    MapView& GetView() { return mView; }
    NamePlate& GetPlate() { return mPlate; }
    MailNotice& GetNotice() { return mNotice; }
    DateClockHud& GetDateClock() { return mDateClock; }
    TovGUIManager& GetGui() { return mGui; }
    bool IsGuiHover() const { return mGuiHover; }
    bool IsFastForward() const { return mFastForward; }
    bool IsSpecialMusic() const { return mSpecialMusic; }
    int GetFootstepCountdown() const { return mFootstep; }
    int GetLastPointedId() const { return mLastPointedId; }
    // The world ticks of this frame: the skip count while fast-forwarding, else 1.
    int TickCount();

private:
    // Runs the frame's world ticks; false when a request ended the frame.
    bool RunWorld(int ticks);
    void FollowPlaceChanges();
    void PointAndClick(int x, int y);
    int TileShape(int tx, int ty) const;
    // The first pointable character other than the hero under a screen point, as the pointer picks it.
    RTChara* PointedAt(int x, int y);
    // Whether a drawn map sprite other than `except` covers the screen point.
    bool IsDrawnAt(int x, int y, const MapSprite* except);
    // Whether a point is inside the map's own area (off the edges that scroll and the HUD buttons).
    static bool IsPlayArea(int x, int y);
    void SetShape(int shape);
    void StepFootsteps();
    void StepSpecialMusic();
    void StartMusic();
    int HeroPlaceNumber() const;
    int StateValue(int i) const;

    RTScene* mScene;
    GameRoot* mRoot;
    std::uint32_t mMovePriority = kDefaultMovePriority;
    std::uint32_t mDrawPriority = kDefaultDrawPriority;
    MapView mView;
    DateClockHud mDateClock;
    NamePlate mPlate;
    MailNotice mNotice;
    bool mGuiHover = false;
    bool mFastForward = false;
    int mFootstep = kFootstepFrames;
    int mLastPointedId = kNoPointedId;
    std::string mSceneMusic;
    bool mSpecialMusic = false;
    bool mBadSkipLogged = false;
    TovGUIManager mGui;
    TovGUIButton mHeroButton;
    HeroButtonFace mHeroFace;
    TovGUIButton mFastButton;
    // The picked frame's candidates; kept to reuse its storage.
    std::vector<MapSprite*> mCandidates;
};
