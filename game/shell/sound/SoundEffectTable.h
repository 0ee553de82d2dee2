#pragma once
// The numbered sound effects: a part of the game loads a file under a small id once and plays it by id, with
// one volume and one mute switch for all of them. One buffer per id, so an effect never overlaps itself;
// every play restarts it. The table's task counts update passes so that each slot knows the frame of its
// last play. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sound/TovSoundBufferBase.h"
#include "engine/task/TovSingleTask.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SoundEffectSlot {
    smart_ptr<TovSoundBufferBase> sound; // empty while the id has never been loaded
    std::int32_t lastPlayFrame = -1;     // the table's frame of the last play; -1 before the first
};

class SoundEffectTable : public TovSingleTask {
public:
    // Ids from here on are refused, so that a bad script cannot grow the table to any size it names.
    static constexpr unsigned kIdLimit = 4096;

    explicit SoundEffectTable(unsigned count);

    int Init() override { return 0; }
    // One update pass: the frame count the slots record their plays with.
    void Execute() override { ++mFrame; }

    // Streamed or decoded whole. 0, or 1 when the file does not load or the id is too large (the slot keeps
    // its old sound). Grows the table to id + 1 slots when needed.
    [[nodiscard]] std::int32_t Load(unsigned id, const std::string& fileName, bool streamed);
    // Restarts the effect from its start at the table volume, also while it still sounds. Nothing outside the
    // table, for an empty slot or while muted.
    void Play(unsigned id, bool loop);
    bool IsPlaying(unsigned id) const;
    void Stop(unsigned id);
    // Reaches the playing effects at once and every later play.
    void SetVolume(std::int32_t volume);
    // Muting stops every playing effect; unmuting restarts nothing.
    void SetMuted(bool muted);

    // The sound of an id (a minigame sets its pan), null for an empty slot or an id outside the table.
    TovSoundBufferBase* GetSound(unsigned id) const;
    // The frame of the id's last play, -1 when it has not played or is outside the table.
    std::int32_t GetLastPlayFrame(unsigned id) const;
    std::int32_t GetFrame() const { return mFrame; }
    std::size_t GetSize() const { return mSlots.size(); }
    std::int32_t GetVolume() const { return mVolume; }
    bool IsMuted() const { return mMuted; }

private:
    std::vector<SoundEffectSlot> mSlots;
    std::int32_t mVolume = 50;
    bool mMuted = false;
    std::int32_t mFrame = 0;
};
