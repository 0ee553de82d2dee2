#pragma once
// The map's display pieces over a game state, without the real-time scene's input rules: the map view
// of the hero's place, the date strip, the name plate, the two round button faces and the mail notice,
// stepped frame by frame and drawn into the installed graphics device. Serves the rtview tool and the
// screenshot tests. Main thread only.

#include "game/realtime/DateClockHud.h"
#include "game/realtime/FastForwardButtonFace.h"
#include "game/realtime/HeroButtonFace.h"
#include "game/realtime/MailNotice.h"
#include "game/realtime/MapView.h"
#include "game/realtime/NamePlate.h"
#include "game/shell/MouseCursor.h"

#include <cstdint>
#include <string>
#include <vector>

class GameState;
class RTChara;

class RtViewScene {
public:
    static constexpr int kHeroButtonX = 600;
    static constexpr int kHeroButtonY = 440;
    static constexpr int kFastButtonX = 600;
    static constexpr int kFastButtonY = 380;
    static constexpr int kDayModeParam = 400;

    struct Options {
        int frames = 60;
        // Posted before the first frame.
        std::vector<std::string> mails;
        // Clicks the notice once it waits, opening the first mail.
        bool openFirstMail = false;
        // The object whose plate is shown; -1 the first character in the view other than the hero.
        int plateId = -1;
        // Runs the world (behaviours and clock) each frame; off for hand-placed objects.
        bool tickWorld = true;
        bool lowColour = false;
    };

    explicit RtViewScene(GameState& game) : mGame(game) {}

    // Builds every piece for the hero's place; non-zero without a hero or his place. The hero is not
    // owned; he need not be the registry's (tests place their own objects).
    [[nodiscard]] int Init(const Options& options, RTChara* hero);
    // One frame: the world (when asked), the objects entering and leaving the place, every piece's step.
    void Step();
    void Run();
    // Clears the back buffer and draws every piece in the scene's order.
    void DrawFrame();

    MapView& GetView() { return mView; }
    MailNotice& GetNotice() { return mNotice; }
    NamePlate& GetPlate() { return mPlate; }

private:
    void FollowPlaceChanges();
    void ScriptMouse();
    void CentreOnHero();

    GameState& mGame;
    Options mOptions;
    RTChara* mHero = nullptr;
    MapView mView;
    DateClockHud mDate;
    NamePlate mPlate;
    HeroButtonFace mHeroFace;
    FastForwardButtonFace mFastFace;
    MailNotice mNotice;
    MouseCursor mCursor; // never started: the scene scripts its mouse
    int mFrame = 0;
    bool mClicked = false;
};

// The back buffer as BGRA rows (640 x 480); false when it cannot be read.
[[nodiscard]] bool ReadBackBuffer(std::vector<unsigned char>& bgra);
// The back buffer as a PNG; false with a reason.
[[nodiscard]] bool WriteBackBufferPng(const std::string& path, std::string& error);
