#pragma once
// What the adventure system needs of the game root: audio players, frame pacing, the pointer and
// the keyboard, the settings, the event-picture marks, the state block and the parameter store.
// The scene fills it from the game root's services; tests replace it with a recorder.
// Main thread only.

#include <cstdint>
#include <string>

class AdvLevelSource;
class AdvWorldFacts;
class SceneParameterStore;
class StateBlock;
class TovMouse;
class TovScriptFile;

// The settings the adventure reads, as the settings record holds them.
struct AdvSettings {
    int skipKeyMode = 1; // 0 Ctrl toggles skipping, 1 skipping while Ctrl is held
    bool transitionEffects = true;
    int textSpeed = 5; // frames per character
    bool autoAdvance = false;
    bool textWithVoice = true; // text shown with voiced lines
    bool soundOn = true;
    bool voiceCategory1 = true;   // voices whose eleventh character is 'm'
    bool voiceCategory2 = true;   // voices whose eleventh character is 'w'
    bool useSpriteOffset = false; // snapshots shift their origin by 0.2 pixel
};

namespace AdvKeys {
inline constexpr int kCtrl = 0x11;
inline constexpr int kEnter = 0x0D;
inline constexpr int kSpace = 0x20;
} // namespace AdvKeys

class AdvHost {
public:
    virtual ~AdvHost() = default;

    // Loads a compiled script into `script` (loose file first, then the packs); 0 ok.
    [[nodiscard]] virtual int LoadScript(TovScriptFile& script, const std::string& file) = 0;

    virtual void BgmPlay(const std::string& file, bool loop) = 0;
    virtual void BgmStop() = 0;
    virtual void BgmResume() = 0;
    virtual void BgmCrossFade(int length, const std::string& file) = 0;
    virtual void SeLoad(int id, const std::string& file, bool streamed) = 0;
    virtual void SePlay(int id, bool loop) = 0;
    virtual void SeStop(int id) = 0;
    // Loads a voice into a channel; 0 ok.
    [[nodiscard]] virtual int VoiceLoad(int channel, const std::string& file) = 0;
    virtual void VoicePlay(int channel) = 0;
    virtual void VoiceStopAll() = 0;
    virtual bool VoiceIsIdle() = 0;

    virtual void ResetFrameTimer() = 0;
    virtual void SetCursorShape(int shape) = 0;

    // Input of the current frame: new presses and held state.
    virtual bool LeftPressed() = 0;
    virtual bool LeftDown() = 0;
    virtual bool KeyPressed(int virtualKey) = 0;
    virtual bool KeyDown(int virtualKey) = 0;

    virtual AdvSettings Settings() = 0;
    // Sets the seen mark of the event picture `file` when the event-picture table knows it.
    virtual void MarkCgSeen(const std::string& file) = 0;

    // The loudness of voice channel `channel` for the portraits' lips; null when there is none.
    virtual AdvLevelSource* VoiceLevel(int) { return nullptr; }
    // The pointer's buttons for the choice and item windows; null when there is none.
    virtual TovMouse* Mouse() { return nullptr; }
    // The world the state-dependent pictures read; null when no game is in progress.
    virtual const AdvWorldFacts* World() { return nullptr; }

    virtual StateBlock& State() = 0;
    virtual SceneParameterStore& Parameters() = 0;
};
