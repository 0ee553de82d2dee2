#pragma once
// Music tracks that play nothing and record what the music worker asks of them: loads, plays, stops, loop
// flags, volumes and drops, one line each in call order. Names starting with "missing" fail to load. Scene
// tests hand the factory to a stepped BgmPlayer to see which music was asked for. Safe from any thread.

#include "game/shell/sound/BgmStream.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class RecordingBgmStreamFactory;

class RecordingBgmStream : public BgmStream {
public:
    explicit RecordingBgmStream(RecordingBgmStreamFactory& factory) : mFactory(factory) {}
    ~RecordingBgmStream() override;

    int Load(const std::string& name) override;
    void Play() override;
    void Stop() override;
    void SetLoop(bool loop) override;
    void SetVolume(int percent) override;
    std::string GetName() const override { return mName; }

    bool IsPlaying() const { return mPlaying; }
    bool GetLoop() const { return mLoop; }
    int GetVolume() const { return mVolume; }

private:
    void Record(const std::string& line);

    RecordingBgmStreamFactory& mFactory;
    std::string mName;
    bool mPlaying = false;
    bool mLoop = true; // as a streamed sound buffer starts
    int mVolume = 100; // a fresh load plays at full volume
};

class RecordingBgmStreamFactory : public BgmStreamFactory {
public:
    std::unique_ptr<BgmStream> Create() override;

    void Record(const std::string& line);
    // Every line so far ("load a", "play a", "stop a", "loop a 0", "volume a 80", "drop a"; a stream that never
    // loaded shows as "?").
    std::vector<std::string> GetCalls() const;
    // The names loaded successfully, in order.
    std::vector<std::string> GetLoaded() const;
    void ClearCalls();

private:
    mutable std::mutex mLock;
    std::vector<std::string> mCalls;
};

// "name:volume" of a recorded track, "s" appended while it is not playing; "-" for an empty slot.
std::string DescribeRecordedTrack(const BgmStream* stream);
