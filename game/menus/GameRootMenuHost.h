/*
 * Declares the MenuHost that the menu scene wrappers hand to their menus: it holds a reference to
 * the game root and overrides each host call with a forward to it, so menu code reaches the root
 * only through MenuHost.
 */
#pragma once
// GameRootMenuHost: the game root's services as a menu screen sees them. Main thread only.

#include "game/menus/MenuHost.h"

class GameRoot;

class GameRootMenuHost : public MenuHost {
public:
    // The root is held by reference, so it must outlive this host; the scene wrappers create the
    // host in Init from their own root.
    explicit GameRootMenuHost(GameRoot& root) : mRoot(root) {}

    void PlayEffect(int effect) override;
    SystemData& GetSystemData() override;
    SceneParameterStore& GetParams() override;
    MouseCursor* GetCursor() override;
    KeyboardState* GetKeyboard() override;
    void LoadEffect(int id, const std::string& fileName) override;
    void CrossFadeMusic(int frames, const std::string& fileName) override;
    void SetVoiceVolume(int volume) override;
    void SetBgmVolume(int volume) override;
    void SetEffectVolume(int volume) override;
    void SetMasterVolume(int volume) override;
    void SetMuted(bool muted) override;
    void SetVoiceCategoryEnabled(int index, bool enabled) override;
    void SetScreenMode(int mode, bool store) override;
    void ApplySettings() override;
    // The platform layer offers all three modes.
    bool IsScreenModeAvailable(int mode) const override { return mode >= 0 && mode <= 2; }
    // The mode the device reports, which can differ from the mode stored in the record.
    int GetScreenMode() const override;
    void SetAskBeforeClosing(bool ask) override;
    void RequestClose() override;
    TovWindowHandle GetWindowHandle() override;
    GameState* GetGameState() override;
    void StopAllVoices() override;
    void StopEffect(int id) override;
    void ResetFrameTimer() override;

private:
    GameRoot& mRoot;
};
