/*
 * Keeps every value as text in a key-ordered map. Integers are written through FormatInt64 and
 * read back through ParseInt64, so an integer read fails only when the text does not start with a
 * digit or with "-" and a digit. A set on an existing key overwrites its text in place. Reads
 * report a missing key either by a result code or by returning the caller's fallback.
 */
#include "game/world/SceneParameterStore.h"

void SceneParameterStore::SetString(std::string_view key, std::string_view value) {
    // The std::less<> comparator lets find take the string_view directly. A string copy of the key
    // is made only when a new entry is added.
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        mValues.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
}

void SceneParameterStore::SetInt64(std::string_view key, std::int64_t value) {
    SetString(key, FormatInt64(value));
}

int SceneParameterStore::GetString(std::string_view key, std::string& out) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        out.clear();
        return kMissing;
    }
    out = it->second;
    return kFound;
}

int SceneParameterStore::GetInt64(std::string_view key, std::int64_t& out) const {
    out = 0;
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        return kMissing;
    }
    // Text such as "abc" or "" gives kNotANumber, while "12x" reads as 12.
    return ParseInt64(it->second, out) ? kFound : kNotANumber;
}

std::string SceneParameterStore::GetStringOrDefault(std::string_view key, std::string_view fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end() || it->second.empty()) {
        return std::string(fallback);
    }
    return it->second;
}

int SceneParameterStore::GetIntOrDefault(std::string_view key, int fallback) const {
    std::int64_t value = 0;
    if (GetInt64(key, value) != kFound) {
        return fallback;
    }
    // Only the low 32 bits are kept. For example, 4294967297 gives 1 and 4294967295 gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::string SceneParameterStore::FormatInt64(std::int64_t value) {
    // Unsigned magnitude, so that the most negative value prints its true digits.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // 24 characters are enough, since the largest magnitude, 2^63, has 19 digits.
    char digits[24];
    int n = 0;
    // The do-while loop writes one digit even when the magnitude is 0, so 0 prints as "0".
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string text;
    if (value < 0) {
        text.push_back('-');
    }
    while (n > 0) {
        text.push_back(digits[--n]);
    }
    return text;
}

bool SceneParameterStore::ParseInt64(std::string_view text, std::int64_t& out) {
    out = 0;
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
        return false;
    }
    std::uint64_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        ++pos;
    }
    if (negative) {
        // The negation wraps in unsigned arithmetic. For example, "-5" becomes 2^64-5, which casts
        // back to -5.
        value = 0 - value;
    }
    out = static_cast<std::int64_t>(value);
    return true;
}
