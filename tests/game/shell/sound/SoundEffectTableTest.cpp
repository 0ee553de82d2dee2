// Sound effects on the pumped mixer with a rising ramp, so that the first sample heard tells where the
// effect was playing from: restarts, growth, failed loads, mute and volume, and the id limit.

#include "game/shell/sound/SoundEffectTable.h"
#include "tests/support/SoundFixture.h"
#include "tools/lib/SoundWriter.h"

#include <functional>

namespace {

// The mixer and both fixture waves run at this rate, so one rendered frame takes one sample:
// Hear(1, 20) then Hear(1, 40) reads samples 0 and 1 at volume 100.
constexpr int kEffectRate = 8000;
// 1000 samples at 20 apiece peak at 20000, inside the int16 range, and last long enough that 500
// rendered frames leave the effect still playing.
constexpr int kRampLength = 1000;

// Sample i of the ramp is 20 * (i + 1).
std::vector<std::int16_t> Ramp(int sign) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < kRampLength; ++i)
        samples.push_back(static_cast<std::int16_t>(sign * 20 * (i + 1)));
    return samples;
}

// The public wrappers hand FixturePath, Render and ReadLog to the steps, which reach the fixture
// only through the Ctx reference.
class SoundEffectTableTest : public SoundTest {
public:
    std::string PathOf(const std::string& name) const { return FixturePath(name); }
    std::vector<std::int16_t> RenderFrames(std::uint32_t frames) { return Render(frames); }
    std::string LogText() const { return ReadLog(); }

protected:
    // A first heard sample of 20 at volume 100 means the effect started at position 0; any later
    // position would give 40 or more.
    void SetUp() override {
        SoundTest::SetUp();
        CreatePumped(kEffectRate);
        WriteFixture("ramp.wav", BuildPcmWave(1, kEffectRate, 16, Pcm16Bytes(Ramp(1))));
        WriteFixture("down.wav", BuildPcmWave(1, kEffectRate, 16, Pcm16Bytes(Ramp(-1))));
    }
};

struct Ctx {
    SoundEffectTableTest& test;
    SoundEffectTable& table;
};
using Step = std::function<void(Ctx&)>;

// The expected code is 0 for a load that succeeds, and 1 in the failing rows, both for a missing
// file and for id 5000.
Step Load(unsigned id, const std::string& file, std::int32_t expected, bool streamed = false) {
    return [=](Ctx& c) {
        EXPECT_EQ(c.table.Load(id, c.test.PathOf(file), streamed), expected) << "load " << file << " as " << id;
    };
}
Step Play(unsigned id) {
    return [=](Ctx& c) { c.table.Play(id, false); };
}
// Renders `frames` frames and expects the first left sample (within the rounding of the volume law).
Step Hear(std::uint32_t frames, int first) {
    return [=](Ctx& c) {
        const auto out = c.test.RenderFrames(frames);
        EXPECT_NEAR(out[0], first, 2);
    };
}
// Every rendered sample must be 0, not just the first.
Step Silent(std::uint32_t frames) {
    return [=](Ctx& c) {
        const auto out = c.test.RenderFrames(frames);
        EXPECT_EQ(out, std::vector<std::int16_t>(out.size(), 0));
    };
}
Step Playing(unsigned id, bool expected) {
    return [=](Ctx& c) { EXPECT_EQ(c.table.IsPlaying(id), expected) << "id " << id; };
}
Step Size(std::size_t expected) {
    return [=](Ctx& c) { EXPECT_EQ(c.table.GetSize(), expected); };
}
Step TableMuted(bool muted) {
    return [=](Ctx& c) { c.table.SetMuted(muted); };
}
Step TableVolume(std::int32_t volume) {
    return [=](Ctx& c) { c.table.SetVolume(volume); };
}
Step StopId(unsigned id) {
    return [=](Ctx& c) { c.table.Stop(id); };
}
Step Empty(unsigned id) {
    return [=](Ctx& c) { EXPECT_EQ(c.table.GetSound(id), nullptr) << "id " << id; };
}
Step Logged(const std::string& text) {
    return [=](Ctx& c) { EXPECT_NE(c.test.LogText().find(text), std::string::npos) << text; };
}

struct Row {
    const char* name;
    std::vector<Step> steps;
};

