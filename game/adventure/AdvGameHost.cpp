/*
 * Implements the adventure host by forwarding each call to the matching service of the game root.
 * Sound ids are converted to unsigned, and the left-button queries use button 0. Settings copies
 * the system data into a fresh record on every call. MarkCgSeen marks only the pictures the event
 * table knows. The world facts and the channel-0 voice meter are built in the constructor and live
 * as long as the host.
 */
#include "game/adventure/AdvGameHost.h"

#include "engine/script/TovScriptFile.h"
#include "game/adventure/AdvGameWorld.h"
#include "game/shell/EventCgTable.h"
#include "game/shell/FrameTimer.h"
#include "game/shell/GameRoot.h"
#include "game/shell/KeyboardState.h"
#include "game/shell/MouseCursor.h"
#include "game/shell/sound/BgmPlayer.h"
#include "game/shell/sound/SoundEffectTable.h"
#include "game/shell/sound/VoicePlayer.h"
#include "game/world/GameState.h"
#include "game/world/SystemData.h"

namespace {
constexpr int kLeftButton = 0;
}

// mWorld is created here, so World never returns null for this host.
AdvGameHost::AdvGameHost(GameRoot& root)
    : mRoot(root), mVoiceMeter(root, 0), mWorld(std::make_unique<AdvGameWorld>(root.GetGameState())) {}

AdvGameHost::~AdvGameHost() = default;

int AdvGameHost::LoadScript(TovScriptFile& script, const std::string& file) {
    // The loader's status is returned unchanged; callers treat 0 as loaded.
    return script.Load(file.c_str());
}

void AdvGameHost::BgmPlay(const std::string& file, bool loop) {
    mRoot.GetBgm().Play(file, loop);
}
void AdvGameHost::BgmStop() {
    mRoot.GetBgm().Stop();
}
void AdvGameHost::BgmResume() {
    mRoot.GetBgm().Resume();
}
void AdvGameHost::BgmCrossFade(int length, const std::string& file) {
    mRoot.GetBgm().CrossFade(length, file);
}

void AdvGameHost::SeLoad(int id, const std::string& file, bool streamed) {
    // A sound that does not load leaves its slot empty; the script runs on.
    static_cast<void>(mRoot.GetSoundEffects().Load(static_cast<unsigned>(id), file, streamed));
}
void AdvGameHost::SePlay(int id, bool loop) {
    mRoot.GetSoundEffects().Play(static_cast<unsigned>(id), loop);
}
void AdvGameHost::SeStop(int id) {
    mRoot.GetSoundEffects().Stop(static_cast<unsigned>(id));
}

int AdvGameHost::VoiceLoad(int channel, const std::string& file) {
    return mRoot.GetVoices().Load(channel, file);
}
void AdvGameHost::VoicePlay(int channel) {
    mRoot.GetVoices().Play(channel);
}
void AdvGameHost::VoiceStopAll() {
    mRoot.GetVoices().StopAll();
}
bool AdvGameHost::VoiceIsIdle() {
    return mRoot.GetVoices().IsIdle();
}

void AdvGameHost::ResetFrameTimer() {
    mRoot.GetFrameTimer().Reset();
}
void AdvGameHost::SetCursorShape(int shape) {
    mRoot.GetCursor().SetShape(shape);
}
bool AdvGameHost::LeftPressed() {
    return mRoot.GetCursor().GetMouse().IsPressed(kLeftButton);
}
bool AdvGameHost::LeftDown() {
    return mRoot.GetCursor().GetMouse().IsDown(kLeftButton);
}
bool AdvGameHost::KeyPressed(int virtualKey) {
    return mRoot.GetKeyboard().IsPressed(virtualKey);
}
bool AdvGameHost::KeyDown(int virtualKey) {
    return mRoot.GetKeyboard().IsDown(virtualKey);
}

// The settings are read fresh on each call, so a changed setting reaches the next caller that
// asks.
AdvSettings AdvGameHost::Settings() {
    const SystemData& data = mRoot.GetSystemData();
    AdvSettings settings;
    settings.skipKeyMode = data.GetSkipMode();
    settings.transitionEffects = data.GetEffectsOn();
    settings.textSpeed = data.GetMessageSpeed();
    settings.autoAdvance = data.GetAutoAdvance();
    settings.textWithVoice = data.GetTextWithVoice();
    settings.soundOn = data.GetSoundOn();
    settings.voiceCategory1 = data.GetVoiceCategory1On();
    settings.voiceCategory2 = data.GetVoiceCategory2On();
    settings.useSpriteOffset = data.GetUseSpriteOffset();
    return settings;
}

void AdvGameHost::MarkCgSeen(const std::string& file) {
    // FindIndex gives a negative index for files the table does not know, and those are left
    // unmarked.
    if (const int index = EventCgTable::FindIndex(file); index >= 0)
        mRoot.GetSystemData().SetCgSeen(index);
}

// Returns false when the channel has no stream; otherwise it returns the stream's own answer.
bool AdvGameHost::VoiceMeter::GetLevel(float& level) {
    TovSoundBufferStream* stream = mRoot.GetVoices().GetStream(mChannel);
    return stream != nullptr && stream->GetLevel(level);
}

AdvLevelSource* AdvGameHost::VoiceLevel(int channel) {
    // Only channel 0 has a meter. Every other channel gets null, which callers read as no level.
    return channel == 0 ? &mVoiceMeter : nullptr;
}

TovMouse* AdvGameHost::Mouse() {
    return &mRoot.GetCursor().GetMouse();
}

const AdvWorldFacts* AdvGameHost::World() {
    return mWorld.get();
}

// Both results are references to objects the root owns and stay valid while the root lives.
StateBlock& AdvGameHost::State() {
    return mRoot.GetGameState().GetStateBlock();
}
SceneParameterStore& AdvGameHost::Parameters() {
    return mRoot.GetParameters();
}
