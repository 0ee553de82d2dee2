/*
 * Bounds-checked reads of one record's values. GetValue returns null outside 0 to count-1. GetInt
 * and GetString fall back to the caller's default when the value is missing or when the value's
 * own typed read refuses it, for example a text value read as a number.
 */
#include "engine/data/TovDataFileRecord.h"

TovDataFileValue* TovDataFileRecord::GetValue(int n) {
    if (n < 0 || n >= GetValueCount())
        return nullptr;
    return &mValues[static_cast<std::size_t>(n)];
}

const TovDataFileValue* TovDataFileRecord::GetValue(int n) const {
    if (n < 0 || n >= GetValueCount())
        return nullptr;
    return &mValues[static_cast<std::size_t>(n)];
}

int TovDataFileRecord::GetInt(int n, int defaultValue) const {
    const TovDataFileValue* value = GetValue(n);
    int number = 0;
    if (value != nullptr && value->GetInt(number))
        return number;
    return defaultValue;
}

std::string TovDataFileRecord::GetString(int n, const std::string& defaultValue) const {
    const TovDataFileValue* value = GetValue(n);
    std::string text;
    if (value != nullptr && value->GetString(text))
        return text;
    return defaultValue;
}
