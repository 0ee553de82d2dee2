/*
 * Snapshots the values of the sound device's mixer lines, lets the game change whole lines, and
 * writes the snapshot back on Restore or destruction. Open must come before SetVolume does
 * anything.
 */
#include "engine/sound/TovMixer.h"

#include "engine/sound/TovSoundDevice.h"

#include <algorithm>

TovMixer::~TovMixer() {
    Restore();
}

// Every call reaches the single sound device instance, so all TovMixer objects act on the same
// lines.
platform::audio::Device& TovMixer::Target() {
    return TovSoundDevice::Instance().GetAudio();
}

int TovMixer::Open() {
    // Restoring first means a second Open saves the original values, not the game's changed ones.
    Restore();
    // One mixer: the program's own; the system mixer is never touched.
    MixerRecord record;
    record.deviceNumber = 0;
    platform::audio::Device& device = Target();
    for (int line = 0; line < kLineCount; ++line) {
        LineRecord& r = record.lines[line];
        r.channels = platform::audio::kMixerLineChannels;
        for (int c = 0; c < r.channels; ++c) {
            r.values[c] = device.GetLineValue(line, c);
            // The saved copy is what Restore writes back; values follows later SetVolume calls.
            r.saved[c] = r.values[c];
        }
    }
    mMixers.push_back(record);
    mOpen = true;
    return 0;
}

void TovMixer::SetVolume(int line, int percent) {
    if (!mOpen || line < 0 || line >= kLineCount)
        return;
    percent = std::clamp(percent, 0, 100);
    // 50 percent gives 50 * 65535 / 100 = 32767, since the integer division truncates; 100 gives
    // 65535.
    const auto value = static_cast<std::uint16_t>(percent * 65535 / 100);
    platform::audio::Device& device = Target();
    // Each line is set on both its channels, so stereo balance is not kept.
    for (auto& record : mMixers) {
        LineRecord& r = record.lines[line];
        for (int c = 0; c < r.channels; ++c) {
            r.values[c] = value;
            device.SetLineValue(line, c, value);
        }
    }
}

void TovMixer::Restore() {
    if (!mOpen)
        return;
    platform::audio::Device& device = Target();
    for (const auto& record : mMixers)
        for (int line = 0; line < kLineCount; ++line)
            for (int c = 0; c < record.lines[line].channels; ++c)
                device.SetLineValue(line, c, record.lines[line].saved[c]);
    // Clearing the records and the open flag makes a second Restore, such as the one in the
    // destructor, do nothing.
    mMixers.clear();
    mOpen = false;
}
