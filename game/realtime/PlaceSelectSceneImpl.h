#pragma once
// The work of the place-select scene: the background itself, the date panel, the hero's marker, one
// picture button per place (enabled when the place is open or is where the hero stands) and the music.
// Pointing at a place names it on the panel; clicking an enabled one writes "PlaceSelectScene::NextPlace"
// and finishes the scene. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/realtime/PlaceButtonFace.h"
#include "game/realtime/PlaceClockPanel.h"
#include "game/realtime/PlaceMarker.h"
#include "game/realtime/PlaceSelectBackground.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>
#include <cstdint>
#include <string>

class GameRoot;
class PlaceSelectScene;

class PlaceSelectSceneImpl : public PlaceSelectBackground {
public:
    static constexpr int kPlaceCount = 19;
    static constexpr std::uint32_t kDefaultMovePriority = priority::kOverlayMove;
    static constexpr std::uint32_t kDefaultDrawPriority = priority::kFilterBegin;
    static constexpr int kFadeFrames = 120;
    static constexpr int kQuietPlace = 10;
    static constexpr int kSpecialParam = 6;
    static constexpr int kModeParam = 400;
    static constexpr int kFlyerAdv = 981;
    static constexpr unsigned kEnterSound = 0;
    static constexpr unsigned kClickSound = 1;

    struct Point {
        int x;
        int y;
    };
    // The centre of each place's button, place 1 first; the hero's marker stands there too.
    static constexpr std::array<Point, kPlaceCount> kPlacePositions{{
        {170, 348}, {113, 172}, {83, 233},  {62, 300},  {416, 326}, {472, 282}, {534, 326},
        {552, 244}, {240, 440}, {567, 383}, {277, 277}, {180, 242}, {400, 222}, {275, 128},
        {389, 60},  {531, 90},  {445, 155}, {490, 44},  {218, 200},
    }};

    // What the scene does to the music when it starts: cross-fade to `track` when `fade`.
    struct MusicChoice {
        bool fade;
        std::string track;
        bool operator==(const MusicChoice&) const = default;
    };
    static MusicChoice ChooseMusic(int mode, int heroPlace, int specialValue, const std::string& current);

    PlaceSelectSceneImpl(PlaceSelectScene* scene, GameRoot* root);
    ~PlaceSelectSceneImpl() override;

    // The scene's set-up (the background's own Init loads its pictures when it is started here); 0.
    int StartScene();
    void OnGuiEvent(int id, int event);

    PlaceClockPanel& GetPanel() { return mPanel; }
    PlaceMarker& GetMarker() { return mMarker; }
    TovGUIManager& GetGui() { return mGui; }
    const TovGUIButton& GetButton(int place) const { return mButtons[static_cast<std::size_t>(place - 1)]; }
    const PlaceButtonFace& GetFace(int place) const { return mFaces[static_cast<std::size_t>(place - 1)]; }

private:
    PlaceClockPanel mPanel;
    PlaceMarker mMarker;
    TovSprite mPictures;
    TovGUIManager mGui;
    std::array<PlaceButtonFace, kPlaceCount> mFaces;
    std::array<TovGUIButton, kPlaceCount> mButtons;
    PlaceSelectScene* mScene;
    GameRoot* mRoot;
};
