#pragma once
// SceneParameterStore: the text values scenes hand to one another under "Class::Field" keys. Integers are kept as
// signed 64-bit decimal text; nothing is ever removed. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// A key with the type of its value, so that a misspelt key or a wrong type is a compile error:
// constexpr ParamKey<std::int64_t> kMazeResult{"MazeScene::Result"};
template <typename T> struct ParamKey { std::string_view text; };

class SceneParameterStore {
public:
    // Results of GetString / GetInt64.
    static constexpr int kFound = 0;
    static constexpr int kNotANumber = 1;
    static constexpr int kMissing = -1;

    void SetString(std::string_view key, std::string_view value);
    void SetInt64(std::string_view key, std::int64_t value);

    // kFound and out = the value, or kMissing and out emptied.
    [[nodiscard]] int GetString(std::string_view key, std::string& out) const;
    // kFound with out set, kNotANumber (out = 0) when the value holds no number, kMissing (out = 0).
    [[nodiscard]] int GetInt64(std::string_view key, std::int64_t& out) const;

    // The value when present and not empty, else `fallback`.
    std::string GetStringOrDefault(std::string_view key, std::string_view fallback) const;
    // The low 32 bits of the value when it reads as a number, else `fallback`.
    int GetIntOrDefault(std::string_view key, int fallback) const;

    bool Contains(std::string_view key) const { return mValues.find(key) != mValues.end(); }
    std::size_t Size() const { return mValues.size(); }
    // Every key and its text, in key order (reports and checksums of headless runs).
    const std::map<std::string, std::string, std::less<>>& GetAll() const { return mValues; }

    void Set(ParamKey<std::int64_t> key, std::int64_t value) { SetInt64(key.text, value); }
    void Set(ParamKey<std::string> key, std::string_view value) { SetString(key.text, value); }
    int Get(ParamKey<std::int64_t> key, int fallback) const { return GetIntOrDefault(key.text, fallback); }
    std::string Get(ParamKey<std::string> key, std::string_view fallback) const {
        return GetStringOrDefault(key.text, fallback);
    }

    // The integer form: decimal digits without leading zeros, "-" first when negative.
    static std::string FormatInt64(std::int64_t value);
    // Optional "-", then at least one digit; stops at the first non-digit; wraps modulo 2^64. False when no digit.
    static bool ParseInt64(std::string_view text, std::int64_t& out);

private:
    std::map<std::string, std::string, std::less<>> mValues;
};
