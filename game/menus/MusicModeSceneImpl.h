#pragma once
// MusicModeSceneImpl: the music player. It fades the current music out, then offers 42 track buttons
// on two pages (20 and 22); a track cross-fades to that music, stop fades it out, back (or a new
// right-button press) leaves. Only the back button sounds. Pages slide sideways over 36 steps; the
// next button lives on page 1 only and the previous button on page 2 only. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/BackdropLayer.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/PageSlide.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>
#include <string>

class MenuHost;

class MusicModeSceneImpl {
public:
    static constexpr int kFirstTrackId = 4;
    static constexpr int kLastTrackId = 45;
    static constexpr int kTracks = kLastTrackId - kFirstTrackId + 1;
    // Ids below this are on page 1.
    static constexpr int kFirstPage2Id = 24;
    static constexpr int kSlideFrames = PageSlide::kFrames;
    static constexpr int kSlideDistance = PageSlide::kDistance;
    enum ControlId { kBack = 0, kNext = 1, kPrevious = 2, kStop = 3 };
    enum Direction { kNone = 0, kToPage2 = 1, kToPage1 = 2 };
    static constexpr ButtonRow kControlRows[4] = {
        {kBack, 452, 408, 0}, {kNext, 576, 408, 1}, {kPrevious, 328, 408, 2}, {kStop, 100, 408, 3}};

    // finished: the owning scene's flag.
    MusicModeSceneImpl(bool* finished, MenuHost* host);
    ~MusicModeSceneImpl();

    int Init();
    void Execute();

    // The music number a track button plays (tracks 17 and 40 have none); 0 for other ids.
    static int TrackOf(int buttonId);
    // "music%02d.ogg" of the button's track.
    static std::string MusicFileOf(int buttonId);
    // The button's place without a slide.
    static int TrackX(int buttonId);
    static int TrackY(int buttonId);

    int GetDirection() const { return mDirection; }
    TovGUIButton& GetTrack(int buttonId) { return mTrackButtons[static_cast<std::size_t>(buttonId - kFirstTrackId)]; }
    TovGUIButton& GetControl(int id) { return mControls[static_cast<std::size_t>(id)]; }
    TovGUIManager& GetGui() { return mGui; }
    const BackdropLayer& GetBackdrop() const { return mBackdrop; }

private:
    void OnGui(int id, int event);
    void StartSlide(int direction);
    void StepSlide();
    void EndSlide();
    // Puts the tracks of page 1 (first) or page 2 at their places moved by dx.
    void PlacePage(bool first, int dx);
    void SetPageActive(bool first, bool active);

    bool* mFinished;
    MenuHost* mHost;
    MenuPriorities mPriorities{};
    BackdropLayer mBackdrop{"bgm01.dgf"};
    int mDirection = kNone;
    PageSlide mSlide;
    TovGUIManager mGui;
    std::array<TovGUIButton, kTracks> mTrackButtons;
    std::array<TovGUIButton, 4> mControls;
    TovSprite mSprite;
};
