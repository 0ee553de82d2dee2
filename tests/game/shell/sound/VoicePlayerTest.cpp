// Voices on the pumped mixer: the category each file name gives and whether the line sounds under each
// switch setting, stopping a category that is switched off, refused channels, the volume rule and the level
// meter of every channel. The lines are loaded by bare names, as the game loads them, from the scratch folder.

#include "game/shell/sound/VoicePlayer.h"
#include "engine/log/TovLog.h"
#include "tests/support/SoundFixture.h"
#include "tools/lib/SoundWriter.h"

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kVoiceRate = 8000;

std::vector<std::uint8_t> Constant(std::int16_t value) {
    return BuildPcmWave(1, kVoiceRate, 16, Pcm16Bytes(std::vector<std::int16_t>(1600, value)));
}

class VoicePlayerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        CreatePumped(kVoiceRate);
        for (const char* name :
             {"xxxxxxxxxxm01.wav", "xxxxxxxxxxw01.wav", "voice1.wav", "minigame04.wav", "xxxxxxxxxxM01.wav"})
            WriteFixture(name, Constant(10000));
        WriteFixture("quiet.wav", Constant(1000));
        // The log and the device stay where they are; the lines are found by their bare names.
        mLogName = std::filesystem::absolute(mLogName).string();
        TovLog::SetFileName(mLogName.c_str(), false);
        mHome = std::filesystem::current_path();
        std::filesystem::current_path(mFolder);
    }
    void TearDown() override {
        std::filesystem::current_path(mHome);
        SoundTest::TearDown();
    }

    std::filesystem::path mHome;
};

enum Setting { kBothOn, kCategory1Off, kCategory2Off, kBothOff, kMuted, kSettingCount };

void Apply(VoicePlayer& player, Setting setting) {
    player.SetCategoryEnabled(0, setting != kCategory1Off && setting != kBothOff);
    player.SetCategoryEnabled(1, setting != kCategory2Off && setting != kBothOff);
    player.SetMuted(setting == kMuted);
}

TEST_F(VoicePlayerTest, CategoryFromTheNameDecidesUnderWhichSwitchesALineSounds) {
    const struct {
        const char* file;
        std::int32_t category;
        bool sounds[kSettingCount]; // both on, category 1 off, category 2 off, both off, muted
    } rows[] = {
        {"xxxxxxxxxxm01.wav", 1, {true, false, true, false, false}},
        {"xxxxxxxxxxw01.wav", 2, {true, true, false, false, false}},
        {"voice1.wav", 3, {true, true, true, true, false}}, // ten characters: no letter at index 10
        {"minigame04.wav", 3, {true, true, true, true, false}},
        {"xxxxxxxxxxM01.wav", 3, {true, true, true, true, false}},
    };
    for (const auto& row : rows) {
        for (int s = 0; s < kSettingCount; ++s) {
            SCOPED_TRACE(std::string(row.file) + " setting " + std::to_string(s));
            VoicePlayer player;
            ASSERT_EQ(player.Init(), 0);
            Apply(player, static_cast<Setting>(s));
            ASSERT_EQ(player.Load(0, row.file), 0);
            EXPECT_EQ(player.GetCategory(0), row.category);
            player.Play(0);
            EXPECT_EQ(player.IsIdle(), !row.sounds[s]);
            const auto out = Render(4);
            EXPECT_NEAR(out[0], row.sounds[s] ? 5000 : 0, 2) << "the voice volume starts at 50";
        }
    }
}

TEST_F(VoicePlayerTest, SwitchingCategory2OffStopsItsLinesAndLeavesCategory3) {
    VoicePlayer player;
    ASSERT_EQ(player.Init(), 0);
    ASSERT_EQ(player.Load(0, "xxxxxxxxxxw01.wav"), 0);
    ASSERT_EQ(player.Load(1, "minigame04.wav"), 0);
    player.Play(0);
    player.Play(1);
    EXPECT_NEAR(Render(1)[0], 10000, 4);
    player.SetCategoryEnabled(1, false);
    EXPECT_FALSE(player.GetStream(0)->IsPlaying());
    EXPECT_TRUE(player.GetStream(1)->IsPlaying());
    EXPECT_NEAR(Render(1)[0], 5000, 2);
    player.SetCategoryEnabled(1, true);
    EXPECT_FALSE(player.GetStream(0)->IsPlaying()) << "switching on again resumes nothing";
    player.SetMuted(true);
    EXPECT_TRUE(player.IsIdle());
}

TEST_F(VoicePlayerTest, ChannelsOutsideZeroToTwoAreRefused) {
    VoicePlayer player;
    ASSERT_EQ(player.Init(), 0);
    EXPECT_EQ(player.Load(3, "voice1.wav"), 1);
    EXPECT_EQ(player.Load(-1, "voice1.wav"), 1);
    player.Play(3);
    player.Stop(3);
    player.SetCategoryEnabled(2, false);
    EXPECT_EQ(player.GetStream(3), nullptr);
    EXPECT_EQ(player.GetCategory(3), 0);
    EXPECT_TRUE(player.IsIdle());
    EXPECT_NE(ReadLog().find("channel 3"), std::string::npos);
    EXPECT_EQ(player.Load(2, "missing.wav"), TovSoundBufferStream::kOpenFailed);
    EXPECT_EQ(player.GetCategory(2), 3) << "a failed load keeps the new category";
}

TEST_F(VoicePlayerTest, VolumeReachesOnlyPlayingLinesAndEveryChannelMeasuresItsLevel) {
    VoicePlayer player;
    ASSERT_EQ(player.Init(), 0);
    ASSERT_EQ(player.Load(0, "voice1.wav"), 0);
    ASSERT_EQ(player.Load(1, "quiet.wav"), 0);
    player.Play(0);
    player.SetVolume(20);
    // Channel 1 was not playing: it keeps the full volume of its fresh load when started on its own.
    player.GetStream(1)->Play();
    EXPECT_NEAR(Render(1)[0], 10000 / 5 + 1000, 4);
    player.StopAll();
    player.Play(1);
    EXPECT_NEAR(Render(1)[0], 1000 / 5, 2) << "a later play takes the stored volume";
    player.StopAll();

    for (int channel = 0; channel < VoicePlayer::kChannelCount; ++channel) {
        ASSERT_EQ(player.Load(channel, "voice1.wav"), 0);
        player.Play(channel);
        float level = 0.0f;
        ASSERT_TRUE(player.GetStream(channel)->GetLevel(level)) << "channel " << channel;
        EXPECT_NEAR(level, 88.58f, 0.05f); // 100 * log10(10000) / log10(32768)
        player.Stop(channel);
    }
}

} // namespace
