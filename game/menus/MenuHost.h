#pragma once
// MenuHost: the services of the game root a menu screen uses. The scenes hand the game root over
// through it (GameRootMenuHost); tests hand over recording stand-ins. Main thread only.

#include "engine/os/TovMessageHandler.h"
#include "game/menus/MenuSound.h"

#include <string>

class GameState;
class KeyboardState;
class MouseCursor;
class SceneParameterStore;
class SystemData;

class MenuHost : public MenuSounds {
public:
    virtual SystemData& GetSystemData() = 0;
    virtual SceneParameterStore& GetParams() = 0;
    // Either may be null (no pointer, no keys).
    virtual MouseCursor* GetCursor() = 0;
    virtual KeyboardState* GetKeyboard() = 0;

    // Loads a numbered effect (the logo's own two).
    virtual void LoadEffect(int id, const std::string& fileName) = 0;
    virtual void CrossFadeMusic(int frames, const std::string& fileName) = 0;
    // The live players: volumes 0-100, taking effect at once; nothing is stored.
    virtual void SetVoiceVolume(int volume) = 0;
    virtual void SetBgmVolume(int volume) = 0;
    virtual void SetEffectVolume(int volume) = 0;
    // The program-local gain of the master line.
    virtual void SetMasterVolume(int volume) = 0;
    // Music, voices and effects together.
    virtual void SetMuted(bool muted) = 0;
    // Voice category 0 or 1.
    virtual void SetVoiceCategoryEnabled(int index, bool enabled) = 0;
    // Switches the screen mode (0 full screen 16-bit, 1 full screen 32-bit, 2 window); store also
    // writes it into the settings record.
    virtual void SetScreenMode(int mode, bool store) = 0;
    // Re-applies the settings record to the players, the mixer and the screen (not the mute state).
    virtual void ApplySettings() = 0;
    virtual bool IsScreenModeAvailable(int mode) const = 0;
    // The mode the screen is in now. The root follows (and stores) the window manager's own switches of
    // full screen; a mode the settings panel tries is stored only by its OK.
    virtual int GetScreenMode() const = 0;
    // Whether closing the window asks first (the windowed question).
    virtual void SetAskBeforeClosing(bool ask) = 0;
    // Closes the main window at once, as the window's own close button would.
    virtual void RequestClose() = 0;
    // The main window, for text input (null without one).
    virtual TovWindowHandle GetWindowHandle() = 0;

    // The in-game screens' services. The defaults suit screens shown without a game (the title's).
    // The game in progress; null without one.
    virtual GameState* GetGameState() { return nullptr; }
    virtual void StopAllVoices() {}
    virtual void StopEffect(int id) { (void)id; }
    // After long loading work within one frame, so that the pacing does not try to catch up.
    virtual void ResetFrameTimer() {}
    // Whether the game saved in the slot would load (both of its files read and are sound).
    virtual bool CanLoadGame(int slot);
};
