#pragma once
// Spoken lines on three channels. Each line's category comes from its file name: 'm' at index 10 is
// category 1, 'w' category 2, anything else (a shorter name too) category 3; the settings can switch off
// categories 1 and 2, while category 3 obeys only the mute switch. Every channel captures its level, so the
// adventure player can move its portraits' mouths with the loudness of the line. Main thread only.

#include "engine/sound/TovSoundBufferStream.h"
#include "engine/task/TovSingleTask.h"

#include <array>
#include <cstdint>
#include <string>

struct VoiceChannel {
    TovSoundBufferStream stream;
    std::int32_t category = 0; // 0 never loaded, else 1-3
};

class VoicePlayer : public TovSingleTask {
public:
    static constexpr int kChannelCount = 3;

    // Loop off and level capture on for every channel, both categories enabled, unmuted, volume 50.
    int Init() override;
    void Execute() override {}

    // Sets the channel's category from the name, then loads the file: 0, or the stream's failure code (the
    // category stays). A channel outside 0-2 is refused with 1, logged, as scripts name the channels.
    [[nodiscard]] std::int32_t Load(int channel, const std::string& fileName);
    // At the voice volume, unless muted or the line's category is switched off.
    void Play(int channel);
    void Stop(int channel);
    void StopAll();
    // True when no channel is playing.
    bool IsIdle() const;
    // Reaches the lines that are playing; later lines take it on Play.
    void SetVolume(std::int32_t volume);
    // Index 0 switches category 1, index 1 category 2; switching off stops that category's lines.
    void SetCategoryEnabled(int index, bool enabled);
    // Muting stops every channel.
    void SetMuted(bool muted);

    static std::int32_t CategoryOf(const std::string& fileName);
    std::int32_t GetCategory(int channel) const;
    bool IsCategoryEnabled(int index) const;
    // The channel's stream (its level for the portraits' mouths); null outside 0-2.
    TovSoundBufferStream* GetStream(int channel);
    std::int32_t GetVolume() const { return mVolume; }
    bool IsMuted() const { return mMuted; }

private:
    bool CheckChannel(int channel, const char* operation) const;

    std::array<VoiceChannel, kChannelCount> mChannels;
    std::array<bool, 2> mCategoryEnabled{true, true};
    bool mMuted = false;
    std::int32_t mVolume = 50;
};
