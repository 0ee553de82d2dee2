#pragma once
// The adventure host over the game root's services: the audio players, the frame timer, the
// cursor and keyboard, the settings record, the event-picture marks, the state block and the
// parameter store. Main thread only.

#include <memory>

#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvLevelSource.h"

class GameRoot;

class AdvGameWorld;

class AdvGameHost : public AdvHost {
public:
    explicit AdvGameHost(GameRoot& root);
    ~AdvGameHost() override;

    int LoadScript(TovScriptFile& script, const std::string& file) override;
    void BgmPlay(const std::string& file, bool loop) override;
    void BgmStop() override;
    void BgmResume() override;
    void BgmCrossFade(int length, const std::string& file) override;
    void SeLoad(int id, const std::string& file, bool streamed) override;
    void SePlay(int id, bool loop) override;
    void SeStop(int id) override;
    int VoiceLoad(int channel, const std::string& file) override;
    void VoicePlay(int channel) override;
    void VoiceStopAll() override;
    bool VoiceIsIdle() override;
    void ResetFrameTimer() override;
    void SetCursorShape(int shape) override;
    bool LeftPressed() override;
    bool LeftDown() override;
    bool KeyPressed(int virtualKey) override;
    bool KeyDown(int virtualKey) override;
    AdvSettings Settings() override;
    void MarkCgSeen(const std::string& file) override;
    AdvLevelSource* VoiceLevel(int channel) override;
    const AdvWorldFacts* World() override;
    TovMouse* Mouse() override;
    StateBlock& State() override;
    SceneParameterStore& Parameters() override;

private:
    // The level meter of one voice channel.
    class VoiceMeter : public AdvLevelSource {
    public:
        VoiceMeter(GameRoot& root, int channel) : mRoot(root), mChannel(channel) {}
        bool GetLevel(float& level) override;

    private:
        GameRoot& mRoot;
        int mChannel;
    };

    GameRoot& mRoot;
    VoiceMeter mVoiceMeter;
    std::unique_ptr<AdvGameWorld> mWorld;
};
