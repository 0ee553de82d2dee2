// The music worker thread against a busy main thread, meant for ThreadSanitizer (scripts/run-tsan.sh): a few
// thousand mixed commands over three tiny real tracks, with the mode and the name read in between and the
// mixer pumped now and then, then the player destroyed with commands still queued. Bounded by count.

#include "game/shell/sound/BgmPlayer.h"
#include "tests/support/SoundFixture.h"
#include "tools/lib/SoundWriter.h"

#include <chrono>
#include <set>
#include <thread>

namespace {

constexpr int kRate = 8000;
constexpr int kCalls = 3000;

using BgmStressTest = SoundTest;

TEST_F(BgmStressTest, PostingAndReadingWhileTheWorkerRuns) {
    CreatePumped(kRate);
    std::vector<std::string> tracks;
    for (int t = 0; t < 3; ++t)
        tracks.push_back(
            WriteFixture("t" + std::to_string(t) + ".wav",
                         BuildPcmWave(1, kRate, 16, Pcm16Bytes(std::vector<std::int16_t>(400, 1000 * (t + 1))))));
    const std::set<std::string> names = {"", tracks[0], tracks[1], tracks[2]};

    std::vector<std::int16_t> out(64 * 2);
    {
        BgmPlayer player;
        ASSERT_EQ(player.Init(), 0);
        for (int i = 0; i < kCalls; ++i) {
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
