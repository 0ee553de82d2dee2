// Screen effects with a scripted random source on the null backend: particle paths, spawning and
// the wind-down, the streak rate ramps and the recorded line list, the clouds' paths, and the slot.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/util/TovRandom.h"
#include "game/adventure/AdvCloudEffect.h"
#include "game/adventure/AdvEffectSlot.h"
#include "game/adventure/AdvParticleEffect.h"
#include "game/adventure/AdvStreakEffect.h"
#include "platform/gfx/GfxMath.h"
#include "platform/gfx/NullDevice.h"
#include "tests/game/adventure/AdvStageTestSupport.h"

namespace gfx = platform::gfx;

namespace {

// Fixture that gives each effect a shared int table of 10000 entries and a string table of 1000,
// plus a four-cell sprite sheet named in string 810, which the particle effect reads.
class AdvEffectTest : public AdvDeviceFixture {
protected:
    void SetUp() override {
        AdvDeviceFixture::SetUp();
        StartDevice(gfx::Backend::Null);
        vars.assign(10000, 0);
        strings.assign(1000, "");
        // The sheet has to be on disk before any particle effect is built, since string 810 names
        // it.
        advstage::WriteSheet("av3ptcl.spr", "av3ptcl.dgf", 4, {}, 0xFFFFFFFFu);
        strings[810] = "av3ptcl.spr";
    }
    // The cast is valid only because SetUp started the null backend.
    gfx::NullDevice& Null() { return *static_cast<gfx::NullDevice*>(mDevice.GetDevice()); }

    std::vector<std::int32_t> vars;
    std::vector<std::string> strings;
};

TEST_F(AdvEffectTest, ParticlesAtNinetyDegreesRiseStraightUp) {
    // Every random draw returns 0 here, so the starting position and scale of each particle are
    // fixed.
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    vars[8200] = vars[8201] = 1000;
    // The speed is in thousandths of a pixel, so 2000 moves a particle 2 pixels per update.
    vars[8202] = 2000; // 2 pixels a frame
    vars[8205] = vars[8206] = 90;
    vars[8208] = 1;
    AdvParticleEffect effect(vars, strings);
    ASSERT_EQ(effect.GetParticles().size(), 1u);
    EXPECT_FLOAT_EQ(effect.GetSwingStep(), 0.0f);
    const auto& start = effect.GetParticles()[0].ring[0];
    EXPECT_FLOAT_EQ(start.x, 0.0f);
    EXPECT_FLOAT_EQ(start.scaleX, 0.8f) << "base 1.0 plus (0 - 200) / 1000";
    const float y0 = start.y;
    // Ten updates at 2 pixels give 20 pixels; at 90 degrees the x step is zero up to float error,
    // hence the tolerance.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(effect.Update());
    const auto& now = effect.GetParticles()[0].ring[0];
    EXPECT_NEAR(now.x, 0.0f, 1e-3);
    EXPECT_NEAR(now.y, y0 - 20.0f, 1e-3);
}

TEST_F(AdvEffectTest, StartingParticlesAreNotReplacedAndTheCommandEndsTheEffectWhenTheLastHasLeft) {
    // Every draw 100: particles at (100, 100) moving right at 20 pixels a frame, direction 0.
    TovScriptedRandom random({100});
    TovRandom::Scoped scoped(random);
    // 20000 thousandths gives 20 pixels per update.
    vars[8202] = 20000;
    vars[8208] = 30;
    AdvParticleEffect effect(vars, strings);
    EXPECT_EQ(effect.GetParticles().size(), 30u);
    EXPECT_FALSE(effect.Update());
    // The command starts the wind-down: particles that leave are not replaced, and an update
    // reports true once none remain.
    effect.Command(vars, strings);
    // frames starts at 1 to count the update made before the command.
    int frames = 1;
    // The update that returns true ends the loop without being counted, hence the + 1 below; at
    // update 29 x is 680, and at update 30 it is 700, past 690.
    while (!effect.Update() && frames < 100) {
        ++frames;
        EXPECT_LE(effect.GetParticles().size(), 30u);
    }
    // x = 100 + 20 t passes 690 at the 30th update, which reports the end.
    EXPECT_EQ(frames + 1, 30);
    EXPECT_TRUE(effect.GetParticles().empty());
}

TEST_F(AdvEffectTest, ADivisorOfOneSpawnsLikeNone) {
    // Each pass builds a fresh effect and random source; the Scoped guard restores the previous
    // source at the end of the pass.
    for (const int divisor : {0, 1}) {
        TovScriptedRandom random({5});
        TovRandom::Scoped scoped(random);
        vars[8204] = divisor;
        vars[8207] = 1 | 8; // left and bottom
        AdvParticleEffect effect(vars, strings);
        // With divisor 0 or 1, each update adds one particle per edge bit in $8207, so two bits
        // give 2 and then 4 particles.
        EXPECT_FALSE(effect.Update());
        EXPECT_EQ(effect.GetParticles().size(), 2u) << "divisor " << divisor;
        EXPECT_FALSE(effect.Update());
        EXPECT_EQ(effect.GetParticles().size(), 4u) << "divisor " << divisor;
    }
}

TEST_F(AdvEffectTest, TrailRingStatesAdvanceTheirOwnCellRampsAndDrawAtRisingAlphas) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    vars[8200] = vars[8201] = 1000;
    vars[8202] = 1000;
    vars[8208] = 1;
    // With $8209 set, each particle keeps a ring of 4 states that all start as copies of state 0.
    vars[8209] = 1;
    AdvParticleEffect effect(vars, strings);
    const auto& p = effect.GetParticles()[0];
    for (int i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(p.ring[i].x, p.ring[0].x) << "copies of state 0";
    // The newest slot advances once per update through the 4 slots, so updates 4 and 8 both land
    // on slot 0.
    for (int i = 0; i < 8; ++i)
        ASSERT_FALSE(effect.Update());
    const auto& q = effect.GetParticles()[0];
    EXPECT_EQ(q.newest, 0);
    EXPECT_EQ(q.ring[0].cell.elapsed, 2) << "state 0 was the newest in updates 4 and 8";
    EXPECT_EQ(q.ring[1].cell.elapsed, 0) << "states 1-3 have ramps of 0 frames";
    // 1000 thousandths is 1 pixel per update, so 8 updates give x = 8.
    EXPECT_NEAR(q.ring[0].x, 8.0f, 1e-3);
    Null().ClearRecords();
    effect.Draw();
    ASSERT_EQ(Null().Draws().size(), 4u);
    // The four ring states are drawn with alphas 51, 102, 153 and 204, that is 51 times (k + 1).
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Null().Draws()[std::size_t(k)].vertices[0].color >> 24, std::uint32_t(51 * (k + 1))) << k;
}

