#pragma once
// One recorder standing in for everything the adventure system drives: the game services (host),
// the visible objects (stage) and the message window. Every call becomes one line such as
// "transition layer=0 kind=0 frames=1"; tests set the input of the next frame and the settings, and
// compile their scripts from source into the in-memory files the host loads.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvMessagePanel.h"
#include "game/adventure/AdvStage.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/StateBlock.h"

class RecordingAdvHost : public AdvHost, public AdvStage, public AdvMessagePanel {
public:
    // Compiles `source` (script source as tovscrc reads it) into the script file `name`; fails the test
    // on a compile error.
    void AddScript(const std::string& name, const std::string& source);
    void AddScriptBytes(const std::string& name, const std::vector<unsigned char>& stream);
    // The lines recorded since the last call, then forgets them.
    std::vector<std::string> Take();
    // True when some recorded line (since the last Take) starts with `prefix`.
    bool Saw(const std::string& prefix) const;

    // Input of the next frame; new presses are cleared after each frame by NextFrame().
    void NextFrame();
    bool left = false, leftDown = false;
    std::set<int> pressed, held;
    AdvSettings settings;
    bool voiceIdle = true;
    int voiceLoadResult = 0;
    int choicePick = -1; // the bar the reader picks; -1 keeps the window open
    int itemPick = -1;
    bool complete = false; // the panel's reveal has ended
    std::string resolvedPicture;
    StateBlock state;
    SceneParameterStore params;
    std::vector<std::string> lines;

    // AdvHost
    int LoadScript(TovScriptFile& script, const std::string& file) override;
    void BgmPlay(const std::string& file, bool loop) override;
    void BgmStop() override { Log("bgmstop"); }
    void BgmResume() override { Log("bgmresume"); }
    void BgmCrossFade(int length, const std::string& file) override;
    void SeLoad(int id, const std::string& file, bool streamed) override;
    void SePlay(int id, bool loop) override;
    void SeStop(int id) override;
    int VoiceLoad(int channel, const std::string& file) override;
    void VoicePlay(int channel) override;
    void VoiceStopAll() override { Log("voicestopall"); }
    bool VoiceIsIdle() override { return voiceIdle; }
    void ResetFrameTimer() override { Log("frametimer reset"); }
    void SetCursorShape(int shape) override;
    bool LeftPressed() override { return left; }
    bool LeftDown() override { return leftDown || left; }
    bool KeyPressed(int key) override { return pressed.count(key) != 0; }
    bool KeyDown(int key) override { return held.count(key) != 0 || pressed.count(key) != 0; }
    AdvSettings Settings() override { return settings; }
    void MarkCgSeen(const std::string& file) override;
    StateBlock& State() override { return state; }
    SceneParameterStore& Parameters() override { return params; }

    // AdvStage
    void LoadPortrait(int layer, const std::string& file) override;
    void LoadPicture(int layer, const std::string& file) override;
    void StartTransition(int layer, int kind, int frames) override;
    void SetColor(int layer, int width, int height, std::uint32_t rgb) override;
    void Snapshot(int layer) override;
    void SetEyeAnimation(int layer, int eyeSprite, int animation) override;
    void StartAfterimage(int layer, int interval, int length) override;
    void StopAfterimage(int layer) override;
    void SetPivot(int layer, int x, int y) override;
    std::string ResolvePictureName(int pictureCase) override;
    void LinkLips(int layer, int lipMask) override;
    void UnlinkLips(int layer) override;
    void TweenPosition(int kind, int index, int x, int y, int frames) override;
    void TweenScale(int kind, int index, int x, int y, int frames) override;
    void TweenAlpha(int kind, int index, float alpha, int frames) override;
    void TweenRotation(int kind, int index, int yaw, int pitch, int roll, int frames) override;
    void AnimStart(int animation, int x, int y, const std::string& file, bool hideAtEnd) override;
    void AnimPause(int animation) override;
    void AnimStop(int animation) override;
    void AnimResume(int animation) override;
    void SpriteLoad(int sprite, const std::string& file) override;
    void SpritePlay(int sprite, bool hideAtEnd) override;
    void SpritePause(int sprite, bool hide) override;
    void SpriteSetAnimation(int sprite, int animation, bool hideAtEnd) override;
    void SpriteUnload(int sprite) override;
    void Camera(int kind, int frames, const std::vector<std::int32_t>& vars) override;
    void EffectStart(int slot, int kind, const std::vector<std::int32_t>& vars,
                     const std::vector<std::string>& strings) override;
    void EffectCommand(int slot, const std::vector<std::int32_t>& vars) override;
    void ChoiceClear() override { Log("choiceclear"); }
    void ChoiceAdd(const std::string& text, const std::string& hint) override;
    int ChoiceOpen(int count) override;
    int ChoicePoll(std::string& text) override;
    void ItemOpen(const std::vector<int>& heldItems) override;
    int ItemPoll() override { return itemPick; }

    // AdvMessagePanel
    void Show(int x, int y, int w, int h, int framesPerCharacter, const std::string& name,
              const std::string& text) override;
    bool IsComplete() const override { return complete; }
    void ShowAll() override { Log("message showall"); }
    void Clear() override { Log("message clear"); }
    void SetFramePicture(const std::string& file) override;
    void SetFrameShown(bool shown) override;
    void SetTextVisible(bool visible) override;
    bool IsTextVisible() const override { return mTextVisible; }

private:
    void Log(const std::string& line) { lines.push_back(line); }

    std::map<std::string, std::vector<unsigned char>> mScripts;
    std::vector<std::string> mChoices;
    bool mTextVisible = true;
};
