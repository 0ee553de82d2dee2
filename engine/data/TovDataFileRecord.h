#pragma once
// One "#" record of a text data file: its key ("#" included) and its values in file order.
// Typed reads of a missing value or of the other type give the caller's default.

#include <string>
#include <vector>

#include "engine/data/TovDataFileValue.h"

class TovDataFileRecord {
public:
    TovDataFileValue* GetValue(int n);
    const TovDataFileValue* GetValue(int n) const;
    int GetValueCount() const { return static_cast<int>(mValues.size()); }
    int GetInt(int n, int defaultValue) const;
    std::string GetString(int n, const std::string& defaultValue) const;

    const std::string& GetKey() const { return mKey; }
    void SetKey(const std::string& key) { mKey = key; }
    // Line ends read when the next "#" word closed this record (0 for the last record).
    int GetLineCount() const { return mLineCount; }
    void SetLineCount(int lineCount) { mLineCount = lineCount; }
    void AddValue(TovDataFileValue value) { mValues.push_back(std::move(value)); }

private:
    int mLineCount = 0;
    std::string mKey;
    std::vector<TovDataFileValue> mValues;
};
