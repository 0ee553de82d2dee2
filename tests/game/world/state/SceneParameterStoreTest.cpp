/*
 * Checks SceneParameterStore, which keeps every value as text under "Scene::Name" keys and reads
 * numbers back from that text. Integers written with SetInt64 come back as their decimal text.
 * Stored text read as a number follows one parse rule: an optional leading minus, then digits up
 * to the first non-digit, with at least one digit required. Lookups never add entries, and
 * ParamKey typed keys reach the same entries as the plain names.
 */
#include "game/world/SceneParameterStore.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

// One integer and the exact decimal text it must be stored as.
struct IntRoundTrip {
    std::int64_t value;
    const char* text;
};

TEST(SceneParameterStoreTest, IntegersRoundTripThroughTheirDecimalText) {
    // The cases cover zero, a negative, a value above 32 bits and both ends of the int64 range, so
    // the text form is not cut to a narrower width.
    const IntRoundTrip cases[] = {
        {0, "0"},
        {-1, "-1"},
        {7, "7"},
        {4294967296LL, "4294967296"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    SceneParameterStore store;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.SetInt64("MazeScene::Result", c.value);
        std::string text;
        EXPECT_EQ(store.GetString("MazeScene::Result", text), SceneParameterStore::kFound);
        EXPECT_EQ(text, c.text);
        // Starts at a value that is in no case, so a GetInt64 that left it alone would fail the
        // check.
        std::int64_t back = 12345;
        EXPECT_EQ(store.GetInt64("MazeScene::Result", back), SceneParameterStore::kFound);
        EXPECT_EQ(back, c.value);
    }
}

// GetIntOrDefault returns an int, so a parsed value keeps only its low 32 bits: 4294967296 (2^32)
// gives 0 and 4294967295 gives -1.
struct ParseCase {
    const char* text;
    int result;
    std::int64_t value;
    int orDefault; // GetIntOrDefault with default 7
};

TEST(SceneParameterStoreTest, ReadsStoredTextAsNumbersByTheStoreRule) {
    // Parsing stops at the first non-digit, so "42ab" reads 42 and "-5x" reads -5. Text with no
    // leading digit ("abc", "a1", "-", "", "+5", " 5") is kNotANumber: GetInt64 then writes 0 and
    // GetIntOrDefault returns its default 7.
    const ParseCase cases[] = {
        {"-1", SceneParameterStore::kFound, -1, -1},
        {"42ab", SceneParameterStore::kFound, 42, 42},
        {"-5x", SceneParameterStore::kFound, -5, -5},
        {"007", SceneParameterStore::kFound, 7, 7},
        {"abc", SceneParameterStore::kNotANumber, 0, 7},
        {"a1", SceneParameterStore::kNotANumber, 0, 7},
        {"-", SceneParameterStore::kNotANumber, 0, 7},
        {"", SceneParameterStore::kNotANumber, 0, 7},
        {"+5", SceneParameterStore::kNotANumber, 0, 7},
        {" 5", SceneParameterStore::kNotANumber, 0, 7},
        {"4294967296", SceneParameterStore::kFound, 4294967296LL, 0},
        {"4294967295", SceneParameterStore::kFound, 4294967295LL, -1},
        // No overflow check: the value wraps modulo 2^64.
        {"9223372036854775808", SceneParameterStore::kFound, std::numeric_limits<std::int64_t>::min(), 0},
        {"18446744073709551617", SceneParameterStore::kFound, 1, 1},
    };
    SceneParameterStore store;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store.SetString("TitleScene::GameLevel", c.text);
        // Starts at 99 so the check shows that a failed parse writes 0 instead of leaving the old
        // value.
        std::int64_t value = 99;
        EXPECT_EQ(store.GetInt64("TitleScene::GameLevel", value), c.result);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(store.GetIntOrDefault("TitleScene::GameLevel", 7), c.orDefault);
    }
}

TEST(SceneParameterStoreTest, MissingKeysAndEmptyValuesFallBackWithoutAddingEntries) {
    SceneParameterStore store;
    store.SetString("RTScene::BgmName", "");
    ASSERT_EQ(store.Size(), 1u);

    // Not empty on purpose: a missing key must clear the string, not leave the old text in it.
    std::string text = "left over";
    EXPECT_EQ(store.GetString("GameRoutine::PlayBgm", text), SceneParameterStore::kMissing);
    EXPECT_TRUE(text.empty());
    std::int64_t value = 5;
    // Even a failed lookup writes 0 into value.
    EXPECT_NE(store.GetInt64("GameRoutine::NextScene", value), SceneParameterStore::kFound);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", 24), 24);
    EXPECT_EQ(store.GetStringOrDefault("GameRoutine::PlayBgm", "none"), "none");
    // An entry that exists but holds empty text also yields the default.
    EXPECT_EQ(store.GetStringOrDefault("RTScene::BgmName", "music01.ogg"), "music01.ogg");

    // None of the lookups above created an entry for a missing key.
    EXPECT_EQ(store.Size(), 1u);
    EXPECT_FALSE(store.Contains("GameRoutine::NextScene"));
}

TEST(SceneParameterStoreTest, LaterWritesReplaceAndTypedKeysMeetTheSameEntries) {
    constexpr ParamKey<std::int64_t> kResult{"MazeScene::Result"};
    constexpr ParamKey<std::string> kMap{"MazeScene::MapFileName"};
    SceneParameterStore store;
    store.SetInt64("MazeScene::Result", 1);
    // Setting through kResult replaces the 1 written under the same name, so the store still holds
    // only two entries.
    store.Set(kResult, 3);
    store.Set(kMap, "m60.map");
    EXPECT_EQ(store.GetIntOrDefault("MazeScene::Result", 0), 3);
    EXPECT_EQ(store.Get(kResult, 0), 3);
    EXPECT_EQ(store.GetStringOrDefault("MazeScene::MapFileName", ""), "m60.map");
    EXPECT_EQ(store.Get(kMap, ""), "m60.map");
    EXPECT_EQ(store.Size(), 2u);
}

TEST(SceneParameterStoreTest, TextValuesKeepShiftJisBytes) {
    SceneParameterStore store;
    // The bytes are stored and returned unchanged, with no conversion of their encoding.
    store.SetString("TitleScene::FirstName", "\x91\xbe\x98\x59");
    EXPECT_EQ(store.GetStringOrDefault("TitleScene::FirstName", ""), "\x91\xbe\x98\x59");
}

} // namespace
