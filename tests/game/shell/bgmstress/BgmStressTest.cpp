// The music worker thread against a busy main thread, meant for ThreadSanitizer (scripts/run-tsan.sh): a few
// thousand mixed commands over three tiny real tracks, with the mode and the name read in between and the
// mixer pumped now and then, then the player destroyed with commands still queued. Bounded by count. The
// same commands in stepped mode on recording tracks, every one of them run, end in the state the last of them
// leave, the track's volume included.

#include "game/shell/sound/BgmPlayer.h"
#include "tests/support/RecordingBgmStreams.h"
#include "tests/support/SoundFixture.h"
#include "tools/lib/SoundWriter.h"

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr int kRate = 8000;
constexpr int kCalls = 3000;

class BgmStressTest : public SoundTest {
protected:
    void WriteTracks() {
        for (int t = 0; t < 3; ++t)
            tracks.push_back(
                WriteFixture("t" + std::to_string(t) + ".wav",
                             BuildPcmWave(1, kRate, 16, Pcm16Bytes(std::vector<std::int16_t>(400, 1000 * (t + 1))))));
    }
    // Command i of the mix.
    void Post(BgmPlayer& player, int i) const {
        const std::string& track = tracks[static_cast<std::size_t>(i % 3)];
        switch (i % 6) {
        case 0:
            player.Play(track, i % 4 == 0);
            break;
        case 1:
            player.CrossFade(i % 5, track);
            break;
        case 2:
            player.SetVolume(i % 101);
            break;
        case 3:
            player.SetMuted(i % 4 == 3);
            break;
        case 4:
            player.CrossFade(i % 3, i % 5 == 0 ? "" : "missing.wav");
            break;
        default:
            player.SetMuted(false);
            break;
        }
    }

    std::vector<std::string> tracks;
};

// Recording tracks that also keep the volume each track name was last set to.
class VolumeKeepingFactory : public RecordingBgmStreamFactory {
public:
    std::unique_ptr<BgmStream> Create() override { return std::make_unique<Stream>(*this); }
    int LastVolume(const std::string& name) const {
        std::lock_guard hold(mLock);
        const auto it = mVolumes.find(name);
        return it == mVolumes.end() ? -1 : it->second;
    }

private:
    class Stream : public RecordingBgmStream {
    public:
        explicit Stream(VolumeKeepingFactory& factory) : RecordingBgmStream(factory), mKeeper(factory) {}
        void SetVolume(int percent) override {
            RecordingBgmStream::SetVolume(percent);
            std::lock_guard hold(mKeeper.mLock);
            mKeeper.mVolumes[GetName()] = percent;
        }

    private:
        VolumeKeepingFactory& mKeeper;
    };

    mutable std::mutex mLock;
    std::map<std::string, int> mVolumes;
};

TEST_F(BgmStressTest, EveryCommandRunInSteppedModeEndsInTheLastOnesState) {
    CreatePumped(kRate);
    WriteTracks();
    auto streams = std::make_shared<VolumeKeepingFactory>();
    BgmPlayer player(streams, BgmPlayer::Threading::kStepped);
    ASSERT_EQ(player.Init(), 0);
    for (int i = 0; i < kCalls; ++i)
        Post(player, i);
    // One command a pass (a mute switch that changes nothing posts none); a few more passes end the last fades.
    for (int pass = 0; pass < kCalls + 10; ++pass)
        player.Execute();
    EXPECT_EQ(player.GetQueuedCount(), 0u);
    // The last six: play track 0; cross-fade at once to track 1; volume 67 (the cross-fade still to be
    // handed over: track 1 takes it); unmute; a cross-fade to a missing file, which leaves everything; unmute.
    EXPECT_EQ(player.GetCurrentName(), tracks[1]);
    EXPECT_EQ(player.GetMode(), 1) << "playing";
    EXPECT_EQ(streams->LastVolume(tracks[1]), 67);
    EXPECT_FALSE(player.IsMuted());
}

TEST_F(BgmStressTest, PostingAndReadingWhileTheWorkerRuns) {
    CreatePumped(kRate);
    WriteTracks();
    const std::set<std::string> names = {"", tracks[0], tracks[1], tracks[2]};

    std::vector<std::int16_t> out(64 * 2);
    {
        BgmPlayer player;
        ASSERT_EQ(player.Init(), 0);
        for (int i = 0; i < kCalls; ++i) {
            Post(player, i);
            const std::int32_t mode = player.GetMode();
            EXPECT_TRUE(mode >= 0 && mode <= 3) << mode;
            const std::string name = player.GetCurrentName();
            EXPECT_EQ(names.count(name), 1u) << name;
            if (i % 16 == 0) {
                ASSERT_EQ(device.GetAudio().Render(out.data(), 64), platform::audio::Result::Ok);
            }
            if (i % 4 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GT(player.GetQueuedCount(), 0u) << "the player goes with commands still queued";
    }
}

} // namespace
