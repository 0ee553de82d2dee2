/*
 * Keeps three fixed stream channels, each tagged with a category when its file is loaded. Play
 * checks the mute switch and the two category switches before it starts a line at the stored
 * volume. Channel numbers from callers go through CheckChannel, which logs and refuses anything
 * outside 0-2. The getters quietly return 0, false or null for such numbers instead.
 */
#include "game/shell/sound/VoicePlayer.h"

#include "engine/log/TovLog.h"

int VoicePlayer::Init() {
    for (VoiceChannel& channel : mChannels) {
        channel.stream.SetLoop(false);
        channel.stream.EnableLevelCapture();
        channel.category = 0;
    }
    // These are the same defaults the member initialisers set, so a second Init after play
    // restores them.
    mCategoryEnabled = {true, true};
    mMuted = false;
    mVolume = 50;
    return 0;
}

bool VoicePlayer::CheckChannel(int channel, const char* operation) const {
    if (channel >= 0 && channel < kChannelCount)
        return true;
    TovLog::Printf("VoicePlayer::%s: channel %d ignored (channels are 0-%d)", operation, channel, kChannelCount - 1);
    return false;
}

std::int32_t VoicePlayer::CategoryOf(const std::string& fileName) {
    // Index 10 exists only in names of at least 11 characters, so a name of exactly 10 characters
    // falls through to category 3.
    if (fileName.size() > 10) {
        if (fileName[10] == 'm')
            return 1;
        if (fileName[10] == 'w')
            return 2;
    }
    return 3;
}

std::int32_t VoicePlayer::Load(int channel, const std::string& fileName) {
    if (!CheckChannel(channel, "Load"))
        return 1;
    VoiceChannel& voice = mChannels[static_cast<std::size_t>(channel)];
    // The category is set before the load, so a channel whose load fails still carries the new
    // file's category.
    voice.category = CategoryOf(fileName);
    return voice.stream.Load(fileName.c_str());
}

void VoicePlayer::Play(int channel) {
    if (!CheckChannel(channel, "Play") || mMuted)
        return;
    VoiceChannel& voice = mChannels[static_cast<std::size_t>(channel)];
    // Category n is governed by switch n - 1. Category 3, and 0 for a channel that was never
    // loaded, skip the lookup, so only the mute switch keeps them silent.
    if ((voice.category == 1 || voice.category == 2) && !mCategoryEnabled[static_cast<std::size_t>(voice.category - 1)])
        return;
    voice.stream.SetVolume(mVolume);
    voice.stream.Play();
}

void VoicePlayer::Stop(int channel) {
    if (CheckChannel(channel, "Stop"))
        mChannels[static_cast<std::size_t>(channel)].stream.Stop();
}

void VoicePlayer::StopAll() {
    for (VoiceChannel& voice : mChannels)
        voice.stream.Stop();
}

bool VoicePlayer::IsIdle() const {
    for (const VoiceChannel& voice : mChannels)
        if (voice.stream.IsPlaying())
            return false;
    return true;
}

void VoicePlayer::SetVolume(std::int32_t volume) {
    for (VoiceChannel& voice : mChannels)
        if (voice.stream.IsPlaying())
            voice.stream.SetVolume(volume);
    // Stored after the loop; each later Play applies it before starting the stream.
    mVolume = volume;
}

void VoicePlayer::SetCategoryEnabled(int index, bool enabled) {
    if (index < 0 || index > 1) {
        TovLog::Printf("VoicePlayer::SetCategoryEnabled: index %d ignored (0 or 1)", index);
        return;
    }
    mCategoryEnabled[static_cast<std::size_t>(index)] = enabled;
    if (enabled)
        return;
    // The channel's category is index + 1, so switching off index 1 stops every category-2 line.
    // Switching a category back on restarts nothing.
    for (VoiceChannel& voice : mChannels)
        if (voice.category == index + 1)
            voice.stream.Stop();
}

void VoicePlayer::SetMuted(bool muted) {
    if (muted)
        StopAll();
    mMuted = muted;
}

std::int32_t VoicePlayer::GetCategory(int channel) const {
    return channel >= 0 && channel < kChannelCount ? mChannels[static_cast<std::size_t>(channel)].category : 0;
}

bool VoicePlayer::IsCategoryEnabled(int index) const {
    return index >= 0 && index <= 1 && mCategoryEnabled[static_cast<std::size_t>(index)];
}

TovSoundBufferStream* VoicePlayer::GetStream(int channel) {
    return channel >= 0 && channel < kChannelCount ? &mChannels[static_cast<std::size_t>(channel)].stream : nullptr;
}
