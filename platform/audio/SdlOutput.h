#pragma once
// The SDL2 end of the audio device: opens the sound card and calls the mixer from SDL's audio thread.
// Internal to platform/audio; owner thread only.

#include "platform/audio/AudioTypes.h"

#include <cstdint>
#include <string>

namespace platform::audio::detail {

class MixerCore;

class SdlOutput {
public:
    explicit SdlOutput(MixerCore& core) : mCore(core) {}
    ~SdlOutput();

    // exact: the output must run at `format`'s rate and channels (SDL converts the rest); otherwise the
    // card's own rate and channels are taken. On success the mixer's output format is set.
    [[nodiscard]] Result Open(const WaveFormat& format, bool exact);
    void Close();
    std::string GetDriverName() const;
    // SDL's words for the last failed Open.
    const std::string& GetError() const { return mError; }

private:
    MixerCore& mCore;
    std::uint32_t mDevice = 0;
    bool mSubsystem = false;
    std::string mError;
};

} // namespace platform::audio::detail
