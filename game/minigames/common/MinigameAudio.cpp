/*
 * Forwards each audio call to the game root's BGM, sound-effect or voice players. Effect ids are
 * converted to unsigned for the effect player. The results of loading are dropped, so a failed
 * load reaches the game only as silence on that id or channel.
 */
#include "game/minigames/common/MinigameAudio.h"

#include "engine/sound/TovSoundBufferBase.h"
#include "game/shell/GameRoot.h"

void RootMinigameAudio::CrossFadeBgm(int frames, const std::string& name) {
    mRoot.GetBgm().CrossFade(frames, name);
}

void RootMinigameAudio::PlayBgm(const std::string& name, bool loop) {
    mRoot.GetBgm().Play(name, loop);
}

void RootMinigameAudio::StopBgm() {
    mRoot.GetBgm().Stop();
}

void RootMinigameAudio::LoadSound(int id, const std::string& file) {
    // A missing effect only leaves its id silent; the loader has logged it.
    static_cast<void>(mRoot.GetSoundEffects().Load(static_cast<unsigned>(id), file, false));
}

void RootMinigameAudio::PlaySound(int id, bool loop) {
    mRoot.GetSoundEffects().Play(static_cast<unsigned>(id), loop);
}

bool RootMinigameAudio::IsSoundPlaying(int id) const {
    return mRoot.GetSoundEffects().IsPlaying(static_cast<unsigned>(id));
}

void RootMinigameAudio::StopSound(int id) {
    mRoot.GetSoundEffects().Stop(static_cast<unsigned>(id));
}

// A call with an id that has no buffer is ignored, because the pan is applied only when GetSound
// returns a buffer.
void RootMinigameAudio::SetSoundPan(int id, int pan) {
    if (TovSoundBufferBase* sound = mRoot.GetSoundEffects().GetSound(static_cast<unsigned>(id)))
        sound->SetPan(pan);
}

void RootMinigameAudio::LoadVoice(int channel, const std::string& file) {
    // A voice that fails to load is ignored here, so PlayVoice on that channel is left to the
    // voice player.
    static_cast<void>(mRoot.GetVoices().Load(channel, file));
}

void RootMinigameAudio::PlayVoice(int channel) {
    mRoot.GetVoices().Play(channel);
}

void RootMinigameAudio::StopVoice(int channel) {
    mRoot.GetVoices().Stop(channel);
}