TEST_F(AdvEffectTest, StreakRateRampsAndTheLineList) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    vars[8200] = 10;  // half-length
    vars[8202] = 5;   // speed
    vars[8204] = 100; // x
    vars[8205] = 50;  // lower end at spawn
    vars[8206] = 20;  // z
    vars[8207] = 200;
    vars[8209] = 40;
    vars[8210] = 1000; // one streak a frame at the full rate
    vars[8211] = 255;
    vars[8212] = 64;
    vars[8215] = -100; // eye (0, 0, -100) looking at the origin
    // A ramp of 4 updates moves the rate by 0.25 per update.
    vars[8219] = 4;
    AdvStreakEffect effect(vars);
    std::vector<float> rates;
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(effect.Update());
        rates.push_back(effect.GetRate());
    }
    EXPECT_EQ(rates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
    // After the command the rate ramps back down by the same 0.25 steps, and the update that
    // brings it to 0 returns true.
    effect.Command(vars, {});
    rates.clear();
    bool ended = false;
    for (int i = 0; i < 4; ++i) {
        ended = effect.Update();
        rates.push_back(effect.GetRate());
    }
    EXPECT_EQ(rates, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(ended) << "the rate is back to 0 after the command";

    // The recorded line list: each streak white, from (x, y + h) at the upper alpha to (x, y - h).
    Null().ClearRecords();
    // The device's view is saved so the test can check that Draw restores it after drawing with
    // the effect's own view.
    const gfx::Matrix view = mDevice.GetDevice()->GetTransform(gfx::TransformState::View);
    effect.Draw();
    ASSERT_EQ(Null().Draws().size(), 1u);
    const gfx::DrawRecord& draw = Null().Draws()[0];
    EXPECT_EQ(draw.type, gfx::PrimitiveType::LineList);
    EXPECT_EQ(draw.fvf, gfx::fvf::XyzDiffuse);
    EXPECT_EQ(draw.primitiveCount, effect.GetStreaks().size());
    // The draw used the effect's view matrix and a fixed half-pixel world translation.
    EXPECT_EQ(std::memcmp(&draw.view, &effect.GetView(), sizeof(gfx::Matrix)), 0);
    const gfx::Matrix world = gfx::MatrixTranslation(-0.5f, -0.5f, 0.5f);
    EXPECT_EQ(std::memcmp(&draw.world, &world, sizeof(gfx::Matrix)), 0);
    const auto lines = effect.Lines();
    // Each streak becomes two line-list vertices, the upper end first.
    ASSERT_EQ(lines.size(), 2 * effect.GetStreaks().size());
    const auto& s = effect.GetStreaks()[0];
    EXPECT_FLOAT_EQ(lines[0].x, 100.0f);
    EXPECT_FLOAT_EQ(lines[0].y, s.y + 10.0f);
    EXPECT_FLOAT_EQ(lines[1].y, s.y - 10.0f);
    EXPECT_FLOAT_EQ(lines[0].z, 20.0f);
    EXPECT_EQ(lines[0].color, 0xFFFFFFFFu);
    // The upper alpha comes from $8211 = 255 and the lower from $8212 = 64, which is 0x40.
    EXPECT_EQ(lines[1].color, 0x40FFFFFFu);
    EXPECT_EQ(draw.vertices.size(), lines.size());
    EXPECT_EQ(draw.vertices[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(draw.vertices[1].color, 0x40FFFFFFu);
    const gfx::Matrix after = mDevice.GetDevice()->GetTransform(gfx::TransformState::View);
    EXPECT_EQ(std::memcmp(&view, &after, sizeof(view)), 0) << "the view is restored";
}

TEST_F(AdvEffectTest, AStreakBelowZeroIsDrawnOnceMoreAndRemovedAtTheNextUpdate) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    // Each update moves a streak down 30; spawned at y = 10, it reaches 10 - 30 = -20 one update
    // later.
    vars[8202] = 30;
    vars[8205] = 10;
    vars[8210] = 1000;
    vars[8219] = 0; // no ramp: the full rate at once
    AdvStreakEffect effect(vars);
    EXPECT_FLOAT_EQ(effect.GetRate(), 1.0f);
    EXPECT_FALSE(effect.Update());
    ASSERT_EQ(effect.GetStreaks().size(), 1u); // y = 10
    vars[8210] = 0;
    EXPECT_FALSE(effect.Update()); // the first streak to -20, a second at 10
    EXPECT_FLOAT_EQ(effect.GetStreaks()[0].y, -20.0f);
    // With a ramp length of 0 the rate falls to 0 at once, so the next update both reports the end
    // and drops the streak that is below 0.
    effect.Command(vars, {});
    EXPECT_FLOAT_EQ(effect.GetRate(), 0.0f) << "no ramp: down at once";
    EXPECT_TRUE(effect.Update());
    EXPECT_FLOAT_EQ(effect.GetStreaks()[0].y, -20.0f) << "the streak below 0 went, the other moved";
}

TEST_F(AdvEffectTest, CloudsFollowTheirPathsRestartAndEndAfterTheCommand) {
    advstage::WriteSheet("clud.spr", "av3clud.dgf", 16, {}, 0xFFFFFFFFu);
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    // Cloud 0 starts at (656, 170) when the random draw is 0.
    AdvCloudEffect clouds;
    EXPECT_FLOAT_EQ(clouds.GetX(0), 656.0f);
    EXPECT_FLOAT_EQ(clouds.GetY(0), 170.0f);
    for (int i = 0; i < 1600; ++i)
        ASSERT_FALSE(clouds.Update());
    EXPECT_FLOAT_EQ(clouds.GetX(0), 456.0f);
    EXPECT_FLOAT_EQ(clouds.GetY(0), 370.0f);
    for (int i = 0; i < 1600; ++i)
        ASSERT_FALSE(clouds.Update());
    EXPECT_FLOAT_EQ(clouds.GetX(0), 256.0f) << "at its end point";
    // The first update after the end point puts the cloud back at its start.
    ASSERT_FALSE(clouds.Update());
    EXPECT_FLOAT_EQ(clouds.GetX(0), 656.0f) << "back at its start point";
    // After the command the clouds' next update reports the end.
    clouds.Command({}, {});
    EXPECT_TRUE(clouds.Update());
    // DrawOrder is a fixed table of 16 entries; only its first and last values are checked.
    EXPECT_EQ(AdvCloudEffect::DrawOrder()[0], 2);
    EXPECT_EQ(AdvCloudEffect::DrawOrder()[15], 0);
}

TEST_F(AdvEffectTest, TheSlotReplacesFreesAndIgnoresUnknownKinds) {
    advstage::WriteSheet("clud.spr", "av3clud.dgf", 16, {}, 0xFFFFFFFFu);
    AdvEffectSlot slot;
    // The slot owns one effect at a time, and Create builds it from the kind and the two tables.
    slot.Create(AdvEffectSlot::kClouds, vars, strings);
    AdvEffect* clouds = slot.GetEffect();
    ASSERT_NE(dynamic_cast<AdvCloudEffect*>(clouds), nullptr);
    slot.Create(3, vars, strings);
    EXPECT_EQ(slot.GetEffect(), clouds) << "kind 3 leaves the slot as it is";
    // This value is in place before the streak effect is created from the tables.
    vars[8219] = 10;
    slot.Create(AdvEffectSlot::kStreaks, vars, strings);
    EXPECT_NE(dynamic_cast<AdvStreakEffect*>(slot.GetEffect()), nullptr) << "replaced at once";
    slot.Create(AdvEffectSlot::kClouds, vars, strings);
    // The command is passed to the clouds, and Move runs their update, which reports the end and
    // leaves the slot empty.
    slot.Command(vars, strings);
    slot.Move();
    EXPECT_EQ(slot.GetEffect(), nullptr) << "the clouds end the frame after the command";
}

} // namespace
