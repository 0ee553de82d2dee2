/*
 * Keeps the effect buffers in a vector that only grows on a load, and sends every play, stop and
 * query through GetSound, so an id past the end or one never loaded does nothing. Play stamps its
 * slot with the frame that Execute counts. Volume and mute are table-wide and reach only the
 * effects that are playing when they change.
 */
#include "game/shell/sound/SoundEffectTable.h"

#include "engine/log/TovLog.h"
#include "engine/sound/TovSoundBuffer.h"
#include "engine/sound/TovSoundBufferStream.h"

SoundEffectTable::SoundEffectTable(unsigned count) : mSlots(count) {}

std::int32_t SoundEffectTable::Load(unsigned id, const std::string& fileName, bool streamed) {
    // The limit is checked before any buffer is made, so id 4096 is refused outright; the message
    // prints kIdLimit - 1, the largest id accepted.
    if (id >= kIdLimit) {
        TovLog::Printf("SoundEffectTable::Load: id %u for %s refused (ids stop at %u)", id, fileName.c_str(),
                       kIdLimit - 1);
        return 1;
    }
    smart_ptr<TovSoundBufferBase> sound;
    if (streamed)
        sound = smart_ptr<TovSoundBufferBase>(new TovSoundBufferStream());
    else
        sound = smart_ptr<TovSoundBufferBase>(new TovSoundBuffer());
    // The new buffer loads before the table is touched, so a failed load leaves both the slot and
    // the table size as they were.
    if (sound->Load(fileName.c_str()) != 0)
        return 1; // the load has logged why; the old sound of the id stays
    // Loading id 7 into a table of 3 slots gives 8 slots; slots 3 to 6 stay empty, with
    // lastPlayFrame -1.
    if (id >= mSlots.size())
        mSlots.resize(id + 1);
    mSlots[id].sound = sound;
    return 0;
}

void SoundEffectTable::Play(unsigned id, bool loop) {
    TovSoundBufferBase* sound = GetSound(id);
    if (sound == nullptr || mMuted)
        return;
    sound->SetLoop(loop);
    sound->Restart();
    // After the restart: a streamed effect reloads its file, and a fresh load starts at full volume.
    sound->SetVolume(mVolume);
    // Stamped only when the play went through, so a muted or empty play keeps the previous frame.
    mSlots[id].lastPlayFrame = mFrame;
}

bool SoundEffectTable::IsPlaying(unsigned id) const {
    const TovSoundBufferBase* sound = GetSound(id);
    return sound != nullptr && sound->IsPlaying();
}

void SoundEffectTable::Stop(unsigned id) {
    if (TovSoundBufferBase* sound = GetSound(id))
        sound->Stop();
}

void SoundEffectTable::SetVolume(std::int32_t volume) {
    mVolume = volume;
    // A stopped effect is left alone here; it takes mVolume on its next Play.
    for (SoundEffectSlot& slot : mSlots)
        if (slot.sound && slot.sound->IsPlaying())
            slot.sound->SetVolume(volume);
}

void SoundEffectTable::SetMuted(bool muted) {
    mMuted = muted;
    // Unmuting returns before the loop, so nothing is restarted.
    if (!muted)
        return;
    for (SoundEffectSlot& slot : mSlots)
        if (slot.sound && slot.sound->IsPlaying())
            slot.sound->Stop();
}

TovSoundBufferBase* SoundEffectTable::GetSound(unsigned id) const {
    return id < mSlots.size() ? mSlots[id].sound.Get() : nullptr;
}

std::int32_t SoundEffectTable::GetLastPlayFrame(unsigned id) const {
    return id < mSlots.size() ? mSlots[id].lastPlayFrame : -1;
}
