#pragma once
// The sound a minigame makes, behind one small interface: music, the shared sound-effect ids and the voice
// channels. The game root's players stand behind it in play; a test hands in a recorder to see the calls in
// their order. Main thread only.

#include <string>

class GameRoot;

class MinigameAudio {
public:
    virtual ~MinigameAudio() = default;

    virtual void CrossFadeBgm(int frames, const std::string& name) = 0;
    virtual void PlayBgm(const std::string& name, bool loop) = 0;
    virtual void StopBgm() = 0;
    // A whole (not streamed) effect over the shared id; a missing file leaves the id as it was.
    virtual void LoadSound(int id, const std::string& file) = 0;
    virtual void PlaySound(int id, bool loop) = 0;
    virtual bool IsSoundPlaying(int id) const = 0;
    virtual void StopSound(int id) = 0;
    // Passed to the sound buffer as it stands (-100 left .. 100 right); an empty id ignores it.
    virtual void SetSoundPan(int id, int pan) = 0;
    virtual void LoadVoice(int channel, const std::string& file) = 0;
    virtual void PlayVoice(int channel) = 0;
    virtual void StopVoice(int channel) = 0;
};

// The game root's BGM, sound-effect and voice players.
class RootMinigameAudio final : public MinigameAudio {
public:
    explicit RootMinigameAudio(GameRoot& root) : mRoot(root) {}

    void CrossFadeBgm(int frames, const std::string& name) override;
    void PlayBgm(const std::string& name, bool loop) override;
    void StopBgm() override;
    void LoadSound(int id, const std::string& file) override;
    void PlaySound(int id, bool loop) override;
    bool IsSoundPlaying(int id) const override;
    void StopSound(int id) override;
    void SetSoundPan(int id, int pan) override;
    void LoadVoice(int channel, const std::string& file) override;
    void PlayVoice(int channel) override;
    void StopVoice(int channel) override;

private:
    GameRoot& mRoot;
};
