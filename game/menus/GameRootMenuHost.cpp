/*
 * Implements MenuHost by forwarding each call to the wrapped GameRoot: sound effects, music,
 * voices, the mixer, the settings record, parameters, cursor, keyboard, window and game state.
 * Getters return addresses of objects the root owns, so they stay valid only while the root does.
 * The screen mode is read from the graphics device instead of the root, so it reports the mode the
 * screen is really in.
 */
#include "game/menus/GameRootMenuHost.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "engine/sound/TovMixer.h"
#include "game/shell/GameRoot.h"

void GameRootMenuHost::PlayEffect(int effect) {
    // Effect ids are cast to unsigned for the effect bank; the second argument is false on every
    // play.
    mRoot.GetSoundEffects().Play(static_cast<unsigned>(effect), false);
}
SystemData& GameRootMenuHost::GetSystemData() {
    return mRoot.GetSystemData();
}
SceneParameterStore& GameRootMenuHost::GetParams() {
    return mRoot.GetParameters();
}
MouseCursor* GameRootMenuHost::GetCursor() {
    return &mRoot.GetCursor();
}
KeyboardState* GameRootMenuHost::GetKeyboard() {
    return &mRoot.GetKeyboard();
}

void GameRootMenuHost::LoadEffect(int id, const std::string& fileName) {
    // A non-zero return counts as failure; it is logged and the menu goes on without that sound.
    if (mRoot.GetSoundEffects().Load(static_cast<unsigned>(id), fileName, false) != 0)
        TovLog::Printf("Menu: sound effect %s did not load", fileName.c_str());
}

void GameRootMenuHost::CrossFadeMusic(int frames, const std::string& fileName) {
    mRoot.GetBgm().CrossFade(frames, fileName);
}

void GameRootMenuHost::SetVoiceVolume(int volume) {
    mRoot.GetVoices().SetVolume(volume);
}
void GameRootMenuHost::SetBgmVolume(int volume) {
    mRoot.GetBgm().SetVolume(volume);
}
void GameRootMenuHost::SetEffectVolume(int volume) {
    mRoot.GetSoundEffects().SetVolume(volume);
}
void GameRootMenuHost::SetMasterVolume(int volume) {
    // The master volume goes to mixer channel 0.
    mRoot.GetMixer().SetVolume(0, volume);
}

void GameRootMenuHost::SetMuted(bool muted) {
    // Mutes music, voices and effects, but leaves the mixer's master volume as it is.
    mRoot.GetBgm().SetMuted(muted);
    mRoot.GetVoices().SetMuted(muted);
    mRoot.GetSoundEffects().SetMuted(muted);
}

void GameRootMenuHost::SetVoiceCategoryEnabled(int index, bool enabled) {
    mRoot.GetVoices().SetCategoryEnabled(index, enabled);
}

void GameRootMenuHost::SetScreenMode(int mode, bool store) {
    mRoot.SetScreenMode(mode, store);
}
void GameRootMenuHost::ApplySettings() {
    mRoot.ApplySettings();
}
int GameRootMenuHost::GetScreenMode() const {
    // Read from the graphics device rather than the record, so a full-screen switch made by the
    // window manager shows here too.
    return TovGraphicsDevice::Get().ScreenMode();
}
void GameRootMenuHost::SetAskBeforeClosing(bool ask) {
    // The flag is passed unchanged to the root's SetWindowed.
    mRoot.SetWindowed(ask);
}
void GameRootMenuHost::RequestClose() {
    mRoot.RequestClose();
}
TovWindowHandle GameRootMenuHost::GetWindowHandle() {
    return mRoot.GetWindow().GetHandle();
}

GameState* GameRootMenuHost::GetGameState() {
    return &mRoot.GetGameState();
}
void GameRootMenuHost::StopAllVoices() {
    mRoot.GetVoices().StopAll();
}
void GameRootMenuHost::StopEffect(int id) {
    // The id is cast to unsigned as in PlayEffect.
    mRoot.GetSoundEffects().Stop(static_cast<unsigned>(id));
}
void GameRootMenuHost::ResetFrameTimer() {
    mRoot.GetFrameTimer().Reset();
}