// Loading id 40 grows the 30-slot table to 41. The ids 30 to 39 made in between must hold no sound
// and report not playing, and playing them must leave the render silent.
std::vector<Row> Rows() {
    std::vector<Step> grown = {Load(40, "ramp.wav", 0)};
    for (unsigned id = 30; id < 40; ++id) {
        grown.push_back(Play(id));
        grown.push_back(Playing(id, false));
        grown.push_back(Empty(id));
    }
    grown.push_back(Silent(8));
    // At the starting volume 50 the first sample 20 is heard as 10. Setting 50 after sample 0
    // makes sample 1, which is 40, heard as 20. A volume of 10 set while stopped starts the next
    // play at 2. A restart after 500 frames gives 20, not the next sample's 10020.
    return {
        {"the table volume starts at 50", {Load(0, "ramp.wav", 0), Play(0), Hear(2, 10)}},
        {"a play on two frames in a row restarts from the first sample",
         {TableVolume(100), Load(0, "ramp.wav", 0), Play(0), Hear(1, 20), Play(0), Hear(1, 20), Hear(1, 40)}},
        {"a play while sounding restarts from position 0",
         {TableVolume(100), Load(0, "ramp.wav", 0), Play(0), Hear(500, 20), Playing(0, true), Play(0), Hear(1, 20)}},
        {"a streamed effect restarts too, at the table volume",
         {TableVolume(100), Load(7, "ramp.wav", 0, true), Play(7), Hear(300, 20), Play(7), Hear(1, 20), TableVolume(50),
          Play(7), Hear(1, 10)}},
        {"loading id 40 into 30 slots grows the table to 41",
         {TableVolume(100), Size(30), Load(40, "ramp.wav", 0), Size(41), Play(40), Hear(1, 20), StopId(40)}},
        {"ids 30-39 of the grown table stay empty and play nothing", grown},
        {"a failed load keeps the old sound and grows nothing",
         {TableVolume(100), Load(5, "ramp.wav", 0), Load(5, "missing.wav", 1), Load(5, "missing.wav", 1, true),
          Load(50, "missing.wav", 1), Size(30), Play(5), Hear(1, 20)}},
        {"mute stops and ignores plays; unmuting resumes nothing",
         {TableVolume(100), Load(0, "ramp.wav", 0), Play(0), Hear(10, 20), TableMuted(true), Playing(0, false),
          Silent(4), Play(0), Playing(0, false), Silent(4), TableMuted(false), Silent(4), Play(0), Hear(1, 20)}},
        {"a volume change reaches a playing effect and later plays",
         {TableVolume(100), Load(0, "ramp.wav", 0), Load(1, "down.wav", 0), Play(0), Hear(1, 20), TableVolume(50),
          Hear(1, 20), StopId(0), Play(1), Hear(1, -10)}},
        {"a volume change leaves a stopped effect alone until it plays",
         {TableVolume(100), Load(0, "ramp.wav", 0), Play(0), StopId(0), TableVolume(10), Playing(0, false), Play(0),
          Hear(1, 2)}},
        {"id 5000 is refused", {Load(5000, "ramp.wav", 1), Size(30), Logged("5000")}},
    };
}

// Every row gets a fresh 30-slot table, but all rows share the one pumped mixer and the fixture
// files.
TEST_F(SoundEffectTableTest, Table) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        SoundEffectTable table(30);
        Ctx ctx{*this, table};
        for (const Step& step : row.steps)
            step(ctx);
        table.SetMuted(true); // nothing of this row sounds into the next
    }
}

// The frame recorded is 2 when two Execute calls came before the play. -1 stands both for never
// played and for an id past the table. GetSound is null for an empty slot and for id 30, one past
// the last of 30 slots.
TEST_F(SoundEffectTableTest, SlotsRecordTheFrameOfTheirLastPlayAndHandOutTheirSound) {
    SoundEffectTable table(30);
    ASSERT_EQ(table.Load(3, FixturePath("ramp.wav"), false), 0);
    EXPECT_EQ(table.GetLastPlayFrame(3), -1);
    table.Execute();
    table.Execute();
    table.Play(3, false);
    table.Execute();
    EXPECT_EQ(table.GetLastPlayFrame(3), 2);
    table.SetMuted(true);
    table.Play(3, false);
    EXPECT_EQ(table.GetLastPlayFrame(3), 2) << "a muted request is no play";
    EXPECT_EQ(table.GetLastPlayFrame(99), -1);
    EXPECT_EQ(table.GetSound(4), nullptr);
    EXPECT_EQ(table.GetSound(30), nullptr);
    ASSERT_NE(table.GetSound(3), nullptr);
    EXPECT_EQ(table.GetSound(3)->GetName(), FixturePath("ramp.wav"));
}

} // namespace
