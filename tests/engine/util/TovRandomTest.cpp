/*
 * Tests the Mersenne Twister generator and the TovRandom facade. A default generator matches the
 * reference output for seed 4357. Reseeding replays the same stream. A Scoped installation sends
 * the static calls to a given source until the scope ends.
 */
#include "engine/util/TovRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TovRandom, UnseededGeneratorGivesReferenceSequenceForSeed4357) {
    TovMersenneTwister generator;
    EXPECT_EQ(generator.Next(), 2867219139u);
    EXPECT_EQ(generator.Next(), 1585203162u);
    EXPECT_EQ(generator.Next(), 3113124129u);
}

TEST(TovRandom, ExplicitSeed4357EqualsDefault) {
    TovMersenneTwister unseeded;
    TovMersenneTwister seeded;
    seeded.Seed(4357);
    for (int i = 0; i < 1500; ++i) // crosses two regenerations of the 624 words
        ASSERT_EQ(unseeded.Next(), seeded.Next()) << "value " << i;
}

TEST(TovRandom, ReseedReproducesSequenceAndSeedsDiffer) {
    TovMersenneTwister generator;
    generator.Seed(123456);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 700; ++i)
        first.push_back(generator.Next());
    generator.Seed(123456);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(generator.Next(), first[i]) << "value " << i;
    generator.Seed(123457);
    EXPECT_NE(generator.Next(), first[0]);
}

TEST(TovRandom, FacadeUsesInstalledSourceAndNextBelowTakesModulo) {
    // The scripted source hands out 7, 12, 5 in turn and then starts over.
    TovScriptedRandom scripted({7, 12, 5});
    {
        TovRandom::Scoped scope(scripted);
        EXPECT_EQ(TovRandom::NextBelow(5), 2u); // 7 % 5
        EXPECT_EQ(TovRandom::NextBelow(0), 0u); // no draw for an empty range
        EXPECT_EQ(TovRandom::Next(), 12u);
        EXPECT_EQ(TovRandom::NextBelow(100), 5u);
        EXPECT_EQ(TovRandom::Next(), 7u); // the script starts again
        TovRandom::Seed(1);
        // Seed restarts the script, so this draws 7 again rather than 12.
        EXPECT_EQ(TovRandom::Next(), 7u);
    }
    // Draws were 7, 12, 5, 7, 7, and NextBelow(0) took none.
    EXPECT_EQ(scripted.Drawn(), 5u);
    // Once the scope ends, the facade no longer uses the scripted source.
    EXPECT_EQ(&TovRandom::Source() == &scripted, false);
}

TEST(TovRandom, FreshGeneratorInstalledForATestStartsFromDefaultSeed) {
    TovMersenneTwister fresh;
    TovRandom::Scoped scope(fresh);
    // A new generator installed this way begins at the default-seed sequence.
    EXPECT_EQ(TovRandom::Next(), 2867219139u);
}

} // namespace
