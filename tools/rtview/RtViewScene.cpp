/*
 * Shows the hero's place in a map view for a set number of frames, with the date, a name plate,
 * two face buttons and a mail notice drawn over it. Init must run first, with a hero that has a
 * place. Run then repeats Step, which may tick the game and mirror characters entering or leaving
 * the place, feeds a scripted mouse, and updates each widget. DrawFrame renders into the graphics
 * device, and WriteBackBufferPng saves the 640×480 back buffer as PNG.
 */
#include "tools/rtview/RtViewScene.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "platform/gfx/Device.h"
#include "tools/lib/PngFile.h"

// Returns 1 with nothing set up when the hero or its place is missing, else 0; the widgets' own
// Init results are ignored.
int RtViewScene::Init(const Options& options, RTChara* hero) {
    mOptions = options;
    mHero = hero;
    Place* place = hero != nullptr ? hero->GetPlace() : nullptr;
    if (hero == nullptr || place == nullptr) {
        return 1;
    }
    mView.SetPlace(place);
    mView.SetLowColour(options.lowColour);
    (void)mView.Init();
    // Centring looks up the hero's sprite, so it follows mView.Init.
    CentreOnHero();
    mDate.Setup(mGame.GetDayNumber(), hero, &mGame.GetClock(), mGame.GetStateBlock().GetParam(kDayModeParam));
    (void)mDate.Init();
    (void)mPlate.Init();
    mHeroFace.Load();
    mHeroFace.SetTarget(mView.FindSprite(hero->GetId()));
    mFastFace.Load();
    mNotice.Setup(&mGame, &mCursor);
    (void)mNotice.Init();
    for (const std::string& text : options.mails) {
        mGame.PostMail(text);
    }
    // A negative plateId picks the first character sprite owned by someone other than the hero;
    // when no sprite matches the id, the plate is left unset.
    int plateId = options.plateId;
    if (plateId < 0) {
        for (const smart_ptr<MapCharacter>& s : mView.GetCharacterSprites()) {
            if (s->GetOwner() != nullptr && s->GetOwner() != hero) {
                plateId = s->GetOwner()->GetId();
                break;
            }
        }
    }
    if (MapCharacter* s = mView.FindSprite(plateId)) {
        const CharacterState& state = s->GetOwner()->GetState();
        mPlate.Set(state.id, state.role, state.club);
    }
    mFrame = 0;
    mClicked = false;
    return 0;
}

void RtViewScene::CentreOnHero() {
    if (MapCharacter* hero = mView.FindSprite(mHero->GetId())) {
        hero->UpdateScreenPos();
        int x = 0;
        int y = 0;
        hero->GetScreenPos(x, y);
        // The scroll moves the hero's screen position to the screen centre: a hero drawn 180
        // pixels right of centre lowers the horizontal scroll by 180. ClampScroll may then pull it
        // back toward the map edge.
        mView.SetScroll(MapView::kScreenWidth / 2 - x, MapView::kScreenHeight / 2 - y);
        mView.ClampScroll();
    }
}

void RtViewScene::FollowPlaceChanges() {
    const Place* place = mView.GetPlace();
    // Departures are removed whatever place they left; arrivals are added only when their new
    // place is the one on view.
    for (const GameState::PlaceChange& c : mGame.GetPlaceChanges()) {
        if (c.kind == GameState::PlaceChange::kLeft) {
            mView.RemoveCharacter(c.object);
        } else if (mGame.GetPlace(c.object->GetState().place) == place) {
            mView.AddCharacter(c.object);
        }
    }
}

void RtViewScene::ScriptMouse() {
    // One press on the notice once it waits; the button is up in every other frame.
    const bool press = mOptions.openFirstMail && !mClicked && mNotice.GetState() == MailNotice::kWaiting;
    TovMouse& mouse = mCursor.GetMouse();
    mouse.SetButton(0, press);
    mouse.SetPosition(press ? MailNotice::kShownX : 0, press ? MailNotice::kNoticeY : 0);
    // mClicked latches after the first press, so the notice is clicked at most once per scene.
    mClicked = mClicked || press;
}

void RtViewScene::Step() {
    if (mOptions.tickWorld) {
        mGame.Tick();
        // Runs right after Tick so that this tick's arrivals and departures reach the view before
        // it moves.
        FollowPlaceChanges();
    }
    // The mouse is set before the notice updates, so a press is seen in the same frame.
    ScriptMouse();
    mView.Move();
    mHeroFace.Update();
    mFastFace.Update();
    mNotice.Update();
    ++mFrame;
}

void RtViewScene::Run() {
    for (int i = 0; i < mOptions.frames; ++i) {
        Step();
    }
}

void RtViewScene::DrawFrame() {
    TovGraphicsDevice& device = TovGraphicsDevice::Get();
    if (device.GetDevice() != nullptr) {
        (void)device.GetDevice()->Clear(platform::gfx::clearflag::Target, 0xFF000000u, 1.0f, 0);
    }
    mView.Draw();
    mDate.Draw();
    mPlate.Draw();
    mHeroFace.Draw(kHeroButtonX, kHeroButtonY);
    mFastFace.Draw(kFastButtonX, kFastButtonY);
    mNotice.Draw();
}

bool ReadBackBuffer(std::vector<unsigned char>& bgra) {
    platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    if (device == nullptr) {
        return false;
    }
    std::vector<std::uint32_t> pixels;
    if (device->ReadPixels(device->GetBackBuffer(0), pixels) != platform::gfx::Result::Ok) {
        return false;
    }
    bgra.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Each 32-bit pixel is split into its four bytes, lowest first, with the top byte forced
        // to FF so the image is opaque.
        const std::uint32_t p = pixels[i] | 0xFF000000u;
        bgra[4 * i + 0] = static_cast<unsigned char>(p);
        bgra[4 * i + 1] = static_cast<unsigned char>(p >> 8);
        bgra[4 * i + 2] = static_cast<unsigned char>(p >> 16);
        bgra[4 * i + 3] = static_cast<unsigned char>(p >> 24);
    }
    return true;
}

bool WriteBackBufferPng(const std::string& path, std::string& error) {
    std::vector<unsigned char> bgra;
    // Any back buffer that is not exactly 640×480 is refused with the same message as an
    // unreadable one.
    if (!ReadBackBuffer(bgra) || bgra.size() != std::size_t(640) * 480 * 4) {
        error = "the back buffer cannot be read";
        return false;
    }
    return WritePngBgra(path, 640, 480, bgra.data(), error);
}
