/*
 * Builds number or text values and reads them back; each getter writes its field even for the
 * other kind of value (0 or an empty string) and returns whether the kind matched.
 */
#include "engine/data/TovDataFileValue.h"

#include <utility>

TovDataFileValue TovDataFileValue::MakeNumber(int number) {
    TovDataFileValue value;
    value.mNumber = number;
    return value;
}

TovDataFileValue TovDataFileValue::MakeText(std::string text) {
    TovDataFileValue value;
    value.mText = std::move(text);
    value.mIsText = true;
    return value;
}

bool TovDataFileValue::GetInt(int& out) const {
    if (mInvalid)
        return false;
    out = mNumber;
    return !mIsText;
}

bool TovDataFileValue::GetString(std::string& out) const {
    if (mInvalid)
        return false;
    out = mText;
    return mIsText;
}
